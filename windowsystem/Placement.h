#pragma once

class QWidget;

namespace windowsystem {

// Places a top-level window, frame included, in the middle of its screen's
// work area (the screen less task bars and docks) before it is first shown.
// Never waits for the window manager: under an X window manager the frame is
// asked for, and the window placed with the frame known by then (or the one
// of the window before); once it is mapped and framed it is moved into the
// middle if that was wrong, the frame having come only with the map or the
// window manager placing frames by rules of its own. Window systems that
// choose placement themselves (Wayland) ignore the request.
void centreOnScreen(QWidget* window);

// Asks an X window manager at once for the frame it gives a window like the
// game's, before the first window is built: the answer comes while the game
// builds the board, which then comes up centred where it stays, its frame
// known. Without it the first window is placed before the answer comes and
// moved once framed. Does nothing on other window systems.
void askForFrameEarly();

}  // namespace windowsystem
