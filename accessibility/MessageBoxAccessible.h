#pragma once

class QMessageBox;
class QString;

namespace accessibility {

// A message box's icon tells a sighted player its kind ("Warning"); screen
// readers read a box's texts when it opens, but not its pictures, and Orca 48
// reads no text there of fewer than three words, so the kind in a text of its
// own would go unsaid. The box's text is read with its kind in front instead:
// "Warning ZOMG, ZORP'D! ;[". Called once the box's text is set.
void readKindWithText(QMessageBox& box, const QString& kind);

// A screen reader still handling the click or key that led to a box takes
// the box's focus for that input's own and reads only its button. With one
// listening, this runs everything but user input for the screen reader's
// settling time, so the box opens a moment later; input given meanwhile waits
// for the box, as it would have. Without one it returns at once.
void letScreenReaderSettle();

}  // namespace accessibility
