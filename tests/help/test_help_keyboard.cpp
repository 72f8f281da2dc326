/*
 * Keyboard tests of the help pager and the about box. The HelpKeys fixture shows the pager under
 * an owner and waits until it is the active window, so that key clicks sent to its focus widget
 * take effect; altKey then waits past the animated press that an access key starts. Tests cover
 * access keys at either end, focus moving between paging buttons when one greys out, and a table
 * of focused keys tried from page 2. They also cover late animated clicks on a button greyed out
 * meanwhile by a mouse click, the tab order, and closing each window by keyboard through
 * driveModal.
 */
#include "help/ModalDriver.h"
#include "windows/AboutWindow.h"
#include "windows/HelpWindow.h"

#include <QApplication>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <string>

namespace {

// 250 ms leaves room beyond the 100-ms animated press, so the click has landed before the next
// check reads the page.
constexpr int kAnimatedClick = 250; // ms, beyond Qt's 100-ms pressed look

class HelpKeys : public ::testing::Test {
protected:
    void SetUp() override
    {
        help.show();
        help.activateWindow();
        // An assertion failure here stops the test before any key is sent to a window that is not
        // active.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&help));
    }

    // An access key presses its button with a short animation; the click
    // lands only after it.
    void altKey(Qt::Key key)
    {
        // The key goes to the focused widget with Alt held, so the window's access keys decide
        // which button animates.
        QTest::keyClick(help.focusWidget(), key, Qt::AltModifier);
        QTest::qWait(kAnimatedClick);
    }
    // No wait afterwards: Space and Enter are expected to act within the key click itself.
    void key(Qt::Key key) { QTest::keyClick(help.focusWidget(), key); }

