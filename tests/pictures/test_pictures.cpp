// The pictures the windows show are embedded resources; these tests read the
// embedded bytes, so what is checked is exactly what the program carries.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QString>
#include <QtEndian>

#include <gif_lib.h>

#include <array>
#include <cctype>
#include <cstring>
#include <memory>
#include <optional>
#include <set>
#include <ostream>
#include <string>
#include <vector>

namespace {

QByteArray resource(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

// ------------------------------------------------------------- GIF reading

struct DecodedGif {
    std::string signature;
    int width = 0, height = 0;
    int paletteSize = 0;
    std::vector<GifColorType> palette;
    int backgroundIndex = -1;
    int frames = 0;
    bool interlaced = false;
    std::optional<int> transparentIndex;
    int delay = -1;
    bool loopBlock = false;
    int loopCount = -1;
    std::vector<GifByteType> pixels; // row by row, top to bottom

    int at(int x, int y) const { return pixels[size_t(y) * size_t(width) + size_t(x)]; }
    bool transparent(int x, int y) const { return transparentIndex && at(x, y) == *transparentIndex; }
};

struct ByteSource {
    const QByteArray *bytes;
    qsizetype pos = 0;
};

int readBytes(GifFileType *gif, GifByteType *into, int wanted)
{
    auto *src = static_cast<ByteSource *>(gif->UserData);
    const qsizetype n = std::min<qsizetype>(wanted, src->bytes->size() - src->pos);
    std::memcpy(into, src->bytes->constData() + src->pos, size_t(n));
    src->pos += n;
    return int(n);
}

// Fills `out` through gtest assertions, so a broken file fails loudly.
void decodeGif(const QByteArray &bytes, DecodedGif &out)
{
    ASSERT_GE(bytes.size(), 13) << "too short for a GIF header";
    out.signature = bytes.left(6).toStdString();
    ByteSource src{&bytes};
    int error = 0;
    std::unique_ptr<GifFileType, void (*)(GifFileType *)> gif(DGifOpen(&src, readBytes, &error), [](GifFileType *g) {
        int e = 0;
        DGifCloseFile(g, &e);
    });
    ASSERT_TRUE(gif) << GifErrorString(error);
    ASSERT_EQ(DGifSlurp(gif.get()), GIF_OK) << GifErrorString(gif->Error);
    out.width = gif->SWidth;
    out.height = gif->SHeight;
    out.backgroundIndex = gif->SBackGroundColor;
    out.frames = gif->ImageCount;
    ASSERT_TRUE(gif->SColorMap) << "no global palette";
    out.paletteSize = gif->SColorMap->ColorCount;
    out.palette.assign(gif->SColorMap->Colors, gif->SColorMap->Colors + out.paletteSize);
    ASSERT_GE(out.frames, 1);
    const SavedImage &frame = gif->SavedImages[0];
    ASSERT_EQ(frame.ImageDesc.Width, out.width) << "the frame must cover the whole picture";
    ASSERT_EQ(frame.ImageDesc.Height, out.height);
    out.interlaced = frame.ImageDesc.Interlace;
    // DGifSlurp hands the raster back de-interlaced, in display order.
    out.pixels.assign(frame.RasterBits, frame.RasterBits + size_t(out.width) * size_t(out.height));

    GraphicsControlBlock control;
    if (DGifSavedExtensionToGCB(gif.get(), 0, &control) == GIF_OK) {
        out.delay = control.DelayTime;
        if (control.TransparentColor != NO_TRANSPARENT_COLOR)
            out.transparentIndex = control.TransparentColor;
    }
    for (int i = 0; i < frame.ExtensionBlockCount; ++i) {
        const ExtensionBlock &b = frame.ExtensionBlocks[i];
        if (b.Function == APPLICATION_EXT_FUNC_CODE && b.ByteCount == 11 &&
            std::memcmp(b.Bytes, "NETSCAPE2.0", 11) == 0) {
            out.loopBlock = true;
            if (i + 1 < frame.ExtensionBlockCount) {
                const ExtensionBlock &sub = frame.ExtensionBlocks[i + 1];
                if (sub.Function == CONTINUE_EXT_FUNC_CODE && sub.ByteCount == 3 && sub.Bytes[0] == 1)
                    out.loopCount = sub.Bytes[1] | (sub.Bytes[2] << 8);
            }
        }
    }
}

// --------------------------------------------------------------- the table

constexpr int CardW = 96, CardH = 128;

struct GifCase {
    const char *name;
    int width, height;
    int paletteSize;
    std::array<int, 3> transparentRgb;
    bool card;        // rounded-corner card, 96 x 128
    bool loops;       // NETSCAPE2.0 block, loop count 0, delay 10
    bool interlaced;
};

const GifCase GifCases[] = {
    {"imgFacedown", CardW, CardH, 256, {192, 192, 255}, true, true, false},
    {"imgCard01", CardW, CardH, 256, {192, 192, 255}, true, true, false},
    {"imgCard02", CardW, CardH, 256, {192, 192, 255}, true, true, false},
    {"imgCard03", CardW, CardH, 256, {192, 192, 255}, true, true, false},
    {"imgCard04", CardW, CardH, 256, {192, 192, 255}, true, true, false},
    {"imgCard05", CardW, CardH, 256, {192, 192, 255}, true, true, false},
    {"imgCard06", CardW, CardH, 256, {192, 192, 255}, true, true, false},
    {"imgCard07", CardW, CardH, 256, {192, 192, 255}, true, true, false},
    {"imgCard08", CardW, CardH, 64, {192, 192, 255}, true, true, false},
    {"imgCard09", CardW, CardH, 256, {192, 192, 255}, true, true, false},
    {"imgCard10", CardW, CardH, 256, {192, 192, 255}, true, true, false},
    {"imgCard11", CardW, CardH, 256, {192, 192, 255}, true, true, false},
    {"imgCard12", CardW, CardH, 256, {192, 192, 255}, true, true, false},
    {"imgZorp", CardW, CardH, 256, {192, 192, 255}, true, true, false},
    {"imgEmpty", CardW, CardH, 256, {192, 192, 255}, true, true, false},
    {"imgLosar", CardW, CardH, 256, {192, 192, 255}, true, true, false},
    {"imgWinnar", CardW, CardH, 128, {192, 192, 255}, true, true, false},
    {"imgBix", 61, 67, 256, {255, 255, 255}, false, false, true},
    {"imgArrow", 64, 32, 4, {0, 255, 0}, false, true, false},
};

// Test names and failure messages show the picture's name, not its bytes.
void PrintTo(const GifCase &c, std::ostream *os) { *os << c.name; }

QString gifPath(const char *name) { return QStringLiteral(":/pictures/%1.gif").arg(QLatin1String(name)); }

std::vector<GifCase> cardCases()
{
    std::vector<GifCase> cards;
    for (const GifCase &c : GifCases)
        if (c.card)
            cards.push_back(c);
    return cards;
}

class GifPicture : public testing::TestWithParam<GifCase> {
protected:
    void SetUp() override
    {
        bytes = resource(gifPath(GetParam().name));
        ASSERT_FALSE(bytes.isEmpty()) << "not embedded: " << qPrintable(gifPath(GetParam().name));
        ASSERT_NO_FATAL_FAILURE(decodeGif(bytes, gif));
    }
    QByteArray bytes;
    DecodedGif gif;
};

TEST_P(GifPicture, HeaderSizeAndOneFrame)
{
    const GifCase &c = GetParam();
    EXPECT_EQ(gif.signature, "GIF89a");
    EXPECT_EQ(gif.width, c.width);
    EXPECT_EQ(gif.height, c.height);
    EXPECT_EQ(gif.frames, 1);
    EXPECT_EQ(gif.paletteSize, c.paletteSize);
    EXPECT_EQ(gif.interlaced, c.interlaced);
}

TEST_P(GifPicture, OneTransparentEntryOfItsOwnColour)
{
    const GifCase &c = GetParam();
    ASSERT_TRUE(gif.transparentIndex) << "no transparent entry";
    const GifColorType &t = gif.palette[size_t(*gif.transparentIndex)];
    EXPECT_EQ((std::array<int, 3>{t.Red, t.Green, t.Blue}), c.transparentRgb);
    if (c.card)
        EXPECT_EQ(gif.backgroundIndex, *gif.transparentIndex) << "cards use the transparent entry as background";
    // A visible pixel in the transparent colour would vanish in any viewer
    // that keys on the colour instead of the index.
    int lookalikes = 0;
    for (int y = 0; y < gif.height; ++y)
        for (int x = 0; x < gif.width; ++x) {
            if (gif.transparent(x, y))
                continue;
            const GifColorType &p = gif.palette[size_t(gif.at(x, y))];
            if (std::array<int, 3>{p.Red, p.Green, p.Blue} == c.transparentRgb)
                ++lookalikes;
        }
    EXPECT_EQ(lookalikes, 0);
}

TEST_P(GifPicture, LoopingBlockAndDelay)
{
    const GifCase &c = GetParam();
    EXPECT_EQ(gif.loopBlock, c.loops);
    if (c.loops) {
        EXPECT_EQ(gif.loopCount, 0);
        EXPECT_EQ(gif.delay, 10);
    }
}

class CardPicture : public GifPicture {};

TEST_P(CardPicture, CornersAreCutAndNothingElseIs)
{
    constexpr int Reach = 8; // well past a five-pixel curve
    int total = 0;
    for (auto [cornerX, cornerY] : {std::pair{0, 0}, {1, 0}, {0, 1}, {1, 1}}) {
        int count = 0;
        for (int dy = 0; dy < Reach; ++dy)
            for (int dx = 0; dx < Reach; ++dx) {
                int x = cornerX ? gif.width - 1 - dx : dx;
                int y = cornerY ? gif.height - 1 - dy : dy;
                count += gif.transparent(x, y);
            }
        SCOPED_TRACE(testing::Message() << "corner " << cornerX << "," << cornerY);
        EXPECT_GE(count, 11);
        EXPECT_LE(count, 17);
        EXPECT_TRUE(gif.transparent(cornerX ? gif.width - 1 : 0, cornerY ? gif.height - 1 : 0)) << "the very corner";
        total += count;
    }
    EXPECT_GE(total, 48);
    EXPECT_LE(total, 54);
    int everywhere = 0;
    for (int y = 0; y < gif.height; ++y)
        for (int x = 0; x < gif.width; ++x)
            everywhere += gif.transparent(x, y);
    EXPECT_EQ(everywhere, total) << "transparent pixels away from the corners would show holes in the card";
}

// The game decodes with Qt, not giflib: the two must see the same picture.
TEST_P(GifPicture, QtDecodesTheSameTransparency)
{
    QImage img;
    ASSERT_TRUE(img.loadFromData(bytes, "GIF"));
    ASSERT_EQ(img.width(), gif.width);
    ASSERT_EQ(img.height(), gif.height);
    img = img.convertToFormat(QImage::Format_ARGB32);
    int mismatches = 0;
    for (int y = 0; y < gif.height; ++y)
        for (int x = 0; x < gif.width; ++x)
            mismatches += (qAlpha(img.pixel(x, y)) == 0) != gif.transparent(x, y);
    EXPECT_EQ(mismatches, 0);
}

INSTANTIATE_TEST_SUITE_P(Embedded, CardPicture, testing::ValuesIn(cardCases()),
                         [](const testing::TestParamInfo<GifCase> &info) { return std::string(info.param.name); });

// The avatar is stored interlaced: rows handed over in the wrong order for
// the four passes would tear its round outline into jumps between rows.
TEST(InterlacedAvatar, RowsFollowOnSmoothly)
{
    DecodedGif gif;
    ASSERT_NO_FATAL_FAILURE(decodeGif(resource(gifPath("imgBix")), gif));
    ASSERT_TRUE(gif.interlaced);
    int previous = 0, opaqueRows = 0;
    for (int y = 0; y < gif.height; ++y) {
        int opaque = 0;
        for (int x = 0; x < gif.width; ++x)
            opaque += !gif.transparent(x, y);
        EXPECT_LE(std::abs(opaque - previous), gif.width / 4) << "row " << y;
        previous = opaque;
        opaqueRows += opaque > 0;
    }
    EXPECT_GT(opaqueRows, gif.height * 3 / 4) << "the head should fill most rows";
    EXPECT_TRUE(gif.transparent(0, 0) && gif.transparent(gif.width - 1, gif.height - 1)) << "background at the corners";
}

INSTANTIATE_TEST_SUITE_P(Embedded, GifPicture, testing::ValuesIn(GifCases),
                         [](const testing::TestParamInfo<GifCase> &info) { return std::string(info.param.name); });

TEST(BoardPictures, AllSeventeenClearlyDiffer)
{
    std::vector<std::pair<std::string, QImage>> faces;
    for (const GifCase &c : GifCases)
        if (c.card) {
            QImage img;
            ASSERT_TRUE(img.loadFromData(resource(gifPath(c.name)), "GIF")) << c.name;
            faces.emplace_back(c.name, img.convertToFormat(QImage::Format_ARGB32));
        }
    ASSERT_EQ(faces.size(), 17u);
    // Not just different bytes: a player has to tell them apart at a glance.
    for (size_t a = 0; a < faces.size(); ++a)
        for (size_t b = a + 1; b < faces.size(); ++b) {
            int differing = 0;
            for (int y = 0; y < CardH; ++y)
                for (int x = 0; x < CardW; ++x) {
                    QRgb p = faces[a].second.pixel(x, y), q = faces[b].second.pixel(x, y);
                    int d = std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
                    differing += d > 48;
                }
            EXPECT_GT(differing, CardW * CardH / 5) << faces[a].first << " vs " << faces[b].first;
        }
}

// ------------------------------------------------------- twice the size

// Every picture is also drawn at twice its pixel size for finer screens: a
// lossless PNG beside the designed file, the same drawing, never the
// designed file blown up.
struct DoubledCase {
    const char *name;
    const char *designed; // the designed file's suffix
    bool card;
};

std::vector<DoubledCase> doubledCases()
{
    std::vector<DoubledCase> cases;
    for (const GifCase &c : GifCases)
        cases.push_back({c.name, "gif", c.card});
    cases.push_back({"imgGlumpkin", "jpg", false});
    cases.push_back({"picIcon", "jpg", false});
    return cases;
}

void PrintTo(const DoubledCase &c, std::ostream *os) { *os << c.name; }

class DoubledPicture : public testing::TestWithParam<DoubledCase> {
protected:
    void SetUp() override
    {
        const DoubledCase &c = GetParam();
        const QString base = QStringLiteral(":/pictures/%1").arg(QLatin1String(c.name));
        bytes = resource(base + QStringLiteral("@2x.png"));
        ASSERT_FALSE(bytes.isEmpty()) << "not embedded: " << c.name << "@2x.png";
        ASSERT_TRUE(doubled.loadFromData(bytes, "PNG"));
        doubled = doubled.convertToFormat(QImage::Format_ARGB32);
        ASSERT_TRUE(designed.loadFromData(resource(base + '.' + QLatin1String(c.designed))));
        designed = designed.convertToFormat(QImage::Format_ARGB32);
    }
    QByteArray bytes;
    QImage doubled, designed;
};

TEST_P(DoubledPicture, LosslessAtTwiceTheDesignedSize)
{
    EXPECT_TRUE(bytes.startsWith("\x89PNG\r\n\x1a\n"));
    EXPECT_EQ(doubled.size(), designed.size() * 2);
}

// Brought down to the designed size it is the designed picture; blown up,
// the designed picture is not it.
TEST_P(DoubledPicture, TheSameDrawingDrawnFiner)
{
    ASSERT_EQ(doubled.size(), designed.size() * 2);
    auto far = [](QRgb p, QRgb q) {
        return std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q)) > 96;
    };
    const QImage down = doubled.scaled(designed.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    int unlike = 0, opaque = 0;
    for (int y = 0; y < designed.height(); ++y)
        for (int x = 0; x < designed.width(); ++x) {
            if (qAlpha(designed.pixel(x, y)) < 255 || qAlpha(down.pixel(x, y)) < 255)
                continue;
            ++opaque;
            unlike += far(designed.pixel(x, y), down.pixel(x, y));
        }
    // Blown up, every 2 x 2 block would be one colour.
    int detailed = 0;
    for (int y = 0; y < doubled.height(); y += 2)
        for (int x = 0; x < doubled.width(); x += 2) {
            const QRgb p = doubled.pixel(x, y);
            detailed += doubled.pixel(x + 1, y) != p || doubled.pixel(x, y + 1) != p || doubled.pixel(x + 1, y + 1) != p;
        }
    ASSERT_GT(opaque, designed.width() * designed.height() / 5);
    EXPECT_LT(unlike, opaque / 20) << "a different drawing from the designed picture";
    EXPECT_GT(detailed, designed.width() * designed.height() / 100) << "the designed picture blown up";
}

// The cut corners at twice the size: a finer quarter curve of about ten
// pixels, fully see-through, and no other pixel of the card see-through.
class DoubledCard : public DoubledPicture {};

TEST_P(DoubledCard, CornersStayTransparent)
{
    const int w = doubled.width(), h = doubled.height();
    int total = 0;
    for (auto [cornerX, cornerY] : {std::pair{0, 0}, {1, 0}, {0, 1}, {1, 1}}) {
        SCOPED_TRACE(testing::Message() << "corner " << cornerX << "," << cornerY);
        int count = 0;
        for (int dy = 0; dy < 16; ++dy)
            for (int dx = 0; dx < 16; ++dx)
                count += qAlpha(doubled.pixel(cornerX ? w - 1 - dx : dx, cornerY ? h - 1 - dy : dy)) == 0;
        EXPECT_GE(count, 36);
        EXPECT_LE(count, 60);
        // Where the designed card is see-through at its very corner, so is
        // every pixel it covers at twice the size.
        for (int d = 0; d < 4; ++d)
            EXPECT_EQ(qAlpha(doubled.pixel(cornerX ? w - 1 - d % 2 : d % 2, cornerY ? h - 1 - d / 2 : d / 2)), 0);
        total += count;
    }
    int seeThrough = 0, soft = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int a = qAlpha(doubled.pixel(x, y));
            seeThrough += a == 0;
            soft += a != 0 && a != 255;
        }
    EXPECT_EQ(seeThrough, total) << "holes in the card away from its corners";
    EXPECT_EQ(soft, 0) << "half see-through pixels would show the board through the card's edge";
}

