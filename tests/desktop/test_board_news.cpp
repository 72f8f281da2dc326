// What a screen reader is told, unasked, after each command on the board, as
// it reaches the accessibility bridge: an announcement (Qt 6.8 on), or the
// focus the board gives to a news element (never the keyboard focus), read
// with the name that element has when it takes the focus.
#include "fakes/BoxAnswerer.h"
#include "accessibility/Announcer.h"
#include "fakes/RecordingBoardView.h"
#include "toolkit/PictureElement.h"
#include "windows/BoardNews.h"
#include "windows/BoardWindow.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QWidget>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// The pair of value k on spots 2k-2 and 2k-1, the Zorp on spot 24.
constexpr std::array<int, 25> kLayout = {1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13};

struct Told {
    QString text;
    QObject* element;  // what the event came from: the focused element, or the window announcing
    qint64 afterMs;    // since the command's end
};

// Every news the board tells, as the accessibility bridge gets it. (The
// offscreen platform has no bridge of its own; the end-to-end test with a
// real screen reader hears what reaches one.)
class FocusRecorder {
public:
    explicit FocusRecorder(frmGorvat_Card&)
    {
        self_ = this;
        QAccessible::installUpdateHandler(&FocusRecorder::update);
        // As a screen reader's arrival turns on the bridge, which Qt's
        // widgets tell nothing until then.
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
    }
    ~FocusRecorder()
    {
        QAccessible::installUpdateHandler(nullptr);
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(false);
        self_ = nullptr;
    }
    FocusRecorder(const FocusRecorder&) = delete;
    FocusRecorder& operator=(const FocusRecorder&) = delete;

    void commandEnded()
    {
        clock_.start();
        told.clear();
    }

    // Waits, bounded, until `count` news are told.
    bool waitFor(size_t count, int ms)
    {
        QDeadlineTimer deadline(ms);
        while (told.size() < count && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 20);
        return told.size() >= count;
    }

    std::vector<Told> told;

private:
    static void update(QAccessibleEvent* event)
    {
        if (!self_)
            return;
        if (event->type() == QAccessible::Focus) {
            // The news elements are hidden; a shown widget taking the focus
            // is the keyboard's, checked on its own.
            auto* widget = qobject_cast<QWidget*>(event->object());
            QAccessibleInterface* iface = event->accessibleInterface();
            if (widget && !widget->isVisible() && iface)
                self_->told.push_back({iface->text(QAccessible::Name), event->object(), self_->clock_.elapsed()});
        }
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        if (event->type() == QAccessible::Announcement)
            self_->told.push_back({static_cast<QAccessibleAnnouncementEvent*>(event)->message(), event->object(),
                                   self_->clock_.elapsed()});
#endif
    }

    static inline FocusRecorder* self_ = nullptr;
    QElapsedTimer clock_;
};

class BoardNews : public ::testing::Test {
protected:
    BoardNews()
    {
        auto random = std::make_unique<fakes::ScriptedRandom>();
        // One deal for each new game a test starts, and a few more: a test
        // that deals more than that must fail, not wait for a draw.
        for (int deal = 0; deal < 16; ++deal)
            random->queueLayout(kLayout);
        board = std::make_unique<frmGorvat_Card>(std::move(random));
        board->show();
        focus = std::make_unique<FocusRecorder>(*board);
    }

    // Clicks, each handled to its end, and lets the news of each be told.
    void click(std::initializer_list<int> spots)
    {
        for (int i : spots) {
            emit board->imgCardSpot(i)->clicked();
            settle();
        }
    }

    // Clicks at machine speed, then lets the news be told: news not told
    // when the next command starts goes with that command's.
    void clickAhead(const std::vector<int>& spots)
    {
        for (int i : spots)
            emit board->imgCardSpot(i)->clicked();
        if (!spots.empty())
            settle();
    }

    void command(const char* action)
    {
        board->action(action)->trigger();
        settle();
    }

    // What the last command told, or "" when it told nothing in good time.
    QString lastTold()
    {
        return focus->told.empty() ? QString() : focus->told.back().text;
    }

    void settle()
    {
        focus->commandEnded();
        focus->waitFor(1, 700);
    }

    BoxAnswerer boxes;
    std::unique_ptr<frmGorvat_Card> board;
    std::unique_ptr<FocusRecorder> focus;
};

