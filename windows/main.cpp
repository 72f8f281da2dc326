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
    QIcon icon(QStringLiteral(":/icon/zoodlewump.ico"));
    // The icon's two sizes drawn again at twice their pixels, for finer screens.
    icon.addFile(QStringLiteral(":/icon/zoodlewump-16@2x.png"));
    icon.addFile(QStringLiteral(":/icon/zoodlewump-32@2x.png"));
    QApplication::setWindowIcon(icon);
    toolkit::registerBundledFonts();

    frmGorvat_Card board;
    toolkit::centreOnScreen(&board);
    board.show();
    return QApplication::exec();
}
