// The help window's own pictures and the about box's picture.

#include "pictures.h"

#include "figures.h"
#include "style.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <cmath>

// Flattens soft edges for a format with on/off transparency. Pixels under half opacity become
// fully transparent (0), the same cut at 128 that writeGif uses. Every other pixel becomes opaque,
// with its colour blended toward background by its alpha. Example: a = 200, red 255 over 236 gives
// (255·200 + 236·55 + 127) / 255 = 251.
QImage matte(const QImage &src, const QColor &background)
{
    // In Format_ARGB32 the colour is not premultiplied, so qRed and the others read the straight
    // colour whatever the source format was.
    QImage img = src.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            QRgb c = img.pixel(x, y);
            int a = qAlpha(c);
            if (a < 128) {
                img.setPixel(x, y, 0);
                continue;
            }
            // The +127 makes the division by 255 round to nearest instead of down.
            auto mix = [a](int fg, int bg) { return (fg * a + bg * (255 - a) + 127) / 255; };
            img.setPixel(x, y, qRgb(mix(qRed(c), background.red()), mix(qGreen(c), background.green()),
                                    mix(qBlue(c), background.blue())));
        }
    return img;
}

QImage drawBix()
{
    QImage img = supersample(61, 67, 4, [](QPainter &p) {
        const QPointF c(30.5, 36);
        const QColor fur(140, 84, 40), dark(90, 50, 20), light(226, 186, 136);
        p.setPen(pen(dark, 1));
        // Ears.
        p.setBrush(fur);
        p.drawEllipse(c + QPointF(-20, -22), 9, 10);
        p.drawEllipse(c + QPointF(20, -22), 9, 10);
        p.setBrush(QColor(230, 150, 150));
        p.drawEllipse(c + QPointF(-20, -21), 5, 6);
        p.drawEllipse(c + QPointF(20, -21), 5, 6);
        // Shaggy head.
        QPolygonF head;
        // 48 points alternate between radius 28.5 and 25.5, which gives 24 tufts round the head; y
        // is stretched 2%.
        for (int i = 0; i < 48; ++i) {
            qreal a = 2 * M_PI * i / 48;
            qreal r = i % 2 ? 25.5 : 28.5;
            head << c + QPointF(std::cos(a) * r, std::sin(a) * r * 1.02);
        }
        QRadialGradient g(c + QPointF(-6, -10), 36);
        g.setColorAt(0, QColor(180, 116, 60));
        g.setColorAt(1, QColor(112, 62, 26));
        p.setBrush(g);
        p.setPen(pen(dark, 1.1));
        p.drawPolygon(head);
        // Fur strokes.
        Jitter j(61);
        p.setPen(pen(QColor(96, 54, 20, 180), 0.7));
        for (int i = 0; i < 26; ++i) {
            qreal a = j.range(0, 2 * M_PI), d = j.range(12, 23);
            QPointF at = c + QPointF(std::cos(a) * d, std::sin(a) * d);
            p.drawLine(at, at + QPointF(std::cos(a) * 3, std::sin(a) * 3));
        }
        // Muzzle and big grin.
        p.setPen(pen(dark, 0.8));
        p.setBrush(light);
        p.drawEllipse(QRectF(c.x() - 19, c.y() - 2, 38, 26));
        // The upper lip is a quadratic that sags to 11 below the centre. The lower lip is a cubic
        // that swings down to about 24 below and closes back at the left corner.
        QPainterPath m;
        m.moveTo(c + QPointF(-16, 5));
        m.quadTo(c + QPointF(0, 11), c + QPointF(16, 5));
        m.cubicTo(c + QPointF(14, 24), c + QPointF(-14, 24), c + QPointF(-16, 5));
        p.setPen(pen(QColor(50, 20, 10), 0.9));
        p.setBrush(QColor(100, 16, 24));
        p.drawPath(m);
        // Clipping to the mouth keeps the teeth strip and the tongue ellipse inside the lips.
        // restore drops the clip before the nose is drawn.
        p.save();
        p.setClipPath(m);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(252, 252, 246));
        p.drawRect(QRectF(c.x() - 17, c.y() + 2, 34, 9.5));
        p.setBrush(QColor(236, 100, 116));
        p.drawEllipse(c + QPointF(0, 20), 8, 5);
        p.restore();
        // Nose.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(30, 20, 16));
        p.drawEllipse(c + QPointF(0, 1), 5.5, 3.8);
        p.setBrush(QColor(140, 130, 126));
        p.drawEllipse(c + QPointF(-1.8, 0), 1.6, 0.9);
        // Eyes crinkled shut with glee, cheeks up.
        p.setPen(pen(QColor(30, 16, 8), 1.6));
        p.setBrush(Qt::NoBrush);
        // Qt angles are in sixteenths of a degree, counter-clockwise from three o'clock. So 20° to
        // 160° is the upper part of each ellipse: an arch for a shut, smiling eye.
        p.drawArc(QRectF(c.x() - 16, c.y() - 14, 10, 8), 20 * 16, 140 * 16);
        p.drawArc(QRectF(c.x() + 6, c.y() - 14, 10, 8), 20 * 16, 140 * 16);
        p.setPen(pen(QColor(70, 36, 12), 1.2));
        p.drawLine(c + QPointF(-16, -17), c + QPointF(-7, -20));
        p.drawLine(c + QPointF(16, -17), c + QPointF(7, -20));
    });
    // A GIF pixel is either there or not: blend the edges onto the help
    // window's light grey face. The larger PNG keeps its soft edge.
    return drawingScale() == 1 ? matte(img, QColor(236, 236, 236)) : img;
}

