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

    void setPicture(const QPixmap& picture);
    // The element carries the embedded picture at `resource`; it is decoded the
    // first time it is drawn or read. The board's hidden holders are read only
    // when a card turns, so start-up decodes just the card back.
    void setPictureResource(const QString& resource);
    const QPixmap& picture() const;
    void setStretch(bool stretch);
    void setSunkenBorder(bool border);

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    mutable QPixmap picture_;
    mutable QString resource_;
    bool stretch_ = false;
    bool border_ = false;
    bool pressed_ = false;
    // When this element last took a left press, in the events' own clock.
    std::optional<quint64> lastPressTime_;
};

}  // namespace toolkit
