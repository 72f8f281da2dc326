#include "windowsystem/Window.h"

#include "windowsystem/CentredLayout.h"
#include "windowsystem/NoMinimise.h"
#include "windowsystem/NormalState.h"
#include "windowsystem/Placement.h"
#include "windowsystem/PlatformChoice.h"
#include "windowsystem/Wayland.h"

#include <QDialog>
#include <QVariant>
#include <QWidget>

#include <cstdlib>

namespace windowsystem {

namespace {

// The kind a window was adopted as, kept on the window for its showing.
constexpr const char* kKindProperty = "windowsystem.kind";

// Centred on the screen by the game itself, where the window system lets a
// client place its windows; Qt's message box places itself over its owner.
bool placedByUs(const QWidget* window)
{
    const QVariant kind = window->property(kKindProperty);
    return kind.isValid() && kind.toInt() != static_cast<int>(WindowKind::MessageBox);
}

}  // namespace

void adoptWindow(QWidget* window, WindowKind kind)
{
    window->setProperty(kKindProperty, static_cast<int>(kind));
    switch (kind) {
    case WindowKind::Board:
        // Minimise and close, but no maximise: a fixed size alone still lets
        // the window manager offer maximise.
        window->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                               | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                               | Qt::WindowCloseButtonHint);
        keepNormalState(window);
        // The window is the menu bar plus the fixed client area, and cannot
        // be resized; a size imposed from outside shows the two in its middle.
        keepLayoutCentred(window);
        break;
    case WindowKind::FixedBox:
        window->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                               | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
        window->setAutoFillBackground(true);
        window->setBackgroundRole(QPalette::Button);
        if (auto* dialog = qobject_cast<QDialog*>(window))
            dialog->setModal(true);
        keepNormalState(window);
        keepLayoutCentred(window);
        keepUnminimised(window);
        break;
    case WindowKind::MessageBox:
        // Qt holds a message box to a fixed size, and its own title bar on
        // Wayland offers to maximise and minimise it all the same.
        keepNormalState(window);
        keepUnminimised(window);
        break;
    }
}

void showWindow(QWidget* window)
{
    if (placedByUs(window))
        centreOnScreen(window);
    window->show();
}

void runModal(QDialog& box)
{
    if (placedByUs(&box))
        centreOnScreen(&box);
    box.exec();
}

void paintAndFlushNow(QWidget* widget)
{
    // Paints into the window's buffer and hands it to the platform at once.
    // On X11 that already sends the picture to the X server before repaint()
    // returns. On Wayland Qt attaches and commits the buffer on the surface,
    // but the requests wait in the client until the event loop flushes the
    // connection, and the caller is about to block the event loop for the
    // whole pause. Qt's Wayland reader thread also flushes, but only when
    // something arrives from the compositor, say because the player moves the
    // mouse; a player who clicks and holds still would see the face only after
    // the pause. So push the requests out ourselves. The commit is not held
    // back for a frame callback (that only paces the next paint), so this is
    // all it takes.
    widget->repaint();
    flushWaylandConnection();
}

void startWindowSystem()
{
    askForFrameEarly();
}

void choosePlatform(int argc, char* argv[])
{
    if (const auto platform = preferredPlatform([](const char* name) { return std::getenv(name); },
                                                platformArgumentGiven(argc, argv), kQtMarksModalBoxes))
        qputenv("QT_QPA_PLATFORM", QByteArray::fromStdString(*platform));
}

}  // namespace windowsystem
