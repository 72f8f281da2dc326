/*
 * Keeps a list of the factories already handed to Qt, so each reaches QAccessible::installFactory
 * once, however often it is asked for.
 */
#include "accessibility/Factories.h"

#include <algorithm>
#include <vector>

namespace accessibility {

void installFactory(QAccessible::InterfaceFactory factory)
{
    static std::vector<QAccessible::InterfaceFactory> installed;
    if (std::find(installed.begin(), installed.end(), factory) != installed.end())
        return;
    installed.push_back(factory);
    QAccessible::installFactory(factory);
}

}  // namespace accessibility
