/*
 * Tests of the help pager's six pages. kPages holds one row per page: which of kPageElements are
 * visible, which paging buttons are enabled, and the captions and width of the two text labels
 * that pages 1 and 6 share. expectPage compares a pager against that row. The HelpPager fixture
 * shows a pager under an owner. Route tests click through fixed sequences and check each page
 * reached; other tests cover clicks on greyed-out buttons, the page-6 layout and drawing, the
 * arrow's scaling, and every modal opening starting on page 1.
 */
#include "help/HelpExpectations.h"
#include "help/ModalDriver.h"
#include "toolkit/Label.h"
#include "windows/HelpWindow.h"

#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

// Every label and picture of the pager; the buttons are always shown.
const char* const kPageElements[] = {
    "imgBix",    "imgGlumpkin", "lblPage5",      "lblThree",    "lblTimes",    "imgZorp",       "imgLosar",
    "lblPage4",  "imgCard04",   "imgFacedown_2", "lblEquals",   "lblPlus",     "imgEmpty",      "imgCard07_2",
    "imgCard07_1", "lblPage3",  "lblPage2",      "imgArrow",    "imgWinnar",   "imgFacedown_1", "lblPage1_2",
    "lblPage1_1",
};

struct PageView {
    // Names from kPageElements that show on this page; all others are expected hidden.
    std::set<std::string> visible;
    bool previousEnabled;
    bool nextEnabled;
    const char* title; // lblPage1_1
    const char* text;  // lblPage1_2
    int textWidth;     // lblPage1_2, pixels
};

// Indexed by page number.
const PageView kPages[] = {
    {},
    {{"imgBix", "lblPage1_1", "lblPage1_2"}, false, true, kWelcome, kPage1Text, 337},
    {{"imgFacedown_1", "imgArrow", "imgWinnar", "lblPage2"}, true, true, kWelcome, kPage1Text, 337},
    {{"imgCard07_1", "lblPlus", "imgCard07_2", "lblEquals", "imgEmpty", "lblPage3"}, true, true, kWelcome,
     kPage1Text, 337},
    {{"imgCard07_1", "lblPlus", "imgCard04", "lblEquals", "imgFacedown_2", "lblPage4"}, true, true, kWelcome,
     kPage1Text, 337},
    {{"imgZorp", "lblTimes", "lblThree", "lblEquals", "imgLosar", "lblPage5"}, true, true, kWelcome, kPage1Text,
     337},
    {{"imgBix", "lblPage1_1", "lblPage1_2", "imgGlumpkin"}, true, false, kPage6Title, kPage6Text, 177},
};

QString caption(const frmHelp& help, const char* name)
{
    return help.label(name)->caption();
}

// page must be 1 to 6; row 0 of kPages is an empty filler, so page numbers index it directly.
void expectPage(const frmHelp& help, int page)
{
    SCOPED_TRACE("page " + std::to_string(page));
    const PageView& view = kPages[page];
    EXPECT_EQ(help.intPage(), page);
    for (const char* name : kPageElements) {
        QWidget* element = help.element(name);
        ASSERT_NE(element, nullptr) << name;
        // isVisibleTo judges visibility relative to the pager, so the check also holds inside the
        // modal driver, independent of whether the pager window itself is on screen.
        EXPECT_EQ(element->isVisibleTo(&help), view.visible.count(name) == 1) << name;
    }
    EXPECT_EQ(help.button("cmdPrevious")->isEnabled(), view.previousEnabled);
    EXPECT_EQ(help.button("cmdNext")->isEnabled(), view.nextEnabled);
    EXPECT_TRUE(help.button("cmdDone")->isEnabled());
    EXPECT_TRUE(help.button("cmdDone")->isVisibleTo(&help));
    EXPECT_EQ(caption(help, "lblPage1_1"), QString::fromUtf8(view.title));
    EXPECT_EQ(caption(help, "lblPage1_2"), QString::fromUtf8(view.text));
    // 337 pixels on pages 1 to 5, and 177 on page 6, where the text must end left of the Glumpkin
    // picture.
    EXPECT_EQ(help.element("lblPage1_2")->width(), view.textWidth);
    // No page turn rewrites the page-5 text.
    EXPECT_EQ(caption(help, "lblPage5"), QString::fromUtf8(kPage5Text));
}

class HelpPager : public ::testing::Test {
protected:
    void SetUp() override
    {
        help.show();
        // Exposure is enough here: mouse clicks need the window on screen, not the keyboard focus.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&help));
    }

    // A real mouse click, so a disabled button ignores it, unlike QAbstractButton::click().
    void click(const char* button) { QTest::mouseClick(help.button(button), Qt::LeftButton); }

    QWidget owner;
    frmHelp help{&owner};
};

TEST_F(HelpPager, OpensOnPageOne)
{
    expectPage(help, 1);
}

// 'N' is Next >>, 'P' is << Previous; every route starts on page 1 and
// lists the page reached after each press.
struct Route {
    const char* name;
    // One letter per press, ended by the string's terminating null; pages needs one entry per
    // letter.
    const char* presses;
    std::vector<int> pages;
};

