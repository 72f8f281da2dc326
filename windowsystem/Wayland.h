#pragma once

class QSize;
class QWindow;
struct wl_display;

namespace windowsystem {

// What the game asks of a Wayland compositor itself, past Qt. Each does
// nothing on other window systems.

// The game's connection to its Wayland compositor, or null on any other
// window system.
wl_display* waylandDisplay();

// Tells the compositor the window's largest size (0 x 0: none), which Qt's
// own request must leave unbounded (NormalState.cpp tells why).
void sendMaximumSize(QWindow* window, QSize size);

// Sends the requests queued on the Wayland connection to the compositor. Only
// writes: it neither reads nor dispatches anything, so no input event is
// taken off the connection here, let alone handled.
void flushWaylandConnection();

}  // namespace windowsystem
