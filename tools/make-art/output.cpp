/*
 * Writes finished images to disk. GIFs go through giflib with a palette built here by median cut
 * and k-means. JPEGs and PNGs go through QImageWriter. ICO files are assembled byte by byte. Every
 * writer treats alpha under 128 as transparent. nearestEntry, with its green-heavy weighting,
 * picks palette entries for the quantiser, the GIF and ICO pixels and the icon reducer alike. Any
 * failure goes through fail, which ends the run.
 */
#include "output.h"

#include <QFile>
#include <QImageWriter>
#include <QPainter>
#include <QtEndian>

#include <gif_lib.h>

#include <algorithm>
#include <cmath>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <stdexcept>

namespace {

// The process stops at the first failure with exit status 1, so callers need no error handling.
[[noreturn]] void fail(const QString &what)
{
    std::fprintf(stderr, "make-art: %s\n", qPrintable(what));
    std::exit(1);
}

// A set of distinct colours with their pixel counts. population sums the counts. range looks only
// at the distinct colours, not at how many pixels each has.
struct Box {
    std::vector<std::pair<QRgb, long>> colours; // unique colour, pixel count
    long population() const
    {
        long n = 0;
        for (const auto &c : colours)
            n += c.second;
        return n;
    }
    int range(int channel) const
    {
        int lo = 255, hi = 0;
        for (const auto &c : colours) {
            int v = channel == 0 ? qRed(c.first) : channel == 1 ? qGreen(c.first) : qBlue(c.first);
            lo = std::min(lo, v);
            hi = std::max(hi, v);
        }
        return hi - lo;
    }
    int widestChannel() const
    {
        // Green weighs most with the eye, blue least: split where it shows.
        int r = range(0) * 3, g = range(1) * 4, b = range(2) * 2;
        // Ties go to green, then to red over blue. Example: ranges r 40, g 30, b 60 weigh 120,
        // 120, 120, so green is chosen.
        return g >= r && g >= b ? 1 : r >= b ? 0 : 2;
    }
    QRgb mean() const
    {
        double r = 0, g = 0, b = 0, n = 0;
        for (const auto &c : colours) {
            r += qRed(c.first) * double(c.second);
            g += qGreen(c.first) * double(c.second);
            b += qBlue(c.first) * double(c.second);
            n += double(c.second);
        }
        // A count-weighted average rounded to nearest, so a colour covering many pixels pulls the
        // result toward itself.
        return qRgb(int(r / n + 0.5), int(g / n + 0.5), int(b / n + 0.5));
    }
};

int channel(QRgb c, int ch) { return ch == 0 ? qRed(c) : ch == 1 ? qGreen(c) : qBlue(c); }

// Median cut, then a few rounds of k-means to pull each colour to the middle
// of what it stands for. Everything is ordered, so the result is the same on
// every run.
std::vector<QRgb> medianCut(const std::map<QRgb, long> &histogram, int wanted)
{
    // With no more distinct colours than wanted, the palette is exact, listed in map order
    // (ascending QRgb).
    if (int(histogram.size()) <= wanted) {
        std::vector<QRgb> exact;
        for (const auto &h : histogram)
            exact.push_back(h.first);
        return exact;
    }
    std::vector<Box> boxes(1);
    for (const auto &h : histogram)
        boxes[0].colours.push_back(h);
    // Splitting stops when there are wanted boxes or no box has two colours left to split.
    while (int(boxes.size()) < wanted) {
        int best = -1;
        double bestScore = -1;
        for (int i = 0; i < int(boxes.size()); ++i) {
            if (boxes[i].colours.size() < 2)
                continue;
            const Box &b = boxes[i];
            int wide = std::max({b.range(0) * 3, b.range(1) * 4, b.range(2) * 2});
            // Large areas first, but never let a wide spread of few pixels
            // (edges, highlights) starve entirely.
            double score = double(wide) * std::sqrt(double(b.population()));
            if (score > bestScore) {
                bestScore = score;
                best = i;
            }
        }
        if (best < 0)
            break;
        Box &b = boxes[best];
        int ch = b.widestChannel();
        // The sort is stable, so colours equal in this channel keep their earlier order and every
        // run cuts the same way.
        std::stable_sort(b.colours.begin(), b.colours.end(), [ch](const auto &x, const auto &y) {
            return channel(x.first, ch) < channel(y.first, ch);
        });
        // The cut falls after the first colour whose running count reaches half the pixels. It is
        // at least 1 and at most size − 1, so both halves keep a colour. Example: counts 5, 1, 1,
        // 1 give half 4, and the cut after index 0 splits them into {5} and {1, 1, 1}.
        long half = b.population() / 2, run = 0;
        size_t cut = 1;
        for (size_t i = 0; i + 1 < b.colours.size(); ++i) {
            run += b.colours[i].second;
            cut = i + 1;
            if (run >= half)
                break;
        }
        Box upper;
        upper.colours.assign(b.colours.begin() + long(cut), b.colours.end());
        b.colours.resize(cut);
        boxes.push_back(std::move(upper));
    }
    std::vector<QRgb> palette;
    for (const auto &b : boxes)
        palette.push_back(b.mean());

    // Each round assigns every histogram colour to its nearest entry, then moves each entry to the
    // weighted centre of its colours. An entry that won no colours stays where it is.
    for (int round = 0; round < 4; ++round) {
        std::vector<std::array<double, 4>> sums(palette.size(), {0, 0, 0, 0});
        for (const auto &h : histogram) {
            int i = nearestEntry(palette, h.first);
            sums[i][0] += qRed(h.first) * double(h.second);
            sums[i][1] += qGreen(h.first) * double(h.second);
            sums[i][2] += qBlue(h.first) * double(h.second);
            sums[i][3] += double(h.second);
        }
        for (size_t i = 0; i < palette.size(); ++i)
            if (sums[i][3] > 0)
                palette[i] = qRgb(int(sums[i][0] / sums[i][3] + 0.5), int(sums[i][1] / sums[i][3] + 0.5),
                                  int(sums[i][2] / sums[i][3] + 0.5));
    }
    return palette;
}

// giflib needs the leader, the data blocks and the trailer in this order. A failure at any step
// ends the run.
void putExtension(GifFileType *gif, int code, const std::vector<std::vector<GifByteType>> &blocks)
{
    if (EGifPutExtensionLeader(gif, code) == GIF_ERROR)
        fail("cannot start a GIF extension");
    for (const auto &b : blocks)
        if (EGifPutExtensionBlock(gif, int(b.size()), b.data()) == GIF_ERROR)
            fail("cannot write a GIF extension block");
    if (EGifPutExtensionTrailer(gif) == GIF_ERROR)
        fail("cannot end a GIF extension");
}

} // namespace