INSTANTIATE_TEST_SUITE_P(Embedded, DoubledPicture, testing::ValuesIn(doubledCases()),
                         [](const testing::TestParamInfo<DoubledCase> &info) { return std::string(info.param.name); });

std::vector<DoubledCase> doubledCards()
{
    std::vector<DoubledCase> cards;
    for (const DoubledCase &c : doubledCases())
        if (c.card)
            cards.push_back(c);
    return cards;
}

INSTANTIATE_TEST_SUITE_P(Embedded, DoubledCard, testing::ValuesIn(doubledCards()),
                         [](const testing::TestParamInfo<DoubledCase> &info) { return std::string(info.param.name); });

// ------------------------------------------------------------------ JPEG

struct JpegCase {
    const char *name;
    int width, height;
};

class JpegPicture : public testing::TestWithParam<JpegCase> {};

TEST_P(JpegPicture, BaselineJfifOfTheRightSize)
{
    const JpegCase &c = GetParam();
    const QByteArray b = resource(QStringLiteral(":/pictures/%1.jpg").arg(QLatin1String(c.name)));
    ASSERT_GT(b.size(), 20) << "not embedded";
    auto byte = [&](qsizetype i) { return i < b.size() ? int(uchar(b[i])) : -1; };
    auto be16 = [&](qsizetype i) { return (byte(i) << 8) | byte(i + 1); };
    ASSERT_EQ(be16(0), 0xFFD8) << "SOI";
    ASSERT_EQ(be16(2), 0xFFE0) << "APP0 right after SOI";
    EXPECT_EQ(b.mid(6, 5), QByteArray("JFIF\0", 5));
    EXPECT_EQ(byte(11), 1) << "JFIF major version";
    EXPECT_EQ(byte(12), 1) << "JFIF minor version";

    // Walk the marker segments up to the first frame header.
    std::vector<int> frameMarkers;
    int width = -1, height = -1, components = -1;
    for (qsizetype i = 2; i + 4 <= b.size();) {
        ASSERT_EQ(byte(i), 0xFF) << "lost marker sync at " << i;
        const int marker = byte(i + 1);
        if (marker == 0xDA) // start of scan: the headers are over
            break;
        const int length = be16(i + 2);
        if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC) {
            frameMarkers.push_back(marker);
            height = be16(i + 5);
            width = be16(i + 7);
            components = byte(i + 9);
        }
        i += 2 + length;
    }
    EXPECT_EQ(frameMarkers, std::vector<int>{0xC0}) << "exactly one baseline frame header, no progressive one";
    EXPECT_EQ(width, c.width);
    EXPECT_EQ(height, c.height);
    EXPECT_EQ(components, 3) << "full colour";
    QImage img;
    ASSERT_TRUE(img.loadFromData(b, "JPEG"));
    EXPECT_EQ(img.size(), QSize(c.width, c.height));
}

