#pragma once

class QWidget;

namespace windowsystem {

// Keeps a fixed-size top-level window's designed layout at its designed size
// in the middle of the window, whatever size the window system gives the
// window: full screen, a tile, a maximised state that a compositor will not
// take back, or a resize from outside. The rest of the window shows its
// background. A window with a layout of its own (a main window: menu bar and
// client area) is held at the size that layout asks for; a window whose
// elements are placed one by one keeps the fixed size it was given.
void keepLayoutCentred(QWidget* window);

}  // namespace windowsystem