// Weighted squared distance with red 3, green 4, blue 2. A strict < keeps the lowest index on
// ties. firstEntry lets writeGif skip its transparent slot. Example: grey (128, 128, 128) against
// black and white scores 9·128² = 147456 and 9·127² = 145161, so white wins.
int nearestEntry(const std::vector<QRgb> &palette, QRgb colour, int firstEntry)
{
    int best = firstEntry;
    long bestDist = -1;
    for (int i = firstEntry; i < int(palette.size()); ++i) {
        long dr = qRed(palette[i]) - qRed(colour), dg = qGreen(palette[i]) - qGreen(colour),
             db = qBlue(palette[i]) - qBlue(colour);
        long d = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
        if (bestDist < 0 || d < bestDist) {
            bestDist = d;
            best = i;
        }
    }
    return best;
}

// The histogram counts only opaque pixels, with alpha dropped. The quantiser asks for paletteSize
// − 1 colours because slot 0 is the transparent colour. Pixels under half opacity get index 0. The
// colour map is padded with black up to paletteSize.
void writeGif(const QString &path, const QImage &source, const GifFormat &format)
{
    const QImage picture = source.convertToFormat(QImage::Format_ARGB32);
    const int w = picture.width(), h = picture.height();

    std::map<QRgb, long> histogram;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            QRgb c = picture.pixel(x, y);
            if (qAlpha(c) >= 128)
                ++histogram[qRgb(qRed(c), qGreen(c), qBlue(c))];
        }
    std::vector<QRgb> colours = medianCut(histogram, format.paletteSize - 1);
    // A visible colour equal to the transparent one would vanish in viewers
    // that key on the colour rather than the index.
    for (QRgb &c : colours)
        if ((c & 0xffffff) == (format.transparentColour & 0xffffff))
            c = qRgb(qRed(c), qGreen(c), qBlue(c) ^ 1);
    std::vector<QRgb> palette{format.transparentColour};
    palette.insert(palette.end(), colours.begin(), colours.end());

    std::vector<GifByteType> indices(size_t(w) * size_t(h));
    std::map<QRgb, int> memo;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            QRgb c = picture.pixel(x, y);
            int index = 0;
            if (qAlpha(c) >= 128) {
                QRgb key = qRgb(qRed(c), qGreen(c), qBlue(c));
                auto it = memo.find(key);
                // The memo makes each distinct colour search the palette once, however many pixels
                // share it.
                index = it != memo.end() ? it->second : (memo[key] = nearestEntry(palette, key, 1));
            }
            indices[size_t(y) * size_t(w) + size_t(x)] = GifByteType(index);
        }

    ColorMapObject *map = GifMakeMapObject(format.paletteSize, nullptr);
    for (int i = 0; i < format.paletteSize; ++i) {
        QRgb c = i < int(palette.size()) ? palette[size_t(i)] : qRgb(0, 0, 0);
        map->Colors[i] = GifColorType{GifByteType(qRed(c)), GifByteType(qGreen(c)), GifByteType(qBlue(c))};
    }

    int error = 0;
    GifFileType *gif = EGifOpenFileName(QFile::encodeName(path).constData(), false, &error);
    if (!gif)
        fail(QStringLiteral("cannot open %1: %2").arg(path, QString::fromUtf8(GifErrorString(error))));
    // The extensions written below belong to GIF89, so the file is marked with that version.
    EGifSetGifVersion(gif, true);
    // The colour resolution is 8 bits and the background is index 0, the transparent slot.
    if (EGifPutScreenDesc(gif, w, h, 8, 0, map) == GIF_ERROR)
        fail("cannot write the GIF screen");
    // The NETSCAPE2.0 application block, with sub-block 1 and a zero loop count, asks viewers to
    // repeat the image forever.
    if (format.loopBlock)
        putExtension(gif, APPLICATION_EXT_FUNC_CODE,
                     {{'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.', '0'}, {1, 0, 0}});
    GraphicsControlBlock control{};
    control.DisposalMode = DISPOSAL_UNSPECIFIED;
    control.UserInputFlag = false;
    control.DelayTime = format.delay;
    // Index 0 is transparent, matching where the palette put format.transparentColour.
    control.TransparentColor = 0;
    GifByteType controlBytes[4];
    EGifGCBToExtension(&control, controlBytes);
    putExtension(gif, GRAPHICS_EXT_FUNC_CODE, {{controlBytes, controlBytes + 4}});
    if (EGifPutImageDesc(gif, 0, 0, w, h, format.interlaced, nullptr) == GIF_ERROR)
        fail("cannot write the GIF image descriptor");
    // giflib takes rows in the order they are stored, so interlaced rows go
    // out in the four passes themselves.
    std::vector<int> order;
    if (format.interlaced) {
        // The standard four GIF interlace passes. For h = 10 the rows go out as 0, 8, 4, 2, 6, 1,
        // 3, 5, 7, 9.
        const int start[] = {0, 4, 2, 1}, step[] = {8, 8, 4, 2};
        for (int pass = 0; pass < 4; ++pass)
            for (int y = start[pass]; y < h; y += step[pass])
                order.push_back(y);
    } else {
        for (int y = 0; y < h; ++y)
            order.push_back(y);
    }
    for (int y : order)
        if (EGifPutLine(gif, indices.data() + size_t(y) * size_t(w), w) == GIF_ERROR)
            fail("cannot write a GIF row");
    if (EGifCloseFile(gif, &error) == GIF_ERROR)
        fail(QStringLiteral("cannot finish %1").arg(path));
    GifFreeMapObject(map);
    // giflib creates the file private to its owner; these are source files.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
}

