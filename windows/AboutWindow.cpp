#include "windows/AboutWindow.h"

#include <QDialog>

void openAboutWindow(QWidget* owner)
{
    QDialog dialog(owner);
    dialog.setWindowTitle(QStringLiteral("For the n00b who needs about info... don't you feel special?"));
    dialog.exec();
}
