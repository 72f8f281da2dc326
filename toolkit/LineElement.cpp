/*
 * Places a plain horizontal rule as a child widget whose height is its pen width.
 */
#include "toolkit/LineElement.h"

#include <QPainter>

namespace toolkit {

LineElement::LineElement(QWidget* parent, int x1, int y, int x2, int penWidth, const QColor& colour)
    : QWidget(parent), colour_(colour)
{
    setGeometry(x1, y, x2 - x1, penWidth);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void LineElement::paintEvent(QPaintEvent*)
{
    // The widget's whole area is the line, so one fill paints it.
    QPainter(this).fillRect(rect(), colour_);
}

}  // namespace toolkit
