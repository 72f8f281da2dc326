#pragma once

class QDialog;
class QWidget;

// The window system as the game's windows see it: each window says once what
// it is, and this layer gives it what a window of that kind needs on X11, on
// Wayland and elsewhere. Nothing above this header asks which window system
// it runs on.
namespace windowsystem {

enum class WindowKind {
    // The main window: a menu bar and a fixed client area. Minimise and close
    // but no maximise; kept out of the maximised state; its designed layout
    // kept in the middle of any size imposed from outside; centred on the
    // screen, frame included, when first shown.
    Board,
    // A modal box of a fixed client size on the button-face colour, with a
    // system menu and a close button but no minimise or maximise: kept out of
    // the maximised state, brought straight back from a minimise (Qt's own
    // title bar on Wayland offers one), its layout in the middle of an imposed
    // size, centred on the screen. With an owner it is transient for that
    // window, which keeps it out of the task bar.
    FixedBox,
    // Qt's message box, which sizes and places itself over its owner: kept
    // out of the maximised state and brought straight back from a minimise.
    MessageBox,
};

// Gives `window` what its kind needs. Called once, when its elements have
// been built (the board's menu bar included) and its title and fixed size
// set, before it is first shown.
void adoptWindow(QWidget* window, WindowKind kind);

// Shows an adopted window, placed as its kind is.
void showWindow(QWidget* window);
// Shows an adopted modal box, placed as its kind is, and returns once it
// has been closed.
void runModal(QDialog& box);

// Paints `widget` now and makes sure the result has reached the display server
// before returning, without handling any input event. The game calls this
// before it blocks the event thread in a pause or a message box.
void paintAndFlushNow(QWidget* widget);

// Readies the window system for the game's windows. Called once the
// application object exists, before the first window is built: on X11 it asks
// the window manager at once for the frame it will give them, so that the
// answer comes while the board is built and the board comes up where it stays.
void startWindowSystem();

// Asks Qt for the platform plugin the game prefers here (PlatformChoice.h).
// Called before the application object is made, which is when Qt reads it.
void choosePlatform(int argc, char* argv[]);

}  // namespace windowsystem
