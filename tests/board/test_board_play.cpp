#include "fakes/BoxAnswerer.h"
#include "fakes/RecordingBoardView.h"
#include "toolkit/Label.h"
#include "toolkit/PictureElement.h"
#include "windows/BoardWindow.h"

#include <algorithm>
#include <limits>
#include <QAccessible>
#include <QAction>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QStyleHints>
#include <QTest>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace {

constexpr std::array<int, 25> kLayout = {5, 9, 1, 13, 2, 9, 3, 4, 5, 6, 7, 8, 10,
                                         11, 12, 1, 2, 3, 4, 6, 7, 8, 10, 11, 12};

std::unique_ptr<fakes::ScriptedRandom> dealing(const std::array<int, 25>& layout)
{
    auto random = std::make_unique<fakes::ScriptedRandom>();
    random->queueLayout(layout);
    return random;
}

class BoardPlay : public ::testing::Test {
protected:
    std::unique_ptr<fakes::ScriptedRandom> owned = dealing(kLayout);
    fakes::ScriptedRandom* random = owned.get();
    frmGorvat_Card window{std::move(owned)};
    BoxAnswerer boxes{[this] { return snapshot(); }};

    void SetUp() override
    {
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    void TearDown() override { QGuiApplication::styleHints()->setMouseDoubleClickInterval(oldDoubleClickInterval); }

    // The double-click time for this test only.
    void setDoubleClickInterval(int ms) { QGuiApplication::styleHints()->setMouseDoubleClickInterval(ms); }
    const int oldDoubleClickInterval = QGuiApplication::styleHints()->mouseDoubleClickInterval();

    QString label(const char* name) { return window.findChild<toolkit::Label*>(name)->text(); }

    // The counters and what the spots show, as the player sees them now.
    QString snapshot()
    {
        int winners = 0, losers = 0;
        for (int i = 0; i < 25; ++i) {
            winners += window.imgCardSpot(i)->picture().cacheKey()
                       == window.holder(game::Holder::imgWinnar)->picture().cacheKey();
            losers += window.imgCardSpot(i)->picture().cacheKey()
                      == window.holder(game::Holder::imgLosar)->picture().cacheKey();
        }
        return label("lblPairs2") + " " + label("lblZorps2") + " " + label("lblTries2") + " " + label("lblMoms2")
               + QString(" winners %1 losers %2").arg(winners).arg(losers);
    }

    void click(int spot) { QTest::mouseClick(window.imgCardSpot(spot), Qt::LeftButton, {}, QPoint(48, 64)); }

    // A left press and release at `spot`'s point `at`, `after` ms after the
    // previous one, through the window system as a desktop delivers them:
    // Qt itself tells a double-click from the times and places of the presses.
    // The release may come at another point, `releasedAt`, as when the
    // pointer slips off the card before the button comes up.
    void pressAndRelease(int spot, QPoint at, ulong after, std::optional<QPoint> releasedAt = std::nullopt)
    {
        QWindow* handle = window.windowHandle();
        const QPointF local = window.imgCardSpot(spot)->mapTo(&window, at);
        const QPointF global = handle->mapToGlobal(local);
        const QPointF localUp = window.imgCardSpot(spot)->mapTo(&window, releasedAt.value_or(at));
        const QPointF globalUp = handle->mapToGlobal(localUp);
        using Events = QWindowSystemInterface;
        time += after;
        Events::handleMouseEvent<Events::SynchronousDelivery>(handle, time, local, global, Qt::LeftButton,
                                                              Qt::LeftButton, QEvent::MouseButtonPress);
        time += 20;
        if (localUp != local)
            Events::handleMouseEvent<Events::SynchronousDelivery>(handle, time, localUp, globalUp, Qt::LeftButton,
                                                                  Qt::NoButton, QEvent::MouseMove);
        Events::handleMouseEvent<Events::SynchronousDelivery>(handle, time, localUp, globalUp, Qt::NoButton,
                                                              Qt::LeftButton, QEvent::MouseButtonRelease);
    }
    // A press of the spot's button through its accessibility interface, as a
    // screen reader gives it, handled as it would be once the call returns.
    void pressButton(int spot)
    {
        QAccessible::queryAccessibleInterface(window.imgCardSpot(spot))
            ->actionInterface()
            ->doAction(QAccessibleActionInterface::pressAction());
        QCoreApplication::processEvents();
    }
    void doubleClick(int spot)
    {
        pressAndRelease(spot, QPoint(48, 64), 10'000);
        pressAndRelease(spot, QPoint(48, 64), 100);
    }
    ulong time = 1'000'000;

    // The spot that holds `value` and is not `other`.
    int spotOf(int value, int other = -1)
    {
        for (int i = 0; i < 25; ++i) {
            if (i != other && window.board().tag(i) == std::to_string(value))
                return i;
        }
        return -1;
    }

    bool shows(int spot, game::Holder holder)
    {
        return window.imgCardSpot(spot)->picture().cacheKey() == window.holder(holder)->picture().cacheKey();
    }
};

TEST_F(BoardPlay, AWholeGameWonWithClicks)
{
    click(spotOf(1));
    click(spotOf(2));  // a mismatch first: both turn back
    EXPECT_TRUE(shows(spotOf(1), game::Holder::imgFacedown));
    for (int value = 1; value <= 12; ++value) {
        const int first = spotOf(value);
        click(first);
        EXPECT_TRUE(shows(first, static_cast<game::Holder>(value - 1)));
        click(spotOf(value, first));
        if (value < 12) {
            EXPECT_TRUE(shows(first, game::Holder::imgEmpty));
        }
    }
    EXPECT_EQ(boxes.answered,
              (QStringList{"Teh supar w00t! | You're winnar!! ZOMGLOL XD | 1 | 1 button OK | 11/12 0 12 Yes winners 0 losers 0",
                           "Obligatory nonsensical message! | You, good sir/madam, are a bugger. | 2 | 1 button OK | "
                           "11/12 0 12 Yes winners 25 losers 0"}));
    EXPECT_EQ(snapshot(), "12/12 0 13 Yes winners 25 losers 0");

    // The game is over: clicks change nothing until a new deal.
    click(0);
    EXPECT_TRUE(shows(0, game::Holder::imgWinnar));
}

TEST_F(BoardPlay, AWholeGameLostToTheZorp)
{
    const int zorp = spotOf(13);
    click(zorp);
    click(spotOf(5));
    click(zorp);
    EXPECT_TRUE(shows(spotOf(5), game::Holder::imgFacedown));
    click(zorp);
    EXPECT_EQ(boxes.answered,
              (QStringList{"ZORP'D! | ZOMG, ZORP'D! ;[ | 2 | 1 button OK | 0/12 0 0 No winners 0 losers 0",
                           "ZORP'D! | ZOMG, ZORP'D! ;[ | 2 | 1 button OK | 0/12 1 1 No winners 0 losers 0",
                           "ZORP'D! | ZOMG, ZORP'D! ;[ | 2 | 1 button OK | 0/12 2 2 No winners 0 losers 0",
                           "Oh noez! | You're losar!! ZOMGLOL XD | 3 | 1 button OK | 0/12 2 2 No winners 0 losers 0"}));
    EXPECT_EQ(snapshot(), "0/12 3 3 No winners 0 losers 25");
    EXPECT_FALSE(window.imgCardSpot(25)->isVisible());
}

// A double-click is one click. Its second press must not pick the card again
// once the mismatch pause has turned it back.
TEST_F(BoardPlay, DoubleClickOnTheSecondCardOfAMismatchIsOneClick)
{
    const int first = spotOf(1), second = spotOf(2);
    click(first);
    doubleClick(second);
    for (int i = 0; i < 25; ++i)
        EXPECT_TRUE(shows(i, game::Holder::imgFacedown)) << i;
    EXPECT_EQ(window.board().state().intPick1, game::kNoPick);
    EXPECT_EQ(label("lblTries2"), "1");
}

TEST_F(BoardPlay, DoubleClickOnAFirstCardTurnsItUpOnce)
{
    // The rules set the counters once per click they are given.
    QSignalSpy clicksHandled(window.findChild<toolkit::Label*>("lblTries2"), &toolkit::Label::captionChanged);
    const int first = spotOf(7);
    doubleClick(first);
    EXPECT_EQ(clicksHandled.count(), 1);
    EXPECT_TRUE(shows(first, game::Holder::imgCard07));
    EXPECT_EQ(window.board().state().intPick1, first);
    EXPECT_EQ(label("lblTries2"), "0");
}

// Cards touch: a quick click on a neighbour, just across the shared edge,
// reaches it as a double-click. It is a click on that card all the same.
TEST_F(BoardPlay, QuickClicksOnTouchingCardsAreTwoClicks)
{
    const int left = 12, right = 13; // values 10 and 11
    pressAndRelease(left, QPoint(95, 64), 10'000);
    pressAndRelease(right, QPoint(0, 64), 100);
    EXPECT_EQ(label("lblTries2"), "1");
    EXPECT_TRUE(shows(left, game::Holder::imgFacedown));
    EXPECT_TRUE(shows(right, game::Holder::imgFacedown));
}

// Every real click is a click, even where Qt reports its press as the second
// half of a double-click: no card is left unturned by a click that was meant.
TEST_F(BoardPlay, QuickClicksThatAreNoDoubleClickAreEachTaken)
{
    struct Press {
        int spot;
        QPoint at;
        ulong after;
        std::optional<QPoint> releasedAt = std::nullopt;
    };
    struct Case {
        const char* what;
        std::vector<Press> presses;
        int firstPick;  // the spot turned up at the end
        const char* tries;
    };
    const int left = 12, right = 13;  // touching: values 10 and 11
    const Case cases[] = {
        {"a press that slipped off the card before its release, then a click on it",
         {{right, {1, 64}, 10'000, QPoint{-2, 64}}, {right, {1, 64}, 100}},
         right,
         "0"},
        {"a click, a click on the card beside it, and a click back just across the seam",
         {{right, {48, 64}, 10'000}, {left, {95, 64}, 150}, {right, {0, 64}, 150}},
         right,
         "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        random->queueLayout(kLayout);
        window.action("gameNew")->trigger();
        for (const Press& press : c.presses)
            pressAndRelease(press.spot, press.at, press.after, press.releasedAt);
        EXPECT_EQ(window.board().state().intPick1, c.firstPick);
        EXPECT_EQ(label("lblTries2"), c.tries);
    }
}

// A screen reader may follow its own mouse click on a card with a press of
// the card's button: one command of the player's, taken once. A press on
// another card is a pick of its own.
TEST_F(BoardPlay, AButtonPressRightAfterAClickOnTheSameCardIsThatClick)
{
    const int first = spotOf(1), second = spotOf(2);
    click(first);
    pressButton(first);
    EXPECT_EQ(window.board().state().intPick1, first);
    click(second);
    pressButton(second);  // the mismatch has turned it back: no new turn
    for (int i = 0; i < 25; ++i)
        EXPECT_TRUE(shows(i, game::Holder::imgFacedown)) << i;
    EXPECT_EQ(window.board().state().intPick1, game::kNoPick);
    EXPECT_EQ(label("lblTries2"), "1");

    click(first);
    pressButton(second);
    EXPECT_EQ(label("lblTries2"), "2");
}

// The screen reader's press of the button may come long after its mouse
// click: it asks the board for the card's actions first, and a busy board
// answers slowly. With no other press between, it is that click however late,
// within the screen reader's lag; and it is taken once. A press after a press
// elsewhere, or after the lag, is a pick.
TEST_F(BoardPlay, AButtonPressComingLateAfterAClickOnTheSameCardIsThatClick)
{
    const int interval = 100;
    setDoubleClickInterval(interval);

    struct Case {
        const char* what;
        int wait;           // ms after the click's handling
        bool pressBetween;  // a press elsewhere, slipped off before its release, comes first
        int presses;        // button presses, one after the other
        bool picked;
    };
    const Case cases[] = {
        {"its press three double-click times late", 3 * interval, false, 1, false},
        {"...and a second press after it", 3 * interval, false, 2, true},
        {"a press after a press on another card", 3 * interval, true, 1, true},
        {"a press after the screen reader's lag", toolkit::PictureElement::kAssistiveLag + 100, false, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        random->queueLayout(kLayout);
        window.action("gameNew")->trigger();
        const int first = spotOf(1), second = spotOf(2), third = spotOf(3);
        pressAndRelease(first, QPoint(47, 64), 10'000);
        pressAndRelease(second, QPoint(47, 64), 10'000);  // a mismatch: both turn back
        ASSERT_EQ(label("lblTries2"), "1");
        QTest::qWait(c.wait);
        if (c.pressBetween)
            pressAndRelease(third, QPoint(47, 64), 10'000, QPoint(-200, 64));
        for (int i = 0; i < c.presses; ++i)
            pressButton(second);
        EXPECT_EQ(label("lblTries2"), "1");
        EXPECT_EQ(window.board().state().intPick1, c.picked ? second : game::kNoPick);
    }
}

// A screen reader that reads the pointer before its own click has reached the
// X server believes the click failed and clicks again a pixel over, once the
// board answers it again: after the mismatch pause. That echo is the same
// click. A player's own second click on the card is a click: given during the
// pause (handled when it ends), well after it, or on another card.
TEST_F(BoardPlay, AClickRepeatedAPixelOverAsThePauseEndsIsThatClick)
{
    // The double-click time must be well under the mismatch pause, so that
    // a press halfway into the pause is no double-click to Qt. The pause
    // lasts what this processor needs for its count (under 0.3 s on a fast
    // one, and the first one longer): the shorter of two is timed first, and
    // the double-click time made a quarter of it.
    qint64 shortest = std::numeric_limits<qint64>::max();
    for (int i = 0; i < 2; ++i) {
        random->queueLayout(kLayout);
        window.action("gameNew")->trigger();
        pressAndRelease(spotOf(1), QPoint(47, 64), 10'000);
        QElapsedTimer timing;
        timing.start();
        pressAndRelease(spotOf(2), QPoint(47, 64), 2'000);
        shortest = std::min(shortest, timing.elapsed());
    }
    const int interval = std::clamp(static_cast<int>(shortest / 4), 15, 100);
    setDoubleClickInterval(interval);
    const int soon = interval / 3;  // after the pause, well within the double-click time

    struct Case {
        const char* what;
        bool onFirst;        // the third press is on the first card, not the second
        QPoint at;           // where on that card
        int afterPause;      // ms after the pause ended; negative: into the pause, as a share of it in %
        bool pressButton;    // the screen reader presses the card's button after it
        bool picked;         // the third press turned its card up
    };
    const Case cases[] = {
        {"the screen reader's click again, a pixel over", false, {48, 64}, soon, false, false},
        {"...followed by its press of the button", false, {48, 64}, soon, true, false},
        {"a player's click on it during the pause", false, {47, 64}, -50, false, true},
        {"a player's click on it well after the pause", false, {47, 64}, interval + 200, false, true},
        {"a player's click on it as the pause ends, away from the first", false, {10, 20}, soon, false, true},
        {"a player's click on the first card as the pause ends", true, {48, 64}, soon, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        random->queueLayout(kLayout);
        window.action("gameNew")->trigger();
        const int first = spotOf(1), second = spotOf(2);
        pressAndRelease(first, QPoint(47, 64), 10'000);
        QElapsedTimer handling;
        handling.start();
        pressAndRelease(second, QPoint(47, 64), 2'000);  // a mismatch: the pause runs in here
        const auto pause = static_cast<ulong>(handling.elapsed());
        ASSERT_GT(pause, 2u * interval) << "the mismatch pause is too short for this test";
        const ulong after = c.afterPause >= 0 ? pause + c.afterPause : pause * static_cast<ulong>(-c.afterPause) / 100;
        const int target = c.onFirst ? first : second;
        pressAndRelease(target, c.at, after);
        if (c.pressButton)
            pressButton(target);
        EXPECT_EQ(label("lblTries2"), "1");
        EXPECT_EQ(window.board().state().intPick1, c.picked ? target : game::kNoPick);
        for (int i = 0; i < 25; ++i) {
            const bool up = c.picked && i == target;
            EXPECT_EQ(shows(i, game::Holder::imgFacedown), !up) << i;
        }
    }
}

// The same screen reader may press the card's button while its own pointer
// click, sent first, is still on its way: the button's pick and its pause
// come first, and the pointer click (with its retry a pixel over) arrives as
// the pause ends, as late as the screen reader's lag. That is the one command
// of the player's. A click on another card, or on this one once the lag has
// passed, is a pick.
TEST_F(BoardPlay, AClickArrivingAsTheButtonsPauseEndsIsThatPress)
{
    const int interval = 100;
    setDoubleClickInterval(interval);

    struct Case {
        const char* what;
        bool onThird;        // the clicks are on a third card, not the pressed one
        int clicks;          // pointer clicks, 2 ms apart, a pixel over each time
        int waitFirst;       // ms waited after the press's pause before them
        bool clickAgain;     // a click on it follows, well after the double-click time
        bool picked;
    };
    // The screen reader's clicks go out through the accessibility registry,
    // which passes them on to the X server only after the screen reader has
    // ended its command: on a busy desktop, well after the press.
    const Case cases[] = {
        {"the screen reader's own click", false, 1, 0, false, false},
        {"...and its retry a pixel over", false, 2, 0, false, false},
        {"...both three double-click times late", false, 2, 3 * interval, false, false},
        {"...and then a click of the player's", false, 2, 3 * interval, true, true},
        {"a click on another card", true, 1, 0, false, true},
        {"a click on it once the screen reader's lag has passed", false, 1,
         toolkit::PictureElement::kAssistiveLag + 100, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        random->queueLayout(kLayout);
        window.action("gameNew")->trigger();
        const int first = spotOf(1), second = spotOf(2), third = spotOf(3);
        pressAndRelease(first, QPoint(47, 64), 10'000);
        pressButton(second);  // the pick of the second card, a mismatch and its pause
        ASSERT_EQ(label("lblTries2"), "1");
        if (c.waitFirst)
            QTest::qWait(c.waitFirst);
        const int target = c.onThird ? third : second;
        for (int i = 0; i < c.clicks; ++i)
            pressAndRelease(target, QPoint(47 + i, 64), i == 0 ? 2'000 : 2);
        if (c.clickAgain)
            pressAndRelease(target, QPoint(47, 64), 2'000);
        EXPECT_EQ(label("lblTries2"), "1");
        EXPECT_EQ(window.board().state().intPick1, c.picked ? target : game::kNoPick);
        for (int i = 0; i < 25; ++i)
            EXPECT_EQ(shows(i, game::Holder::imgFacedown), !(c.picked && i == target)) << i;
    }
}

// A box between two clicks on the Zorp makes them two clicks, however quick:
// a player who answers the box with Enter may click the Zorp again at once,
// after a click of the mouse or a press of its button.
TEST_F(BoardPlay, QuickClicksOnTheZorpWithItsBoxBetweenAreTwoClicks)
{
    const int zorp = spotOf(13);
    struct Case {
        const char* what;
        bool firstByButton;
    };
    const Case cases[] = {{"two clicks", false}, {"a press of its button, then a click", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        random->queueLayout(kLayout);
        window.action("gameNew")->trigger();
        boxes.answered.clear();
        if (c.firstByButton)
            pressButton(zorp);
        else
            pressAndRelease(zorp, QPoint(48, 64), 10'000);
        pressAndRelease(zorp, QPoint(48, 64), 300);
        EXPECT_EQ(boxes.answered.size(), 2);
        EXPECT_EQ(label("lblZorps2"), "2");
    }
}

TEST_F(BoardPlay, SolutionFromEveryStateThenNewGame)
{
    const auto reveal = [this] {
        boxes.answered.clear();
        window.action("gameSolution")->trigger();
        ASSERT_EQ(boxes.answered.size(), 1);
        EXPECT_TRUE(boxes.answered[0].startsWith("Solution | Fine, n00b... here's the solution! | 1 | 1 button OK"));
        for (int i = 0; i < 25; ++i)
            EXPECT_TRUE(shows(i, game::faceHolder(window.board().tag(i)))) << i;
        EXPECT_EQ(window.board().state().blnGameOver, game::kTrue);
    };
    const auto newGame = [this] {
        random->queueLayout(kLayout);
        window.action("gameNew")->trigger();
        for (int i = 0; i < 25; ++i)
            EXPECT_TRUE(shows(i, game::Holder::imgFacedown)) << i;
        EXPECT_EQ(snapshot(), "0/12 0 0 No winners 0 losers 0");
    };

    reveal();  // ready
    reveal();  // twice in a row
    newGame();
    click(spotOf(4));  // one card up
    const QString before = snapshot();
    reveal();
    EXPECT_EQ(snapshot().left(12), before.left(12));
    newGame();
    EXPECT_EQ(window.board().state().intPick1, game::kNoPick);
    click(spotOf(13));
    click(spotOf(13));
    click(spotOf(13));  // lost
    reveal();
    newGame();
    click(spotOf(6));
    EXPECT_EQ(window.board().state().intPick1, spotOf(6));
}

}  // namespace
