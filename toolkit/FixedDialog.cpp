/*
 * Gives a dialog a fixed-size, modal frame on the button colour, with a title, system menu and
 * close button.
 */
#include "toolkit/FixedDialog.h"

#include "toolkit/CentredLayout.h"
#include "toolkit/NormalState.h"

#include <QDialog>

namespace toolkit {

void setUpFixedDialog(QDialog& dialog, const QString& title, int width, int height)
{
    dialog.setWindowTitle(title);
    // CustomizeWindowHint with only these hints leaves out the minimise and maximise buttons.
    dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint);
    dialog.setFixedSize(width, height);
    dialog.setAutoFillBackground(true);
    dialog.setBackgroundRole(QPalette::Button);
    dialog.setModal(true);
    keepNormalState(&dialog);
    keepLayoutCentred(&dialog);
}

}  // namespace toolkit
