#include "windows/HelpWindow.h"

#include <QDialog>

void openHelpWindow(QWidget* owner)
{
    QDialog dialog(owner);
    dialog.setWindowTitle(QStringLiteral("ZOMG PLZ HLP ME WIN GAEMZ!"));
    dialog.exec();
}