TEST_F(BoardNews, EachCommandIsToldInOneSentence)
{
    struct Case {
        const char* what;
        std::vector<int> before;  // clicks first, their news not checked
        std::vector<int> clicks;
        const char* command;      // or a menu command after the clicks
        const char* told;
    };
    const std::vector<int> allPairs = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22};
    const Case cases[] = {
        {"first pick", {}, {0}, nullptr, "Row 1, column 1: screaming bucket."},
        {"pair", {0}, {1}, nullptr, "Row 1, column 2: screaming bucket. Pair found: screaming bucket. Pairs: 1/12. Tries: 1."},
        {"mismatch", {0}, {2}, nullptr,
         "Row 1, column 3: badger. No match with screaming bucket at row 1, column 1; both turned face down. Tries: 1."},
        {"Zorp first", {}, {24}, nullptr, "Row 5, column 5: Zorp. Zorp! It turned face down. Zorps: 1. Tries: 1."},
        {"Zorp second", {0}, {24}, nullptr,
         "Row 5, column 5: Zorp. Zorp! Both cards turned face down. Zorps: 1. Tries: 1."},
        {"moms", {22}, {23}, nullptr, "Row 5, column 4: mom. Pair found: mom. Pairs: 1/12. Tries: 1. Moms: Yes."},
        {"win", allPairs, {23}, nullptr,
         "Row 5, column 4: mom. Pair found: mom. Pairs: 12/12. Tries: 12. Moms: Yes. Game over: you won."},
        {"loss", {24, 24}, {24}, nullptr,
         "Row 5, column 5: Zorp. Zorp! It turned face down. Zorps: 3. Tries: 3. Game over: you lost."},
        {"new deal", {0, 2}, {}, "gameNew", "New game: every card face down. Tries: 0."},
        {"new deal, counters unchanged", {}, {}, "gameNew", "New game: every card face down."},
        {"solution", {}, {}, "gameSolution", "Every card face up. Game over."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        command("gameNew");
        clickAhead(c.before);
        for (int i : c.clicks)
            click({i});
        if (c.command)
            command(c.command);
        EXPECT_EQ(lastTold().toStdString(), std::string(c.told));
    }
}

TEST_F(BoardNews, IsToldSoonAfterTheCommandWithoutTakingTheKeyboardFocus)
{
    QWidget* keyboardFocus = QApplication::focusWidget();
    QObject* lastElement = nullptr;
    for (int spot : {0, 2, 4, 5, 24}) {
        SCOPED_TRACE(spot);
        click({spot});
        ASSERT_EQ(focus->told.size(), 1u) << "each command tells its news once";
        const Told& told = focus->told.front();
        // Late enough for a screen reader to be done with the click. (How
        // soon it is heard is the end-to-end test's to tell.)
        EXPECT_GE(told.afterMs, 150);
        if (accessibility::Announcer::kAnnounces) {
            // Announced by the board itself, which keeps the focus it had.
            EXPECT_EQ(told.element, board->centralWidget());
        } else {
            // A screen reader says nothing when the focus goes where it
            // already is.
            EXPECT_NE(told.element, lastElement);
        }
        lastElement = told.element;
        EXPECT_EQ(QApplication::focusWidget(), keyboardFocus);
    }
}

TEST_F(BoardNews, NewsNotYetToldGoesOutWithTheNextCommandsNews)
{
    emit board->imgCardSpot(0)->clicked();
    emit board->imgCardSpot(2)->clicked();
    settle();
    ASSERT_EQ(focus->told.size(), 1u);
    EXPECT_EQ(lastTold().toStdString(),
              "Row 1, column 1: screaming bucket. Row 1, column 3: badger. No match with screaming bucket at row 1, "
              "column 1; both turned face down. Tries: 1.");
}

TEST_F(BoardNews, ACommandThatChangesNothingTellsNothing)
{
    struct Case {
        const char* what;
        std::vector<int> before;
        const char* command;  // after the clicks before
        int spot;
    };
    const Case cases[] = {
        {"the first pick again", {0}, nullptr, 0},
        {"a cleared card", {0, 1}, nullptr, 1},
        {"a card after the solution", {}, "gameSolution", 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        command("gameNew");
        clickAhead(c.before);
        if (c.command)
            command(c.command);
        click({c.spot});
        EXPECT_TRUE(focus->told.empty()) << lastTold().toStdString();
    }
}

}  // namespace
