#pragma once

class QWidget;

namespace toolkit {

// Paints `widget` now and makes sure the result has reached the display server
// before returning, without handling any input event. The game calls this
// before it blocks the event thread in a pause or a message box.
void paintAndFlushNow(QWidget* widget);

}  // namespace toolkit
