#pragma once

class QMessageBox;
class QString;

namespace accessibility {

// A message box's icon reaches assistive technology as text, its kind in
// words ("Warning"): screen readers read a box's texts when it opens, but not
// its pictures. Called before the box is built, whose elements may be asked
// for as they are made; then `box`'s icon is given its kind.
void readIconsAsText();
void nameIcon(QMessageBox& box, const QString& kind);

// A screen reader still handling the click or key that led to a box takes
// the box's focus for that input's own and reads only its button. With one
// listening, this runs everything but user input for the screen reader's
// settling time, so the box opens a moment later; input given meanwhile waits
// for the box, as it would have. Without one it returns at once.
void letScreenReaderSettle();

}  // namespace accessibility
