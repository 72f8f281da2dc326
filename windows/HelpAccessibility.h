#pragma once

#include <QString>

class frmHelp;

namespace windows {

// The pager as screen readers meet it: its pictures named after what they
// show (the cards in the board's own words), and each page turn told, a
// moment after it, as "Page 3 of 6." followed by the page read from the top
// down and left to right.
void installHelpAccessibility(frmHelp& help);

// What a screen reader hears when the pager turns to the page it shows now.
QString pageReading(const frmHelp& help);

}  // namespace windows
