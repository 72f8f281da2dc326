#include "toolkit/Fonts.h"
#include "toolkit/WindowPlacement.h"
#include "windows/BoardWindow.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // No application display name: Qt would append it to every window title.
    QApplication::setApplicationName(QStringLiteral("zoodlewump"));
    QGuiApplication::setDesktopFileName(QStringLiteral("net.gorvat.Zoodlewump"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icon/zoodlewump.ico")));
    toolkit::registerBundledFonts();

    frmGorvat_Card board;
    toolkit::centreOnScreen(&board);
    board.show();
    return QApplication::exec();
}
