#include "icon.h"

#include <QPainter>
#include <QPolygonF>

namespace {

// All on a 32-unit grid. The window's left edge is nearer, so taller.
const QPolygonF Window{QPointF(2, 4), QPointF(25, 7), QPointF(25, 25), QPointF(2, 28)};
const QPolygonF TitleBar{QPointF(2, 4), QPointF(25, 7), QPointF(25, 12), QPointF(2, 10)};
const QPointF ShadowOffset(4, 3);

const std::vector<QRgb> Standard16{
    qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
    qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
    qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
    qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255),
};
const std::vector<QRgb> BlackWhite{qRgb(0, 0, 0), qRgb(255, 255, 255)};
// The entries of the sixteen that the drawing's greys and cyans, and the
// blends along their edges, may take. Across all sixteen the nearest to a
// blend of black and cyan can be navy, a blue the drawing never has.
const std::vector<QRgb> IconTones{
    qRgb(0, 0, 0), qRgb(0, 128, 128), qRgb(128, 128, 128), qRgb(192, 192, 192), qRgb(0, 255, 255), qRgb(255, 255, 255),
};

QString points(const QPolygonF &poly, QPointF offset = {})
{
    QStringList out;
    for (QPointF pt : poly)
        out << QStringLiteral("%1,%2").arg(pt.x() + offset.x()).arg(pt.y() + offset.y());
    return out.join(' ');
}

} // namespace

namespace {

// At 16 pixels a shrunken drawing smears into grey. This one is laid out on
// the pixel grid itself: a one-pixel black outline at full opacity, the
// perspective as one whole-pixel step along the top and the bottom, and a
// hard shadow two pixels to the right and one down.
//   K outline, C title bar, W window, S shadow
const char *const Icon16[] = {
    "................",
    "KKKKKK..........",
    "KCCCCCKKKKKK....",
    "KCCCCCCCCCCKSS..",
    "KCCCCCCCCCCKSS..",
    "KKKKKKCCCCCKSS..",
    "KWWWWWKKKKKKSS..",
    "KWWWWWWWWWWKSS..",
    "KWWWWWWWWWWKSS..",
    "KWWWWWWWWWWKSS..",
    "KWWWWWWWWWWKSS..",
    "KWWWWWWWWWWKSS..",
    "KWWWWWKKKKKKSS..",
    "KKKKKKSSSSSSSS..",
    "..SSSSSS........",
    "................",
};

QImage drawIcon16()
{
    QImage img(16, 16, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            switch (Icon16[y][x]) {
            case 'K': img.setPixel(x, y, qRgb(0, 0, 0)); break;
            case 'C': img.setPixel(x, y, qRgb(0, 220, 240)); break;
            case 'W': img.setPixel(x, y, qRgb(255, 255, 255)); break;
            case 'S': img.setPixel(x, y, qRgba(90, 90, 96, 170)); break;
            default: break;
            }
        }
    return img;
}

} // namespace

QImage drawIcon(int size)
{
    if (size == 16)
        return drawIcon16();
    QImage img(size, size, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    const qreal k = size / 32.0;
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(k, k);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(90, 90, 96, 170));
        p.drawPolygon(Window.translated(ShadowOffset));
        p.setBrush(Qt::white);
        p.drawPolygon(Window);
        p.setBrush(QColor(0, 220, 240));
        p.drawPolygon(TitleBar);
        QPen outline(Qt::black, 1.4);
        outline.setJoinStyle(Qt::MiterJoin);
        p.setPen(outline);
        p.setBrush(Qt::NoBrush);
        p.drawPolygon(Window);
        p.drawLine(TitleBar[3], TitleBar[2]);
    }
    return img;
}

QByteArray iconSvg()
{
    QString svg = QStringLiteral(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" viewBox=\"0 0 32 32\">\n"
        "  <polygon points=\"%1\" fill=\"#5a5a60\" fill-opacity=\"0.67\"/>\n"
        "  <polygon points=\"%2\" fill=\"#ffffff\"/>\n"
        "  <polygon points=\"%3\" fill=\"#00dcf0\"/>\n"
        "  <polygon points=\"%2\" fill=\"none\" stroke=\"#000000\" stroke-width=\"1.4\"/>\n"
        "  <line x1=\"%4\" y1=\"%5\" x2=\"%6\" y2=\"%7\" stroke=\"#000000\" stroke-width=\"1.4\"/>\n"
        "</svg>\n")
                      .arg(points(Window, ShadowOffset), points(Window), points(TitleBar))
                      .arg(TitleBar[3].x())
                      .arg(TitleBar[3].y())
                      .arg(TitleBar[2].x())
                      .arg(TitleBar[2].y());
    return svg.toUtf8();
}

namespace {

// Brings a drawing down to an .ico palette. A pixel less than half there is
// masked; any other takes the nearest of the drawing's tones in the palette.
// Black and white would turn the soft shadow into solid black that swallows
// the outline, so there a half see-through tone becomes black on every other
// pixel and see-through between, and every tone short of near-white is
// black, the title bar too.
IcoImage reduced(const QImage &drawing, const std::vector<QRgb> &palette)
{
    const QImage from = drawing.convertToFormat(QImage::Format_ARGB32);
    const bool twoColours = palette.size() == 2;
    QImage to(from.size(), QImage::Format_ARGB32);
    to.fill(Qt::transparent);
    for (int y = 0; y < from.height(); ++y)
        for (int x = 0; x < from.width(); ++x) {
            const QRgb c = from.pixel(x, y);
            if (qAlpha(c) < 128)
                continue;
            if (!twoColours)
                to.setPixel(x, y, IconTones[size_t(nearestEntry(IconTones, c))]);
            else if (qGray(c) >= 192)
                to.setPixel(x, y, qRgb(255, 255, 255));
            else if (qAlpha(c) == 255 || qGray(c) < 48 || (x + y) % 2 == 0)
                to.setPixel(x, y, qRgb(0, 0, 0));
        }
    return IcoImage{to, twoColours ? 1 : 4, palette};
}

} // namespace

std::vector<IcoImage> iconResourceImages()
{
    return {
        reduced(drawIcon(32), BlackWhite),
        reduced(drawIcon(32), Standard16),
        reduced(drawIcon(16), Standard16),
    };
}
