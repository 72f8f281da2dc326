#pragma once

class QWidget;

// Screen readers read a label where it stands (flat review, line by line)
// only through its text interface; without one they fall back to its name.
// Checks every toolkit::Label in `window`, which must be shown: its text
// interface reads the whole text the label shows, and puts the first and the
// last character inside the label on the screen, where a point there finds
// them again.
void expectEveryLabelReadsWhereItStands(QWidget* window);
