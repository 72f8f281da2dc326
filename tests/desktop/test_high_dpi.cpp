// The board at a scale factor of 2 (QT_SCALE_FACTOR=2 from the test's
// environment): the same layout at twice the size, every picture drawn from
// its twice-size file pixel for pixel, counter texts whole.
#include "game/Board.h"
#include "toolkit/Label.h"
#include "toolkit/PictureElement.h"
#include "windows/AboutWindow.h"
#include "windows/BoardWindow.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPixmap>

#include <gtest/gtest.h>

namespace {

constexpr int kScale = 2;

class HighDpiBoard : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(qgetenv("QT_SCALE_FACTOR"), QByteArray("2")) << "run with QT_SCALE_FACTOR=2";
        board.show();
        ASSERT_DOUBLE_EQ(board.devicePixelRatioF(), kScale);
        client = board.findChild<QWidget*>(QStringLiteral("client"));
        ASSERT_NE(client, nullptr);
        shot = client->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

    // What a 96 x 128 spot showing the picture of `resource` must look like
    // at scale 2: its twice-size file pixel for pixel, the window's face
    // colour in the transparent corners.
    QImage expectedSpot(const QString& resource) const
    {
        // Its name gives the file a device pixel ratio of 2; compare pixels.
        QImage doubled(doubledName(resource));
        doubled.setDevicePixelRatio(1);
        return onFace(doubled);
    }

    // The designed picture with every pixel doubled: what the screen showed
    // before there were twice-size files.
    QImage enlargedSpot(const QString& resource) const
    {
        return onFace(QImage(resource).scaled(96 * kScale, 128 * kScale));
    }

    QImage onFace(const QImage& picture) const
    {
        QImage expected(96 * kScale, 128 * kScale, QImage::Format_RGB32);
        expected.fill(client->palette().color(QPalette::Button));
        QPainter painter(&expected);
        painter.drawImage(QPoint(0, 0), picture);
        painter.end();
        return expected;
    }

    static QString doubledName(const QString& resource)
    {
        return resource.left(resource.lastIndexOf(QLatin1Char('.'))) + QStringLiteral("@2x.png");
    }

    QImage spotInShot(int index) const
    {
        const QRect r = board.imgCardSpot(index)->geometry();
        return shot.copy(r.x() * kScale, r.y() * kScale, r.width() * kScale, r.height() * kScale);
    }

    frmGorvat_Card board;
    QWidget* client = nullptr;
    QImage shot;
};

TEST_F(HighDpiBoard, ClientAreaIsTheDesignedSizeInDevicePixels)
{
    EXPECT_EQ(client->size(), QSize(497, 682));
    EXPECT_EQ(shot.size(), QSize(497 * kScale, 682 * kScale));
    EXPECT_EQ(client->grab().devicePixelRatio(), kScale);
    // Menu bar plus client, nothing stretched.
    EXPECT_EQ(board.width(), 497);
}

const QString kBack = QStringLiteral(":/pictures/imgFacedown.gif");

TEST_F(HighDpiBoard, EverySpotShowsTheTwiceSizeCardBackInItsPlace)
{
    const QImage back = expectedSpot(kBack);
    ASSERT_EQ(QImage(doubledName(kBack)).size(), QSize(96 * kScale, 128 * kScale));
    for (int i = 0; i < game::kVisibleSpots; ++i) {
        SCOPED_TRACE(i);
        const QRect logical(8 + 96 * (i % 5), 32 + 128 * (i / 5), 96, 128);
        ASSERT_EQ(board.imgCardSpot(i)->geometry(), logical);
        const QImage got = spotInShot(i);
        // The centre pixel first, for a readable failure; then the whole card.
        const QPoint centre(96, 128);
        EXPECT_EQ(QColor(got.pixel(centre)), QColor(back.pixel(centre)));
        EXPECT_TRUE(got == back) << "spot " << i << " differs from the twice-size card back";
    }
}

// Each face turned up shows its own twice-size file, not its GIF blown up.
TEST_F(HighDpiBoard, ATurnedCardShowsItsTwiceSizeFace)
{
    const struct {
        game::Holder holder;
        const char* resource;
    } cases[] = {
        {game::Holder::imgCard01, ":/pictures/imgCard01.gif"}, {game::Holder::imgCard05, ":/pictures/imgCard05.gif"},
        {game::Holder::imgCard10, ":/pictures/imgCard10.gif"}, {game::Holder::imgCard12, ":/pictures/imgCard12.gif"},
        {game::Holder::imgZorp, ":/pictures/imgZorp.gif"},     {game::Holder::imgEmpty, ":/pictures/imgEmpty.gif"},
        {game::Holder::imgWinnar, ":/pictures/imgWinnar.gif"},
    };
    int spot = 0;
    for (const auto& c : cases)
        board.showHolderPicture(static_cast<int16_t>(spot++), c.holder);
    shot = client->grab().toImage().convertToFormat(QImage::Format_RGB32);
    spot = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.resource);
        const QString resource = QString::fromUtf8(c.resource);
        const QImage got = spotInShot(spot++);
        EXPECT_TRUE(got == expectedSpot(resource)) << "not the twice-size face";
        EXPECT_FALSE(got == enlargedSpot(resource)) << "the GIF blown up";
        // The rounded corners still show the board.
        const QColor face = client->palette().color(QPalette::Button);
        for (QPoint corner : {QPoint(0, 0), QPoint(191, 0), QPoint(0, 255), QPoint(191, 255)})
            EXPECT_EQ(got.pixelColor(corner), face);
    }
}

