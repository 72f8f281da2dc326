#include "toolkit/PictureElement.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleHints>
#include <QStyleOptionFrame>

namespace toolkit {

namespace {
constexpr int kBorder = 2;
}

PictureElement::PictureElement(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

void PictureElement::setPicture(const QPixmap& picture)
{
    picture_ = picture;
    resource_.clear();
    update();
}

void PictureElement::setPictureResource(const QString& resource)
{
    picture_ = QPixmap();
    resource_ = resource;
    update();
}

const QPixmap& PictureElement::picture() const
{
    if (!resource_.isEmpty()) {
        picture_ = QPixmap(resource_);
        resource_.clear();
    }
    return picture_;
}

void PictureElement::setStretch(bool stretch)
{
    stretch_ = stretch;
    update();
}

void PictureElement::setSunkenBorder(bool border)
{
    border_ = border;
    update();
}

void PictureElement::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QRect inner = rect();
    if (border_) {
        // Dark grey and black above and left, light and white below and right.
        const QPalette& pal = palette();
        const QRect r = rect();
        painter.setPen(pal.color(QPalette::Dark));
        painter.drawLine(r.topLeft(), r.topRight() - QPoint(1, 0));
        painter.drawLine(r.topLeft(), r.bottomLeft() - QPoint(0, 1));
        painter.setPen(pal.color(QPalette::Shadow));
        painter.drawLine(r.topLeft() + QPoint(1, 1), r.topRight() + QPoint(-2, 1));
        painter.drawLine(r.topLeft() + QPoint(1, 1), r.bottomLeft() + QPoint(1, -2));
        painter.setPen(pal.color(QPalette::Light));
        painter.drawLine(r.bottomLeft(), r.bottomRight());
        painter.drawLine(r.topRight(), r.bottomRight());
        painter.setPen(pal.color(QPalette::Midlight));
        painter.drawLine(r.bottomLeft() + QPoint(1, -1), r.bottomRight() + QPoint(-1, -1));
        painter.drawLine(r.topRight() + QPoint(-1, 1), r.bottomRight() + QPoint(-1, -1));
        inner = rect().adjusted(kBorder, kBorder, -kBorder, -kBorder);
    }
    const QPixmap& shown = picture();
    if (shown.isNull())
        return;
    if (stretch_) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        painter.drawPixmap(inner, shown);
    } else {
        painter.setClipRect(inner);
        painter.drawPixmap(inner.topLeft(), shown);
    }
}

void PictureElement::mousePressEvent(QMouseEvent* event)
{
    pressed_ = event->button() == Qt::LeftButton;
    if (pressed_)
        lastPressTime_ = event->timestamp();
}

void PictureElement::mouseReleaseEvent(QMouseEvent* event)
{
    // A click is a left press and release over the same element.
    const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    if (click)
        emit clicked();
}

void PictureElement::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Qt sends the second press of a double-click as this event alone. A
    // double-click is one click, so a second press on this element starts no
    // click of its own. But Qt goes by time and distance only: a quick click
    // on a card just across the edge from the one clicked before arrives here
    // too, and that one is a press like any other.
    const int interval = QGuiApplication::styleHints()->mouseDoubleClickInterval();
    const bool secondPressHere = event->button() == Qt::LeftButton && lastPressTime_
                                 && event->timestamp() - *lastPressTime_ <= quint64(interval);
    if (!secondPressHere) {
        mousePressEvent(event);
        return;
    }
    pressed_ = false;
    event->accept();
}

}  // namespace toolkit
