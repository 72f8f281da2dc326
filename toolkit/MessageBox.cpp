#include "toolkit/MessageBox.h"

#include "toolkit/Announcer.h"
#include "toolkit/NoMinimise.h"
#include "toolkit/NormalState.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEventLoop>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>

namespace toolkit {

namespace {

constexpr QLatin1StringView kIconName("qt_msgboxex_icon_label");

// The box's icon reaches assistive technology as text (its kind, in words):
// screen readers read a box's texts when it opens, but not its pictures.
QAccessibleInterface* iconFactory(const QString& className, QObject* object)
{
    if (className != QLatin1String("QLabel") || !object || object->objectName() != kIconName)
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::StaticText);
}

// The settling timer hands Qt a slot object, which Qt owns and deletes when
// the timer fires or the loop goes; the leak checker cannot see into Qt's
// library, and it reports the leak along the whole path from the box down.
// NOLINTBEGIN(clang-analyzer-cplusplus.NewDeleteLeaks)

// Runs everything but user input for the screen reader's settling time.
void letScreenReaderSettle()
{
    QEventLoop settle;
    QTimer::singleShot(Announcer::kDelay, &settle, &QEventLoop::quit);
    settle.exec(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace

void showMessageBox(QWidget* owner, const QString& text, const QString& title, game::MessageIcon icon)
{
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(iconFactory);
        return true;
    }();
    (void)factoryInstalled;
    QMessageBox::Icon qtIcon = QMessageBox::Information;
    QString kind;
    switch (icon) {
    case game::MessageIcon::Error:
        qtIcon = QMessageBox::Critical;
        kind = QStringLiteral("Error");
        break;
    case game::MessageIcon::Warning:
        qtIcon = QMessageBox::Warning;
        kind = QStringLiteral("Warning");
        break;
    case game::MessageIcon::Information:
        qtIcon = QMessageBox::Information;
        kind = QStringLiteral("Information");
        break;
    }
    QMessageBox box(qtIcon, title, text, QMessageBox::Ok, owner);
    box.setTextFormat(Qt::PlainText);
    box.setObjectName(QStringLiteral("gameMessageBox"));
    if (auto* iconLabel = box.findChild<QLabel*>(kIconName))
        iconLabel->setAccessibleName(kind);
    // Qt holds a message box to a fixed size, and its own title bar on
    // Wayland offers to maximise and minimise it all the same.
    keepNormalState(&box);
    keepUnminimised(&box);
    // A screen reader still handling the click or key that led to the box
    // takes the box's focus for that input's own and reads only its button.
    // With one listening, the box opens a moment later; input given meanwhile
    // waits for the box, as it would have.
    if (QAccessible::isActive())
        letScreenReaderSettle();
    box.exec();
}
// NOLINTEND(clang-analyzer-cplusplus.NewDeleteLeaks)

}  // namespace toolkit