// A right-pointing arrow: a shaft 12 pixels high from x 3 to 36, then a head from x 36 to its tip
// at (61, 16). main writes it as a 4-colour GIF keyed on green.
QImage drawArrow()
{
    QImage img = blank(64, 32);
    QPainter p(&img);
    p.setPen(Qt::NoPen);
    // No Antialiasing hint is set, so every pixel is fully black or left blank.
    p.setBrush(Qt::black);
    // Crisp edges: half-covered pixels would have no colour to blend into.
    p.drawPolygon(QPolygon{QPoint(3, 10), QPoint(36, 10), QPoint(36, 2), QPoint(61, 16), QPoint(36, 30),
                           QPoint(36, 22), QPoint(3, 22)});
    p.end();
    return img;
}

// Layers are drawn back to front: the ray burst, then the knight wearing and holding a pail, then
// the flaming hilt in the upper left over both.
QImage drawGlumpkin()
{
    QImage img = blank(155, 155);
    // Black under everything, so no transparent pixel reaches writeJpeg, which would otherwise
    // show it as white.
    img.fill(Qt::black);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    lightBurst(p, designRect(img), QPointF(80, 70), 44, 77);
    knight(p, QPointF(82, 90), 36, KnightLook{true, true});
    fireHilt(p, QPointF(34, 44), 40);
    p.end();
    return img;
}

// The sky gradient runs to y 84 and the ground starts at 82, so the 2-pixel overlap leaves no gap
// at the horizon. Then come the shadow, the creature with holes and goggles but no panic, and last
// the white corner.
QImage drawAboutPicture()
{
    QImage img = blank(150, 119);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, 84);
    sky.setColorAt(0, QColor(170, 200, 236));
    sky.setColorAt(1, QColor(230, 236, 246));
    p.fillRect(img.rect(), sky);
    QLinearGradient ground(0, 82, 0, 119);
    ground.setColorAt(0, QColor(40, 60, 150));
    ground.setColorAt(1, QColor(20, 30, 100));
    p.fillRect(QRectF(0, 82, 150, 37), ground);
    // Long shadow stretching away to the lower right.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 10, 170));
    // The shadow is drawn before the creature, so the creature covers its near end.
    p.drawPolygon(QPolygonF{QPointF(24, 94), QPointF(84, 88), QPointF(150, 110), QPointF(150, 119), QPointF(110, 119)});
    pailCreature(p, QRectF(12, 5, 70, 96), CreatureLook{true, true, false});
    p.setBrush(Qt::white);
    // Drawn last, this white triangle lies over both the shadow and the ground in the bottom-right
    // corner.
    p.drawPolygon(QPolygonF{QPointF(150, 96), QPointF(150, 119), QPointF(124, 119)});
    p.end();
    return img;
}
