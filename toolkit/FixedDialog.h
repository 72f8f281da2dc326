#pragma once

class QDialog;
class QString;

namespace toolkit {

// A modal window of a fixed client size on the button-face colour, with a
// system menu and a close button but no minimise or maximise. With an owner
// it is transient for that window, which keeps it out of the task bar. It
// cannot be maximised or made full screen, whatever the desktop offers.
void setUpFixedDialog(QDialog& dialog, const QString& title, int width, int height);

}  // namespace toolkit
