/*
 * Tests dealing: every deal must give two of each value 1 to 12 and one 13, a value already used
 * up must be drawn again, and a new game must clear the counters without seeding again. With the
 * clock generator, it also checks how often the Zorp lands on spot 0 and on spot 24.
 */
#include "BoardFixture.h"
#include "toolkit/ClockRandom.h"

#include <map>

namespace {

using Events = std::vector<std::string>;

// Tallies the tag text over spots 0 to 24; slot 25 is left out.
std::map<std::string, int> valueCounts(const game::Board& board)
{
    std::map<std::string, int> counts;
    for (int16_t i = 0; i < 25; ++i)
        ++counts[board.tag(i)];
    return counts;
}

// A full deal has exactly 13 distinct tags: twelve values twice and "13" once, with slot 25
// holding "0".
void expectFullDeal(const game::Board& board)
{
    const auto counts = valueCounts(board);
    for (int v = 1; v <= 12; ++v)
        EXPECT_EQ(counts.at(std::to_string(v)), 2) << "value " << v;
    EXPECT_EQ(counts.at("13"), 1);
    EXPECT_EQ(counts.size(), 13u);
    EXPECT_EQ(board.tag(25), "0");
}

TEST_F(BoardFixture, DealSetsLabelsThenGivesEachSpotItsBackBeforeDrawingIt)
{
    // Sending draws into the view's event log interleaves them with the drawing calls, so the
    // expected list shows where each redraw happens.
    random.log = &view.events;
    // A run of used-up values before each fresh one: the redraws must show.
    random.queueValue(1);
    random.queueValue(1);
    random.queueValue(1);  // a third 1 for spot 2: drawn again
    random.queueValue(13);
    random.queueValue(13);  // a second Zorp for spot 3: drawn again
    random.queueLayout({2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12});
    board.NewGame();

    Events expected{"label lblPairs2 0/12", "label lblTries2 0", "label lblZorps2 0", "label lblMoms2 No",
                    "pic 0 imgFacedown", "draw", "pic 1 imgFacedown", "draw", "pic 2 imgFacedown", "draw", "draw",
                    "pic 3 imgFacedown", "draw", "draw", "pic 4 imgFacedown", "draw"};
    // Keeps only the prefix under test; a shorter log is padded with empty strings and so fails
    // the compare.
    view.events.resize(expected.size());
    EXPECT_EQ(view.events, expected);
    EXPECT_EQ(board.tag(0), "1");
    EXPECT_EQ(board.tag(1), "1");
    EXPECT_EQ(board.tag(2), "13");
    EXPECT_EQ(board.tag(3), "2");
    expectFullDeal(board);
}

TEST_F(BoardFixture, NewGameResetsEveryCounterAndDoesNotReseed)
{
    click({22, 23, 24, 0, 2, 4});
    random.queueLayout(kLayout);
    board.gameNew_Click();
    const auto& st = board.state();
    EXPECT_EQ(st.intPick1, 25);
    EXPECT_EQ(st.intPick2, 25);
    EXPECT_EQ(st.intPairs, 0);
    EXPECT_EQ(st.intZorps, 0);
    EXPECT_EQ(st.intTries, 0);
    EXPECT_EQ(st.blnGameOver, game::kFalse);
    EXPECT_EQ(view.labelLine(), "0/12 0 0 No");
    // seeds stays at 1 after gameNew_Click, so the only seeding came with the fixture's load.
    EXPECT_EQ(random.seeds, 1);
}

TEST(Deal, ClockRandomDealsAreCompleteAndTheZorpTakesSpotZeroOneTimeInThirteen)
{
    fakes::RecordingBoardView view;
    toolkit::ClockRandom random;
    game::Board board(view, random);
    random.seed(7);

    constexpr int kDeals = 26000;
    int zorpOnSpotZero = 0;
    int zorpOnSpotTwentyFour = 0;
    for (int n = 0; n < kDeals; ++n) {
        view.events.clear();
        board.NewGame();
        if (n < 50)
            expectFullDeal(board);
        zorpOnSpotZero += board.tag(0) == "13";
        zorpOnSpotTwentyFour += board.tag(24) == "13";
    }
    // The redraw deal puts the Zorp on spot 0 with probability 1/13: 2000 of
    // 26000, standard deviation about 43. A uniform shuffle would give 1040.
    EXPECT_NEAR(zorpOnSpotZero, 2000, 215);
    EXPECT_LT(zorpOnSpotTwentyFour, 1040 - 215);
}

}  // namespace
