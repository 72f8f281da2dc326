#pragma once

#include "game/BoardView.h"
#include "game/RandomSource.h"

#include <array>
#include <cstdint>
#include <string>

// One game on the board: the deal, the rules of a pick and the solution.
// The handlers keep the names of the window events that call them.
namespace game {

inline constexpr int16_t kSpotCount = 26;      // 0..24 visible, 25 the sentinel
inline constexpr int16_t kVisibleSpots = 25;
inline constexpr int16_t kNoPick = 25;          // also the sentinel spot's index
inline constexpr int16_t kPairCount = 12;
inline constexpr int16_t kZorpsToLose = 3;
inline constexpr int32_t kPairPause = 50'000'000;
inline constexpr int32_t kMismatchPause = 500'000'000;

// Truth values are 16 bits wide, true being -1.
inline constexpr int16_t kTrue = -1;
inline constexpr int16_t kFalse = 0;

struct BoardState {
    int16_t intPick1 = kNoPick;
    int16_t intPick2 = kNoPick;
    int16_t intPairs = 0;
    int16_t intZorps = 0;
    int16_t intTries = 0;
    int16_t blnGameOver = kFalse;
};

// The card value a deal draws for r: the largest integer not above r * 13 + 1,
// computed in single precision as the deal always has been.
int16_t valueForDraw(float r);

class Board {
public:
    Board(BoardView& view, RandomSource& random);

    void Form_Load();
    void NewGame();
    void gameNew_Click() { NewGame(); }
    void imgCardSpot_Click(int16_t Index);
    void gameSolution_Click();

    const BoardState& state() const { return state_; }
    // The spot's Tag text; spot 25 always reads "0".
    const std::string& tag(int16_t spot) const { return imgCardSpotTag_.at(spot); }

private:
    int16_t valueOf(int16_t spot) const;
    void showFace(int16_t spot);
    void setCounterLabels();
    void resolveZorp();
    void resolvePair();
    void resolveMismatch();
    void checkLossOrWin();
    void countTry();
    void showOnEverySpot(Holder holder);

    BoardView& view_;
    RandomSource& random_;
    BoardState state_;
    std::array<std::string, kSpotCount> imgCardSpotTag_;
};

}  // namespace game
