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

QImage drawIcon(int size, IconStyle style)
{
    if (size == 16 && style == IconStyle::FullColour)
        return drawIcon16();
    QImage img(size, size, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    const bool smooth = style == IconStyle::FullColour;
    const qreal k = size / 32.0;
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing, smooth);
        p.scale(k, k);
        p.setPen(Qt::NoPen);
        if (style == IconStyle::TwoColours) {
            // One colour for the shadow would swallow the outline: stipple it.
            QBrush stipple(Qt::black, Qt::Dense4Pattern);
            stipple.setTransform(QTransform::fromScale(1 / k, 1 / k));
            p.setBrush(stipple);
        } else {
            p.setBrush(smooth ? QColor(90, 90, 96, 170) : QColor(128, 128, 128));
        }
        p.drawPolygon(Window.translated(ShadowOffset));
        p.setBrush(Qt::white);
        p.drawPolygon(Window);
        p.setBrush(style == IconStyle::TwoColours ? QColor(Qt::black)
                   : smooth                      ? QColor(0, 220, 240)
                                                 : QColor(0, 255, 255));
        p.drawPolygon(TitleBar);
        QPen outline(Qt::black, smooth ? 1.4 : 0);
        outline.setJoinStyle(Qt::MiterJoin);
        if (!smooth)
            outline.setCosmetic(true);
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

std::vector<IcoImage> iconResourceImages()
{
    return {
        IcoImage{drawIcon(32, IconStyle::TwoColours), 1, BlackWhite},
        IcoImage{drawIcon(32, IconStyle::SixteenColours), 4, Standard16},
        IcoImage{drawIcon(16, IconStyle::SixteenColours), 4, Standard16},
    };
}
