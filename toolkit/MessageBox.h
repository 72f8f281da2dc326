#pragma once

#include "game/BoardView.h"

#include <QString>

class QWidget;

namespace toolkit {

// A modal box with one OK button that returns when it has been closed.
void showMessageBox(QWidget* owner, const QString& text, const QString& title, game::MessageIcon icon);

}  // namespace toolkit
