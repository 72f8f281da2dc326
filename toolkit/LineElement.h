#pragma once

#include <QColor>
#include <QWidget>

namespace toolkit {

// A straight horizontal rule of a given colour and pen width, in pixels.
// It takes no clicks and never changes.
class LineElement : public QWidget {
    Q_OBJECT
public:
    LineElement(QWidget* parent, int x1, int y, int x2, int penWidth, const QColor& colour);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor colour_;
};

}  // namespace toolkit