void PrintTo(const JpegCase &c, std::ostream *os) { *os << c.name; }

INSTANTIATE_TEST_SUITE_P(Embedded, JpegPicture,
                         testing::Values(JpegCase{"imgGlumpkin", 155, 155}, JpegCase{"picIcon", 150, 119}),
                         [](const testing::TestParamInfo<JpegCase> &info) { return std::string(info.param.name); });

// ------------------------------------------------------- the pail's mouth

// The screaming pail (card 1, and the about box with goggles) has an oval
// mouth ringed in dark, its teeth and tongue inside the ring. Flooding the
// area round the mouth from its edge through everything that is not dark
// must never reach a tooth or the tongue: a bar of teeth wider than the
// mouth, or a tongue hanging below it, would be reached through the body.
struct MouthCase {
    const char *file;
    QRect area; // round the mouth, in the file's own pixels
};

void PrintTo(const MouthCase &c, std::ostream *os) { *os << c.file; }

class PailMouth : public testing::TestWithParam<MouthCase> {};

TEST_P(PailMouth, TeethAndTongueInsideTheMouth)
{
    const MouthCase &c = GetParam();
    QImage img;
    ASSERT_TRUE(img.loadFromData(resource(QStringLiteral(":/pictures/%1").arg(QLatin1String(c.file)))));
    img = img.convertToFormat(QImage::Format_RGB32);
    ASSERT_TRUE(img.rect().contains(c.area));
    enum Kind { Other, Dark, Tooth, Tongue };
    auto kind = [&](int x, int y) {
        const QRgb p = img.pixel(x, y);
        const int r = qRed(p), g = qGreen(p), b = qBlue(p);
        if (qGray(p) < 90)
            return Dark;
        if (r > 215 && g > 215 && b > 200)
            return Tooth;
        if (r > 180 && b > g + 8 && b > 80) // pink, where the body's reds all have less blue than green
            return Tongue;
        return Other;
    };
    const QRect a = c.area;
    std::vector<char> reached(size_t(a.width()) * size_t(a.height()), 0);
    std::vector<QPoint> todo;
    for (int x = a.left(); x <= a.right(); ++x)
        todo.insert(todo.end(), {QPoint(x, a.top()), QPoint(x, a.bottom())});
    for (int y = a.top(); y <= a.bottom(); ++y)
        todo.insert(todo.end(), {QPoint(a.left(), y), QPoint(a.right(), y)});
    int teeth = 0, tongue = 0, leaked = 0;
    std::string map;
    while (!todo.empty()) {
        const QPoint q = todo.back();
        todo.pop_back();
        if (!a.contains(q))
            continue;
        char &seen = reached[size_t(q.y() - a.top()) * size_t(a.width()) + size_t(q.x() - a.left())];
        if (seen || kind(q.x(), q.y()) == Dark)
            continue;
        seen = 1;
        todo.insert(todo.end(), {q + QPoint(1, 0), q - QPoint(1, 0), q + QPoint(0, 1), q - QPoint(0, 1)});
    }
    for (int y = a.top(); y <= a.bottom(); ++y) {
        for (int x = a.left(); x <= a.right(); ++x) {
            const Kind k = kind(x, y);
            const bool out = reached[size_t(y - a.top()) * size_t(a.width()) + size_t(x - a.left())];
            teeth += k == Tooth;
            tongue += k == Tongue;
            leaked += out && (k == Tooth || k == Tongue);
            map += out && (k == Tooth || k == Tongue) ? '!' : " #tp"[k];
        }
        map += '\n';
    }
    // Teeth and tongue must be there to be inside anything: at least a
    // row of teeth across the mouth, and a tongue of a few rows.
    EXPECT_GE(teeth, a.width() / 3);
    EXPECT_GE(tongue, a.width());
    EXPECT_EQ(leaked, 0) << "teeth or tongue outside the mouth (!):\n" << map;
}

