/*
 * Builds one-button game message boxes from a game icon and shows one modally, passing each
 * through accessibility and window-system setup before it appears.
 */
#include "toolkit/MessageBox.h"

#include "accessibility/MessageBoxAccessible.h"
#include "windowsystem/Window.h"

#include <QMessageBox>

namespace toolkit {

std::unique_ptr<QMessageBox> makeMessageBox(QWidget* owner, const QString& text, const QString& title,
                                            game::MessageIcon icon)
{
    // For any icon value the switch does not list, the Qt icon stays Information and the kind
    // stays empty.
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
    auto box = std::make_unique<QMessageBox>(qtIcon, title, text, QMessageBox::Ok, owner);
    // Plain text, so markup-like characters in a message show as typed instead of as rich text.
    box->setTextFormat(Qt::PlainText);
    box->setObjectName(QStringLiteral("gameMessageBox"));
    accessibility::readKindWithText(*box, kind);
    windowsystem::adoptWindow(box.get(), windowsystem::WindowKind::MessageBox);
    return box;
}

void showMessageBox(QWidget* owner, const QString& text, const QString& title, game::MessageIcon icon)
{
    // The box is owned here and destroyed only when this function returns, after runModal has
    // finished with it.
    const auto box = makeMessageBox(owner, text, title, icon);
    accessibility::letScreenReaderSettle();
    windowsystem::runModal(*box);
}

}  // namespace toolkit
