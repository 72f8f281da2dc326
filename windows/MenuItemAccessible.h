#pragma once

#include <initializer_list>

namespace windows {

// The menu items whose actions are named `commands` answer an assistive
// tool's press at once and run their command right after it (see the .cpp).
void installMenuItemAccessibility(std::initializer_list<const char*> commands);

}  // namespace windows
