#pragma once

#include <QMetaObject>

namespace accessibility {

// Every label of class `labelClass` (a QLabel) reaches assistive technology as
// static text with a text interface, so that screen readers read its text
// where it stands (flat review, line by line) and not only its name.
void readLabelsAsText(const QMetaObject& labelClass);

}  // namespace accessibility
