/*
 * Supplies the drawing helpers the pictures are built from: blank and card images, the
 * rounded-corner edge, captions, emoji, greyscale, cut-out halos, supersampling, stars and seeded
 * jitter. A drawing scale, set with setDrawingScale before any drawing, sizes the images made by
 * canvas, emoji and supersample and is stored in each image as its device pixel ratio. The
 * pixel-by-pixel steps (inCorner, finishCard, finishCardDashed, cutOut) read that ratio back from
 * the image with scaleOf instead. A card is made with card, painted with a QPainter that is ended,
 * then finished: ringDistance measures how deep each pixel lies inside the rounded outline so the
 * edge can be painted, and clearCorners makes the cut corners transparent.
 */
#include "paint.h"

#include <QFontMetricsF>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <functional>

namespace {
// Starts at 1. An image made while it holds a value keeps that value as its device pixel ratio, so
// changing it later does not alter images already made.
int scale_ = 1;

QImage canvas(int w, int h)
{
    QImage img(w * scale_, h * scale_, QImage::Format_ARGB32_Premultiplied);
    img.setDevicePixelRatio(scale_);
    return img;
}

// devicePixelRatio is a real number; rounding turns 2.0 into 2 for the integer pixel loops.
int scaleOf(const QImage &img) { return int(std::lround(img.devicePixelRatio())); }
} // namespace

void setDrawingScale(int scale) { scale_ = scale; }
int drawingScale() { return scale_; }

QRectF designRect(const QImage &img) { return QRectF(QPointF(0, 0), img.deviceIndependentSize()); }

// Folds the pixel into the top-left corner by taking its distance from the nearer side in each
// direction, then compares it with that row's run. At scale 1, (0,0) has cy 0 and run 5, so 0 < 5
// is cut; (4,1) has run 3 and 4 is not below it, so it stays. Rows at or past the table's length
// are never cut, and any scale other than 2 uses the single-size table.
bool inCorner(int x, int y, int w, int h, int scale)
{
    const int *runs = scale == 2 ? CornerRuns2x : CornerRuns;
    const int rows = scale == 2 ? int(std::size(CornerRuns2x)) : int(std::size(CornerRuns));
    int cx = std::min(x, w - 1 - x);
    int cy = std::min(y, h - 1 - y);
    if (cy >= rows)
        return false;
    return cx < runs[cy];
}

QImage blank(int w, int h)
{
    QImage img = canvas(w, h);
    img.fill(Qt::transparent);
    return img;
}

QImage card(const QColor &fill)
{
    QImage img = canvas(CardWidth, CardHeight);
    img.fill(fill);
    return img;
}

namespace {

// Chessboard-free ring distance from the cut outline: 1 for pixels touching a
// corner pixel or the picture's border (by side), 2 for the next ring, ...
std::vector<int> ringDistance(int w, int h, int scale, int maxRing)
{
    // Zero marks pixels outside the outline and pixels deeper than maxRing.
    std::vector<int> ring(size_t(w) * size_t(h), 0);
    auto at = [&](int x, int y) -> int & { return ring[size_t(y) * size_t(w) + size_t(x)]; };
    // Off-image neighbours count as outside, so the straight sides seed ring 1 as well as the
    // corner cut.
    auto outside = [&](int x, int y) { return x < 0 || y < 0 || x >= w || y >= h || inCorner(x, y, w, h, scale); };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (!outside(x, y) && (outside(x - 1, y) || outside(x + 1, y) || outside(x, y - 1) || outside(x, y + 1)))
                at(x, y) = 1;
    // Each pass only grows from the previous ring: a pixel given r in this pass is nonzero and
    // skipped, and neighbours are compared with r - 1, so one pass adds exactly one ring. The cost
    // is maxRing passes over the whole image.
    for (int r = 2; r <= maxRing; ++r)
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                if (outside(x, y) || at(x, y))
                    continue;
                bool next = false;
                for (auto [dx, dy] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}})
                    if (!outside(x + dx, y + dy) && at(x + dx, y + dy) == r - 1)
                        next = true;
                if (next)
                    at(x, y) = r;
            }
    return ring;
}

// Removes whatever the painter left in the cut corners by writing 0, which is transparent in both
// ARGB formats.
void clearCorners(QImage &img)
{
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (inCorner(x, y, img.width(), img.height(), scaleOf(img)))
                img.setPixel(x, y, 0);
}

} // namespace

