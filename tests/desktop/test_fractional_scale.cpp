// The windows at a fractional scale factor (QT_SCALE_FACTOR from the test's
// environment: 1.25, 1.5 or 1.75): the designed layout in points, no text cut
// that shows whole at scale 1, and every picture resampled smoothly from its
// twice-size file rather than blown up from its GIF in blocks.
#include "game/Board.h"
#include "toolkit/Label.h"
#include "toolkit/PictureElement.h"
#include "windows/AboutWindow.h"
#include "windows/BoardWindow.h"
#include "windows/HelpWindow.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

qreal scale()
{
    return qEnvironmentVariable("QT_SCALE_FACTOR").toDouble();
}

int device(int logical)
{
    return qRound(logical * scale());
}

QString doubledName(const QString& resource)
{
    return resource.left(resource.lastIndexOf(QLatin1Char('.'))) + QStringLiteral("@2x.png");
}

// The twice-size file brought smoothly to this scale, on `face`, cut to `cut`
// points from its top-left corner.
QImage expectedPicture(const QString& resource, QSize cut, const QColor& face)
{
    // Its name gives the file a device pixel ratio of 2; compare pixels.
    QImage doubled(doubledName(resource));
    doubled.setDevicePixelRatio(1);
    const QImage resampled = doubled.scaled(device(doubled.width() / 2), device(doubled.height() / 2),
                                            Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QImage expected(device(cut.width()), device(cut.height()), QImage::Format_RGB32);
    expected.fill(face);
    QPainter painter(&expected);
    painter.drawImage(QPoint(0, 0), resampled);
    painter.end();
    return expected;
}

// Pixels that differ by more than two smoothing filters' rounding may.
int differingPixels(const QImage& a, const QImage& b)
{
    constexpr int kTolerance = 32;
    if (a.size() != b.size())
        return a.width() * a.height() + 1;
    int differing = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            differing += std::abs(qRed(p) - qRed(q)) > kTolerance || std::abs(qGreen(p) - qGreen(q)) > kTolerance
                         || std::abs(qBlue(p) - qBlue(q)) > kTolerance;
        }
    return differing;
}

QRect inkIn(const QImage& image, QColor background)
{
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (QColor(image.pixel(x, y)) != background)
                ink |= QRect(x, y, 1, 1);
    return ink;
}

// A label's text reaching the last pixel of an edge is cut there. Whatever
// shows whole at scale 1 (rendered into a plain image) must show whole here.
void expectLabelsWhole(QWidget& window)
{
    for (toolkit::Label* label : window.findChildren<toolkit::Label*>()) {
        if (!label->isVisibleTo(&window) || label->text().isEmpty())
            continue;
        SCOPED_TRACE(label->objectName().toStdString());
        const QColor background = label->palette().color(QPalette::Button);
        QImage single(label->size(), QImage::Format_RGB32);
        label->render(&single);
        const QRect ink1 = inkIn(single, background);
        const QImage scaled = label->grab().toImage().convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(scaled.size(), QSize(device(label->width()), device(label->height())));
        const QRect ink = inkIn(scaled, background);
        ASSERT_FALSE(ink.isEmpty()) << "no text drawn";
        if (ink1.bottom() < single.height() - 1)
            EXPECT_LT(ink.bottom(), scaled.height() - 1) << "cut at the bottom";
        if (ink1.right() < single.width() - 1)
            EXPECT_LT(ink.right(), scaled.width() - 1) << "cut at the right";
        if (ink1.left() > 0)
            EXPECT_GT(ink.left(), 0) << "cut at the left";
    }
}

class FractionalScale : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_GT(scale(), 1.0) << "run with QT_SCALE_FACTOR set to a fraction above 1";
        ASSERT_NE(scale(), 2.0);
    }
};

