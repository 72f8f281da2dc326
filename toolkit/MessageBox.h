#pragma once

#include "game/BoardView.h"

#include <QString>

#include <memory>

class QMessageBox;
class QWidget;

namespace toolkit {

// A modal box with one OK button, not yet shown.
std::unique_ptr<QMessageBox> makeMessageBox(QWidget* owner, const QString& text, const QString& title,
                                            game::MessageIcon icon);

// A modal box with one OK button that returns when it has been closed.
void showMessageBox(QWidget* owner, const QString& text, const QString& title, game::MessageIcon icon);

}  // namespace toolkit