INSTANTIATE_TEST_SUITE_P(Embedded, PailMouth,
                         testing::Values(MouthCase{"imgCard01.gif", QRect(33, 80, 30, 34)},
                                         MouthCase{"imgCard01@2x.png", QRect(66, 160, 60, 68)},
                                         MouthCase{"picIcon.jpg", QRect(29, 56, 36, 35)},
                                         MouthCase{"picIcon@2x.png", QRect(58, 112, 72, 70)}),
                         [](const testing::TestParamInfo<MouthCase> &info) {
                             std::string name = info.param.file;
                             for (char &ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch)))
                                     ch = '_';
                             return name;
                         });

// ------------------------------------------------------------------- icon

TEST(ProgramIcon, ThreeImagesEachWithItsMask)
{
    const QByteArray b = resource(QStringLiteral(":/icon/zoodlewump.ico"));
    ASSERT_GT(b.size(), 6) << "not embedded";
    auto u8 = [&](qsizetype i) { return int(uchar(b[i])); };
    auto le16 = [&](qsizetype i) { return int(qFromLittleEndian<quint16>(b.constData() + i)); };
    auto le32 = [&](qsizetype i) { return qint64(qFromLittleEndian<quint32>(b.constData() + i)); };
    ASSERT_EQ(le16(0), 0);
    ASSERT_EQ(le16(2), 1) << "icon, not cursor";
    ASSERT_EQ(le16(4), 3);

    struct Expected {
        int size, colours, bits;
    };
    const Expected expected[] = {{32, 2, 1}, {32, 16, 4}, {16, 16, 4}};
    for (int n = 0; n < 3; ++n) {
        SCOPED_TRACE(testing::Message() << "image " << n);
        const qsizetype entry = 6 + 16 * n;
        const Expected &e = expected[n];
        EXPECT_EQ(u8(entry), e.size);
        EXPECT_EQ(u8(entry + 1), e.size);
        EXPECT_EQ(u8(entry + 2), e.colours);
        EXPECT_EQ(le16(entry + 6), e.bits);
        const qint64 length = le32(entry + 8), offset = le32(entry + 12);
        ASSERT_LE(offset + length, b.size());
        ASSERT_GE(length, 40);

        // The DIB: its height counts colour rows and mask rows together.
        EXPECT_EQ(le32(offset), 40);
        EXPECT_EQ(le32(offset + 4), e.size);
        EXPECT_EQ(le32(offset + 8), 2 * e.size);
        EXPECT_EQ(le16(offset + 14), e.bits);
        const qint64 colourStride = ((e.size * e.bits + 31) / 32) * 4;
        const qint64 maskStride = ((e.size + 31) / 32) * 4;
        const qint64 palette = 4 * e.colours;
        EXPECT_EQ(length, 40 + palette + (colourStride + maskStride) * e.size) << "colour rows plus an AND mask";

        // The mask must leave the outline's surroundings see-through and
        // the window itself solid.
        const qint64 mask = offset + 40 + palette + colourStride * e.size;
        int clear = 0;
        for (int y = 0; y < e.size; ++y)
            for (int x = 0; x < e.size; ++x)
                clear += (u8(mask + y * maskStride + x / 8) >> (7 - x % 8)) & 1;
        EXPECT_GT(clear, e.size * e.size / 10);
        EXPECT_LT(clear, e.size * e.size / 2);
    }
}