TEST_F(FractionalScale, BoardKeepsItsLayoutAndItsFacesAreSmooth)
{
    frmGorvat_Card board;
    board.show();
    ASSERT_DOUBLE_EQ(board.devicePixelRatioF(), scale());
    QWidget* client = board.findChild<QWidget*>(QStringLiteral("client"));
    ASSERT_NE(client, nullptr);
    EXPECT_EQ(client->size(), QSize(497, 682));

    const struct {
        game::Holder holder;
        const char* resource;
    } cases[] = {
        {game::Holder::imgFacedown, ":/pictures/imgFacedown.gif"}, {game::Holder::imgCard05, ":/pictures/imgCard05.gif"},
        {game::Holder::imgCard10, ":/pictures/imgCard10.gif"},     {game::Holder::imgCard12, ":/pictures/imgCard12.gif"},
        {game::Holder::imgLosar, ":/pictures/imgLosar.gif"},
    };
    // The last row, so a face that spilled over its spot would be cut by the
    // window's bottom edge.
    int spot = 20;
    for (const auto& c : cases)
        board.showHolderPicture(static_cast<int16_t>(spot++), c.holder);
    const QImage shot = client->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shot.size(), QSize(device(497), device(682)));

    const QColor face = client->palette().color(QPalette::Button);
    spot = 20;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.resource);
        const QRect r = board.imgCardSpot(spot++)->geometry();
        ASSERT_EQ(r.size(), QSize(96, 128));
        const QImage got = shot.copy(device(r.x()), device(r.y()), device(96), device(128));
        const QImage expected = expectedPicture(QString::fromUtf8(c.resource), QSize(96, 128), face);
        const int pixels = device(96) * device(128);
        EXPECT_LE(differingPixels(got, expected), pixels / 100) << "not the twice-size face resampled smoothly";
        // The GIF blown up in blocks lies much further from what shows.
        const QImage blocky = QImage(QString::fromUtf8(c.resource)).scaled(device(96), device(128));
        QImage blockyOnFace(blocky.size(), QImage::Format_RGB32);
        blockyOnFace.fill(face);
        QPainter(&blockyOnFace).drawImage(0, 0, blocky);
        EXPECT_GT(differingPixels(got, blockyOnFace), 4 * differingPixels(got, expected) + 100) << "drawn in blocks";
    }
    expectLabelsWhole(board);
}

TEST_F(FractionalScale, HelpPagesKeepTheirLayoutWithNothingCut)
{
    QWidget owner;
    frmHelp help(&owner);
    help.show();
    ASSERT_DOUBLE_EQ(help.devicePixelRatioF(), scale());
    EXPECT_EQ(help.size(), QSize(428, 215));
    for (int page = 1; page <= 6; ++page) {
        SCOPED_TRACE(page);
        for (QWidget* child : help.findChildren<QWidget*>())
            if (child->isVisibleTo(&help))
                EXPECT_TRUE(help.rect().contains(child->geometry())) << child->objectName().toStdString();
        expectLabelsWhole(help);
        if (page < 6)
            help.cmdNext_Click();
    }
    // The bordered picture on the last page: its twice-size file smoothed
    // inside the two-point border.
    QWidget* glumpkin = help.element("imgGlumpkin");
    ASSERT_EQ(glumpkin->size(), QSize(159, 159));
    const QImage shot = glumpkin->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage expected = expectedPicture(QStringLiteral(":/pictures/imgGlumpkin.jpg"), QSize(155, 155), Qt::black);
    // A two-point border may end between device pixels: the picture starts
    // on the pixel before or after, or is smoothed across both.
    int best = expected.width() * expected.height();
    for (int at : {int(std::floor(2 * scale())), int(std::ceil(2 * scale()))})
        best = std::min(best, differingPixels(shot.copy(at, at, expected.width(), expected.height()), expected));
    EXPECT_LE(best, expected.width() * expected.height() / 50);
}

TEST_F(FractionalScale, AboutPictureIsSmoothAndStillCutAtTheBoxEdges)
{
    QWidget owner;
    frmAbout about(&owner);
    about.show();
    ASSERT_DOUBLE_EQ(about.devicePixelRatioF(), scale());
    EXPECT_EQ(about.size(), QSize(430, 394));
    QWidget* box = about.findChild<QWidget*>(QStringLiteral("picIcon"));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->geometry(), QRect(8, 8, 97, 115));
    const QImage got = box->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_LE(differingPixels(got, expectedPicture(QStringLiteral(":/pictures/picIcon.jpg"), QSize(97, 115), Qt::black)),
              got.width() * got.height() / 100);
    expectLabelsWhole(about);
}

}  // namespace
