#pragma once

#include <functional>

class QWidget;

namespace windowsystem {

// Calls CHANGED with whether the X window manager holds WINDOW full screen,
// each time the window's _NET_WM_STATE changes, including when the window
// manager deletes it (fluxbox ends full screen so). Qt reads only a state
// that is set: after a deletion it keeps the full-screen state it last
// reported, and does not report the next one. Does nothing on other window
// systems.
void followX11FullScreen(QWidget* window, std::function<void(bool)> changed);

}  // namespace windowsystem
