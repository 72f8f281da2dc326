#pragma once

#include <QAccessible>

namespace accessibility {

// Hands `factory` to Qt the first time it is asked for; later calls do
// nothing. Each window and widget that brings an interface of its own asks
// for its factory whenever one is built, so tests and the program alike get
// it without anyone installing it up front, and Qt's list of factories, each
// asked in turn for every object, holds it once however many were built.
void installFactory(QAccessible::InterfaceFactory factory);

}  // namespace accessibility
