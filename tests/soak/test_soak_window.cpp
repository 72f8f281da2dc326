// The real board window, offscreen: random clicks, Game, New and Game,
// Solution (by menu action and by shortcut key), with every message box
// answered, checked after each event against the same rules as the soak of
// the rules alone, but read from the widgets: what each spot really shows and
// what the labels really say. Then the how-to-play pager and the about box are
// opened and closed a thousand times each; nothing of theirs may survive.

#include "Invariants.h"
#include "Player.h"
#include "SoakSettings.h"
#include "fakes/BoxAnswerer.h"
#include "toolkit/ClockRandom.h"
#include "toolkit/Label.h"
#include "toolkit/PictureElement.h"
#include "windows/AboutWindow.h"
#include "windows/BoardWindow.h"
#include "windows/HelpWindow.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <deque>

namespace {

class SoakWindow : public ::testing::Test {
protected:
    static constexpr std::array<const char*, 4> kLabels = {"lblPairs2", "lblZorps2", "lblTries2", "lblMoms2"};

    // The holder whose picture the spot is showing, told by the pixmap itself.
    static game::Holder showing(const frmGorvat_Card& window, int spot, bool& known)
    {
        const qint64 key = window.imgCardSpot(spot)->picture().cacheKey();
        for (int h = 0; h < game::kHolderCount; ++h) {
            if (window.holder(static_cast<game::Holder>(h))->picture().cacheKey() == key)
                return static_cast<game::Holder>(h);
        }
        known = false;
        return game::Holder::imgFacedown;
    }
};

TEST_F(SoakWindow, RandomPlayAndMenuCommandsKeepEveryRule)
{
    const uint32_t seed = soak::soakSeed(19'991'231);
    // The window's pauses are real busy counts (a pair's a few hundredths of a
    // second, a mismatch's ten times that), so the run is sized by games and
    // a budget of mismatches rather than by thousands of games.
    const uint32_t games = soak::soakGames(60);
    constexpr int kMismatches = 10;

    frmGorvat_Card window(std::make_unique<soak::SeededRandom>(seed));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.activateWindow();
    BoxAnswerer boxes;
    soak::Player player(seed ^ 0x5eedu);
    soak::Invariants rules;
    std::deque<std::string> recent;
    int mismatches = 0, byKey = 0;
    long events = 0;
    qsizetype boxesSeen = 0;

    auto observe = [&] {
        soak::Observed seen;
        bool known = true;
        for (int i = 0; i < game::kVisibleSpots; ++i)
            seen.shown[i] = showing(window, i, known);
        EXPECT_TRUE(known) << "a spot shows a picture that no holder has";
        for (int k = 0; k < 4; ++k)
            seen.labels[k] = window.findChild<toolkit::Label*>(kLabels[k])->text().toStdString();
        for (; boxesSeen < boxes.answered.size(); ++boxesSeen)
            seen.boxes.push_back(boxes.answered[boxesSeen].section(QStringLiteral(" | "), 0, 0).toStdString());
        return seen;
    };
    auto check = [&](soak::Choice choice) {
        ++events;
        recent.push_back(soak::describe(choice.event, choice.spot));
        if (recent.size() > 60)
            recent.pop_front();
        const std::string fault = rules.check(choice.event, choice.spot, window.board(), observe());
        if (fault.empty())
            return true;
        std::string replay;
        for (const auto& line : recent)
            replay += "  " + line + "\n";
        ADD_FAILURE() << "seed " << seed << ", event " << events << ": " << fault << "\nlast events:\n" << replay;
        return false;
    };

    // The window dealt when it loaded.
    ASSERT_TRUE(check({soak::Event::New}));
    uint32_t game = 1;
    while (game <= games) {
        const soak::Choice choice = player.next(window.board(), mismatches < kMismatches);
        const game::BoardState before = window.board().state();
        // Half the commands come from the keyboard, through the shortcuts. A
        // shortcut needs the board to be the active window, which the
        // offscreen platform does not give back by itself after a box closes.
        const bool key = (events % 2) == 0;
        if (key && choice.event != soak::Event::Click) {
            window.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        }
        switch (choice.event) {
        case soak::Event::New:
            ++game;
            player.newGame();
            if (key)
                QTest::keyClick(&window, Qt::Key_F2), ++byKey;
            else
                window.action("gameNew")->trigger();
            break;
        case soak::Event::Solution:
            if (key)
                QTest::keyClick(&window, Qt::Key_F3), ++byKey;
            else
                window.action("gameSolution")->trigger();
            break;
        case soak::Event::Click:
            QTest::mouseClick(window.imgCardSpot(choice.spot), Qt::LeftButton, {}, QPoint(48, 64));
            break;
        }
        const game::BoardState& after = window.board().state();
        if (choice.event == soak::Event::Click && after.intTries > before.intTries
            && after.intPairs == before.intPairs && after.intZorps == before.intZorps)
            ++mismatches;
        if (!check(choice))
            return;
    }
    std::printf("%u games, %ld events, %d mismatches, %lld boxes, %d commands by key\n", games, events,
                mismatches, static_cast<long long>(boxes.answered.size()), byKey);
    EXPECT_GT(byKey, 0);
}

// Presses the window's own closing button once it is the modal window.
class ModalCloser : public QObject {
public:
    explicit ModalCloser(const char* button)
    {
        connect(&timer_, &QTimer::timeout, this, [this, button] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || !modal->isVisible())
                return;
            if (auto* press = modal->findChild<QPushButton*>(button))
                press->click();
            else
                modal->close();
            ++closed;
        });
        timer_.start(0);
    }
    int closed = 0;

private:
    QTimer timer_;
};

TEST_F(SoakWindow, HelpAndAboutOpenAndCloseAThousandTimesWithoutALeak)
{
    frmGorvat_Card window(std::make_unique<soak::SeededRandom>(1));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    const struct {
        const char* name;
        void (*open)(QWidget*);
        const char* button;
    } windows[] = {{"how-to-play", openHelpWindow, "cmdDone"}, {"about", openAboutWindow, "cmdOK"}};
    for (const auto& w : windows) {
        // One opening first, so that what Qt creates once per process (style
        // objects, font caches) is not counted as a leak.
        {
            ModalCloser closer(w.button);
            w.open(&window);
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const qsizetype widgetsBefore = QApplication::allWidgets().size();
        const qsizetype childrenBefore = window.findChildren<QObject*>().size();

        ModalCloser closer(w.button);
        constexpr int kOpenings = 1000;
        for (int i = 0; i < kOpenings; ++i)
            w.open(&window);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        EXPECT_EQ(closer.closed, kOpenings) << w.name;
        EXPECT_EQ(QApplication::allWidgets().size(), widgetsBefore) << w.name << ": widgets left after closing";
        EXPECT_EQ(window.findChildren<QObject*>().size(), childrenBefore) << w.name << ": objects left on the board";
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << w.name;
    }
}

}  // namespace
