// The how-to-play and about windows element by element, as their layout
// tables give them: each element's kind and rectangle, and for every text
// its font size, weight and alignment. The values are written out here from
// those tables, in pixels at 96 dots per inch, not taken from the windows'
// design headers, so a slip in either shows up.
#include "toolkit/Label.h"
#include "toolkit/LineElement.h"
#include "toolkit/PictureElement.h"
#include "windows/AboutWindow.h"
#include "windows/HelpWindow.h"

#include <QPushButton>

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <span>
#include <string>

namespace {

enum class Kind { Button, Label, Picture };

struct Element {
    const char* name;
    Kind kind;
    QRect rect;
    double points = 0;     // text size; 0 for pictures
    int weight = 0;        // 400 regular, 700 bold
    Qt::Alignment align{}; // labels only
};

constexpr int kRegular = 400, kBold = 700;
constexpr Qt::Alignment kLeft = Qt::AlignLeft, kCentre = Qt::AlignHCenter;

// Points to pixels at 96 dots per inch: 8.25 points are 11 pixels.
int pixels(double points)
{
    return static_cast<int>(std::lround(points * 96 / 72));
}

void expectElement(const QWidget& window, const Element& e)
{
    SCOPED_TRACE(e.name);
    auto* widget = window.findChild<QWidget*>(QString::fromLatin1(e.name), Qt::FindDirectChildrenOnly);
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->geometry(), e.rect);
    switch (e.kind) {
    case Kind::Button:
        EXPECT_NE(qobject_cast<QPushButton*>(widget), nullptr) << "not a button";
        break;
    case Kind::Label: {
        auto* label = qobject_cast<toolkit::Label*>(widget);
        ASSERT_NE(label, nullptr) << "not a label";
        EXPECT_EQ(label->alignment() & Qt::AlignHorizontal_Mask, e.align);
        break;
    }
    case Kind::Picture:
        EXPECT_NE(qobject_cast<toolkit::PictureElement*>(widget), nullptr) << "not a picture";
        return;
    }
    EXPECT_EQ(widget->font().pixelSize(), pixels(e.points));
    EXPECT_EQ(widget->font().weight(), e.weight);
    EXPECT_FALSE(widget->font().italic());
    EXPECT_FALSE(widget->font().underline());
    EXPECT_FALSE(widget->font().strikeOut());
}

// Every named element of the window is one of the table's, and back.
void expectOnlyThese(const QWidget& window, std::span<const Element> table)
{
    std::set<std::string> expected, found;
    for (const Element& e : table)
        expected.insert(e.name);
    for (QWidget* child : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!child->objectName().isEmpty() && !qobject_cast<toolkit::LineElement*>(child))
            found.insert(child->objectName().toStdString());
    }
    EXPECT_EQ(found, expected);
}

