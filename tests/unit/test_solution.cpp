/*
 * Tests the Solution command from several game states. It must open its box with the labels as
 * they were, show each spot's face by the value it holds, and end the game, leaving picks,
 * counters and tags unchanged. Clicks then do nothing until a new deal.
 */
#include "BoardFixture.h"

namespace {

using Events = std::vector<std::string>;

// A named setup; -1 in before stands for a Solution click, so TwiceInARow reveals over an earlier
// reveal.
struct Reveal {
    const char* name;
    std::vector<int> before;  // -1: Game, Solution
};

void PrintTo(const Reveal& reveal, std::ostream* out)
{
    *out << reveal.name;
}

class Solution : public BoardFixture, public ::testing::WithParamInterface<Reveal> {};

// What the reveal must show for each spot: the face by the value it still holds.
Events expectedReveal(const game::Board& board)
{
    Events events{"box Solution | Fine, n00b... here's the solution! | 64 | "};
    for (int16_t i = 0; i < 25; ++i)
        events.push_back("pic " + std::to_string(i) + " " + game::holderName(game::faceHolder(board.tag(i))));
    return events;
}

TEST_P(Solution, ShowsEveryFaceEndsTheGameAndChangesNothingElse)
{
    for (int spot : GetParam().before) {
        if (spot < 0)
            board.gameSolution_Click();
        else
            board.imgCardSpot_Click(static_cast<int16_t>(spot));
    }
    const game::BoardState before = board.state();
    const std::string labelsBefore = view.labelLine();
    std::vector<std::string> tagsBefore;
    // Slot 25 is included: the reveal draws spots 0 to 24 but must not change the sentinel's tag
    // either.
    for (int16_t i = 0; i < 26; ++i)
        tagsBefore.push_back(board.tag(i));

    view.events.clear();
    board.gameSolution_Click();

    Events expected = expectedReveal(board);
    // The box shows the labels as they stood before the reveal.
    expected[0] += labelsBefore;
    EXPECT_EQ(view.events, expected);
    const game::BoardState& after = board.state();
    EXPECT_EQ(after.blnGameOver, game::kTrue);
    EXPECT_EQ(after.intPick1, before.intPick1);
    EXPECT_EQ(after.intPick2, before.intPick2);
    EXPECT_EQ(after.intPairs, before.intPairs);
    EXPECT_EQ(after.intZorps, before.intZorps);
    EXPECT_EQ(after.intTries, before.intTries);
    for (int16_t i = 0; i < 26; ++i)
        EXPECT_EQ(board.tag(i), tagsBefore[i]);

    // Clicks are ignored until a new deal, which accepts them again.
    view.events.clear();
    board.imgCardSpot_Click(24);
    // An ignored click still logs three events, the counter labels, and nothing else.
    EXPECT_EQ(view.events.size(), 3u);
    random.queueLayout(kLayout);
    board.gameNew_Click();
    click({6});
    EXPECT_EQ(board.state().intPick1, 6);
}

INSTANTIATE_TEST_SUITE_P(EveryState, Solution,
                         ::testing::Values(Reveal{"Ready", {}}, Reveal{"OneCardUp", {4}},
                                           Reveal{"AfterPairsAndAZorp", {0, 1, 24, 5}},
                                           Reveal{"AfterAWin", BoardFixture::pairSpots({})},
                                           Reveal{"AfterALoss", {0, 1, 24, 24, 24}},
                                           Reveal{"TwiceInARow", {2, -1}}),
                         [](const auto& info) { return std::string(info.param.name); });

// After a win every pair is cleared, so the reveal shows empties on 0 to 23 and the Zorp, never
// cleared, on 24.
TEST_F(BoardFixture, RevealAfterAWinShowsEmptiesAndTheZorp)
{
    clickAll(pairSpots({}));
    board.gameSolution_Click();
    for (int i = 0; i < 24; ++i)
        EXPECT_EQ(view.shown[i], game::Holder::imgEmpty) << i;
    EXPECT_EQ(view.shown[24], game::Holder::imgZorp);
}

}  // namespace
