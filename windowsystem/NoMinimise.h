#pragma once

class QWidget;

namespace windowsystem {

// Keeps a window that has no minimise button of its own on the screen. Where
// a Wayland compositor leaves the title bar to the client (Weston's desktop
// shell, GNOME's Mutter), Qt 6.4 draws one with a minimise button on every
// window, and a modal box minimised that way leaves the board behind it
// blocked with nothing to show why. Such a minimise is undone at once: the
// window is shown anew, where the compositor puts a new window. While the
// window is the open modal box, it also keeps the keyboard: a click on the
// window it blocks hands the keyboard back to it.
void keepUnminimised(QWidget* window);

}  // namespace windowsystem
