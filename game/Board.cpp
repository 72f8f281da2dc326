/*
 * Runs one game of pairs on spots whose card values live as text tags, and drives pictures,
 * counters, pauses and message boxes through the BoardView it is given, drawing values from the
 * RandomSource. Form_Load seeds the source and deals; until a deal every tag reads "0" and no
 * click counts. A counted click turns a face and fills the first or second pick; then at most one
 * of the Zorp, pair or mismatch steps resolves the picks, the loss and win check follows, and the
 * counters are rewritten after every click.
 */
#include "game/Board.h"

#include "game/CardValue.h"

#include <cmath>

namespace game {

namespace {

// A cleared spot's and the sentinel's Tag.
const std::string kNoCard = "0";

}  // namespace

// For r in [0, 1) this gives 1..13: r = 0.5 scales to 7.5 and floors to 7, and r = 0.99 scales to
// 13.87 and floors to 13.
int16_t valueForDraw(float r)
{
    const float scaled = r * 13.0f + 1.0f;
    return static_cast<int16_t>(std::floor(scaled));
}

Board::Board(BoardView& view, RandomSource& random) : view_(view), random_(random)
{
    // Until NewGame deals, every spot reads as cleared, so imgCardSpot_Click ignores every click.
    imgCardSpotTag_.fill(kNoCard);
}

void Board::Form_Load()
{
    random_.seedFromClock();
    NewGame();
}

void Board::NewGame()
{
    state_.intPick1 = kNoPick;
    state_.intPick2 = kNoPick;
    state_.intPairs = 0;
    state_.intZorps = 0;
    state_.intTries = 0;

    view_.setLabel(CounterLabel::lblPairs2, toText(state_.intPairs) + "/12");
    view_.setLabel(CounterLabel::lblTries2, toText(state_.intTries));
    view_.setLabel(CounterLabel::lblZorps2, toText(state_.intZorps));
    view_.setLabel(CounterLabel::lblMoms2, "No");

    // Indexed 1..13; slot 0 unused so the value indexes it directly.
    std::array<int16_t, 14> intDealt{};

    for (int16_t i = 0; i < kVisibleSpots; ++i) {
        view_.showHolderPicture(i, Holder::imgFacedown);
        // A used-up value is simply drawn again, so each spot takes a value
        // uniform over those still left, not a uniform shuffle of the cards.
        for (;;) {
            const int16_t value = valueForDraw(random_.next());
            if (intDealt[value] == 2)
                continue;
            // The Zorp takes one spot only, so a second draw of it is refused.
            if (value == kZorpValue && intDealt[value] == 1)
                continue;
            ++intDealt[value];
            imgCardSpotTag_[i] = toText(value);
            break;
        }
    }
    // Keeps the sentinel slot at "0", which imgCardSpot_Click relies on while the second pick is
    // still kNoPick.
    imgCardSpotTag_[kNoPick] = kNoCard;
    state_.blnGameOver = kFalse;
}

// Cleared spots and the sentinel read 0.
int16_t Board::valueOf(int16_t spot) const
{
    return toNumber(imgCardSpotTag_[spot]);
}

void Board::showFace(int16_t spot)
{
    view_.showHolderPicture(spot, faceHolder(imgCardSpotTag_[spot]));
}

void Board::countTry()
{
    // A signed 16-bit count that would wrap to a negative after 32767 tries;
    // it stays at its largest value instead.
    if (state_.intTries < INT16_MAX)
        ++state_.intTries;
}

void Board::imgCardSpot_Click(int16_t Index)
{
    // A click counts only on a spot in range that still holds a card, is not the first pick
    // clicked again, and comes while the game runs.
    const bool counts = Index >= 0 && Index < kVisibleSpots && valueOf(Index) != 0
                        && Index != state_.intPick1 && state_.blnGameOver == kFalse;
    if (counts) {
        showFace(Index);
        view_.refreshSpot(Index);

        if (state_.intPick1 == kNoPick)
            state_.intPick1 = Index;
        else
            state_.intPick2 = Index;

        // The Zorp is checked first and resolves on either pick, even the first. Comparing the
        // first pick's tag with the sentinel's "0" keeps a lone first pick from counting as a
        // pair, so it resolves nothing and waits.
        if (valueOf(state_.intPick1) == kZorpValue || valueOf(state_.intPick2) == kZorpValue)
            resolveZorp();
        else if (imgCardSpotTag_[state_.intPick1] == imgCardSpotTag_[state_.intPick2])
            resolvePair();
        else if (state_.intPick2 != kNoPick)
            resolveMismatch();

        checkLossOrWin();
    }
    // Runs on ignored clicks too, rewriting the same numbers.
    setCounterLabels();
}

void Board::resolveZorp()
{
    view_.messageBox("ZOMG, ZORP'D! ;[", "ZORP'D!", MessageIcon::Warning);
    view_.showHolderPicture(state_.intPick1, Holder::imgFacedown);
    view_.showHolderPicture(state_.intPick2, Holder::imgFacedown);
    state_.intPick1 = kNoPick;
    state_.intPick2 = kNoPick;
    ++state_.intZorps;
    countTry();
}

void Board::resolvePair()
{
    // The pause comes while both faces still show, before the spots clear.
    view_.pause(kPairPause);
    if (valueOf(state_.intPick1) == kTwelves)
        view_.setLabel(CounterLabel::lblMoms2, "Yes");
    view_.showHolderPicture(state_.intPick1, Holder::imgEmpty);
    view_.showHolderPicture(state_.intPick2, Holder::imgEmpty);
    // Tag "0" makes these spots read 0, so later clicks on them are ignored.
    imgCardSpotTag_[state_.intPick1] = kNoCard;
    imgCardSpotTag_[state_.intPick2] = kNoCard;
    state_.intPick1 = kNoPick;
    state_.intPick2 = kNoPick;
    ++state_.intPairs;
    countTry();
}

void Board::resolveMismatch()
{
    view_.pause(kMismatchPause);
    view_.showHolderPicture(state_.intPick1, Holder::imgFacedown);
    view_.showHolderPicture(state_.intPick2, Holder::imgFacedown);
    countTry();
    state_.intPick1 = kNoPick;
    state_.intPick2 = kNoPick;
}

void Board::checkLossOrWin()
{
    // Zorps are checked first, but one click cannot raise both counts, because a Zorp turn adds no
    // pair.
    if (state_.intZorps == kZorpsToLose) {
        view_.messageBox("You're losar!! ZOMGLOL XD", "Oh noez!", MessageIcon::Error);
        showOnEverySpot(Holder::imgLosar);
        state_.blnGameOver = kTrue;
    } else if (state_.intPairs == kPairCount) {
        view_.messageBox("You're winnar!! ZOMGLOL XD", "Teh supar w00t!", MessageIcon::Information);
        showOnEverySpot(Holder::imgWinnar);
        view_.messageBox("You, good sir/madam, are a bugger.", "Obligatory nonsensical message!",
                         MessageIcon::Warning);
        state_.blnGameOver = kTrue;
    }
}

void Board::showOnEverySpot(Holder holder)
{
    for (int16_t i = 0; i < kVisibleSpots; ++i)
        view_.showHolderPicture(i, holder);
}

void Board::setCounterLabels()
{
    // Leaves lblMoms2 alone: NewGame sets it to "No", and only a pair of kTwelves sets it to
    // "Yes".
    view_.setLabel(CounterLabel::lblPairs2, toText(state_.intPairs) + "/12");
    view_.setLabel(CounterLabel::lblTries2, toText(state_.intTries));
    view_.setLabel(CounterLabel::lblZorps2, toText(state_.intZorps));
}

void Board::gameSolution_Click()
{
    view_.messageBox("Fine, n00b... here's the solution!", "Solution", MessageIcon::Information);
    for (int16_t i = 0; i < kVisibleSpots; ++i)
        showFace(i);
    // Ends the game without touching the counters, so spot clicks are ignored until NewGame.
    state_.blnGameOver = kTrue;
}

}  // namespace game