// One image of an .ico read by hand: its palette's colour where the AND mask
// is clear, see-through where it is set.
struct IcoImage {
    int bits = 0;
    std::vector<QRgb> palette;
    QImage image;
};

std::vector<IcoImage> decodeIco(const QByteArray &b)
{
    auto u8 = [&](qsizetype i) { return int(uchar(b[i])); };
    auto le16 = [&](qsizetype i) { return int(qFromLittleEndian<quint16>(b.constData() + i)); };
    auto le32 = [&](qsizetype i) { return qint64(qFromLittleEndian<quint32>(b.constData() + i)); };
    std::vector<IcoImage> images;
    for (int n = 0; n < le16(4); ++n) {
        const qint64 offset = le32(6 + 16 * n + 12);
        IcoImage im;
        const int size = int(le32(offset + 4));
        im.bits = le16(offset + 14);
        const int colours = int(le32(offset + 32));
        for (int i = 0; i < colours; ++i) {
            const qint64 at = offset + 40 + 4 * i;
            im.palette.push_back(qRgb(u8(at + 2), u8(at + 1), u8(at)));
        }
        const qint64 colourStride = ((size * im.bits + 31) / 32) * 4, maskStride = ((size + 31) / 32) * 4;
        const qint64 rows = offset + 40 + 4 * colours, mask = rows + colourStride * size;
        im.image = QImage(size, size, QImage::Format_ARGB32);
        for (int y = 0; y < size; ++y) {
            const int stored = size - 1 - y; // rows are kept bottom-up
            for (int x = 0; x < size; ++x) {
                const int byte = u8(rows + stored * colourStride + x * im.bits / 8);
                const int index = im.bits == 1 ? (byte >> (7 - x % 8)) & 1 : (x % 2 ? byte & 15 : byte >> 4);
                const bool masked = (u8(mask + stored * maskStride + x / 8) >> (7 - x % 8)) & 1;
                im.image.setPixel(x, y, masked ? qRgba(0, 0, 0, 0) : im.palette.at(size_t(index)));
            }
        }
        images.push_back(im);
    }
    return images;
}

