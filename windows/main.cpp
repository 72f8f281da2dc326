#include "toolkit/Fonts.h"
#include "windows/BoardWindow.h"
#include "windowsystem/Window.h"

#include <QApplication>
#include <QIcon>
#include <QTimer>

namespace {

QIcon programIcon()
{
    QIcon icon(QStringLiteral(":/icon/zoodlewump.ico"));
    // The icon's two sizes drawn again at twice their pixels, for finer screens.
    icon.addFile(QStringLiteral(":/icon/zoodlewump-16@2x.png"));
    icon.addFile(QStringLiteral(":/icon/zoodlewump-32@2x.png"));
    return icon;
}

}  // namespace

// Qt owns the slot objects it is handed and deletes them once the call has
// run; the leak checker cannot see into Qt's library.
// NOLINTBEGIN(clang-analyzer-cplusplus.NewDeleteLeaks)
int main(int argc, char* argv[])
{
    windowsystem::choosePlatform(argc, argv);
    QApplication app(argc, argv);
    // No application display name: Qt would append it to every window title.
    QApplication::setApplicationName(QStringLiteral("zoodlewump"));
    QGuiApplication::setDesktopFileName(QStringLiteral("net.gorvat.Zoodlewump"));
    windowsystem::startWindowSystem();
    toolkit::registerBundledFonts();

    frmGorvat_Card board;
    windowsystem::showWindow(&board);
    // The icon goes to the window system once the board is on its way to the
    // screen: decoding its five images is 3 % of the start-up, and nothing on
    // the board shows it. Window managers and task bars take a changed icon at
    // once, and every window opened later is created with it.
    QTimer::singleShot(0, [] { QApplication::setWindowIcon(programIcon()); });
    return QApplication::exec();
}
// NOLINTEND(clang-analyzer-cplusplus.NewDeleteLeaks)