// In BackAndForthOnEveryPair, N goes from 1 to 2, P back to 1, then N, N reach 3, and so on, so
// every neighbouring pair is crossed both ways.
const Route kRoutes[] = {
    {"ForwardToTheEndAndBack", "NNNNNPPPPP", {2, 3, 4, 5, 6, 5, 4, 3, 2, 1}},
    {"BackAndForthOnEveryPair", "NPNNPNNPNNPNNP", {2, 1, 2, 3, 2, 3, 4, 3, 4, 5, 4, 5, 6, 5}},
    {"RoundTripTwice", "NNNNNPPPPPNNNNN", {2, 3, 4, 5, 6, 5, 4, 3, 2, 1, 2, 3, 4, 5, 6}},
};

class HelpPagerRoute : public HelpPager, public ::testing::WithParamInterface<Route> {};

TEST_P(HelpPagerRoute, EveryPageReachedShowsItsState)
{
    const Route& route = GetParam();
    for (size_t i = 0; route.presses[i]; ++i) {
        click(route.presses[i] == 'N' ? "cmdNext" : "cmdPrevious");
        expectPage(help, route.pages[i]);
    }
}

INSTANTIATE_TEST_SUITE_P(Routes, HelpPagerRoute, ::testing::ValuesIn(kRoutes),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HelpPager, DisabledButtonsTakeNoClicks)
{
    // On page 1 Previous is disabled; after five Next clicks reach page 6, a sixth click must
    // leave the page at 6.
    click("cmdPrevious");
    expectPage(help, 1);
    for (int i = 0; i < 5; ++i)
        click("cmdNext");
    click("cmdNext");
    expectPage(help, 6);
}

TEST_F(HelpPager, PageSixTextEndsLeftOfGlumpkinWhichLiesInFrontOfTheTitle)
{
    for (int i = 0; i < 5; ++i)
        click("cmdNext");
    const QRect text = help.element("lblPage1_2")->geometry();
    const QRect glumpkin = help.element("imgGlumpkin")->geometry();
    // right() is the last pixel column, so a strict less-than means the text and the picture share
    // no column.
    EXPECT_LT(text.right(), glumpkin.left());

    // Where the title runs behind the picture, the window shows the picture.
    const QRect overlap = help.element("lblPage1_1")->geometry().intersected(glumpkin);
    // A precondition: the title and the picture must overlap for the drawing check to mean
    // anything.
    ASSERT_FALSE(overlap.isEmpty());
    const QImage window = help.grab().toImage();
    const QImage picture = help.element("imgGlumpkin")->grab().toImage();
    const QImage seen = window.copy(overlap);
    // The overlap is shifted into the picture's own coordinates before cutting the same area from
    // the picture's grab.
    const QImage expected = picture.copy(overlap.translated(-glumpkin.topLeft()));
    EXPECT_EQ(seen.convertToFormat(QImage::Format_RGB32), expected.convertToFormat(QImage::Format_RGB32));
}

TEST_F(HelpPager, ArrowShowsAtTwiceItsStoredSize)
{
    click("cmdNext");
    QWidget* arrow = help.element("imgArrow");
    // 128 x 64 is exactly twice the stored 64 x 32.
    EXPECT_EQ(arrow->geometry(), QRect(144, 48, 128, 64));
    const QImage stored = QPixmap(QStringLiteral(":/pictures/imgArrow.gif")).toImage();
    ASSERT_EQ(stored.size(), QSize(64, 32));
    const QImage shown = arrow->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Sample the middle of each 2 x 2 block, away from any smoothing at the seams.
    int differing = 0;
    // Stored pixel (x, y) is compared with shown pixel (2x+1, 2y+1), the lower-right pixel of its
    // 2 x 2 block; for example, (10, 3) pairs with (21, 7). Only fully opaque stored pixels count,
    // since transparent ones show the background.
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 64; ++x)
            if (stored.pixelColor(x, y).alpha() == 255
                && shown.pixelColor(2 * x + 1, 2 * y + 1).rgb() != stored.pixelColor(x, y).rgb())
                ++differing;
    EXPECT_EQ(differing, 0);
}

// Closing on any page and opening again starts afresh; the page-5 text
// carries its appended line once, however often the pager was opened.
TEST(HelpReopening, EveryOpeningStartsOnPageOne)
{
    QWidget owner;
    // Closing once on each page, half by Done and half by the close box, shows that no page or
    // closing route carries over into the next opening.
    for (int closeOn = 1; closeOn <= 6; ++closeOn) {
        SCOPED_TRACE("closed on page " + std::to_string(closeOn));
        const bool closed = driveModal([&] { openHelpWindow(&owner); },
                                       [&](QDialog* dialog) {
                                           auto* help = qobject_cast<frmHelp*>(dialog);
                                           ASSERT_NE(help, nullptr);
                                           expectPage(*help, 1);
                                           for (int page = 1; page < closeOn; ++page)
                                               help->button("cmdNext")->click();
                                           ASSERT_EQ(help->intPage(), closeOn);
                                           // Alternate the Done button and the close box.
                                           if (closeOn % 2)
                                               help->button("cmdDone")->click();
                                           else
                                               help->close();
                                       });
        EXPECT_TRUE(closed);
    }
    // Every closed pager must be gone from the owner's children, not merely hidden.
    EXPECT_TRUE(owner.findChildren<frmHelp*>().isEmpty()) << "a closed pager survived";
}

}  // namespace
