/*
 * Tests of the help and about windows' fixed settings and of the about box's drawing. A
 * parameterised test opens each window twice against one owner through driveModal. Each time it
 * checks the name, title, fixed size, title-bar buttons, modality, parent and centring, then moves
 * the window off-centre and closes it. Finally it checks that no dialog child remains. The
 * AboutBox fixture builds an about box directly under an owner; its tests compare grabbed pixels
 * with the stored picture and with the expected colours of the etched rule, and check the default
 * button and the label colours.
 */
#include "help/ModalDriver.h"
#include "toolkit/Label.h"
#include "windows/AboutWindow.h"
#include "windows/HelpWindow.h"

#include <QApplication>
#include <QPushButton>
#include <QScreen>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

namespace {

// One window under test: its object name, the function that opens it modally under an owner, its
// title and its fixed client size.
struct WindowCase {
    const char* name;
    std::function<void(QWidget*)> open;
    const char* title;
    QSize clientSize;
};

const WindowCase kWindows[] = {
    {"frmHelp", openHelpWindow, "ZOMG PLZ HLP ME WIN GAEMZ!", {428, 215}},
    {"frmAbout", openAboutWindow, "For the n00b who needs about info... don't you feel special?", {430, 394}},
};

class WindowSettings : public ::testing::TestWithParam<WindowCase> {};

TEST_P(WindowSettings, FixedModalOwnedAndCentredAtEveryOpening)
{
    const WindowCase& c = GetParam();
    QWidget owner;
    // Two openings against the same owner: the second proves the window is centred again after the
    // first was moved away.
    for (int opening = 1; opening <= 2; ++opening) {
        SCOPED_TRACE("opening " + std::to_string(opening));
        // The second lambda inspects the dialog that the first one opened; the returned flag is
        // expected true once the lambda has closed it.
        const bool closed = driveModal([&] { c.open(&owner); },
                                       [&](QDialog* dialog) {
                                           EXPECT_EQ(dialog->objectName(), QString::fromUtf8(c.name));
                                           EXPECT_EQ(dialog->windowTitle(), QString::fromUtf8(c.title));
                                           EXPECT_EQ(dialog->size(), c.clientSize);
                                           // Equal minimum, maximum and current sizes mean the
                                           // window cannot be resized.
                                           EXPECT_EQ(dialog->minimumSize(), c.clientSize);
                                           EXPECT_EQ(dialog->maximumSize(), c.clientSize);
                                           const Qt::WindowFlags flags = dialog->windowFlags();
                                           EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
                                           EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
                                           EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
                                           EXPECT_TRUE(flags & Qt::WindowSystemMenuHint);
                                           EXPECT_TRUE(dialog->isModal());
                                           EXPECT_EQ(dialog->parentWidget(), &owner);
                                           // Centred to within the window frame, which is added
                                           // around the client area after placing.
                                           const QRect screen = dialog->screen()->availableGeometry();
                                           const QPoint offset = dialog->geometry().center() - screen.center();
                                           // The frame offset is the gap between the client area's
                                           // top-left and the frame's position. With a 4-pixel
                                           // left frame and a 23-pixel top frame, the client
                                           // centre may lie up to 5 and 24 pixels from the screen
                                           // centre; the extra pixel allows for rounding an odd
                                           // size difference.
                                           const QPoint frame = dialog->geometry().topLeft() - dialog->pos();
                                           EXPECT_LE(std::abs(offset.x()), frame.x() + 1) << "not centred";
                                           EXPECT_LE(std::abs(offset.y()), frame.y() + 1) << "not centred";
                                           // Wherever the user leaves it, the next opening is centred again.
                                           dialog->move(screen.topLeft() + QPoint(3, 5));
                                           dialog->close();
                                       });
        EXPECT_TRUE(closed);
    }
    // findChildren searches recursively, so any dialog still parented to the owner after both
    // closings fails here.
    EXPECT_TRUE(owner.findChildren<QDialog*>().isEmpty()) << "a closed window survived";
}

// Each instance is named after WindowCase::name, so the tests end in frmHelp and frmAbout.
INSTANTIATE_TEST_SUITE_P(Windows, WindowSettings, ::testing::ValuesIn(kWindows),
                         [](const auto& info) { return std::string(info.param.name); });

class AboutBox : public ::testing::Test {
protected:
    QWidget owner;
    // Built directly rather than through the modal opener, so tests read the box without showing
    // it. The owner is declared first, so it is built before the box and destroyed after it.
    frmAbout about{&owner};
};

// The box is smaller than the picture: the picture shows unscaled from its
// top-left corner and is cut at the box's edges, not shrunk.
TEST_F(AboutBox, PictureIsCutAtTheBoxEdges)
{
    QWidget* box = about.findChild<QWidget*>(QStringLiteral("picIcon"));
    ASSERT_NE(box, nullptr);
    // The box is 97 x 115 and the picture 150 x 119, so only the picture's top-left 97 x 115
    // should show; any scaling would change the compared pixels.
    EXPECT_EQ(box->geometry(), QRect(8, 8, 97, 115));
    const QImage picture = QPixmap(QStringLiteral(":/pictures/picIcon.jpg")).toImage();
    ASSERT_EQ(picture.size(), QSize(150, 119));
    EXPECT_EQ(box->grab().toImage().convertToFormat(QImage::Format_RGB32),
              picture.copy(0, 0, 97, 115).convertToFormat(QImage::Format_RGB32));
}

// The grey rule is drawn over the white one's upper row: grey on row 323 from
// x 6, white on row 324 from x 7, background around them.
TEST_F(AboutBox, EtchedRuleKeepsItsGreyRowWhole)
{
    const QImage window = about.grab().toImage();
    const QColor grey(128, 128, 128), white(255, 255, 255);
    const QColor face = about.palette().color(QPalette::Button);
    // The white-row checks mean nothing if the background is itself white.
    ASSERT_NE(face, white);
    // Grey reaches x 6, but (6, 324) is background, so the grey row starts one pixel left of the
    // white one; x 423 is the last rule pixel and 424 is background.
    for (int x : {6, 7, 200, 423})
        EXPECT_EQ(window.pixelColor(x, 323), grey) << "x " << x;
    for (int x : {7, 200, 423})
        EXPECT_EQ(window.pixelColor(x, 324), white) << "x " << x;
    EXPECT_EQ(window.pixelColor(6, 324), face);
    EXPECT_EQ(window.pixelColor(200, 322), face);
    EXPECT_EQ(window.pixelColor(200, 325), face);
    EXPECT_EQ(window.pixelColor(424, 323), face);
}

TEST_F(AboutBox, WhateverIsTheDefaultButtonAndCreditsAreBlack)
{
    // Only cmdOK is checked as the default; lblVersion is expected to keep the application's
    // button-text colour rather than black.
    EXPECT_TRUE(about.cmdOK()->isDefault());
    EXPECT_EQ(about.cmdOK()->text(), QStringLiteral("Whatever."));
    EXPECT_EQ(about.cmdOK()->geometry(), QRect(328, 335, 84, 23));
    for (const char* name : {"lblTitle", "Label1", "Label14", "lblDisclaimer"})
        EXPECT_EQ(about.label(name)->palette().color(QPalette::ButtonText), QColor(Qt::black)) << name;
    EXPECT_EQ(about.label("lblVersion")->palette().color(QPalette::ButtonText),
              QApplication::palette().color(QPalette::ButtonText));
}

}  // namespace