    QWidget owner;
    frmHelp help{&owner};
};

TEST_F(HelpKeys, AccessKeysTurnOnlyEnabledButtons)
{
    // Previous is greyed out on page 1, so Alt+P must leave the page at 1.
    altKey(Qt::Key_P);
    EXPECT_EQ(help.intPage(), 1) << "Alt+P on the first page";
    altKey(Qt::Key_N);
    EXPECT_EQ(help.intPage(), 2);
    altKey(Qt::Key_P);
    EXPECT_EQ(help.intPage(), 1);
    // From page 1, five Alt+N presses reach page 6, where Next greys out.
    for (int i = 0; i < 5; ++i)
        altKey(Qt::Key_N);
    ASSERT_EQ(help.intPage(), 6);
    altKey(Qt::Key_N);
    EXPECT_EQ(help.intPage(), 6) << "Alt+N on the last page";
    altKey(Qt::Key_P);
    EXPECT_EQ(help.intPage(), 5);
}

// Space and Enter press the focused button. When a paging button greys out
// under the focus, the focus goes to the other paging button, so the same key
// walks on.
TEST_F(HelpKeys, FocusStaysOnAPagingButtonAtEitherEnd)
{
    for (Qt::Key pressing : {Qt::Key_Space, Qt::Key_Return}) {
        SCOPED_TRACE(pressing == Qt::Key_Space ? "Space" : "Enter");
        // Both rounds start with focus on Next: the first from SetUp, the second because focus
        // moved to Next when Previous greyed out on page 1.
        EXPECT_EQ(help.focusWidget(), help.button("cmdNext")) << "on page 1";
        for (int i = 0; i < 5; ++i)
            key(pressing);
        ASSERT_EQ(help.intPage(), 6);
        EXPECT_EQ(help.focusWidget(), help.button("cmdPrevious"));
        for (int i = 0; i < 5; ++i)
            key(pressing);
        EXPECT_EQ(help.intPage(), 1);
    }
}

// No button is the default: a key presses only the button that has the focus.
struct FocusedKey {
    const char* name;
    const char* focus; // nullptr: nothing has the focus
    Qt::Key key;
    int page;          // after the key, from page 2
    // Whether the pager is still shown after the key; false means the key pressed Done.
    bool open;
};

// Gives gtest the case's name for failure messages.
void PrintTo(const FocusedKey& c, std::ostream* out)
{
    *out << c.name;
}

// From page 2, Return, keypad Enter and Space on Next give page 3 and on Previous give page 1.
// Enter on Done closes the pager on page 2. Return with nothing focused does nothing, since no
// button is the default, and Escape never closes it.
const FocusedKey kFocusedKeys[] = {
    {"ReturnOnNext", "cmdNext", Qt::Key_Return, 3, true},
    {"KeypadEnterOnNext", "cmdNext", Qt::Key_Enter, 3, true},
    {"SpaceOnNext", "cmdNext", Qt::Key_Space, 3, true},
    {"ReturnOnPrevious", "cmdPrevious", Qt::Key_Return, 1, true},
    {"KeypadEnterOnPrevious", "cmdPrevious", Qt::Key_Enter, 1, true},
    {"ReturnOnDone", "cmdDone", Qt::Key_Return, 2, false},
    {"KeypadEnterOnDone", "cmdDone", Qt::Key_Enter, 2, false},
    {"ReturnWithNothingFocused", nullptr, Qt::Key_Return, 2, true},
    {"EscapeOnNext", "cmdNext", Qt::Key_Escape, 2, true},
    {"EscapeOnDone", "cmdDone", Qt::Key_Escape, 2, true},
};

class HelpFocusedKey : public HelpKeys, public ::testing::WithParamInterface<FocusedKey> {};

TEST_P(HelpFocusedKey, PressesTheFocusedButtonOnly)
{
    const FocusedKey& c = GetParam();
    // Starting on page 2 leaves both paging buttons enabled, so a press in either direction shows
    // up as a page change.
    help.button("cmdNext")->click();
    ASSERT_EQ(help.intPage(), 2);
    if (c.focus)
        help.button(c.focus)->setFocus();
    else if (QWidget* focused = help.focusWidget())
        focused->clearFocus();
    // Confirms the setup took, including the case where nothing has the focus.
    ASSERT_EQ(help.focusWidget(), c.focus ? help.button(c.focus) : nullptr);

    // With nothing focused, the key goes to the window itself.
    QTest::keyClick(c.focus ? help.focusWidget() : static_cast<QWidget*>(&help), c.key);
    EXPECT_EQ(help.intPage(), c.page);
    EXPECT_EQ(help.isVisible(), c.open);
}

INSTANTIATE_TEST_SUITE_P(Keys, HelpFocusedKey, ::testing::ValuesIn(kFocusedKeys),
                         [](const auto& info) { return std::string(info.param.name); });

// An access key presses its button about 100 ms late. If a mouse click turns
// the page meanwhile and greys that button out, the late press must not land:
// the page stays within 1 to 6 and the other button still turns it.
struct LateAccessKey {
    const char* name;
    int from;
    const char* pressed;  // by its access key, then at once by the mouse
    int page;             // after both
    // The button that greys out and must still turn the page afterwards.
    const char* other;
    int otherPage;        // after the other button
};

void PrintTo(const LateAccessKey& c, std::ostream* out)
{
    *out << c.name;
}

// NextOnPage5: the mouse click turns page 5 to 6 and greys Next, so the late click must leave page
// 6; Previous then returns to 5.
const LateAccessKey kLateAccessKeys[] = {
    {"NextOnPage5", 5, "cmdNext", 6, "cmdPrevious", 5},
    {"PreviousOnPage2", 2, "cmdPrevious", 1, "cmdNext", 2},
};

class HelpLateAccessKey : public HelpKeys, public ::testing::WithParamInterface<LateAccessKey> {};

TEST_P(HelpLateAccessKey, GreyedOutButtonTakesNoLateClick)
{
    const LateAccessKey& c = GetParam();
    while (help.intPage() < c.from)
        help.button("cmdNext")->click();
    QPushButton* pressed = help.button(c.pressed);
    QSignalSpy clicks(pressed, &QPushButton::clicked);

    // animateClick starts a press whose clicked signal arrives later; click() turns the page at
    // once, before it.
    pressed->animateClick();
    pressed->click();
    ASSERT_EQ(help.intPage(), c.page);
    ASSERT_FALSE(pressed->isEnabled());
    // Runs events for up to 2000 ms until the animated press emits clicked, so the late click has
    // been delivered before the page is checked again.
    ASSERT_TRUE(clicks.wait(2000)) << "the animated click never came";

    EXPECT_EQ(help.intPage(), c.page);
    help.button(c.other)->click();
    EXPECT_EQ(help.intPage(), c.otherPage);
}

INSTANTIATE_TEST_SUITE_P(Pages, HelpLateAccessKey, ::testing::ValuesIn(kLateAccessKeys),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HelpKeys, TabOrderIsPreviousNextDone)
{
    // Turning to page 2 enables Previous, so it can take the focus.
    altKey(Qt::Key_N); // enables cmdPrevious
    help.button("cmdPrevious")->setFocus();
    key(Qt::Key_Tab);
    EXPECT_EQ(help.focusWidget(), help.button("cmdNext"));
    key(Qt::Key_Tab);
    EXPECT_EQ(help.focusWidget(), help.button("cmdDone"));
    key(Qt::Key_Tab);
    // The third Tab wraps round from Done to Previous.
    EXPECT_EQ(help.focusWidget(), help.button("cmdPrevious"));
}

TEST(HelpClosing, EscapeLeavesItOpenAltDAndTheCloseBoxClose)
{
    QWidget owner;
    const bool closedByAltD = driveModal([&] { openHelpWindow(&owner); },
                                         [](QDialog* dialog) {
                                             auto* help = qobject_cast<frmHelp*>(dialog);
                                             ASSERT_NE(help, nullptr);
                                             QTest::keyClick(help->focusWidget(), Qt::Key_Escape);
                                             // Escape is sent both to the focused button and to
                                             // the window itself; neither may close the pager.
                                             QTest::keyClick(help, Qt::Key_Escape);
                                             EXPECT_TRUE(help->isVisible());
                                             EXPECT_EQ(QApplication::activeModalWidget(), help);
                                             QTest::keyClick(help->focusWidget(), Qt::Key_D, Qt::AltModifier);
                                             // The animated click closes it after this returns.
                                         });
    EXPECT_TRUE(closedByAltD);

    // close() stands for the close box here.
    const bool closedByCloseBox =
        driveModal([&] { openHelpWindow(&owner); }, [](QDialog* dialog) { dialog->close(); });
    EXPECT_TRUE(closedByCloseBox);
}

TEST(AboutClosing, EnterAndEscapeCloseItWhereverTheFocusIs)
{
    struct Case {
        const char* name;
        Qt::Key key;
        bool focusOnButton;
    };
    const Case cases[] = {
        {"Escape on Whatever.", Qt::Key_Escape, true},
        {"Enter on Whatever.", Qt::Key_Return, true},
        {"keypad Enter on Whatever.", Qt::Key_Enter, true},
        {"Escape, nothing focused", Qt::Key_Escape, false},
        {"Enter, nothing focused", Qt::Key_Return, false},
    };
    QWidget owner;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const bool closed = driveModal([&] { openAboutWindow(&owner); },
                                       [&](QDialog* dialog) {
                                           auto* about = qobject_cast<frmAbout*>(dialog);
                                           ASSERT_NE(about, nullptr);
                                           EXPECT_EQ(about->focusWidget(), about->cmdOK()) << "at opening";
                                           if (!c.focusOnButton)
                                               about->cmdOK()->clearFocus();
                                           // With nothing focused, the key is sent to the dialog
                                           // itself.
                                           QWidget* target = about->focusWidget() ? about->focusWidget() : about;
                                           QTest::keyClick(target, c.key);
                                       });
        EXPECT_TRUE(closed);
    }
}

}  // namespace
