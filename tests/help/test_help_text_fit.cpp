/*
 * Checks that each text on the help window's pages and the about window's credits is shown whole
 * in its label. For each table row a fresh window is built and stepped to the row's page, and the
 * named label is checked for font family, caption, wrapped line count and ink bounds. `inkBox`
 * repaints the text unclipped and finds the dark pixels, while `lineCount` divides the wrapped
 * text's height by one line's height. Two further tests check that no fonts are embedded under
 * ":/fonts" and that the disclaimer's ";[" ending stays together on its line.
 */
#include "help/HelpExpectations.h"
#include "toolkit/Label.h"
#include "windows/AboutWindow.h"
#include "windows/HelpWindow.h"

#include <QDir>
#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>
#include <QPushButton>

#include <gtest/gtest.h>

#include <string>

namespace {

// Paints the label's text the way the label does (same rectangle, font and
// flags) but without clipping, and returns the box of the ink in label
// coordinates. Ink outside the label's rectangle is text the label cuts off.
QRect inkBox(const QLabel& label)
{
    // The 80-pixel border on every side gives text that overflows the label room to land on the
    // image, so it still shows up in the box.
    constexpr int margin = 80;
    QImage image(label.size() + QSize(2 * margin, 2 * margin), QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setFont(label.font());
        painter.setPen(Qt::black);
        const int flags =
            int(label.alignment()) | (label.wordWrap() ? Qt::TextWordWrap : 0) | Qt::TextDontClip;
        painter.drawText(QRect(QPoint(margin, margin), label.size()), flags, label.text());
    }
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 192)
                ink |= QRect(x - margin, y - margin, 1, 1);
    return ink;
}

int lineCount(const QLabel& label)
{
    const QFontMetrics metrics(label.font());
    const int flags = int(label.alignment()) | (label.wordWrap() ? Qt::TextWordWrap : 0);
    // The 100000-pixel height leaves wrapping free to run as many lines as the text needs, so the
    // full height is measured.
    const QRect bounds(0, 0, label.width(), 100000);
    const int oneLine = metrics.boundingRect(bounds, flags, QStringLiteral("X")).height();
    // Example: wrapped text 75 pixels tall with a 15-pixel line gives 5 lines. qRound absorbs
    // small leading differences between lines.
    return qRound(double(metrics.boundingRect(bounds, flags, label.text()).height()) / oneLine);
}

void expectFits(const toolkit::Label& label, const char* text, int lines)
{
    SCOPED_TRACE(label.objectName().toStdString());
    // Measured in the face the installed game gets; any other would prove nothing.
    EXPECT_EQ(QFontInfo(label.font()).family(), QStringLiteral("Liberation Sans"));
    EXPECT_EQ(label.caption(), QString::fromUtf8(text));
    EXPECT_EQ(lineCount(label), lines);
    const QRect ink = inkBox(label);
    ASSERT_FALSE(ink.isEmpty());
    // label.rect() starts at 0,0, the same coordinates inkBox returns, so containment means no
    // inked pixel falls outside the label.
    EXPECT_TRUE(label.rect().contains(ink)) << "ink " << ink.x() << "," << ink.y() << " " << ink.width() << "x"
                                            << ink.height() << " in " << label.width() << "x" << label.height();
}

struct HelpText {
    int page;
    const char* label;
    const char* text;
    int lines;
};

// Page 6 reuses page 1's two label names with other captions, so the same labels are checked at
// two different click counts.
const HelpText kHelpTexts[] = {
    {1, "lblPage1_1", kWelcome, 1},
    {1, "lblPage1_2", kPage1Text, 5},
    {2, "lblPage2", "The object of the game is to clear ALL CARDS on the game board by flipping them over.", 1},
    {3, "lblPage3", "Pick exactly two cards. If they match, those cards leave the board.", 1},
    {3, "lblPlus", "+", 1},
    {3, "lblEquals", "=", 1},
    {4, "lblPage4", "If they do NOT match, both cards are turned face down again.", 1},
    {5, "lblPage5", kPage5Text, 2},
    {5, "lblTimes", "X", 1},
    {5, "lblThree", "3", 1},
    {6, "lblPage1_1", kPage6Title, 1},
    {6, "lblPage1_2", kPage6Text, 7},
};