void finishCard(QImage &img, const QColor &edge, int designThickness)
{
    // Thickness is in device pixels: a designed thickness of 2 at scale 2 paints rings 1 to 4.
    const int w = img.width(), h = img.height(), s = scaleOf(img);
    const int thickness = designThickness * s;
    std::vector<int> ring = ringDistance(w, h, s, thickness);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            int r = ring[size_t(y) * size_t(w) + size_t(x)];
            if (r >= 1 && r <= thickness)
                img.setPixel(x, y, edge.rgba());
        }
    // Ring pixels are never corner pixels, so this only clears paint the picture put in the
    // corners and leaves the edge whole.
    clearCorners(img);
}

void finishCardDashed(QImage &img, const QColor &edge, int designDash, int designGap, int designThickness)
{
    const int w = img.width(), h = img.height(), s = scaleOf(img);
    const int dash = designDash * s, gap = designGap * s, thickness = designThickness * s;
    // bend is the reach near each corner that the dash pass skips; solid is the square in each
    // corner that the second pass paints solid.
    const int bend = 4 * s, solid = 6 * s; // the corner curves' reach
    std::vector<int> ring = ringDistance(w, h, s, thickness);
    // Position along the border: walk the perimeter clockwise by angle from
    // the centre, which is monotonic for a convex card.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            int r = ring[size_t(y) * size_t(w) + size_t(x)];
            if (r < 1 || r > thickness)
                continue;
            // Distance along the outline, measured on the outermost ring.
            double s;
            double along;
            // Each side maps to its own stretch of one running length: the top runs 0 to w, the
            // right w to w + h, the bottom w + h to 2w + h going leftwards, the left upwards after
            // that, so dashes carry on round the card. The top band is tested first, so where
            // bands overlap the earlier test decides.
            if (y < thickness + bend && x >= bend && x < w - bend)
                along = x;
            else if (x >= w - thickness - bend && y >= bend && y < h - bend)
                along = w + y;
            else if (y >= h - thickness - bend && x >= bend && x < w - bend)
                along = w + h + (w - x);
            else if (x < thickness + bend && y >= bend && y < h - bend)
                along = 2 * w + h + (h - y);
            else
                continue; // corner curves stay solid so the rounding reads
            // With dash 5 and gap 3 at scale 1 the period is 8: along 0 to 4.99 is painted, 5 to
            // 7.99 keeps the card's own colour underneath.
            if (std::fmod(along, dash + gap) < dash)
                img.setPixel(x, y, edge.rgba());
        }
    // Paints every ring pixel within solid of a corner, covering the ends the dash pass skipped so
    // each rounded corner is one solid piece.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            int cx = std::min(x, w - 1 - x), cy = std::min(y, h - 1 - y);
            int r = ring[size_t(y) * size_t(w) + size_t(x)];
            if (cx < solid && cy < solid && r >= 1 && r <= thickness)
                img.setPixel(x, y, edge.rgba());
        }
    clearCorners(img);
}

