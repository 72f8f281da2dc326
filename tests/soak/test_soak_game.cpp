// Thousands of random games through the rules alone, with a view that records
// what the window would show and pauses for no time at all.

#include "Invariants.h"
#include "Player.h"
#include "SoakSettings.h"
#include "game/Board.h"
#include "toolkit/ClockRandom.h"

#include <gtest/gtest.h>

#include <deque>

namespace {

// Records what the window would show into seen instead of drawing, and its pauses return at once.
class SoakView : public game::BoardView {
public:
    soak::Observed seen;

    // Giving pauses a value makes the checker compare the pause bounds too.
    SoakView() { seen.pauses.emplace(); }
    // Only the per-event boxes and pauses are cleared. Pictures and labels describe the whole
    // current view and carry over.
    void startEvent()
    {
        seen.boxes.clear();
        seen.pauses->clear();
    }
    void showHolderPicture(int16_t spot, game::Holder holder) override
    {
        // Spot 25 takes the card back after a first-card Zorp; it is never seen.
        if (spot < game::kVisibleSpots)
            seen.shown[spot] = holder;
    }
    void refreshSpot(int16_t) override {}
    // Only the title is recorded, since the checker compares titles.
    void messageBox(std::string_view, std::string_view title, game::MessageIcon) override
    {
        seen.boxes.emplace_back(title);
    }
    void pause(int32_t bound) override { seen.pauses->push_back(bound); }
    void setLabel(game::CounterLabel label, std::string_view text) override
    {
        // at() throws if a label index falls outside the four slots.
        seen.labels.at(static_cast<int>(label)) = std::string(text);
    }
};

TEST(SoakGame, ThousandsOfRandomGamesKeepEveryRule)
{
    const uint32_t seed = soak::soakSeed(20'070'404);
    const uint32_t games = soak::soakGames(20'000);

    SoakView view;
    soak::SeededRandom random(seed);
    game::Board board(view, random);
    // The player's generator is derived from the same seed, so one number replays both the deals
    // and the choices.
    soak::Player player(seed ^ 0x5eedu);
    soak::Invariants rules;

    std::deque<std::string> recent;  // this game's events, for the replay
    uint32_t game = 1;
    long events = 0;
    int won = 0, lost = 0, revealed = 0, abandoned = 0;

    // Resets the per-event record, runs the event, and checks it. On a fault it reports the seed,
    // game, event count and this game's events, and it returns false so the test stops.
    auto apply = [&](soak::Choice choice) -> bool {
        view.startEvent();
        switch (choice.event) {
        case soak::Event::New:
            // Only the very first deal goes through Form_Load.
            if (events == 0)
                board.Form_Load();
            else
                board.gameNew_Click();
            break;
        case soak::Event::Solution:
            board.gameSolution_Click();
            break;
        case soak::Event::Click:
            board.imgCardSpot_Click(choice.spot);
            break;
        }
        ++events;
        recent.push_back(soak::describe(choice.event, choice.spot));
        const std::string fault = rules.check(choice.event, choice.spot, board, view.seen);
        if (fault.empty())
            return true;
        std::string replay;
        for (const auto& line : recent)
            replay += "  " + line + "\n";
        ADD_FAILURE() << "seed " << seed << ", game " << game << ", event " << events << ": " << fault
                      << "\nthis game so far:\n"
                      << replay;
        return false;
    };

    if (!apply({soak::Event::New}))
        return;
    while (game <= games) {
        const soak::Choice choice = player.next(board);
        // The ending is tallied before the deal runs. A shown solution counts ahead of a loss or a
        // win. The deal that would start game games + 1 still runs and is checked, then the loop
        // ends.
        if (choice.event == soak::Event::New) {
            const game::BoardState& s = board.state();
            if (rules.revealed())
                ++revealed;
            else if (s.intZorps == game::kZorpsToLose)
                ++lost;
            else if (s.intPairs == game::kPairCount)
                ++won;
            else
                ++abandoned;
            ++game;
            recent.clear();
            player.newGame();
        }
        if (!apply(choice))
            return;
    }
    std::printf("%u games, %ld events: %d won, %d lost, %d revealed, %d dealt again mid-game\n", games, events,
                won, lost, revealed, abandoned);
    // Every ending must have been reached many times, or the soak proves little.
    EXPECT_GT(won, static_cast<int>(games / 100));
    EXPECT_GT(lost, static_cast<int>(games / 100));
    EXPECT_GT(revealed, static_cast<int>(games / 100));
    EXPECT_GT(abandoned, static_cast<int>(games / 100));
}

}  // namespace
