#include "accessibility/MessageBoxAccessible.h"

#include "accessibility/Announcer.h"

#include <QAccessible>
#include <QEventLoop>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>

namespace accessibility {

void readKindWithText(QMessageBox& box, const QString& kind)
{
    // The label that shows the box's text (Qt's name for it).
    if (auto* text = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label")))
        text->setAccessibleName(kind + QLatin1Char(' ') + text->text());
}

// The settling timer hands Qt a slot object, which Qt owns and deletes when
// the timer fires or the loop goes; the leak checker cannot see into Qt's
// library.
// NOLINTBEGIN(clang-analyzer-cplusplus.NewDeleteLeaks)
void letScreenReaderSettle()
{
    if (!QAccessible::isActive())
        return;
    QEventLoop settle;
    QTimer::singleShot(Announcer::kDelay, &settle, &QEventLoop::quit);
    settle.exec(QEventLoop::ExcludeUserInputEvents);
}
// NOLINTEND(clang-analyzer-cplusplus.NewDeleteLeaks)

}  // namespace accessibility
