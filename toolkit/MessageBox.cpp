#include "toolkit/MessageBox.h"

#include <QMessageBox>

namespace toolkit {

void showMessageBox(QWidget* owner, const QString& text, const QString& title, game::MessageIcon icon)
{
    QMessageBox::Icon qtIcon = QMessageBox::Information;
    switch (icon) {
    case game::MessageIcon::Error:
        qtIcon = QMessageBox::Critical;
        break;
    case game::MessageIcon::Warning:
        qtIcon = QMessageBox::Warning;
        break;
    case game::MessageIcon::Information:
        qtIcon = QMessageBox::Information;
        break;
    }
    QMessageBox box(qtIcon, title, text, QMessageBox::Ok, owner);
    box.setTextFormat(Qt::PlainText);
    box.setObjectName(QStringLiteral("gameMessageBox"));
    box.exec();
}

}  // namespace toolkit