TEST_F(HighDpiBoard, HiddenHoldersNeverShowOverTheGrid)
{
    // The holders and the sentinel lie over spots 11 to 18; at scale 2 those
    // spots still show only the card back.
    const QImage back = expectedSpot(kBack);
    for (int i : {11, 12, 13, 16, 17, 18}) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(spotInShot(i) == back);
    }
}

// The bounding box of what differs from `background` in `image`.
QRect inkIn(const QImage& image, QColor background)
{
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (QColor(image.pixel(x, y)) != background)
                ink |= QRect(x, y, 1, 1);
    return ink;
}

TEST_F(HighDpiBoard, CounterTextsShowWholeAtTwiceTheSize)
{
    // The widest texts the counters show in a game.
    struct Case {
        const char* label;
        const char* text;
    };
    const Case cases[] = {
        {"lblPairs1", "Pairs:"}, {"lblPairs2", "12/12"}, {"lblZorps1", "Zorps:"}, {"lblZorps2", "3"},
        {"lblTries1", "Tries:"}, {"lblTries2", "999"},   {"lblMoms1", "Moms:"},   {"lblMoms2", "Yes"},
    };
    for (const Case& c : cases)
        board.findChild<toolkit::Label*>(QString::fromUtf8(c.label))->setCaption(QString::fromUtf8(c.text));
    shot = client->grab().toImage().convertToFormat(QImage::Format_RGB32);

    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        auto* label = board.findChild<toolkit::Label*>(QString::fromUtf8(c.label));
        const QColor background = label->palette().color(QPalette::Button);
        const QRect rect = label->geometry();

        // The same label drawn at scale 1 is the reference: scaling must neither
        // cut off more of the text nor move it.
        QImage single(rect.size(), QImage::Format_RGB32);
        label->render(&single);
        const QRect ink1 = inkIn(single, background);
        const QRect ink2 = inkIn(shot.copy(QRect(rect.topLeft() * kScale, rect.size() * kScale)), background);
        ASSERT_FALSE(ink1.isEmpty());
        ASSERT_FALSE(ink2.isEmpty()) << "no text drawn at scale 2";
        EXPECT_NEAR(ink2.left(), ink1.left() * kScale, 2);
        EXPECT_NEAR(ink2.top(), ink1.top() * kScale, 2);
        EXPECT_NEAR(ink2.width(), ink1.width() * kScale, 3);
        EXPECT_NEAR(ink2.height(), ink1.height() * kScale, 3);
        // Text cut at an edge leaves ink on that edge's last pixels. A caption
        // wider than its designed label ("Moms:" in bold takes 42 pixels of a
        // 41-pixel label) loses a pixel column at any scale; every text that
        // fits at scale 1 must show whole at scale 2.
        if (QFontMetrics(label->font()).horizontalAdvance(label->text()) > rect.width())
            continue;
        EXPECT_LT(ink2.bottom(), rect.height() * kScale - 1) << "cut at the bottom";
        if (label->alignment() & Qt::AlignRight)
            EXPECT_GT(ink2.left(), 0) << "cut at the left";
        else
            EXPECT_LT(ink2.right(), rect.width() * kScale - 1) << "cut at the right";
    }
}

}  // namespace

namespace {

// The about box's picture at scale 2: its twice-size file pixel for pixel,
// still cut at the box's right and bottom edges rather than shrunk.
TEST(HighDpiAbout, PictureIsTheTwiceSizeFileCutAtTheBoxEdges)
{
    QWidget owner;
    frmAbout about(&owner);
    about.show();
    ASSERT_DOUBLE_EQ(about.devicePixelRatioF(), kScale);
    QWidget* box = about.findChild<QWidget*>(QStringLiteral("picIcon"));
    ASSERT_NE(box, nullptr);
    ASSERT_EQ(box->size(), QSize(97, 115));
    QImage doubled(QStringLiteral(":/pictures/picIcon@2x.png"));
    ASSERT_EQ(doubled.size(), QSize(300, 238));
    doubled.setDevicePixelRatio(1);
    const QImage got = box->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_TRUE(got == doubled.copy(0, 0, 97 * kScale, 115 * kScale).convertToFormat(QImage::Format_RGB32));
}

}  // namespace
