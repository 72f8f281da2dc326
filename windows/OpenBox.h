#pragma once

#include "windowsystem/Window.h"

class QWidget;

namespace windows {

// Opens a box of the game (built afresh each time, adopted as a fixed box by
// its constructor) modally over `owner`; returns once it has closed.
template <typename Box>
void openBox(QWidget* owner)
{
    Box box(owner);
    windowsystem::runModal(box);
}

}  // namespace windows
