#include "toolkit/Fonts.h"
#include "toolkit/PlatformChoice.h"
#include "toolkit/WindowPlacement.h"
#include "windows/BoardWindow.h"

#include <QApplication>
#include <QIcon>
#include <QTimer>

#include <cstdlib>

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
    // Read by Qt when the application object is made, not before.
    if (const auto platform = toolkit::preferredPlatform([](const char* name) { return std::getenv(name); },
                                                         toolkit::platformArgumentGiven(argc, argv)))
        qputenv("QT_QPA_PLATFORM", QByteArray::fromStdString(*platform));
    QApplication app(argc, argv);
    // No application display name: Qt would append it to every window title.
    QApplication::setApplicationName(QStringLiteral("zoodlewump"));
    QGuiApplication::setDesktopFileName(QStringLiteral("net.gorvat.Zoodlewump"));
    toolkit::askForFrameEarly();
    toolkit::registerBundledFonts();

    frmGorvat_Card board;
    toolkit::centreOnScreen(&board);
    board.show();
    // The icon goes to the window system once the board is on its way to the
    // screen: decoding its five images is 3 % of the start-up, and nothing on
    // the board shows it. Window managers and task bars take a changed icon at
    // once, and every window opened later is created with it.
    QTimer::singleShot(0, [] { QApplication::setWindowIcon(programIcon()); });
    return QApplication::exec();
}
// NOLINTEND(clang-analyzer-cplusplus.NewDeleteLeaks)
