#pragma once

#include <QString>
#include <QStringList>

class frmGorvat_Card;

// What assistive technology hears about the board: each card spot's place and
// what is on it, and the counters as "Pairs: 3/12".
namespace windows {

// The four counters as they are read: "Pairs: 3/12", "Zorps: 0", ...
QStringList counterTexts(const frmGorvat_Card& board);

// Names and describes the board's spots and counter labels now and keeps them
// up to date; the spots also get a press action that turns the card, as a click.
// The board tells its news after each command (BoardNews), and its menu
// commands answer an assistive tool's press at once (MenuItemAccessible).
void installBoardAccessibility(frmGorvat_Card& board);

}  // namespace windows
