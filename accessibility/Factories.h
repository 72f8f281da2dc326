#pragma once

#include <QAccessible>

namespace accessibility {

// Hands `factory` to Qt the first time it is asked for; later calls do
// nothing. Each window and widget that brings an interface of its own asks
// for its factory when it is built, so tests and the program alike get it
// without anyone installing it up front, and Qt asks each factory once per
// object however many windows were built.
void installFactory(QAccessible::InterfaceFactory factory);

}  // namespace accessibility
