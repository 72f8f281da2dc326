/*
 * Checks the board window's design against fixed numbers and stored pictures: the frame and its
 * size, where each spot, hidden holder, label and rule sits, the menus, focus, and how faces are
 * drawn. Each test gets a freshly built window from the fixture, shown and exposed in SetUp, and
 * finds widgets by object name or through the window's spot and holder accessors. The pixel tests
 * grab the window or its client area and compare that with the holder's picture, or with an image
 * painted from the stored GIF.
 */
#include "toolkit/Label.h"
#include "toolkit/LineElement.h"
#include "toolkit/PictureElement.h"
#include "windows/BoardWindow.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class BoardDesign : public ::testing::Test {
protected:
    frmGorvat_Card window;
    QWidget* client = window.centralWidget();

    void SetUp() override
    {
        window.show();
        // ASSERT here stops the test if the window is never exposed, so visibility and grab checks
        // never run on an unmapped window.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    template <class T>
    T* element(const char* name)
    {
        // EXPECT rather than ASSERT, because gtest's ASSERT cannot be used in a function returning
        // a value; a missing name is reported and the caller gets null.
        auto* widget = window.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
};

TEST_F(BoardDesign, TitleAndFixedClientAreaBelowTheMenu)
{
    EXPECT_EQ(window.windowTitle(), QString::fromUtf8("Gorvat's Zoodlewump!!!1"));
    // The client area is 497 by 682 and starts on the row right under the menu bar, so the window
    // is 682 plus the bar's height; equal minimum and maximum sizes keep it from being resized.
    EXPECT_EQ(client->size(), QSize(497, 682));
    EXPECT_EQ(client->geometry().top(), window.menuBar()->geometry().bottom() + 1);
    EXPECT_EQ(window.size(), QSize(497, 682 + window.menuBar()->height()));
    EXPECT_EQ(window.minimumSize(), window.maximumSize());
}

TEST_F(BoardDesign, FrameOffersMinimiseAndCloseButNotMaximise)
{
    const Qt::WindowFlags flags = window.windowFlags();
    EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(flags & Qt::WindowSystemMenuHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    // CustomizeWindowHint makes Qt use only the listed hints instead of the platform's default
    // buttons, which is what leaves maximise out.
    EXPECT_TRUE(flags & Qt::CustomizeWindowHint);
}

TEST_F(BoardDesign, SpotsFormTheGridAndTheSentinelIsHidden)
{
    // Spots sit five to a row with no gap: spot i is at x 8 + 96·(i mod 5), y 32 + 128·(i div 5),
    // so spot 12 gives 200, 288; the four corners and the centre are sampled.
    const struct {
        int index;
        QRect rect;
    } cases[] = {
        {0, {8, 32, 96, 128}},   {4, {392, 32, 96, 128}},    {12, {200, 288, 96, 128}},
        {20, {8, 544, 96, 128}}, {24, {392, 544, 96, 128}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(window.imgCardSpot(c.index)->geometry(), c.rect) << c.index;
        EXPECT_TRUE(window.imgCardSpot(c.index)->isVisible()) << c.index;
    }
    // The sentinel spot 25 lies over the hidden holders, stays hidden and has no picture.
    EXPECT_EQ(window.imgCardSpot(25)->geometry(), QRect(272, 344, 96, 128));
    EXPECT_FALSE(window.imgCardSpot(25)->isVisible());
    EXPECT_TRUE(window.imgCardSpot(25)->picture().isNull());
}

// The picture file stored for `name`, whatever its format.
QImage storedPicture(const QString& name)
{
    // Exactly one resource file must match name.*, whatever its extension; none or several is a
    // failure and a null image, which the caller's ASSERT then stops on.
    const QStringList files = QDir(QStringLiteral(":/pictures")).entryList({name + QStringLiteral(".*")});
    if (files.size() != 1) {
        ADD_FAILURE() << files.size() << " picture files for " << name.toStdString();
        return {};
    }
    return QImage(QStringLiteral(":/pictures/") + files[0]);
}

// Every holder is hidden at its place and carries the picture stored under
// its own name: a swapped file in the design would show the wrong face, or
// the loser picture after a win.
TEST_F(BoardDesign, EachHolderIsHiddenInItsPlaceWithItsOwnPicture)
{
    // The holders overlap, each 8 px right of the last from x 136, all at y 344 and card-sized.
    const struct {
        game::Holder holder;
        const char* name;
        int left;
    } holders[] = {
        {game::Holder::imgCard01, "imgCard01", 136},     {game::Holder::imgCard02, "imgCard02", 144},
        {game::Holder::imgCard03, "imgCard03", 152},     {game::Holder::imgCard04, "imgCard04", 160},
        {game::Holder::imgCard05, "imgCard05", 168},     {game::Holder::imgCard06, "imgCard06", 176},
        {game::Holder::imgCard07, "imgCard07", 184},     {game::Holder::imgCard08, "imgCard08", 192},
        {game::Holder::imgCard09, "imgCard09", 200},     {game::Holder::imgCard10, "imgCard10", 208},
        {game::Holder::imgCard11, "imgCard11", 216},     {game::Holder::imgCard12, "imgCard12", 224},
        {game::Holder::imgZorp, "imgZorp", 232},         {game::Holder::imgFacedown, "imgFacedown", 240},
        {game::Holder::imgEmpty, "imgEmpty", 248},       {game::Holder::imgWinnar, "imgWinnar", 256},
        {game::Holder::imgLosar, "imgLosar", 264},
    };
    for (const auto& c : holders) {
        SCOPED_TRACE(c.name);
        auto* holder = element<toolkit::PictureElement>(c.name);
        // The holder found by name must be the same widget the window hands out for the enum
        // value, or the picture checks below would test a different widget.
        ASSERT_EQ(holder, window.holder(c.holder));
        EXPECT_EQ(holder->geometry(), QRect(c.left, 344, 96, 128));
        EXPECT_FALSE(holder->isVisible());
        EXPECT_EQ(holder->picture().size(), QSize(96, 128));
        const QImage stored = storedPicture(QString::fromLatin1(c.name));
        ASSERT_FALSE(stored.isNull());
        // Both sides are converted to one pixel format, so the comparison sees only pixel values
        // and not how each image happens to be stored.
        EXPECT_TRUE(holder->picture().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied)
                    == stored.convertToFormat(QImage::Format_ARGB32_Premultiplied))
            << "shows another picture than its own file";
    }
    // A click over the holders' area reaches the visible spot beneath.
    EXPECT_EQ(client->childAt(QPoint(250, 450)), window.imgCardSpot(17));
}

TEST_F(BoardDesign, CounterLabelsReadTheirStartValuesInPlace)
{
    // Names ending in 1 are bold, right-aligned captions; names ending in 2 are the plain,
    // left-aligned values the rules rewrite. All sit at y 8, 17 px high, in a 13 px font.
    const struct {
        const char* name;
        QString text;
        int left, width;
        bool bold;
        Qt::Alignment align;
    } cases[] = {
        {"lblPairs1", "Pairs:", 16, 41, true, Qt::AlignRight},   {"lblPairs2", "0/12", 64, 33, false, Qt::AlignLeft},
        {"lblZorps1", "Zorps:", 144, 41, true, Qt::AlignRight},  {"lblZorps2", "0", 192, 33, false, Qt::AlignLeft},
        {"lblTries1", "Tries:", 272, 41, true, Qt::AlignRight},  {"lblTries2", "0", 320, 33, false, Qt::AlignLeft},
        {"lblMoms1", "Moms:", 400, 41, true, Qt::AlignRight},    {"lblMoms2", "No", 448, 33, false, Qt::AlignLeft},
    };
    for (const auto& c : cases) {
        auto* label = element<toolkit::Label>(c.name);
        EXPECT_EQ(label->text(), c.text) << c.name;
        EXPECT_EQ(label->geometry(), QRect(c.left, 8, c.width, 17)) << c.name;
        EXPECT_EQ(label->font().bold(), c.bold) << c.name;
        EXPECT_EQ(label->font().pixelSize(), 13) << c.name;
        EXPECT_EQ(label->alignment() & Qt::AlignHorizontal_Mask, c.align) << c.name;
        // Every text stays on its one line. The widest pairs count fits its
        // value label; "Moms:" advances 42 px in Arial Bold at 13 px (and in its
        // stand-in), one more than its label, which cuts that pixel of the M's
        // blank side bearing.
        const bool value = QString::fromLatin1(c.name).endsWith('2');
        // Value labels are measured with "12/12", the widest pairs text, rather than their start
        // text; captions are measured with their own text.
        const QString widest = value ? "12/12" : c.text;
        EXPECT_LE(label->fontMetrics().horizontalAdvance(widest), c.width + (value ? 0 : 1)) << c.name;
        EXPECT_LE(label->fontMetrics().height(), 17) << c.name;
    }
}

TEST_F(BoardDesign, TwoRulesUnderTheMenu)
{
    // Two 1-px lines, stacked at y 0 and y 1, span 496 px across the top of the client.
    EXPECT_EQ(element<toolkit::LineElement>("Line1")->geometry(), QRect(0, 0, 496, 1));
    EXPECT_EQ(element<toolkit::LineElement>("Line2")->geometry(), QRect(0, 1, 496, 1));
}

TEST_F(BoardDesign, MenusWithAccessKeysSeparatorsAndShortcuts)
{
    const auto menus = window.menuBar()->actions();
    ASSERT_EQ(menus.size(), 2);
    EXPECT_EQ(menus[0]->text(), "&Game");
    EXPECT_EQ(menus[1]->text(), "&Help");

    // Items from both menus go into one ordered list, a separator as "-" and any other item as its
    // text, a tab and its shortcut text.
    QStringList items;
    for (QAction* menu : menus) {
        for (QAction* item : menu->menu()->actions())
            items << (item->isSeparator() ? "-" : item->text() + "\t" + item->shortcut().toString());
    }
    // An ampersand marks the access key; Exit has no shortcut, so its entry ends in a bare tab.
    EXPECT_EQ(items, (QStringList{"&New\tF2", "-", "&Solution\tF3", "-", "E&xit\t", "&How to Play...\tF1", "-",
                                  "&About\tShift+F1"}));
}

TEST_F(BoardDesign, NothingOnTheBoardTakesTheFocus)
{
    // Every descendant of the client is checked, labels and hidden holders included, not only the
    // spots.
    for (QWidget* widget : client->findChildren<QWidget*>())
        EXPECT_EQ(widget->focusPolicy(), Qt::NoFocus) << widget->objectName().toStdString();
}

TEST_F(BoardDesign, AFaceFillsItsSpotAndItsCornersShowTheBoard)
{
    window.showHolderPicture(7, game::Holder::imgCard05);
    const QImage shot = window.grab().toImage();
    const QPoint origin = window.imgCardSpot(7)->mapTo(&window, QPoint(0, 0));
    // The four corner pixels must show the Button palette colour, so the face leaves its corners
    // to the board, while three inner points must equal the holder picture's pixel at the same
    // offset.
    const QColor board = client->palette().color(QPalette::Button);
    const QImage face = window.holder(game::Holder::imgCard05)->picture().toImage();
    for (QPoint corner : {QPoint(0, 0), QPoint(95, 0), QPoint(0, 127), QPoint(95, 127)})
        EXPECT_EQ(shot.pixelColor(origin + corner), board) << corner.x() << "," << corner.y();
    for (QPoint inside : {QPoint(48, 64), QPoint(10, 10), QPoint(85, 117)})
        EXPECT_EQ(shot.pixelColor(origin + inside).rgb(), face.pixelColor(inside).rgb());
}

}  // namespace

namespace {

// At one pixel to the point every spot shows the designed GIF itself, pixel
// for pixel, whatever larger drawing is embedded beside it.
TEST_F(BoardDesign, AtScaleOneEveryFaceIsItsGifPixelForPixel)
{
    // The crop below uses logical geometry, so it only lines up with the grab's pixels when one
    // device pixel stands for one logical pixel.
    ASSERT_EQ(window.devicePixelRatioF(), 1.0);
    const struct {
        game::Holder holder;
        const char* gif;
    } cases[] = {
        {game::Holder::imgCard01, ":/pictures/imgCard01.gif"}, {game::Holder::imgCard05, ":/pictures/imgCard05.gif"},
        {game::Holder::imgCard10, ":/pictures/imgCard10.gif"}, {game::Holder::imgCard12, ":/pictures/imgCard12.gif"},
        {game::Holder::imgZorp, ":/pictures/imgZorp.gif"},     {game::Holder::imgFacedown, ":/pictures/imgFacedown.gif"},
        {game::Holder::imgLosar, ":/pictures/imgLosar.gif"},
    };
    // The cases go to spots 0 to 6 in order; spot is reset so the second loop walks the same
    // spots.
    int spot = 0;
    for (const auto& c : cases)
        window.showHolderPicture(static_cast<int16_t>(spot++), c.holder);
    // RGB32 drops alpha, matching the opaque expected images built below.
    const QImage shot = client->grab().toImage().convertToFormat(QImage::Format_RGB32);
    spot = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gif);
        // The expected image is the board colour with the GIF painted over it at 0,0, so any
        // transparent GIF pixels show the board, as they do on screen.
        QImage expected(96, 128, QImage::Format_RGB32);
        expected.fill(client->palette().color(QPalette::Button));
        QPainter painter(&expected);
        painter.drawImage(0, 0, QImage(QString::fromUtf8(c.gif)));
        painter.end();
        // The client grab is cropped to each spot's geometry and compared whole, 96 by 128 pixels.
        EXPECT_TRUE(shot.copy(window.imgCardSpot(spot++)->geometry()) == expected);
    }
}

}  // namespace
