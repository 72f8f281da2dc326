// The figures of the benchmark that need no display: the cost of a deal, the
// real length of the two pauses on this machine, and the memory the board
// holds after a hundred games played through it (offscreen, boxes answered).
// bench/run.sh runs it after the start-up comparison.

#include "fakes/BoxAnswerer.h"
#include "game/Board.h"
#include "toolkit/BusyCount.h"
#include "toolkit/ClockRandom.h"
#include "toolkit/Fonts.h"
#include "toolkit/PictureElement.h"
#include "windows/BoardWindow.h"

#include <QAction>
#include <QApplication>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

long statusKb(const char* field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::string prefix = std::string(field) + ":";
    while (std::getline(status, line))
        if (line.rfind(prefix, 0) == 0)
            return std::stol(line.substr(prefix.size()));
    return -1;
}

class NullView : public game::BoardView {
public:
    void showHolderPicture(int16_t, game::Holder) override {}
    void refreshSpot(int16_t) override {}
    void messageBox(std::string_view, std::string_view, game::MessageIcon) override {}
    void pause(int32_t) override {}
    void setLabel(game::CounterLabel, std::string_view) override {}
};

class CountingRandom : public game::RandomSource {
public:
    long draws = 0;
    void seedFromClock() override { source.seed(1); }
    float next() override
    {
        ++draws;
        return source.next();
    }
    toolkit::ClockRandom source;
};

void dealCost()
{
    NullView view;
    CountingRandom random;
    game::Board board(view, random);
    board.Form_Load();
    constexpr int deals = 200'000;
    random.draws = 0;
    const auto start = Clock::now();
    for (int i = 0; i < deals; ++i)
        board.NewGame();
    const double ms = msSince(start);
    std::printf("deal: %.0f ns per deal, %.1f draws per deal (%d deals)\n", ms * 1e6 / deals,
                static_cast<double>(random.draws) / deals, deals);
}

void pauses()
{
    for (const auto& [bound, runs] : {std::pair{game::kPairPause, 7}, std::pair{game::kMismatchPause, 3}}) {
        std::vector<double> times;
        for (int i = 0; i < runs; ++i) {
            const auto start = Clock::now();
            toolkit::busyCount(bound);
            times.push_back(msSince(start));
        }
        std::printf("pause %d: %.0f ms (median of %d)\n", bound, median(times), runs);
    }
}

// Plays the board through its clicks and menu: one game in ten is won pair by
// pair, the others find two pairs and then turn up the Zorp three times, or
// ask for the solution; every tenth game also has a mismatch.
void hundredGames()
{
    auto random = std::make_unique<toolkit::ClockRandom>();
    random->seed(7);
    frmGorvat_Card window(std::move(random));
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        std::printf("the board window was not exposed\n");
    BoxAnswerer boxes;
    QApplication::processEvents();
    const long rssBefore = statusKb("VmRSS");

    auto click = [&](int spot) { QTest::mouseClick(window.imgCardSpot(spot), Qt::LeftButton, {}, QPoint(48, 64)); };
    auto spotOf = [&](const std::string& tag, int other) {
        for (int i = 0; i < 25; ++i)
            if (i != other && window.board().tag(i) == tag)
                return i;
        return -1;
    };
    auto findPair = [&](int value) {
        const std::string tag = std::to_string(value);
        const int first = spotOf(tag, -1);
        if (first < 0)
            return;
        click(first);
        click(spotOf(tag, first));
    };

    const auto start = Clock::now();
    for (int g = 0; g < 100; ++g) {
        if (g % 10 == 5)
            click(spotOf("1", -1)), click(spotOf("2", -1));  // a mismatch
        if (g % 10 == 0) {
            for (int value = 1; value <= 12; ++value)
                findPair(value);
        } else {
            findPair(1 + g % 12);
            findPair(1 + (g + 5) % 12);
            if (g % 4 == 1) {
                window.action("gameSolution")->trigger();
            } else {
                for (int z = 0; z < 3; ++z)
                    click(spotOf("13", -1));
            }
        }
        if (!window.board().state().blnGameOver)
            std::printf("game %d did not end\n", g);
        window.action("gameNew")->trigger();
        QApplication::processEvents();
    }
    const double ms = msSince(start);
    QApplication::processEvents();
    std::printf("100 games through the board: %.1f s, %lld boxes; RSS %ld kB before, %ld kB after, peak %ld kB\n",
                ms / 1000, static_cast<long long>(boxes.answered.size()), rssBefore, statusKb("VmRSS"),
                statusKb("VmHWM"));
}

}  // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The offscreen platform's notes about window hints would bury the figures.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    dealCost();
    pauses();
    QApplication app(argc, argv);
    toolkit::registerBundledFonts();
    hundredGames();
    return 0;
}