// The window icon at 16 and 32 pixels comes from the .ico: its images must be
// the installed icon's drawings of the same size, brought down to the .ico's
// palettes and masks, so each size looks the same wherever it is shown.
// Where the drawing is less than half there, the image is see-through; where
// it is there, the image has the palette's nearest colour. Black and white
// cannot show the soft shadow: there a half see-through pixel may be left out
// (a stipple), and only dark and light must stay apart.
TEST(ProgramIcon, ResourceImagesAreTheInstalledDrawings)
{
    const std::vector<IcoImage> images = decodeIco(resource(QStringLiteral(":/icon/zoodlewump.ico")));
    ASSERT_EQ(images.size(), 3u);
    for (const IcoImage &im : images) {
        const int size = im.image.width();
        SCOPED_TRACE(testing::Message() << size << " pixels, " << im.palette.size() << " colours");
        QImage drawing(QStringLiteral(INSTALLED_ICON_DIR "/zoodlewump-%1.png").arg(size));
        ASSERT_EQ(drawing.size(), im.image.size());
        drawing = drawing.convertToFormat(QImage::Format_ARGB32);
        auto distance = [](QRgb p, QRgb q) {
            const int dr = qRed(p) - qRed(q), dg = qGreen(p) - qGreen(q), db = qBlue(p) - qBlue(q);
            return dr * dr + dg * dg + db * db;
        };
        int wrong = 0;
        std::string map;
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                const QRgb want = drawing.pixel(x, y), got = im.image.pixel(x, y);
                const bool there = qAlpha(want) >= 128, shown = qAlpha(got) == 255;
                bool ok;
                if (!there || !shown) {
                    ok = there == shown || (im.bits == 1 && qAlpha(want) < 255);
                } else if (im.bits == 1) {
                    ok = got == qRgb(0, 0, 0) ? qGray(want) < 200 : qGray(want) > 100;
                } else {
                    int nearest = distance(want, im.palette[0]);
                    for (QRgb c : im.palette)
                        nearest = std::min(nearest, distance(want, c));
                    ok = distance(want, got) <= nearest;
                }
                wrong += !ok;
                map += ok ? (shown ? '#' : '.') : '!';
            }
            map += '\n';
        }
        // A few antialiased pixels may land on the other side of a threshold.
        EXPECT_LE(wrong, size * size / 64) << "pixels unlike the drawing (!):\n" << map;
    }
}

