#pragma once

#include <QLabel>

namespace toolkit {

// An opaque label of a fixed size on the button-face colour. Its caption keeps
// carriage return + line feed as the line break; long lines wrap at blanks and
// whatever falls below the bottom edge is cut off.
class Label : public QLabel {
    Q_OBJECT
public:
    explicit Label(QWidget* parent = nullptr);

    void setCaption(const QString& caption);
    const QString& caption() const { return caption_; }

signals:
    void captionChanged(const QString& caption);

private:
    QString caption_;
};

}  // namespace toolkit
