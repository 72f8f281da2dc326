/*
 * Drives the card-click rules through a table of scenarios. Each one sets up the board with clicks
 * whose effects are not checked, clears the event log, makes one click, then compares the
 * collapsed view events and the counters. Further fixture tests check that a Zorp keeps its value,
 * that the moms label stays Yes past a loss, that tries stop at 32767 and that a new game resets
 * picks and faces. Spots follow the fixture layout: the pair of value k on 2k-2 and 2k-1, the Zorp
 * on 24.
 */
#include "BoardFixture.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Events = std::vector<std::string>;

std::vector<int> concat(std::vector<int> a, const std::vector<int>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The three counter labels as each click ends; lblMoms2 is not included, so scenarios that change
// it list it themselves.
Events labels(const std::string& pairs, const std::string& tries, const std::string& zorps)
{
    return {"label lblPairs2 " + pairs, "label lblTries2 " + tries, "label lblZorps2 " + zorps};
}

Events operator+(Events a, const Events& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// pick1 is the expected first pick after the click, 25 when none is held; the second pick is
// always expected to be kNoPick, so it has no field.
struct Scenario {
    const char* name;
    std::vector<int> before;  // clicks whose effects are not looked at; -1 is Game, Solution
    int click;
    Events effects;
    int16_t pick1, pairs, zorps, tries;
    bool over;
};

// Test names and failure messages show the scenario's name, not its bytes.
void PrintTo(const Scenario& scenario, std::ostream* out)
{
    *out << scenario.name;
}

// The Zorp message box as the view logs it: title, text, a number, then the four labels as they
// stood when the box opened, before this click's counts.
const std::string zorpBox(const std::string& labelsNow)
{
    return "box ZORP'D! | ZOMG, ZORP'D! ;[ | 48 | " + labelsNow;
}

std::vector<Scenario> scenarios()
{
    // Worked case, the last row: clicking 24 costs a try and a Zorp, 0 then 2 a mismatching try,
    // and eleven pairs plus the twelves add twelve more, 14 tries in all; the win boxes still show
    // 13 because the labels update after them. A mismatch pauses ten times as long as a pair.
    return {
        {"first pick", {}, 0,
         Events{"pic 0 imgCard01", "refresh 0"} + labels("0/12", "0", "0"), 0, 0, 0, 0, false},
        {"pair", {0}, 1,
         Events{"pic 1 imgCard01", "refresh 1", "pause 50000000", "pic 0 imgEmpty", "pic 1 imgEmpty"}
             + labels("1/12", "1", "0"),
         25, 1, 0, 1, false},
        {"pair of twelves sets the moms label before clearing", {22}, 23,
         Events{"pic 23 imgCard12", "refresh 23", "pause 50000000", "label lblMoms2 Yes", "pic 22 imgEmpty",
                "pic 23 imgEmpty"}
             + labels("1/12", "1", "0"),
         25, 1, 0, 1, false},
        {"mismatch", {0}, 2,
         Events{"pic 2 imgCard02", "refresh 2", "pause 500000000", "pic 0 imgFacedown", "pic 2 imgFacedown"}
             + labels("0/12", "1", "0"),
         25, 0, 0, 1, false},
        {"Zorp as first pick turns back at once, sentinel takes the back", {}, 24,
         Events{"pic 24 imgZorp", "refresh 24", zorpBox("0/12 0 0 No"), "pic 24 imgFacedown", "pic 25 imgFacedown"}
             + labels("0/12", "1", "1"),
         25, 0, 1, 1, false},
        {"Zorp as second pick turns both back", {4}, 24,
         Events{"pic 24 imgZorp", "refresh 24", zorpBox("0/12 0 0 No"), "pic 4 imgFacedown", "pic 24 imgFacedown"}
             + labels("0/12", "1", "1"),
         25, 0, 1, 1, false},
        {"first card clicked again is ignored", {6}, 6, labels("0/12", "0", "0"), 6, 0, 0, 0, false},
        {"cleared spot is ignored", {0, 1}, 0, labels("1/12", "1", "0"), 25, 1, 0, 1, false},
        {"cleared spot is ignored with a card up", {0, 1, 2}, 1, labels("1/12", "1", "0"), 2, 1, 0, 1, false},
        {"click after the solution is ignored", {-1}, 0, labels("0/12", "0", "0"), 25, 0, 0, 0, true},
        {"click after a loss is ignored", {24, 24, 24}, 3, labels("0/12", "3", "3"), 25, 0, 3, 3, true},
        {"third Zorp: Zorp box, loss box with the old counters, then losers", {24, 0, 24}, 24,
         Events{"pic 24 imgZorp", "refresh 24", zorpBox("0/12 2 2 No"), "pic 24 imgFacedown", "pic 25 imgFacedown",
                "box Oh noez! | You're losar!! ZOMGLOL XD | 16 | 0/12 2 2 No", "pic 0..24 imgLosar"}
             + labels("0/12", "3", "3"),
         25, 0, 3, 3, true},
        {"twelfth pair: win box, winners, second box, then 12/12", concat(BoardFixture::pairSpots({1}), {0}), 1,
         Events{"pic 1 imgCard01", "refresh 1", "pause 50000000", "pic 0 imgEmpty", "pic 1 imgEmpty",
                "box Teh supar w00t! | You're winnar!! ZOMGLOL XD | 64 | 11/12 0 11 Yes", "pic 0..24 imgWinnar",
                "box Obligatory nonsensical message! | You, good sir/madam, are a bugger. | 48 | 11/12 0 11 Yes"}
             + labels("12/12", "12", "0"),
         25, 12, 0, 12, true},
        {"twelfth pair is the twelves: Yes shows during the win boxes", concat(BoardFixture::pairSpots({12}), {22}), 23,
         Events{"pic 23 imgCard12", "refresh 23", "pause 50000000", "label lblMoms2 Yes", "pic 22 imgEmpty",
                "pic 23 imgEmpty", "box Teh supar w00t! | You're winnar!! ZOMGLOL XD | 64 | 11/12 0 11 Yes",
                "pic 0..24 imgWinnar",
                "box Obligatory nonsensical message! | You, good sir/madam, are a bugger. | 48 | 11/12 0 11 Yes"}
             + labels("12/12", "12", "0"),
         25, 12, 0, 12, true},
        {"win after a Zorp and a mismatch counts every try", concat({24, 0, 2}, concat(BoardFixture::pairSpots({12}), {22})), 23,
         Events{"pic 23 imgCard12", "refresh 23", "pause 50000000", "label lblMoms2 Yes", "pic 22 imgEmpty",
                "pic 23 imgEmpty", "box Teh supar w00t! | You're winnar!! ZOMGLOL XD | 64 | 11/12 1 13 Yes",
                "pic 0..24 imgWinnar",
                "box Obligatory nonsensical message! | You, good sir/madam, are a bugger. | 48 | 11/12 1 13 Yes"}
             + labels("12/12", "14", "1"),
         25, 12, 1, 14, true},
    };
}

// The fixture plus a Scenario parameter, so every table row starts from a freshly dealt kLayout
// board.
class Selection : public BoardFixture, public ::testing::WithParamInterface<Scenario> {};

TEST_P(Selection, EffectsAndCounters)
{
    const Scenario& s = GetParam();
    // A negative spot stands for the Solution command, which ends the game without a win or loss.
    for (int spot : s.before) {
        if (spot < 0)
            board.gameSolution_Click();
        else
            board.imgCardSpot_Click(static_cast<int16_t>(spot));
    }
    // Clearing here keeps the setup's events out, so the effects list only what the one click
    // produced.
    view.events.clear();
    board.imgCardSpot_Click(static_cast<int16_t>(s.click));

    EXPECT_EQ(collapsed(view.events), s.effects);
    const auto& st = board.state();
    EXPECT_EQ(st.intPick1, s.pick1);
    // Every scenario ends with no second pick held: pairs, mismatches and Zorps all resolve within
    // the click.
    EXPECT_EQ(st.intPick2, game::kNoPick);
    EXPECT_EQ(st.intPairs, s.pairs);
    EXPECT_EQ(st.intZorps, s.zorps);
    EXPECT_EQ(st.intTries, s.tries);
    EXPECT_EQ(st.blnGameOver, s.over ? game::kTrue : game::kFalse);
}

// Test names may hold only letters, digits and underscores, so every other character becomes '_';
// the unsigned char cast keeps isalnum defined for bytes above 127.
std::string scenarioName(const ::testing::TestParamInfo<Scenario>& info)
{
    std::string name;
    for (char c : std::string(info.param.name))
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(Rules, Selection, ::testing::ValuesIn(scenarios()), scenarioName);

// The Zorp as second pick turns both cards back but leaves spot 4's value, so 4 and 5 still pair
// afterwards and both tags drop to "0".
TEST_F(BoardFixture, ZorpKeepsItsValueAndAPickedCardStaysOnTheBoard)
{
    click({4, 24});
    EXPECT_EQ(board.tag(24), "13");
    EXPECT_EQ(board.tag(4), "3");
    click({4, 5});
    EXPECT_EQ(board.state().intPairs, 1);
    EXPECT_EQ(board.tag(4), "0");
    EXPECT_EQ(board.tag(5), "0");
}

// Clicking 22 and 23 pairs the twelves and sets Yes; three Zorps then lose the game, but only the
// next deal puts No back.
TEST_F(BoardFixture, MomsStaysYesAfterALaterLossUntilTheNextDeal)
{
    click({22, 23, 24, 24, 24});
    EXPECT_EQ(view.labels[3], "Yes");
    EXPECT_EQ(board.state().blnGameOver, game::kTrue);
    deal(kLayout);
    EXPECT_EQ(view.labels[3], "No");
}

// Each click on 0 then 2 is one mismatch; past 32767 the count holds rather than wrapping, and a
// later pair still counts.
TEST_F(BoardFixture, TriesStopAtTheLargest16BitCount)
{
    // 32,770 mismatches: one past the largest count and then some.
    for (int i = 0; i < 32770; ++i)
        click({0, 2});
    EXPECT_EQ(board.state().intTries, 32767);
    EXPECT_EQ(view.labels[2], "32767");
    click({0, 1});
    EXPECT_EQ(board.state().intTries, 32767);
    EXPECT_EQ(board.state().intPairs, 1);
}

// After the reset, clicking spot 0 acts as a first pick again rather than as a second pick
// matching the old one.
TEST_F(BoardFixture, NewGameWithACardUpForgetsThePickAndTurnsEverySpotBack)
{
    click({0});
    random.queueLayout(kLayout);
    board.gameNew_Click();
    EXPECT_EQ(board.state().intPick1, game::kNoPick);
    for (int i = 0; i < 25; ++i)
        EXPECT_EQ(view.shown[i], game::Holder::imgFacedown) << "spot " << i;
    view.events.clear();
    click({0});
    EXPECT_EQ(collapsed(view.events), (Events{"pic 0 imgCard01", "refresh 0"} + labels("0/12", "0", "0")));
}

// pairSpots({}) clicks all twelve pairs in order, which wins; the deal must clear blnGameOver so
// clicks count again.
TEST_F(BoardFixture, NewGameAfterAWinAcceptsClicksAgain)
{
    clickAll(BoardFixture::pairSpots({}));
    ASSERT_EQ(board.state().blnGameOver, game::kTrue);
    random.queueLayout(kLayout);
    board.gameNew_Click();
    EXPECT_EQ(board.state().blnGameOver, game::kFalse);
    for (int i = 0; i < 25; ++i)
        EXPECT_EQ(view.shown[i], game::Holder::imgFacedown) << "spot " << i;
    click({0, 1});
    EXPECT_EQ(board.state().intPairs, 1);
}

}  // namespace
