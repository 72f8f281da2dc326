#pragma once

#include <QStringList>

namespace accessibility {

// The menu items (of any menu) whose actions are named `commands` answer an
// assistive tool's press at once and run their command right after it (see the .cpp).
void installMenuItemAccessibility(const QStringList& commands);

}  // namespace accessibility
