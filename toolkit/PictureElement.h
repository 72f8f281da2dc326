#pragma once

#include <QPixmap>
#include <QWidget>

namespace toolkit {

// A picture drawn from its top-left corner at its own size (or stretched to
// the element), optionally inside a two-pixel sunken border. Transparent
// pixels leave the window's background showing; what does not fit is cut off.
class PictureElement : public QWidget {
    Q_OBJECT
public:
    explicit PictureElement(QWidget* parent = nullptr);

    void setPicture(const QPixmap& picture);
    const QPixmap& picture() const { return picture_; }
    void setStretch(bool stretch);
    void setSunkenBorder(bool border);

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QPixmap picture_;
    bool stretch_ = false;
    bool border_ = false;
    bool pressed_ = false;
};

}  // namespace toolkit
