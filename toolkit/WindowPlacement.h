#pragma once

class QWidget;

namespace toolkit {

// Places a top-level window in the middle of its screen. Window systems that
// choose placement themselves (Wayland) ignore the request.
void centreOnScreen(QWidget* window);

}  // namespace toolkit
