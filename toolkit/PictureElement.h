#pragma once

#include <QElapsedTimer>
#include <QPixmap>
#include <QWidget>

#include <optional>

namespace toolkit {

// A picture drawn from its top-left corner at its own size (or stretched to
// the element), optionally inside a two-pixel sunken border. Transparent
// pixels leave the window's background showing; what does not fit is cut off.
class PictureElement : public QWidget {
    Q_OBJECT
public:
    explicit PictureElement(QWidget* parent = nullptr);
    ~PictureElement() override;

    // A picture given as pixels, drawn as it is at every scale.
    void setPicture(const QPixmap& picture);
    // The element carries the embedded picture at `resource` and, where it is
    // embedded beside it as `name@2x.png`, the same picture drawn at twice the
    // size. Each is decoded the first time it is needed: the designed one when
    // drawn at one pixel to the point or read, the larger one only when drawn
    // on a finer screen. The board's hidden holders are read only when a card
    // turns, so start-up decodes just the card back.
    void setPictureResource(const QString& resource);
    // Shows the picture of `source` from the next paint on, at both sizes;
    // `source` keeps its own.
    void setPictureOf(const PictureElement& source);
    // The picture as designed, at its own pixel size.
    const QPixmap& picture() const;
    // Twice the size, with a device pixel ratio of 2; null where there is none.
    const QPixmap& doubledPicture() const;
    void setStretch(bool stretch);
    void setSunkenBorder(bool border);

    // How long after its press of an element's button a screen reader's own
    // pointer click on it may still arrive, or the other way round
    // (milliseconds). The screen reader sends its clicks through the
    // accessibility registry, which passes them on to the X server only once
    // the screen reader has ended its command, and it asks the program for
    // the element's actions before it presses one: on a busy desktop either
    // comes well after the double-click time.
    static constexpr int kAssistiveLag = 2000;

    // An activation by another way than the mouse (a screen reader's press
    // of the element's button): a click, unless a click on this element has
    // just ended, within the screen reader's lag, with no press anywhere
    // since. A screen reader that clicks with the mouse and then presses the
    // button too means one click.
    void activate();

signals:
    void clicked();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    // A press that a screen reader sent again for the click just before, as
    // it does when it cannot see the pointer move (how it is told is said
    // where it is defined).
    bool isEchoOfLastClick(const QMouseEvent& press) const;

    // What to draw on a screen of `ratio` device pixels to the point.
    const QPixmap& pictureFor(qreal ratio) const;

    mutable QPixmap picture_;
    mutable QString resource_;
    mutable QPixmap doubled_;
    mutable QString doubledResource_;
    // The larger picture smoothed down (or up) to a fractional ratio.
    mutable QPixmap resampled_;
    bool stretch_ = false;
    bool border_ = false;
    bool pressed_ = false;
    // When the left press that began this element's last click came, in the
    // events' own clock. A press that ended off the element made no click
    // and does not count here.
    std::optional<quint64> lastClickPressTime_;
    // How many windows modal ones had blocked when that click came.
    quint64 blockedAtClick_ = 0;
    // When and where the press now held came.
    quint64 pressTime_ = 0;
    QPoint pressAt_;
    // Where the press that began this element's last click came.
    QPoint lastClickPressAt_;
    // When, in the events' clock, the board took input again after that
    // click: its release's time plus the time its handling held the board.
    std::optional<quint64> takingInputAgain_;
    // The press now held is the second of a double-click.
    bool secondHalf_ = false;
    // When this element's last click (or the double-click it began) ended.
    QElapsedTimer sinceClick_;
    // When the handling of this element's last activation ended.
    QElapsedTimer sinceActivation_;
    // How many windows modal ones had blocked when it came (a box it opened
    // ends its wait for the screen reader's click).
    quint64 blockedAtActivation_ = 0;
    // The last press on this element was a screen reader's echo: a press Qt
    // pairs with it as a double-click belongs to it.
    bool echoPressed_ = false;
};

}  // namespace toolkit
