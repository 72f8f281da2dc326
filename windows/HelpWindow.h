#pragma once

#include "windows/OpenBox.h"

#include <QDialog>

#include <cstdint>
#include <span>

class QPushButton;
namespace toolkit {
class Label;
}
namespace windows::help {
struct Step;
}

// The how-to-play pager: six pages of one window, switched by hiding and
// showing its elements. Built afresh for every opening, so it always starts
// on page 1.
class frmHelp final : public QDialog {
    Q_OBJECT
public:
    explicit frmHelp(QWidget* owner);

    int16_t intPage() const { return intPage_; }
    QWidget* element(const char* name) const;
    toolkit::Label* label(const char* name) const;
    QPushButton* button(const char* name) const;

signals:
    // After each turn to the next or the previous page.
    void pageTurned();

public slots:
    void cmdNext_Click();
    void cmdPrevious_Click();
    void cmdDone_Click();

protected:
    // No button is the cancel or default button: Escape does nothing, and
    // Enter presses only the focused button.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildDesign();
    void Form_Load();
    void perform(std::span<const windows::help::Step> steps);

    int16_t intPage_ = 1;
};

// Opens the how-to-play pager modally over `owner`; returns once it has closed.
inline constexpr void (*openHelpWindow)(QWidget* owner) = &windows::openBox<frmHelp>;