// JPEG has no alpha, so the source is painted over white first. 3780 dots per metre is 96 per
// inch. Quality, optimisation and progressive scan are all pinned.
void writeJpeg(const QString &path, const QImage &source)
{
    QImage flat(source.size(), QImage::Format_RGB32);
    flat.fill(Qt::white);
    {
        QPainter p(&flat);
        p.drawImage(0, 0, source);
    }
    flat.setDotsPerMeterX(3780);
    flat.setDotsPerMeterY(3780);
    QImageWriter writer(path, "jpeg");
    writer.setQuality(92);
    writer.setOptimizedWrite(false);
    writer.setProgressiveScanWrite(false);
    if (!writer.write(flat))
        fail(QStringLiteral("cannot write %1: %2").arg(path, writer.errorString()));
}

void writePng(const QString &path, const QImage &picture)
{
    QImageWriter writer(path, "png");
    if (!writer.write(picture.convertToFormat(QImage::Format_ARGB32)))
        fail(QStringLiteral("cannot write %1: %2").arg(path, writer.errorString()));
}

// Truncate drops any longer old contents. A short write counts as failure just like a failed open.
void writeText(const QString &path, const QByteArray &text)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(text) != text.size())
        fail(QStringLiteral("cannot write %1").arg(path));
}

namespace {
// Only the low 16 bits are kept, written little-endian as ICO and DIB headers need. put32 does the
// same with 32 bits.
void put16(QByteArray &b, int v)
{
    char d[2];
    qToLittleEndian<quint16>(quint16(v), d);
    b.append(d, 2);
}
void put32(QByteArray &b, qint64 v)
{
    char d[4];
    qToLittleEndian<quint32>(quint32(v), d);
    b.append(d, 4);
}
} // namespace

