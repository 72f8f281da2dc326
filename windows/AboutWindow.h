#pragma once

#include "windows/OpenBox.h"

#include <QDialog>

class QPushButton;
namespace toolkit {
class Label;
}

// The about box: a picture, the credits, a disclaimer and one button.
// Built afresh for every opening; it keeps no state.
class frmAbout final : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(QWidget* owner);

    toolkit::Label* label(const char* name) const;
    QPushButton* cmdOK() const { return cmdOK_; }

private slots:
    void cmdOK_Click();

private:
    void buildDesign();
    void nameForReading();

    QPushButton* cmdOK_ = nullptr;
};

// Opens the about box modally over `owner`; returns once it has closed.
inline constexpr void (*openAboutWindow)(QWidget* owner) = &windows::openBox<frmAbout>;