// The pager's 25 elements at creation, in its stacking order. Every label and
// button without a font of its own has the default MS Sans Serif 8.25.
const Element kHelpElements[] = {
    {"cmdDone", Kind::Button, {168, 184, 89, 25}, 8.25, kRegular},
    {"cmdNext", Kind::Button, {328, 184, 89, 25}, 8.25, kRegular},
    {"cmdPrevious", Kind::Button, {8, 184, 89, 25}, 8.25, kRegular},
    {"imgBix", Kind::Picture, {8, 8, 65, 71}},
    {"imgGlumpkin", Kind::Picture, {264, 8, 159, 159}},
    {"lblPage5", Kind::Label, {0, 144, 425, 33}, 8.25, kRegular, kCentre},
    {"lblThree", Kind::Label, {192, 32, 41, 73}, 48, kBold, kCentre},
    {"lblTimes", Kind::Label, {112, 40, 41, 73}, 36, kBold, kCentre},
    {"imgZorp", Kind::Picture, {8, 8, 96, 128}},
    {"imgLosar", Kind::Picture, {320, 8, 96, 128}},
    {"lblPage4", Kind::Label, {0, 144, 425, 33}, 8.25, kRegular, kCentre},
    {"imgCard04", Kind::Picture, {164, 8, 96, 128}},
    {"imgFacedown_2", Kind::Picture, {320, 8, 96, 128}},
    {"lblEquals", Kind::Label, {268, 40, 41, 73}, 36, kBold, kCentre},
    {"lblPlus", Kind::Label, {112, 40, 41, 73}, 36, kBold, kCentre},
    {"imgEmpty", Kind::Picture, {320, 8, 96, 128}},
    {"imgCard07_2", Kind::Picture, {164, 8, 96, 128}},
    {"imgCard07_1", Kind::Picture, {8, 8, 96, 128}},
    {"lblPage3", Kind::Label, {0, 144, 425, 33}, 8.25, kRegular, kCentre},
    {"lblPage2", Kind::Label, {0, 144, 425, 33}, 8.25, kRegular, kCentre},
    {"imgArrow", Kind::Picture, {144, 48, 128, 64}},
    {"imgWinnar", Kind::Picture, {320, 8, 96, 128}},
    {"imgFacedown_1", Kind::Picture, {8, 8, 96, 128}},
    {"lblPage1_2", Kind::Label, {80, 40, 337, 105}, 8.25, kRegular, kLeft},
    {"lblPage1_1", Kind::Label, {80, 16, 337, 17}, 8.25, kBold, kLeft},
};

TEST(HelpDesign, EveryElementInPlaceWithItsFontAndAlignment)
{
    QWidget owner;
    frmHelp help(&owner);
    for (const Element& e : kHelpElements)
        expectElement(help, e);
    expectOnlyThese(help, kHelpElements);
}

// The about box: bold is MS Sans Serif 8.25 at weight 700, regular the
// window's default; every label is left-aligned.
const Element kAboutElements[] = {
    {"picIcon", Kind::Picture, {8, 8, 97, 115}},
    {"lblTitle", Kind::Label, {112, 16, 299, 16}, 12, kBold, kLeft},
    {"lblVersion", Kind::Label, {112, 48, 259, 15}, 8.25, kBold, kLeft},
    {"Label1", Kind::Label, {112, 72, 123, 14}, 8.25, kBold, kLeft},
    {"Label2", Kind::Label, {112, 88, 123, 30}, 8.25, kRegular, kLeft},
    {"Label3", Kind::Label, {256, 72, 123, 14}, 8.25, kBold, kLeft},
    {"Label4", Kind::Label, {256, 88, 123, 30}, 8.25, kRegular, kLeft},
    {"Label5", Kind::Label, {112, 144, 123, 14}, 8.25, kBold, kLeft},
    {"Label6", Kind::Label, {112, 160, 123, 30}, 8.25, kRegular, kLeft},
    {"Label7", Kind::Label, {256, 144, 123, 14}, 8.25, kBold, kLeft},
    {"Label8", Kind::Label, {256, 160, 123, 30}, 8.25, kRegular, kLeft},
    {"Label9", Kind::Label, {112, 216, 123, 14}, 8.25, kBold, kLeft},
    {"Label10", Kind::Label, {112, 232, 123, 30}, 8.25, kRegular, kLeft},
    {"Label11", Kind::Label, {256, 216, 123, 14}, 8.25, kBold, kLeft},
    {"Label12", Kind::Label, {256, 232, 123, 30}, 8.25, kRegular, kLeft},
    {"Label13", Kind::Label, {112, 280, 269, 14}, 8.25, kBold, kLeft},
    {"Label14", Kind::Label, {112, 296, 267, 22}, 8.25, kRegular, kLeft},
    {"lblDisclaimer", Kind::Label, {17, 335, 266, 55}, 8.25, kRegular, kLeft},
    {"cmdOK", Kind::Button, {328, 335, 84, 23}, 8.25, kRegular},
};

TEST(AboutDesign, EveryElementInPlaceWithItsFontAndAlignment)
{
    QWidget owner;
    frmAbout about(&owner);
    for (const Element& e : kAboutElements)
        expectElement(about, e);
    expectOnlyThese(about, kAboutElements);
}

}  // namespace
