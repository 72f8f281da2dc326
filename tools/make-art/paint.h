#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QString>
#include <QStringList>

#include <functional>

// Card pictures are 96 x 128 with rounded corners cut out pixel by pixel.
constexpr int CardWidth = 96;
constexpr int CardHeight = 128;

// Every picture is drawn in its designed pixel coordinates. At a drawing
// scale of 2 the same code fills an image of twice the pixel size: the image's
// device pixel ratio makes QPainter draw everything twice as fine, and the
// few steps that work pixel by pixel ask the image for its ratio.
void setDrawingScale(int scale);
int drawingScale();
// The picture's rectangle in designed pixels, whatever its scale.
QRectF designRect(const QImage &img);

// Transparent pixels per row, counted in from the outer edge, for the first
// rows of each corner: a quarter curve of about five pixels, twelve pixels;
// at twice the size the same curve drawn finer, forty-two pixels.
inline constexpr int CornerRuns[] = {5, 3, 2, 1, 1};
inline constexpr int CornerRuns2x[] = {10, 8, 6, 5, 4, 3, 2, 2, 1, 1};
bool inCorner(int x, int y, int w, int h, int scale = 1);

// Transparent, of w x h designed pixels at the drawing scale.
QImage blank(int w, int h);
QImage card(const QColor &fill);

// Paints the card's edge along the cut corners, then clears the corners.
void finishCard(QImage &img, const QColor &edge, int thickness = 1);
// The same with a dashed edge: on/off lengths counted along the border.
void finishCardDashed(QImage &img, const QColor &edge, int dash, int gap, int thickness);

QFont font(const QString &family, int pixelSize, int weight = QFont::Bold,
           int stretch = QFont::Unstretched, bool italic = false);

struct Caption {
    QStringList lines;
    QFont font;
    QColor fill = Qt::black;
    QColor outline = Qt::transparent;
    qreal outlineWidth = 0;
    qreal lineGap = 0;        // extra pixels between lines
    qreal jitter = 0;         // degrees of per-letter tilt, for hand lettering
    Qt::Alignment align = Qt::AlignHCenter;
};
// Draws the lines centred in area, shrinking the font until the widest fits.
void drawCaption(QPainter &p, const QRectF &area, Caption caption);

// Renders an emoji large, crops it to its ink and scales it into box (in
// designed pixels) with proper area averaging, keeping its aspect.
QImage emoji(const QString &text, QSize box);

QImage greyscale(const QImage &img, qreal contrast = 1.0);
// Grows the layer's shape by radius designed pixels in colour, behind the layer: the
// look of a picture cut out with scissors.
QImage cutOut(const QImage &layer, int radius, const QColor &colour);
// Draws big (scale x) through a callback and returns it scaled down smoothly.
QImage supersample(int w, int h, int scale, const std::function<void(QPainter &)> &draw);

QString fraktur(const QString &ascii);

QPolygonF star(QPointF centre, qreal outer, qreal inner, int points, qreal rotationDeg = -90);
// A deterministic source of small variations, so redraws are byte-identical.
class Jitter {
public:
    explicit Jitter(quint32 seed) : state(seed ? seed : 1) {}
    double next(); // 0 <= r < 1
    double range(double lo, double hi) { return lo + (hi - lo) * next(); }
private:
    quint32 state;
};