// The icon's two resource sizes again at twice their pixels.
TEST(ProgramIcon, TwiceSizeImagesBesideTheResource)
{
    for (int size : {16, 32}) {
        SCOPED_TRACE(size);
        QImage img;
        ASSERT_TRUE(img.loadFromData(resource(QStringLiteral(":/icon/zoodlewump-%1@2x.png").arg(size)), "PNG"));
        EXPECT_EQ(img.size(), QSize(2 * size, 2 * size));
        EXPECT_TRUE(img.hasAlphaChannel());
    }
}

} // namespace

namespace {

// The installed 16-pixel icon is drawn for its grid: every pixel either fully
// there, fully clear or the one shadow tone, with a solid black outline.
TEST(InstalledIcon, SixteenPixelsDrawnOnTheGrid)
{
    QImage icon(QStringLiteral(INSTALLED_ICON_DIR "/zoodlewump-16.png"));
    ASSERT_EQ(icon.size(), QSize(16, 16));
    icon = icon.convertToFormat(QImage::Format_ARGB32);
    std::set<int> alphas;
    int outline = 0;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            const QRgb p = icon.pixel(x, y);
            alphas.insert(qAlpha(p));
            outline += p == qRgba(0, 0, 0, 255);
        }
    EXPECT_LE(alphas.size(), 3u) << "smoothed edges";
    EXPECT_TRUE(alphas.count(255) && alphas.count(0));
    EXPECT_GE(outline, 40) << "an outline all round a 12 x 13 window";
}

} // namespace
