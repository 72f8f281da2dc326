/*
 * Checks, after each event, both the board's state and what a view recorded against rules that
 * hold whatever the player does. check runs the tag checks first, then the counters, labels, boxes
 * and pauses, and pictures, and it stops at the first fault. It then keeps the state and every Tag
 * as the baseline for the next call. Because checkCounters, checkBoxesAndPauses and checkPictures
 * compare against that baseline and against revealed_, each event must be checked in order,
 * starting with a deal.
 */
#include "Invariants.h"

#include <algorithm>

namespace soak {

namespace {

// Decimal text of a number. It serves both fault messages and the expected Tag and label strings.
std::string text(int value)
{
    return std::to_string(value);
}

// Tags are matched as exact text against "0" to "13", so a padded form such as "07" fails even
// though it would parse as a number.
bool isValueText(const std::string& tag)
{
    static const auto texts = [] {
        std::array<std::string, 14> all;
        for (int v = 0; v <= 13; ++v)
            all[v] = text(v);
        return all;
    }();
    return std::ranges::find(texts, tag) != texts.end();
}

// Compares the picks, the three counters and the game-over flag, but not the Tags.
bool sameCounters(const game::BoardState& a, const game::BoardState& b)
{
    return a.intPick1 == b.intPick1 && a.intPick2 == b.intPick2 && a.intPairs == b.intPairs
           && a.intZorps == b.intZorps && a.intTries == b.intTries && a.blnGameOver == b.blnGameOver;
}

// Appended to every fault so that the log shows the counters on both sides of the failing event.
std::string stateText(const game::BoardState& s)
{
    return "pick1 " + text(s.intPick1) + " pick2 " + text(s.intPick2) + " pairs " + text(s.intPairs) + " zorps "
           + text(s.intZorps) + " tries " + text(s.intTries) + " over " + text(s.blnGameOver);
}

// Builds a bracketed list, for example {"a", "b"} gives "[a, b]" and an empty vector gives "[]".
std::string join(const std::vector<std::string>& items)
{
    std::string out = "[";
    for (const auto& item : items)
        out += (out.size() > 1 ? ", " : "") + item;
    return out + "]";
}

}  // namespace

// Deals and solutions carry no spot. A click on spot 7 reads "click 7".
std::string describe(Event event, int16_t spot)
{
    switch (event) {
    case Event::New:
        return "New";
    case Event::Solution:
        return "Solution";
    case Event::Click:
        break;
    }
    return "click " + text(spot);
}

std::string Invariants::check(Event event, int16_t spot, const game::Board& board, const Observed& seen)
{
    // This returns before started_ is set, so every call fails until a New arrives.
    if (!started_ && event != Event::New)
        return "the soak must start with a deal";
    started_ = true;
    // revealed_ must be set before the checks, because the counter and picture rules for this very
    // event depend on it.
    if (event == Event::New)
        revealed_ = false;
    else if (event == Event::Solution)
        revealed_ = true;

    const game::BoardState& s = board.state();
    // Tags are checked first because the later steps convert Tags to numbers and index arrays with
    // them.
    std::string fault = checkTags(board);
    if (fault.empty())
        fault = checkCounters(event, spot, board);
    if (fault.empty()) {
        // The pair of twelves is found exactly when no spot holds a twelve.
        bool twelvesLeft = false;
        for (int16_t i = 0; i < game::kVisibleSpots; ++i)
            twelvesLeft = twelvesLeft || board.tag(i) == "12";
        // Expected labels, for example with 3 pairs, 1 zorp and 5 tries: "3/12", "1", "5" and "No"
        // while a twelve is still visible.
        const std::array<std::string, 4> expected = {text(s.intPairs) + "/12", text(s.intZorps), text(s.intTries),
                                                     twelvesLeft ? "No" : "Yes"};
        static constexpr const char* names[] = {"lblPairs2", "lblZorps2", "lblTries2", "lblMoms2"};
        // Only the first label that differs is reported.
        for (int k = 0; k < 4 && fault.empty(); ++k)
            if (seen.labels[k] != expected[k])
                fault = std::string(names[k]) + " reads \"" + seen.labels[k] + "\", expected \"" + expected[k] + "\"";
    }
    if (fault.empty())
        fault = checkBoxesAndPauses(event, s, seen);
    if (fault.empty())
        fault = checkPictures(board, seen);

    if (!fault.empty())
        fault += " (before: " + stateText(before_) + "; after: " + stateText(s) + ")";
    // The baseline moves forward even after a fault. Every spot's Tag is copied, including the
    // ones beyond the visible spots, so changes there are caught too.
    before_ = s;
    for (int16_t i = 0; i < game::kSpotCount; ++i)
        tagsBefore_[i] = board.tag(i);
    return fault;
}

std::string Invariants::checkTags(const game::Board& board) const
{
    // Indexed by card value 0 to 13. Only visible spots are counted, but every spot's text is
    // validated.
    std::array<int, 14> count{};
    for (int16_t i = 0; i < game::kSpotCount; ++i) {
        const std::string& tag = board.tag(i);
        if (!isValueText(tag))
            return "spot " + text(i) + " has Tag \"" + tag + "\", not one of \"0\"..\"13\"";
        if (i < game::kVisibleSpots)
            ++count[game::toNumber(tag)];
    }
    // The spot at index kNoPick must stay "0".
    if (board.tag(game::kNoPick) != "0")
        return "the sentinel spot holds \"" + board.tag(game::kNoPick) + "\"";
    for (int v = 1; v <= 12; ++v)
        if (count[v] != 0 && count[v] != 2)
            return "value " + text(v) + " is on " + text(count[v]) + " spots (a pair is on two or none)";
    if (count[13] != 1)
        return "the Zorp is on " + text(count[13]) + " spots";
    // Each found pair clears two spots, so 3 pairs means exactly six "0" spots.
    if (count[0] != 2 * board.state().intPairs)
        return text(count[0]) + " cleared spots for " + text(board.state().intPairs) + " pairs";
    return {};
}

std::string Invariants::checkCounters(Event event, int16_t spot, const game::Board& board) const
{
    const game::BoardState& s = board.state();
    // The second pick must be reset before the event ends.
    if (s.intPick2 != game::kNoPick)
        return "intPick2 is " + text(s.intPick2) + " between events";
    if (s.intPick1 != game::kNoPick) {
        if (s.intPick1 < 0 || s.intPick1 >= game::kVisibleSpots)
            return "intPick1 is " + text(s.intPick1);
        // The first pick is a card on the board: never a cleared spot, and never
        // the Zorp, which is resolved in the click that turns it up.
        const int16_t v = game::toNumber(board.tag(s.intPick1));
        // The range check above makes this tag lookup stay inside the visible spots.
        if (v < 1 || v > 12)
            return "intPick1 is spot " + text(s.intPick1) + " whose value is " + text(v);
    }
    if (s.intPairs < 0 || s.intPairs > game::kPairCount)
        return "intPairs is " + text(s.intPairs);
    if (s.intZorps < 0 || s.intZorps > game::kZorpsToLose)
        return "intZorps is " + text(s.intZorps);
    if (s.intTries < 0)
        return "intTries is " + text(s.intTries);
    if (s.blnGameOver != game::kTrue && s.blnGameOver != game::kFalse)
        return "blnGameOver holds " + text(s.blnGameOver);

    const bool over = s.blnGameOver == game::kTrue;
    // Over exactly when the game is won, the zorp limit is reached, or the solution was shown
    // since the last deal.
    const bool shouldBeOver = s.intPairs == game::kPairCount || s.intZorps == game::kZorpsToLose || revealed_;
    if (over != shouldBeOver)
        return std::string("the game is ") + (over ? "over" : "not over") + " after " + describe(event, spot);

    if (event == Event::New) {
        if (s.intPick1 != game::kNoPick || s.intPairs != 0 || s.intZorps != 0 || s.intTries != 0)
            return "a deal left counters or a pick behind";
        return {};
    }
    // Only a deal may lower a counter.
    if (s.intPairs < before_.intPairs || s.intZorps < before_.intZorps || s.intTries < before_.intTries)
        return "a counter fell without a deal";
    std::vector<int16_t> changed;
    for (int16_t i = 0; i < game::kSpotCount; ++i)
        if (board.tag(i) != tagsBefore_[i])
            changed.push_back(i);
    if (event == Event::Solution) {
        if (!changed.empty())
            return "Game, Solution changed the Tag of spot " + text(changed[0]);
        // The solution may only set the game-over flag. Picks, counters and Tags must match the
        // baseline.
        game::BoardState expected = before_;
        expected.blnGameOver = game::kTrue;
        if (!sameCounters(s, expected))
            return "Game, Solution changed a counter or a pick";
        return {};
    }

    // A click.
    if (before_.blnGameOver == game::kTrue && !sameCounters(s, before_))
        return "a click changed a game that was over";
    const int dPairs = s.intPairs - before_.intPairs;
    const int dZorps = s.intZorps - before_.intZorps;
    const int dTries = s.intTries - before_.intTries;
    // Each click counts at most one try, and a pair or a zorp must come with that try. For example
    // pairs +1 with tries +0 fails, and so do pairs +1 and zorps +1 with tries +1.
    if (dTries > 1 || dPairs + dZorps > dTries)
        return "one click moved the counters by pairs +" + text(dPairs) + " zorps +" + text(dZorps) + " tries +"
               + text(dTries);
    // Only a found pair changes Tags: the clicked spot and the first pick,
    // which held the same text, both become "0".
    if (dPairs == 0 && !changed.empty())
        return "spot " + text(changed[0]) + " changed its Tag without a pair";
    if (dPairs == 1) {
        // A pair must change exactly two Tags that held the same text, both now "0", and one of
        // them must be the clicked spot.
        const bool clearedPair = changed.size() == 2 && tagsBefore_[changed[0]] == tagsBefore_[changed[1]]
                                 && board.tag(changed[0]) == "0" && board.tag(changed[1]) == "0"
                                 && (changed[0] == spot || changed[1] == spot);
        if (!clearedPair)
            return "a pair was counted but " + text(static_cast<int>(changed.size())) + " Tags changed";
    }
    return {};
}

// Builds the boxes and pauses the event should have produced from the counter deltas since the
// baseline. A deal expects none.
std::string Invariants::checkBoxesAndPauses(Event event, const game::BoardState& s, const Observed& seen) const
{
    std::vector<std::string> boxes;
    std::vector<int32_t> pauses;
    if (event == Event::Solution)
        boxes = {"Solution"};
    if (event == Event::Click) {
        const bool zorp = s.intZorps > before_.intZorps;
        const bool pair = s.intPairs > before_.intPairs;
        // A mismatch is a try that found neither a pair nor the Zorp.
        const bool mismatch = s.intTries > before_.intTries && !zorp && !pair;
        if (zorp)
            boxes.push_back("ZORP'D!");
        if (pair)
            pauses.push_back(game::kPairPause);
        if (mismatch)
            pauses.push_back(game::kMismatchPause);
        // The losing box follows "ZORP'D!". The two winning boxes follow the last pair's pause, in
        // this order.
        if (zorp && s.intZorps == game::kZorpsToLose)
            boxes.push_back("Oh noez!");
        else if (pair && s.intPairs == game::kPairCount)
            boxes.insert(boxes.end(), {"Teh supar w00t!", "Obligatory nonsensical message!"});
    }
    // The vector comparison checks order as well as titles.
    if (seen.boxes != boxes)
        return "message boxes " + join(seen.boxes) + ", expected " + join(boxes);
    // Pauses are compared only when the view reports them. The whole vectors are compared, but
    // only their sizes are printed.
    if (seen.pauses && *seen.pauses != pauses)
        return "pauses of " + text(static_cast<int>(seen.pauses->size())) + " counts, expected "
               + text(static_cast<int>(pauses.size()));
    return {};
}

std::string Invariants::checkPictures(const game::Board& board, const Observed& seen) const
{
    const game::BoardState& s = board.state();
    for (int16_t i = 0; i < game::kVisibleSpots; ++i) {
        // The branch order sets precedence: a shown solution beats the losing and winning
        // pictures, and those cover every spot, cleared ones included. After that come cleared
        // spots, then the first pick face up, and everything else face down.
        game::Holder expected = game::Holder::imgFacedown;
        if (revealed_)
            expected = game::faceHolder(board.tag(i));
        else if (s.intZorps == game::kZorpsToLose)
            expected = game::Holder::imgLosar;
        else if (s.intPairs == game::kPairCount)
            expected = game::Holder::imgWinnar;
        else if (board.tag(i) == "0")
            expected = game::Holder::imgEmpty;
        else if (i == s.intPick1)
            expected = game::faceHolder(board.tag(i));
        if (seen.shown[i] != expected)
            return "spot " + text(i) + " shows " + game::holderName(seen.shown[i]) + ", expected "
                   + game::holderName(expected);
    }
    return {};
}

}  // namespace soak
