#pragma once

#include "game/Board.h"
#include "game/CardValue.h"
#include "game/Holder.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace soak {

// What the player could see after an event: the picture on every visible
// spot, the four counter labels (in CounterLabel order: pairs, zorps, tries,
// moms), the titles of the message boxes the event opened and, where the view
// can tell, the bounds of the pauses it counted.
struct Observed {
    std::array<game::Holder, game::kVisibleSpots> shown{};
    std::array<std::string, 4> labels;
    std::vector<std::string> boxes;
    std::optional<std::vector<int32_t>> pauses;
};

enum class Event { New, Solution, Click };

// Checks the board after every event against the rules that must hold
// whatever the player does. Only the previous state is kept; nothing here
// replays the rules, so a fault in them cannot hide behind the same fault here.
class Invariants {
public:
    // The first call must follow a deal (Event::New).
    // Returns an empty string when everything holds, or what broke.
    std::string check(Event event, int16_t spot, const game::Board& board, const Observed& seen);

    bool revealed() const { return revealed_; }

private:
    std::string checkTags(const game::Board& board) const;
    std::string checkCounters(Event event, int16_t spot, const game::Board& board) const;
    std::string checkBoxesAndPauses(Event event, const game::BoardState& s, const Observed& seen) const;
    std::string checkPictures(const game::Board& board, const Observed& seen) const;

    bool started_ = false;
    bool revealed_ = false;  // Game, Solution since the last deal
    game::BoardState before_;
    std::array<std::string, game::kSpotCount> tagsBefore_;
};

// "event spot" as a replay log shows it.
std::string describe(Event event, int16_t spot);

}  // namespace soak
