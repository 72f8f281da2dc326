#include "accessibility/MenuItemAccessible.h"

#include "accessibility/Factories.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPointer>
#include <QSet>
#include <QRegularExpression>
#include <QStringList>
#include <QStyle>

namespace accessibility {

namespace {

// A menu command as assistive technology sees it: Qt's own menu item in all
// it says, but its press answers at once. Qt's item runs the command inside
// the caller's request, and a command that opens a window
// answers only when that window has closed: an assistive tool that pressed
// (switch access, voice control) would wait for its call to time out. The
// press queues the command instead, to run once the request is answered, in
// order, and is dropped as a mouse click would be while a modal window blocks
// the menu's window.
class MenuItemAccessible final : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    MenuItemAccessible(QMenu* menu, QAction* action) : menu_(menu), action_(action) {}

    bool isValid() const override { return menu_ && action_; }
    QObject* object() const override { return action_; }
    QWindow* window() const override { return menu_ ? menu_->window()->windowHandle() : nullptr; }

    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(menu_.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    QString text(QAccessible::Text kind) const override
    {
        if (!action_)
            return {};
        switch (kind) {
        case QAccessible::Name: {
            QString name = action_->text();
            // "&New" reads "New"; "&&" stands for one "&".
            name.replace(QRegularExpression(QStringLiteral("&(.)")), QStringLiteral("\\1"));
            return name;
        }
        case QAccessible::Accelerator:
            return action_->shortcut().toString(QKeySequence::NativeText);
        default:
            return {};
        }
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override
    {
        if (!menu_ || !action_)
            return {};
        return menu_->actionGeometry(action_).translated(menu_->mapToGlobal(QPoint(0, 0)));
    }

    QAccessible::Role role() const override { return QAccessible::MenuItem; }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!menu_ || !action_)
            return state;
        state.invisible = !menu_->isVisible() || !action_->isVisible();
        state.focusable = action_->isEnabled();
        state.focused = menu_->activeAction() == action_;
        state.disabled = !action_->isEnabled();
        state.hotTracked = menu_->style()->styleHint(QStyle::SH_Menu_MouseTracking);
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ActionInterface)
            return static_cast<QAccessibleActionInterface*>(this);
        return nullptr;
    }

    // QAccessibleActionInterface
    QStringList actionNames() const override { return {pressAction()}; }
    QStringList keyBindingsForAction(const QString& name) const override
    {
        if (name != pressAction() || !action_ || action_->shortcut().isEmpty())
            return {};
        return {action_->shortcut().toString(QKeySequence::NativeText)};
    }
    void doAction(const QString& name) override
    {
        if (name != pressAction() || !action_ || !action_->isEnabled() || QApplication::activeModalWidget())
            return;
        QMetaObject::invokeMethod(
            action_.data(),
            [action = action_] {
                if (!action)
                    return;
                // As a click on the item would: the open menus close first.
                while (QWidget* popup = QApplication::activePopupWidget())
                    popup->close();
                action->trigger();
            },
            Qt::QueuedConnection);
    }

private:
    QPointer<QMenu> menu_;
    QPointer<QAction> action_;
};

QSet<QString>& commandNames()
{
    static QSet<QString> names;
    return names;
}

QAccessibleInterface* menuItemFactory(const QString& className, QObject* object)
{
    if (className != QLatin1String("QAction") || !object || !commandNames().contains(object->objectName()))
        return nullptr;
    auto* action = static_cast<QAction*>(object);
    for (QObject* owner : action->associatedObjects())
        if (auto* menu = qobject_cast<QMenu*>(owner))
            return new MenuItemAccessible(menu, action);
    return nullptr;
}

}  // namespace

void installMenuItemAccessibility(const QStringList& commands)
{
    installFactory(menuItemFactory);
    for (const QString& command : commands)
        commandNames().insert(command);
}

}  // namespace accessibility
