#include "accessibility/MessageBoxAccessible.h"

#include "accessibility/Announcer.h"
#include "accessibility/Factories.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEventLoop>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>

namespace accessibility {

namespace {

constexpr QLatin1StringView kIconName("qt_msgboxex_icon_label");

QAccessibleInterface* iconFactory(const QString& className, QObject* object)
{
    if (className != QLatin1String("QLabel") || !object || object->objectName() != kIconName)
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::StaticText);
}

}  // namespace

void readIconsAsText()
{
    installFactory(iconFactory);
}

void nameIcon(QMessageBox& box, const QString& kind)
{
    if (auto* iconLabel = box.findChild<QLabel*>(kIconName))
        iconLabel->setAccessibleName(kind);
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
