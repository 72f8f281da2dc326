#include "toolkit/PictureElement.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QPainter>
#include <QPixmapCache>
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
    doubled_ = QPixmap();
    doubledResource_.clear();
    resampled_ = QPixmap();
    update();
}

void PictureElement::setPictureResource(const QString& resource)
{
    picture_ = QPixmap();
    resource_ = resource;
    doubled_ = QPixmap();
    doubledResource_ = resource.left(resource.lastIndexOf(QLatin1Char('.'))) + QStringLiteral("@2x.png");
    resampled_ = QPixmap();
    update();
}

void PictureElement::setPictureOf(const PictureElement& source)
{
    // Decoded in the source and shared, so every spot showing a holder's
    // picture shows that very picture. The larger one is decoded only where
    // this window needs it; elsewhere it travels as its resource name.
    picture_ = source.picture();
    resource_.clear();
    if (devicePixelRatioF() > 1) {
        doubled_ = source.doubledPicture();
        doubledResource_.clear();
    } else {
        doubled_ = source.doubled_;
        doubledResource_ = source.doubledResource_;
    }
    resampled_ = QPixmap();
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

const QPixmap& PictureElement::doubledPicture() const
{
    if (!doubledResource_.isEmpty()) {
        doubled_ = QPixmap(doubledResource_);
        doubled_.setDevicePixelRatio(2);
        doubledResource_.clear();
    }
    return doubled_;
}

const QPixmap& PictureElement::pictureFor(qreal ratio) const
{
    if (ratio <= 1 || doubledPicture().isNull())
        return picture();
    if (ratio == 2)
        return doubled_;
    // Any other ratio: resample the larger picture smoothly to the screen's
    // pixels once, rather than letting every paint stretch it. The spots that
    // show one holder's picture share one resampling.
    if (resampled_.isNull() || resampled_.devicePixelRatio() != ratio) {
        const QString key = QStringLiteral("toolkit::PictureElement %1 %2").arg(doubled_.cacheKey()).arg(ratio);
        if (!QPixmapCache::find(key, &resampled_)) {
            const QSize logical = doubled_.deviceIndependentSize().toSize();
            resampled_ = doubled_.scaled(QSize(qRound(logical.width() * ratio), qRound(logical.height() * ratio)),
                                         Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            resampled_.setDevicePixelRatio(ratio);
            QPixmapCache::insert(key, resampled_);
        }
    }
    return resampled_;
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
    const qreal ratio = devicePixelRatioF();
    if (stretch_) {
        // Stretched by whole pixels as designed; on a finer screen the larger
        // picture is stretched smoothly instead of in blocks.
        const bool fine = ratio > 1 && !doubledPicture().isNull();
        const QPixmap& shown = fine ? doubled_ : picture();
        if (shown.isNull())
            return;
        painter.setRenderHint(QPainter::SmoothPixmapTransform, fine);
        painter.drawPixmap(inner, shown);
        return;
    }
    const QPixmap& shown = pictureFor(ratio);
    if (shown.isNull())
        return;
    painter.setClipRect(inner);
    painter.drawPixmap(inner.topLeft(), shown);
}

namespace {
// The element that took the last left press, of all the picture elements:
// Qt pairs presses into a double-click by time and distance only, whatever
// they were pressed on.
const PictureElement* lastPressed = nullptr;
// The element that the last click, of all, was on.
const PictureElement* lastClicked = nullptr;
// The element that the last activation, of all, was on.
const PictureElement* lastActivated = nullptr;

// Counts the windows that a modal window blocks as it comes up. A message
// box opened by a click and closed again before the next press may leave no
// trace in the window activation (with no window manager, Qt may never see
// the board lose the focus), but it always blocks the board.
class BlockCount final : public QObject {
public:
    using QObject::QObject;
    quint64 count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::WindowBlocked)
            ++count;
        return false;
    }
};

quint64 windowsBlocked()
{
    static QPointer<BlockCount> blocks;
    if (!blocks && qApp) {
        blocks = new BlockCount(qApp);
        qApp->installEventFilter(blocks);
    }
    return blocks ? blocks->count : 0;
}
}  // namespace

PictureElement::~PictureElement()
{
    if (lastPressed == this)
        lastPressed = nullptr;
    if (lastClicked == this)
        lastClicked = nullptr;
    if (lastActivated == this)
        lastActivated = nullptr;
}

bool PictureElement::isEchoOfLastClick(const QMouseEvent& press) const
{
    // A screen reader that clicks by moving the X pointer may read the
    // pointer before its click has reached the server, take the click for a
    // failure and click again at the middle of the element, a pixel or two
    // from its first point. It can only do that once the board answers it
    // again: after a pause the click ran. The echo is thus a press on the
    // element clicked last, with no press anywhere between and no window
    // come up meanwhile, near the first press's point, within the double-click
    // time of the moment the board took input again. That time is the
    // double-click's, counted from then rather than from the first press: a
    // player's press given during the pause has an earlier time and is a
    // click, handled when the pause ends, and so is a press on any other
    // element or farther away, or later.
    if (press.button() != Qt::LeftButton || lastPressed != this || lastClicked != this || !lastClickPressTime_
        || !takingInputAgain_ || windowsBlocked() != blockedAtClick_)
        return false;
    const QStyleHints* hints = QGuiApplication::styleHints();
    const quint64 at = press.timestamp();
    const QPoint moved = press.position().toPoint() - lastClickPressAt_;
    return at >= *takingInputAgain_ && at - *takingInputAgain_ <= quint64(hints->mouseDoubleClickInterval())
           && moved.manhattanLength() <= hints->mouseDoubleClickDistance();
}

