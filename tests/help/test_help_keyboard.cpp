#include "help/ModalDriver.h"
#include "windows/AboutWindow.h"
#include "windows/HelpWindow.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

constexpr int kAnimatedClick = 250; // ms, beyond Qt's 100-ms pressed look

class HelpKeys : public ::testing::Test {
protected:
    void SetUp() override
    {
        help.show();
        help.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&help));
    }

    // An access key presses its button with a short animation; the click
    // lands only after it.
    void altKey(Qt::Key key)
    {
        QTest::keyClick(help.focusWidget(), key, Qt::AltModifier);
        QTest::qWait(kAnimatedClick);
    }
    void key(Qt::Key key) { QTest::keyClick(help.focusWidget(), key); }

    QWidget owner;
    frmHelp help{&owner};
};

TEST_F(HelpKeys, AccessKeysTurnOnlyEnabledButtons)
{
    altKey(Qt::Key_P);
    EXPECT_EQ(help.intPage(), 1) << "Alt+P on the first page";
    altKey(Qt::Key_N);
    EXPECT_EQ(help.intPage(), 2);
    altKey(Qt::Key_P);
    EXPECT_EQ(help.intPage(), 1);
    for (int i = 0; i < 5; ++i)
        altKey(Qt::Key_N);
    ASSERT_EQ(help.intPage(), 6);
    altKey(Qt::Key_N);
    EXPECT_EQ(help.intPage(), 6) << "Alt+N on the last page";
    altKey(Qt::Key_P);
    EXPECT_EQ(help.intPage(), 5);
}

// Space presses the focused button. When a paging button greys out under the
// focus, the focus goes to the other paging button, so the same key walks on.
TEST_F(HelpKeys, FocusStaysOnAPagingButtonAtEitherEnd)
{
    EXPECT_EQ(help.focusWidget(), help.button("cmdNext")) << "at opening";
    for (int i = 0; i < 5; ++i)
        key(Qt::Key_Space);
    ASSERT_EQ(help.intPage(), 6);
    EXPECT_EQ(help.focusWidget(), help.button("cmdPrevious"));
    for (int i = 0; i < 5; ++i)
        key(Qt::Key_Space);
    EXPECT_EQ(help.intPage(), 1);
    EXPECT_EQ(help.focusWidget(), help.button("cmdNext"));
}

TEST_F(HelpKeys, TabOrderIsPreviousNextDone)
{
    altKey(Qt::Key_N); // enables cmdPrevious
    help.button("cmdPrevious")->setFocus();
    key(Qt::Key_Tab);
    EXPECT_EQ(help.focusWidget(), help.button("cmdNext"));
    key(Qt::Key_Tab);
    EXPECT_EQ(help.focusWidget(), help.button("cmdDone"));
    key(Qt::Key_Tab);
    EXPECT_EQ(help.focusWidget(), help.button("cmdPrevious"));
}

TEST(HelpClosing, EscapeAndEnterLeaveItOpenAltDAndTheCloseBoxClose)
{
    QWidget owner;
    const bool closedByAltD = driveModal([&] { openHelpWindow(&owner); },
                                         [](QDialog* dialog) {
                                             auto* help = qobject_cast<frmHelp*>(dialog);
                                             ASSERT_NE(help, nullptr);
                                             QTest::keyClick(help->focusWidget(), Qt::Key_Escape);
                                             QTest::keyClick(help, Qt::Key_Escape);
                                             QTest::keyClick(help->focusWidget(), Qt::Key_Return);
                                             QTest::keyClick(help->focusWidget(), Qt::Key_Enter);
                                             EXPECT_TRUE(help->isVisible());
                                             EXPECT_EQ(QApplication::activeModalWidget(), help);
                                             EXPECT_EQ(help->intPage(), 1) << "Enter pressed a button";
                                             QTest::keyClick(help->focusWidget(), Qt::Key_D, Qt::AltModifier);
                                             // The animated click closes it after this returns.
                                         });
    EXPECT_TRUE(closedByAltD);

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
                                           QWidget* target = about->focusWidget() ? about->focusWidget() : about;
                                           QTest::keyClick(target, c.key);
                                       });
        EXPECT_TRUE(closed);
    }
}

}  // namespace
