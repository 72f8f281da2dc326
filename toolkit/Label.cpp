/*
 * A plain-text, word-wrapped label on the button colour that never takes focus and keeps its
 * caption exactly as it was set.
 */
#include "toolkit/Label.h"

#include "accessibility/LabelAccessible.h"

namespace toolkit {

Label::Label(QWidget* parent) : QLabel(parent)
{
    accessibility::readLabelsAsText(staticMetaObject);
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Button);
    setForegroundRole(QPalette::ButtonText);
    setFocusPolicy(Qt::NoFocus);
    setMargin(0);
    setIndent(0);
}

void Label::setCaption(const QString& caption)
{
    caption_ = caption;
    QString shown = caption;
    // CRLF is displayed as a single newline, while caption_ and the signal keep the text as given.
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    setText(shown);
    emit captionChanged(caption_);
}

}  // namespace toolkit