void PictureElement::mousePressEvent(QMouseEvent* event)
{
    // The same screen reader presses the element's button after those
    // clicks, and the button's press may overtake them: its pointer click
    // reaches the X server only once the screen reader has ended its command,
    // and so arrives after the pick the press made (after its pause, if it ran
    // one), as late as the screen reader's lag. The first pointer press on the
    // element just activated, with no press anywhere since and no window come
    // up meanwhile, is that same command. Only assistive technology activates
    // an element, so a mouse player's clicks never meet this.
    const bool afterActivation = event->button() == Qt::LeftButton && lastActivated == this
                                 && sinceActivation_.isValid() && !sinceActivation_.hasExpired(kAssistiveLag)
                                 && windowsBlocked() == blockedAtActivation_;
    const bool echo = afterActivation || isEchoOfLastClick(*event);
    if (event->button() == Qt::LeftButton)
        lastActivated = nullptr;  // any press ends the activation's wait for its click
    if (echo) {
        // Taken as a double-click's second half: it makes no click, and the
        // click it belongs to ends with its release. A press that Qt pairs
        // with it as a double-click is part of it too.
        lastClickPressTime_.reset();
        takingInputAgain_.reset();
        pressed_ = false;
        secondHalf_ = true;
        lastPressed = this;
        echoPressed_ = true;
        event->accept();
        return;
    }
    pressed_ = event->button() == Qt::LeftButton;
    if (pressed_) {
        pressTime_ = event->timestamp();
        pressAt_ = event->position().toPoint();
        lastPressed = this;
        echoPressed_ = false;
    }
}

void PictureElement::mouseReleaseEvent(QMouseEvent* event)
{
    // A click is a left press and release over the same element.
    const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    if (event->button() == Qt::LeftButton && secondHalf_) {
        // The release of a double-click's second press: the click it belongs
        // to ends only now.
        secondHalf_ = false;
        sinceClick_.start();
    }
    if (!click)
        return;
    lastClickPressTime_ = pressTime_;
    lastClickPressAt_ = pressAt_;
    blockedAtClick_ = windowsBlocked();
    lastClicked = this;
    const quint64 releasedAt = event->timestamp();
    QElapsedTimer handling;
    handling.start();
    emit clicked();
    takingInputAgain_ = releasedAt + quint64(handling.elapsed());
    // Timed from after the click's handling, which may include the pause of
    // a mismatch: another path's activation queued meanwhile comes right
    // after it.
    sinceClick_.start();
}

void PictureElement::activate()
{
    // The screen reader asks for the element's actions before it presses
    // one, and a board busy with the click's pause answers late: the press
    // may come well after the double-click time. It is taken once, and not
    // after a window came up meanwhile (the Zorp's box, say).
    if (lastClicked == this && lastPressed == this && sinceClick_.isValid()
        && !sinceClick_.hasExpired(kAssistiveLag) && windowsBlocked() == blockedAtClick_) {
        sinceClick_.invalidate();
        return;
    }
    lastActivated = this;
    blockedAtActivation_ = windowsBlocked();
    emit clicked();
    sinceActivation_.start();
}

bool PictureElement::event(QEvent* event)
{
    // A window came up over this one (a message box after a click, say): a
    // press after it is a new click however soon it follows, though Qt may
    // still pair it with the press before as a double-click.
    if (event->type() == QEvent::WindowDeactivate) {
        lastClickPressTime_.reset();
        takingInputAgain_.reset();
    }
    return QWidget::event(event);
}

void PictureElement::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Qt sends the second press of a double-click as this event alone. A
    // double-click is one click, so a second press on this element starts no
    // click of its own. But Qt goes by time and distance only, so this is a
    // press like any other unless the press before it, on any element, began
    // a click on this one (or was a screen reader's echo on it): not after a
    // press that slipped off before its release, nor after a quick click on
    // the card beside it.
    const int interval = QGuiApplication::styleHints()->mouseDoubleClickInterval();
    const bool afterClickHere = lastClickPressTime_ && event->timestamp() - *lastClickPressTime_ <= quint64(interval)
                                && windowsBlocked() == blockedAtClick_;
    const bool secondPressHere =
        event->button() == Qt::LeftButton && lastPressed == this && (afterClickHere || echoPressed_);
    if (!secondPressHere) {
        mousePressEvent(event);
        return;
    }
    lastPressed = this;
    echoPressed_ = false;
    lastClickPressTime_.reset();  // a third press is a new click
    takingInputAgain_.reset();
    pressed_ = false;
    secondHalf_ = true;
    event->accept();
}

}  // namespace toolkit