// The file is a 6-byte header (0, type 1 for icon, image count), then a 16-byte directory entry
// per image, then the image data back to back. With three images the first starts at 6 + 48 = 54.
void writeIco(const QString &path, const std::vector<IcoImage> &images)
{
    // Each image: a BITMAPINFOHEADER whose height counts the colour rows and
    // the mask rows together, the palette, the colour rows bottom-up, then the
    // 1-bit AND mask bottom-up; every row padded to four bytes.
    std::vector<QByteArray> dibs;
    for (const IcoImage &im : images) {
        const QImage pic = im.picture.convertToFormat(QImage::Format_ARGB32);
        const int w = pic.width(), h = pic.height();
        // Rows are padded to whole 32-bit words. A 32-wide image at 4 bits takes 16 bytes a row,
        // and at 1 bit 4 bytes. A 16-wide mask row still takes 4 bytes.
        const int colourStride = ((w * im.bitCount + 31) / 32) * 4;
        const int maskStride = ((w + 31) / 32) * 4;
        QByteArray dib;
        // The 40-byte BITMAPINFOHEADER holds size, width, doubled height, 1 plane, bit count, no
        // compression, data size, zero resolution, colours used, and zero important colours.
        put32(dib, 40);
        put32(dib, w);
        put32(dib, 2 * h);
        put16(dib, 1);
        put16(dib, im.bitCount);
        put32(dib, 0);
        put32(dib, qint64(colourStride + maskStride) * h);
        put32(dib, 0);
        put32(dib, 0);
        put32(dib, qint64(im.palette.size()));
        put32(dib, 0);
        // Palette entries are stored blue, green, red, then a zero byte.
        for (QRgb c : im.palette) {
            dib.append(char(qBlue(c)));
            dib.append(char(qGreen(c)));
            dib.append(char(qRed(c)));
            dib.append(char(0));
        }
        for (int y = h - 1; y >= 0; --y) {
            QByteArray row(colourStride, 0);
            for (int x = 0; x < w; ++x) {
                QRgb c = pic.pixel(x, y);
                // Masked pixels are stored as colour 0 (black) so that the
                // XOR step leaves the screen untouched.
                int index = qAlpha(c) < 128 ? 0 : nearestEntry(im.palette, c);
                // At 1 bit, the leftmost pixel takes the byte's top bit. At 4 bits, even x takes
                // the high nibble and odd x the low.
                if (im.bitCount == 1)
                    row[x / 8] = char(row[x / 8] | (index << (7 - x % 8)));
                else
                    row[x / 2] = char(row[x / 2] | (index << (x % 2 ? 0 : 4)));
            }
            dib.append(row);
        }
        for (int y = h - 1; y >= 0; --y) {
            QByteArray row(maskStride, 0);
            for (int x = 0; x < w; ++x)
                if (qAlpha(pic.pixel(x, y)) < 128)
                    row[x / 8] = char(row[x / 8] | (1 << (7 - x % 8)));
            dib.append(row);
        }
        dibs.push_back(dib);
    }
    QByteArray ico;
    put16(ico, 0);
    put16(ico, 1);
    put16(ico, int(images.size()));
    qint64 offset = 6 + 16 * qint64(images.size());
    for (size_t i = 0; i < images.size(); ++i) {
        const IcoImage &im = images[i];
        // Only the low byte of each size is written, so a 256-pixel side would read as 0.
        ico.append(char(im.picture.width() & 0xff));
        ico.append(char(im.picture.height() & 0xff));
        // 0 stands for 256 or more palette entries.
        ico.append(char(im.palette.size() >= 256 ? 0 : im.palette.size()));
        ico.append(char(0));
        put16(ico, 1);
        put16(ico, im.bitCount);
        put32(ico, dibs[i].size());
        put32(ico, offset);
        offset += dibs[i].size();
    }
    for (const QByteArray &d : dibs)
        ico.append(d);
    // The finished bytes go out through writeText, so a failed write ends the run like any other.
    writeText(path, ico);
}