class HelpTextFit : public ::testing::TestWithParam<HelpText> {};

TEST_P(HelpTextFit, FitsItsLabel)
{
    const HelpText& row = GetParam();
    QWidget owner;
    frmHelp help(&owner);
    // Page 1 needs no clicks, and page n needs n-1 clicks on cmdNext, e.g. five for page 6.
    for (int page = 1; page < row.page; ++page)
        help.button("cmdNext")->click();
    toolkit::Label* label = help.label(row.label);
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(label->isVisibleTo(&help));
    expectFits(*label, row.text, row.lines);
}

INSTANTIATE_TEST_SUITE_P(Pages, HelpTextFit, ::testing::ValuesIn(kHelpTexts), [](const auto& info) {
    // Page number plus label name is unique per row, giving names such as "page3_lblPlus".
    return "page" + std::to_string(info.param.page) + "_" + info.param.label;
});

struct AboutText {
    const char* label;
    const char* text;
    int lines;
};

const AboutText kAboutTexts[] = {
    {"lblTitle", "Gorvat's Zoodlewump!!!1", 1},
    {"lblVersion", "Version 1.Hold-on-there's-the-doorbell", 1},
    {"Label1", "Programming:", 1},
    {"Label2", "Snorkwell", 1},
    {"Label3", "Art:", 1},
    {"Label4", "Snorkwell, Tobble, Dr. Quazzle", 2},
    {"Label5", "Jokes/Inspiration:", 1},
    {"Label6", "Dr. Quazzle and the Gorvat Community", 2},
    {"Label7", "Original Concept:", 1},
    {"Label8", "Dr. Quazzle", 1},
    {"Label9", "Buckets:", 1},
    {"Label10", "= VERY YES", 1},
    {"Label11", "YOUR MOM:", 1},
    {"Label12", "The best thing since sliced bread", 2},
    {"Label13", "Gullibly falling into my evil trap of DOOM:", 1},
    {"Label14", "YOU! Prepare to die, bugger!", 1},
};

class AboutTextFit : public ::testing::TestWithParam<AboutText> {};

TEST_P(AboutTextFit, FitsItsLabel)
{
    const AboutText& row = GetParam();
    QWidget owner;
    frmAbout about(&owner);
    toolkit::Label* label = about.label(row.label);
    ASSERT_NE(label, nullptr);
    expectFits(*label, row.text, row.lines);
}

INSTANTIATE_TEST_SUITE_P(Credits, AboutTextFit, ::testing::ValuesIn(kAboutTexts),
                         [](const auto& info) { return std::string(info.param.label); });

// The package takes Liberation Sans from the system, so the texts must fit in
// that copy and not in one built into the program.
TEST(TextFitFont, IsTheSystemsNotABuiltInCopy)
{
    // If the resource directory ":/fonts" existed, the program could carry its own fonts and the
    // fit checks would measure those instead of the system's.
    EXPECT_FALSE(QDir(QStringLiteral(":/fonts")).exists());
}

// The disclaimer is ours: it must keep the misspelling and the sad face,
// and the sad face must not be split across lines.
TEST(AboutDisclaimer, FitsWithItsMisspellingAndEnding)
{
    QWidget owner;
    frmAbout about(&owner);
    toolkit::Label* label = about.label("lblDisclaimer");
    ASSERT_NE(label, nullptr);
    const QString text = label->caption();
    EXPECT_TRUE(text.contains(QStringLiteral("orgrans")));
    EXPECT_TRUE(text.endsWith(QStringLiteral(";[")));
    // The caption is read back from the label, so this checks its font, its three lines and its
    // ink.
    expectFits(*label, text.toUtf8().constData(), 3);

    QString lastWordOnly = text;
    lastWordOnly.chop(1); // without "[" the line count must not change
    // The copy takes the original's geometry, font and alignment, so its text wraps at the same
    // width and the two line counts are comparable.
    toolkit::Label shorter;
    shorter.setGeometry(label->geometry());
    shorter.setFont(label->font());
    shorter.setAlignment(label->alignment());
    shorter.setCaption(lastWordOnly);
    EXPECT_EQ(lineCount(shorter), lineCount(*label)) << "\";[\" would stand split or alone on a line";
}

}  // namespace
