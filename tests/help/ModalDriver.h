#pragma once

#include <functional>

class QDialog;

// Opens a modal window through `open` (which returns only once the window
// has closed) and hands the window to `drive` from inside its event loop.
// `drive` is expected to close it. Should it not, a watchdog closes every
// open dialog after a few seconds so the test fails instead of hanging.
// Returns true when the window closed without the watchdog.
bool driveModal(const std::function<void()>& open, const std::function<void(QDialog*)>& drive);
