#pragma once

#include "game/Board.h"
#include "game/BoardView.h"
#include "toolkit/ClockRandom.h"

#include <QMainWindow>

#include <array>
#include <memory>

class QAction;
namespace toolkit {
class Label;
class PictureElement;
}
namespace windows::board {
enum class Command;
}

// The board window: menu, counters, the 5 x 5 card spots and the hidden
// picture holders the rules copy their pictures from.
class frmGorvat_Card final : public QMainWindow, public game::BoardView {
    Q_OBJECT
public:
    // `random` replaces the clock-seeded source (tests deal known boards).
    explicit frmGorvat_Card(std::unique_ptr<game::RandomSource> random = nullptr, QWidget* parent = nullptr);
    ~frmGorvat_Card() override;

    const game::Board& board() const { return board_; }
    toolkit::PictureElement* imgCardSpot(int index) const { return imgCardSpot_[index]; }
    toolkit::PictureElement* holder(game::Holder holder) const { return holders_[static_cast<int>(holder)]; }
    // The holder whose picture the spot was last given (imgFacedown before any).
    game::Holder shownHolder(int index) const { return shown_[index]; }
    QAction* action(const char* name) const;

    // game::BoardView
    void showHolderPicture(int16_t spot, game::Holder holder) override;
    void refreshSpot(int16_t spot) override;
    void messageBox(std::string_view text, std::string_view title, game::MessageIcon icon) override;
    void pause(int32_t bound) override;
    void setLabel(game::CounterLabel label, std::string_view text) override;

signals:
    // Emitted whenever a spot is given a picture (for accessibility updates).
    void spotChanged(int index);
    // Around each command the board takes: a click on a card, a menu command.
    void commandStarting();
    void commandFinished();

private slots:
    void gameNew_Click();
    void gameSolution_Click();
    void gameExit_Click();
    void helpInstructions_Click();
    void helpAbout_Click();

private:
    using Handler = void (frmGorvat_Card::*)();
    static Handler commandHandler(windows::board::Command command);
    bool takesInput() const;
    void spotClicked(int16_t index);
    void buildDesign();
    void buildMenu();
    void Form_Load();

    std::unique_ptr<game::RandomSource> random_;
    game::Board board_;
    std::array<toolkit::PictureElement*, game::kSpotCount> imgCardSpot_{};
    std::array<toolkit::PictureElement*, game::kHolderCount> holders_{};
    std::array<game::Holder, game::kSpotCount> shown_{};
    std::array<toolkit::Label*, 4> counterLabels_{};
    bool inSpotClick_ = false;
};
