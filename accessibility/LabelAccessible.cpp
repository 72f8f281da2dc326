#include "accessibility/LabelAccessible.h"

#include "accessibility/Factories.h"

#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QLabel>
#include <QStringList>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace accessibility {

namespace {

// A label reaches assistive technology as static text with a text interface,
// so that screen readers read its text where it stands (flat review, line by
// line) and not only its name. Read-only: no caret, no selection.
class LabelAccessible final : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit LabelAccessible(QLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty())
            return shown();
        return QAccessibleWidget::text(kind);
    }

    // QAccessibleTextInterface
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int start, int end) const override { return shown().mid(start, end - start); }
    int characterCount() const override { return static_cast<int>(shown().size()); }
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* start, int* end) const override
    {
        *start = 0;
        *end = characterCount();
        return {};
    }

private:
    const QLabel* label() const { return static_cast<const QLabel*>(widget()); }
    QString shown() const { return label()->text(); }

    // The text laid out as the label draws it: wrapped at blanks to its width
    // (or not at all), each line at the label's alignment.
    void layOut(QTextLayout& layout) const
    {
        const QRect box = label()->contentsRect();
        QTextOption option(label()->alignment());
        option.setWrapMode(label()->wordWrap() ? QTextOption::WordWrap : QTextOption::NoWrap);
        layout.setText(shown());
        layout.setFont(label()->font());
        layout.setTextOption(option);
        const qreal leading = QFontMetricsF(label()->font()).leading();
        qreal y = 0;
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(box.width());
            line.setPosition(QPointF(0, y));
            y += leading + line.height();
        }
        layout.endLayout();
    }
};

QRect LabelAccessible::characterRect(int offset) const
{
    if (offset < 0 || offset >= characterCount())
        return {};
    QTextLayout layout;
    layOut(layout);
    const QTextLine line = layout.lineForTextPosition(offset);
    if (!line.isValid())
        return {};
    const qreal x = line.cursorToX(offset);
    const qreal next = line.cursorToX(offset + 1);
    const QRect box = label()->contentsRect();
    // The layout places each line at the label's alignment.
    QRectF rect(box.left() + std::min(x, next), box.top() + line.y(), std::abs(next - x), line.height());
    return QRect(label()->mapToGlobal(rect.topLeft().toPoint()), rect.size().toSize());
}

int LabelAccessible::offsetAtPoint(const QPoint& point) const
{
    for (int i = 0; i < characterCount(); ++i)
        if (characterRect(i).contains(point))
            return i;
    return -1;
}

// The label classes read as text, by their class names.
QStringList& textLabelClasses()
{
    static QStringList classes;
    return classes;
}

QAccessibleInterface* labelFactory(const QString& className, QObject* object)
{
    if (object && textLabelClasses().contains(className))
        return new LabelAccessible(static_cast<QLabel*>(object));
    return nullptr;
}

}  // namespace

void readLabelsAsText(const QMetaObject& labelClass)
{
    installFactory(labelFactory);
    const QString name = QString::fromLatin1(labelClass.className());
    if (!textLabelClasses().contains(name))
        textLabelClasses() << name;
}

}  // namespace accessibility
