#pragma once

class QWidget;

namespace toolkit {

// Keeps a fixed-size top-level window out of the maximised state. Some
// desktops offer maximising whatever the window asks for (Qt's own title bar
// on Wayland draws a maximise button on every window); there the request is
// undone, so the window keeps its designed size and layout.
void keepNormalState(QWidget* window);

}  // namespace toolkit
