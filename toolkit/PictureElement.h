#pragma once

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

signals:
    void clicked();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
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
    // When this element last took a left press, in the events' own clock.
    std::optional<quint64> lastPressTime_;
};

}  // namespace toolkit