// Hinting is turned off and antialiasing preferred, so outlines keep their designed shapes instead
// of being snapped to the pixel grid. weight is cast straight to QFont::Weight, so callers pass
// QFont's weight values.
QFont font(const QString &family, int pixelSize, int weight, int stretch, bool italic)
{
    QFont f(family);
    f.setPixelSize(pixelSize);
    f.setWeight(QFont::Weight(weight));
    f.setStretch(stretch);
    f.setItalic(italic);
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

namespace {
// Builds one line's outline with its baseline at y 0. Without jitter the whole string is added at
// once. With jitter each character is placed by its own advance, nudged up or down by up to one
// pixel and rotated by up to jitter degrees about the point half its advance across and half the
// ascent up.
QPainterPath linePath(const QString &text, const QFont &f, qreal jitter, quint32 seed)
{
    QPainterPath path;
    if (jitter <= 0) {
        path.addText(0, 0, f, text);
        return path;
    }
    Jitter j(seed);
    QFontMetricsF m(f);
    qreal x = 0;
    for (QChar ch : text) {
        QPainterPath glyph;
        glyph.addText(0, 0, f, QString(ch));
        qreal adv = m.horizontalAdvance(ch);
        QTransform t;
        t.translate(x + adv / 2, -m.ascent() / 2 + j.range(-1.0, 1.0));
        t.rotate(j.range(-jitter, jitter));
        t.translate(-adv / 2, m.ascent() / 2);
        path.addPath(t.map(glyph));
        x += adv;
    }
    return path;
}
} // namespace

void drawCaption(QPainter &p, const QRectF &area, Caption c)
{
    QFont f = c.font;
    std::vector<QPainterPath> paths;
    qreal lineHeight = 0;
    // Each attempt rebuilds every path, and the seed restarts at 7, so every attempt, and every
    // call with the same lines, gets the same tilts. The font shrinks by one pixel until the
    // widest line plus outlineWidth fits the area, and stops at 7 pixels even if it still
    // overflows.
    for (;;) {
        paths.clear();
        qreal widest = 0;
        quint32 seed = 7;
        for (const QString &line : c.lines) {
            paths.push_back(linePath(line, f, c.jitter, seed++));
            widest = std::max(widest, paths.back().boundingRect().width());
        }
        QFontMetricsF m(f);
        // Line spacing is cap height plus a gap of 22% of the pixel size, at least 2, plus
        // lineGap: at 15 pixels the gap is 3.3.
        lineHeight = m.capHeight() + std::max<qreal>(2, f.pixelSize() * 0.22) + c.lineGap;
        if (widest + c.outlineWidth <= area.width() || f.pixelSize() <= 7)
            break;
        f.setPixelSize(f.pixelSize() - 1);
    }
    QFontMetricsF m(f);
    const qreal cap = m.capHeight();
    // Centres the block from the first line's cap top to the last baseline; descenders are not
    // counted in the height.
    const qreal total = cap + lineHeight * qreal(paths.size() - 1);
    qreal baseline = area.top() + (area.height() - total) / 2 + cap;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    for (QPainterPath &path : paths) {
        QRectF b = path.boundingRect();
        // The default puts the ink's left edge on the area's left edge, whatever the glyph's side
        // bearing.
        qreal x = area.left() - b.left();
        if (c.align & Qt::AlignHCenter)
            x = area.center().x() - b.center().x();
        else if (c.align & Qt::AlignRight)
            x = area.right() - b.right();
        // Whole-pixel placement keeps vertical stems crisp at small sizes.
        path.translate(std::round(x), std::round(baseline));
        if (c.outlineWidth > 0) {
            // The pen is twice outlineWidth wide and the fill goes over it, so outlineWidth of
            // stroke shows outside the letters.
            QPen pen(c.outline, c.outlineWidth * 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
            p.strokePath(path, pen);
        }
        p.fillPath(path, c.fill);
        baseline += lineHeight;
    }
    p.restore();
}

// Renders at 109 pixels into a fixed 400 x 400 canvas, then finds the box of pixels with alpha
// above 8, so faint antialiasing fringes do not widen the crop.
QImage emoji(const QString &text, QSize box)
{
    QFont f("Noto Color Emoji");
    f.setPixelSize(109);
    QImage big(400, 400, QImage::Format_ARGB32_Premultiplied);
    big.fill(Qt::transparent);
    {
        QPainter p(&big);
        p.setFont(f);
        p.drawText(QRect(0, 0, 400, 400), Qt::AlignCenter, text);
    }
    int x0 = big.width(), y0 = big.height(), x1 = -1, y1 = -1;
    for (int y = 0; y < big.height(); ++y)
        for (int x = 0; x < big.width(); ++x)
            if (qAlpha(big.pixel(x, y)) > 8) {
                x0 = std::min(x0, x);
                y0 = std::min(y0, y);
                x1 = std::max(x1, x);
                y1 = std::max(y1, y);
            }
    // When nothing was drawn, the result is a transparent image of the requested size.
    if (x1 < 0)
        return blank(box.width(), box.height());
    QImage ink = big.copy(x0, y0, x1 - x0 + 1, y1 - y0 + 1);
    // Scaled to the box times the drawing scale with its aspect kept, so one side may fall short
    // of the box; the ratio set next lets callers place it in designed pixels.
    QImage fitted = ink.scaled(box * scale_, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    fitted.setDevicePixelRatio(scale_);
    return fitted;
}

// Works on unpremultiplied pixels, so the grey level comes from the true colour and alpha is
// carried over.
QImage greyscale(const QImage &src, qreal contrast)
{
    QImage img = src.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            QRgb c = img.pixel(x, y);
            // Grey is a weighted sum of the channels; contrast stretches it about 128 and clamps,
            // so at 1.25 a grey of 200 becomes 218.
            double v = 0.30 * qRed(c) + 0.59 * qGreen(c) + 0.11 * qBlue(c);
            v = std::clamp(128 + (v - 128) * contrast, 0.0, 255.0);
            img.setPixel(x, y, qRgba(int(v), int(v), int(v), qAlpha(c)));
        }
    return img.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// Grows the alpha by giving each pixel the highest alpha found within a disc of radius around it,
// paints that halo in colour, then draws the layer over it. The work grows with width times height
// times radius squared.
QImage cutOut(const QImage &layer, int designRadius, const QColor &colour)
{
    const int radius = designRadius * scaleOf(layer);
    QImage src = layer.convertToFormat(QImage::Format_ARGB32);
    QImage out(layer.size(), QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    out.setDevicePixelRatio(layer.devicePixelRatio());
    // A copy of the cleared image with the same size, ratio and format; writing pixels to it
    // leaves out unchanged.
    QImage halo = out;
    for (int y = 0; y < src.height(); ++y)
        for (int x = 0; x < src.width(); ++x) {
            int best = 0;
            for (int dy = -radius; dy <= radius; ++dy)
                for (int dx = -radius; dx <= radius; ++dx) {
                    // The disc allows up to radius squared plus radius, a little rounder than a
                    // strict circle: at radius 2 the limit is 6, so offset (2,1) counts and (2,2)
                    // does not.
                    if (dx * dx + dy * dy > radius * radius + radius)
                        continue;
                    int sx = x + dx, sy = y + dy;
                    if (sx < 0 || sy < 0 || sx >= src.width() || sy >= src.height())
                        continue;
                    best = std::max(best, qAlpha(src.pixel(sx, sy)));
                }
            QColor c = colour;
            c.setAlpha(best);
            halo.setPixelColor(x, y, c);
        }
    QPainter p(&out);
    p.drawImage(0, 0, halo);
    p.drawImage(0, 0, layer);
    return out;
}

// The callback draws in designed coordinates. The painter's scale of k, scale times the drawing
// scale, renders it k times finer, and smooth scaling averages it back to w x h at the drawing
// scale. At scale 4 and drawing scale 1, a 61 x 67 picture is drawn at 244 x 268.
QImage supersample(int w, int h, int scale, const std::function<void(QPainter &)> &draw)
{
    const int k = scale * scale_;
    QImage big(w * k, h * k, QImage::Format_ARGB32_Premultiplied);
    big.fill(Qt::transparent);
    {
        QPainter p(&big);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.scale(k, k);
        draw(p);
    }
    QImage small = big.scaled(w * scale_, h * scale_, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    small.setDevicePixelRatio(scale_);
    return small;
}

// Characters other than A-Z and a-z pass through unchanged. Each mapped letter lies above the
// 16-bit range, so it turns into two QChars, a surrogate pair.
QString fraktur(const QString &ascii)
{
    // Mathematical bold fraktur has no holes in its A-Z / a-z runs.
    QString out;
    for (QChar ch : ascii) {
        char32_t u = ch.unicode();
        if (u >= 'A' && u <= 'Z')
            u = 0x1D56C + (u - 'A');
        else if (u >= 'a' && u <= 'z')
            u = 0x1D586 + (u - 'a');
        out += QString::fromUcs4(&u, 1);
    }
    return out;
}

// Alternates outer and inner radii over 2 x points vertices, 180 / points degrees apart, starting
// with an outer tip at rotationDeg; with y pointing down, the default -90 puts that tip straight
// up. Five points gives a vertex every 36 degrees.
QPolygonF star(QPointF centre, qreal outer, qreal inner, int points, qreal rotationDeg)
{
    QPolygonF poly;
    for (int i = 0; i < points * 2; ++i) {
        qreal a = (rotationDeg + 180.0 * i / points) * M_PI / 180.0;
        qreal r = i % 2 ? inner : outer;
        poly << centre + QPointF(std::cos(a) * r, std::sin(a) * r);
    }
    return poly;
}

// The constructor replaces a zero seed with 1 because these shifts keep a zero state at zero
// forever. Dividing by 2^32 keeps every result in [0, 1).
double Jitter::next()
{
    // xorshift32: small, fast, and the same everywhere.
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return double(state) / 4294967296.0;
}
