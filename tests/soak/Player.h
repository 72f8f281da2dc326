#pragma once

#include "Invariants.h"
#include "game/Board.h"

#include <cstdint>
#include <random>

namespace soak {

struct Choice {
    Event event;
    int16_t spot = 0;  // for a click
};

// A random player. Each game gets a skill: how often it clicks a card it
// "remembers" (the first pick's partner, or any card that is not the Zorp)
// instead of any spot at all. Unskilled games click cleared spots, the face-up
// card and the Zorp and mostly lose; skilled ones mostly win. Now and then it
// deals again or asks for the solution, also mid-game and after the end.
class Player {
public:
    explicit Player(uint32_t seed) : rng_(seed) { newGame(); }

    // Call after every deal.
    void newGame()
    {
        static constexpr double skills[] = {0.0, 0.3, 0.6, 0.85, 0.95, 1.0};
        skill_ = skills[std::uniform_int_distribution<int>(0, 5)(rng_)];
    }

    // `allowMismatch` false steers a second pick away from a mismatch when it
    // can (the board window's mismatch pause is half a second of real time).
    Choice next(const game::Board& board, bool allowMismatch = true)
    {
        const game::BoardState& s = board.state();
        const double r = chance();
        if (s.blnGameOver == game::kTrue) {
            if (r < 0.4)
                return {Event::New};
            if (r < 0.45)
                return {Event::Solution};
            return {Event::Click, anySpot()};
        }
        if (r < 0.015)
            return {Event::New};
        if (r < 0.025)
            return {Event::Solution};

        int16_t spot = chance() < skill_ ? goodSpot(board) : anySpot();
        if (!allowMismatch && s.intPick1 != game::kNoPick && isMismatch(board, spot))
            spot = partnerOf(board, s.intPick1);
        return {Event::Click, spot};
    }

private:
    double chance() { return std::uniform_real_distribution<double>(0.0, 1.0)(rng_); }
    int16_t anySpot() { return static_cast<int16_t>(std::uniform_int_distribution<int>(0, 24)(rng_)); }

    static int16_t partnerOf(const game::Board& board, int16_t pick)
    {
        for (int16_t i = 0; i < game::kVisibleSpots; ++i)
            if (i != pick && board.tag(i) == board.tag(pick))
                return i;
        return pick;  // unreachable while the pick holds a card; clicking it is ignored
    }

    static bool isMismatch(const game::Board& board, int16_t spot)
    {
        const std::string& tag = board.tag(spot);
        return spot != board.state().intPick1 && tag != "0" && tag != "13"
               && tag != board.tag(board.state().intPick1);
    }

    int16_t goodSpot(const game::Board& board)
    {
        const int16_t pick = board.state().intPick1;
        if (pick != game::kNoPick)
            return partnerOf(board, pick);
        for (int tries = 0; tries < 100; ++tries) {
            const int16_t spot = anySpot();
            if (board.tag(spot) != "0" && board.tag(spot) != "13")
                return spot;
        }
        return anySpot();
    }

    std::mt19937 rng_;
    double skill_ = 0;
};

}  // namespace soak
