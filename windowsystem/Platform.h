#pragma once

namespace windowsystem {

// The window system the game runs on, as Qt's platform plugin connects to it.
// Asked here and nowhere else: the X11 and Wayland code of this folder each
// run only where this says so.
enum class Platform { X11, Wayland, Other };

// Settled at the first call, which comes once the application object exists.
Platform platform();

}  // namespace windowsystem
