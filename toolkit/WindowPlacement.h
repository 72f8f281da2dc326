#pragma once

class QWidget;

namespace toolkit {

// Places a top-level window, frame included, in the middle of its screen
// before it is first shown. Under an X window manager that draws frames the
// frame's size is asked for first; window systems that choose placement
// themselves (Wayland) ignore the request.
void centreOnScreen(QWidget* window);

}  // namespace toolkit
