#include "fakes/BoxAnswerer.h"
#include "fakes/RecordingBoardView.h"
#include "toolkit/Label.h"
#include "toolkit/PictureElement.h"
#include "windows/BoardWindow.h"

#include <QAction>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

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
