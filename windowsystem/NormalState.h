#pragma once

class QWidget;

namespace windowsystem {

// Keeps a fixed-size top-level window out of the maximised state. Some
// desktops offer maximising whatever the window asks for (Qt's own title bar
// on Wayland draws a maximise button on every window); there the request is
// undone, so the window keeps its designed size and layout. On Wayland the
// window first takes any size the compositor configures, as the protocol
// requires (keepLayoutCentred shows the layout in its middle), and is full
// screen at the screen's size.
void keepNormalState(QWidget* window);

}  // namespace windowsystem
