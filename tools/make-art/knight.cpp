/*
 * Draws figures shared by several pictures: a coloured ray burst, a red scribble, a round masked
 * knight and a flaming sword hilt. Every size is a multiple of one radius or scale argument, so
 * one figure serves small and large pictures alike. Shapes are painted back to front, and later
 * calls cover earlier ones. lightBurst, knight and fireHilt save and restore the painter.
 * redScrawl leaves its pen and brush on the caller's painter. knight reuses redScrawl for the
 * helmet and metalBucket for the held pail. The random touches come from Jitter with fixed seeds.
 */
#include "figures.h"

#include "style.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

void lightBurst(QPainter &p, const QRectF &area, QPointF centre, int rays, quint32 seed)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The background gradient reaches 0.6 of the diagonal: pale at the centre, violet by 18%,
    // near-black at the rim.
    QRadialGradient bg(centre, std::hypot(area.width(), area.height()) * 0.6);
    bg.setColorAt(0, QColor(255, 250, 220));
    bg.setColorAt(0.18, QColor(120, 60, 140));
    bg.setColorAt(1, QColor(14, 6, 30));
    p.fillRect(area, bg);
    Jitter j(seed);
    const qreal far = std::hypot(area.width(), area.height());
    for (int i = 0; i < rays; ++i) {
        // Each ray draws five values from j in a fixed order. Adding or reordering a draw shifts
        // every later ray.
        qreal a = 2 * M_PI * i / rays + j.range(-0.05, 0.05);
        QColor c = QColor::fromHsvF(std::fmod(i * 0.618034, 1.0), 0.85, 1.0, 0.55);
        qreal spread = j.range(0.015, 0.05);
        QPolygonF wedge{centre, centre + far * QPointF(std::cos(a - spread), std::sin(a - spread)),
                        centre + far * QPointF(std::cos(a + spread), std::sin(a + spread))};
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        p.drawPolygon(wedge);
        QColor line = c;
        line.setAlphaF(0.9);
        p.setPen(pen(line.lighter(130), j.range(0.6, 1.4)));
        qreal b = a + j.range(-0.1, 0.1);
        // Each ray's bright line starts 4 to 20 units from the centre, so the lines do not all
        // pile up on one point.
        p.drawLine(centre + QPointF(std::cos(b), std::sin(b)) * j.range(4, 20), centre + far * QPointF(std::cos(b), std::sin(b)));
    }
    p.restore();
}

// Two cubic waves run from at to at + size, their handles swinging about ±0.55 size above and
// below. A straight stroke underlines them from 0.1 to 0.9 size. The pen and brush set here stay
// on the painter afterwards.
void redScrawl(QPainter &p, QPointF at, qreal size, qreal width)
{
    QPainterPath s(at);
    s.cubicTo(at + QPointF(size * 0.3, -size * 0.5), at + QPointF(size * 0.4, size * 0.4), at + QPointF(size * 0.55, -size * 0.1));
    s.cubicTo(at + QPointF(size * 0.7, -size * 0.55), at + QPointF(size * 0.85, size * 0.45), at + QPointF(size, -size * 0.2));
    s.moveTo(at + QPointF(size * 0.1, size * 0.35));
    s.lineTo(at + QPointF(size * 0.9, size * 0.25));
    p.setBrush(Qt::NoBrush);
    p.setPen(pen(QColor(220, 20, 20), width));
    p.drawPath(s);
}

// The order is cape, legs, feet, body, mask and eyes, arms, then the optional helmet and pail,
// each covering what came before. The returned chest point is c + (0.05r, 0.35r): for r = 36 at
// (82, 90) that is (83.8, 102.6).
QPointF knight(QPainter &p, QPointF c, qreal r, const KnightLook &look)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // Line width follows size but never drops under 1: r = 36 gives 2, r = 9 gives 1.
    const qreal lw = std::max(1.0, r / 18);
    // Cape, flaring out behind and below.
    QPainterPath cape;
    cape.moveTo(c + QPointF(-r * 0.7, -r * 0.55));
    cape.cubicTo(c + QPointF(-r * 1.5, r * 0.2), c + QPointF(-r * 1.5, r * 1.1), c + QPointF(-r * 1.35, r * 1.35));
    cape.lineTo(c + QPointF(-r * 0.6, r * 1.15));
    cape.lineTo(c + QPointF(0, r * 1.4));
    cape.lineTo(c + QPointF(r * 0.6, r * 1.15));
    cape.lineTo(c + QPointF(r * 1.35, r * 1.35));
    cape.cubicTo(c + QPointF(r * 1.5, r * 1.1), c + QPointF(r * 1.5, r * 0.2), c + QPointF(r * 0.7, -r * 0.55));
    cape.closeSubpath();
    QLinearGradient cg(c + QPointF(-r * 1.4, 0), c + QPointF(r * 1.4, 0));
    cg.setColorAt(0, QColor(90, 0, 20));
    cg.setColorAt(0.5, QColor(190, 20, 40));
    cg.setColorAt(1, QColor(90, 0, 20));
    p.setBrush(cg);
    p.setPen(pen(QColor(30, 0, 6), lw));
    p.drawPath(cape);

    // Legs.
    p.setBrush(QColor(50, 52, 60));
    // The legs stand at ±0.4r and span 0.8r to 1.25r below centre. The feet start at 1.15r, so
    // they overlap the leg bottoms.
    for (qreal dx : {-0.4, 0.4})
        p.drawRoundedRect(QRectF(c.x() + dx * r - r * 0.17, c.y() + r * 0.8, r * 0.34, r * 0.45), r * 0.1, r * 0.1);
    p.setBrush(QColor(24, 24, 28));
    for (qreal dx : {-0.45, 0.45})
        p.drawEllipse(QRectF(c.x() + dx * r - r * 0.25, c.y() + r * 1.15, r * 0.5, r * 0.22));

    // Body.
    QRadialGradient steel(c + QPointF(-r * 0.35, -r * 0.4), r * 1.3);
    steel.setColorAt(0, QColor(232, 236, 244));
    steel.setColorAt(0.35, QColor(150, 158, 172));
    steel.setColorAt(1, QColor(44, 48, 60));
    p.setBrush(steel);
    p.setPen(pen(QColor(16, 18, 24), lw * 1.3));
    // The body comes after the cape and legs and covers their upper ends.
    p.drawEllipse(c, r, r);

    // Mask band with slanted glowing eyes.
    const QRectF band(c.x() - r * 0.98, c.y() - r * 0.42, r * 1.96, r * 0.42);
    QPainterPath maskPath;
    maskPath.addEllipse(c, r, r);
    QPainterPath bandPath;
    bandPath.addRoundedRect(band, r * 0.15, r * 0.15);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(14, 14, 18));
    p.drawPath(maskPath.intersected(bandPath));
    // side mirrors every x offset. For each eye the fading glow ellipse goes down first, reaching
    // zero alpha at 0.4r, and the solid slanted polygon goes on top.
    for (int side : {-1, 1}) {
        QPointF e = c + QPointF(side * r * 0.38, -r * 0.22);
        QPolygonF eye{e + QPointF(-side * r * 0.26, -r * 0.08), e + QPointF(side * r * 0.24, -r * 0.12),
                      e + QPointF(side * r * 0.18, r * 0.1), e + QPointF(-side * r * 0.2, r * 0.06)};
        QRadialGradient glow(e, r * 0.4);
        glow.setColorAt(0, QColor(255, 240, 80, 200));
        glow.setColorAt(1, QColor(255, 200, 0, 0));
        p.setBrush(glow);
        p.drawEllipse(e, r * 0.4, r * 0.3);
        p.setBrush(QColor(255, 232, 40));
        p.drawPolygon(eye);
    }
    // Arms.
    p.setPen(pen(QColor(16, 18, 24), lw));
    p.setBrush(QColor(120, 126, 140));
    // The arms come after the body, so they sit on its outline at ±1.02r rather than behind it.
    p.drawEllipse(c + QPointF(-r * 1.02, r * 0.25), r * 0.2, r * 0.2);
    p.drawEllipse(c + QPointF(r * 1.02, r * 0.25), r * 0.2, r * 0.2);

    if (look.pailHelmet) {
        // An upturned grey pail worn as a helmet, down to the mask.
        const QRectF brim(c.x() - r * 0.85, c.y() - r * 0.72, r * 1.7, r * 0.42);
        const QRectF crown(c.x() - r * 0.6, c.y() - r * 1.45, r * 1.2, r * 0.3);
        QPainterPath helm;
        helm.moveTo(crown.left(), crown.center().y());
        helm.lineTo(brim.left(), brim.center().y());
        helm.arcTo(brim, 180, 180);
        helm.lineTo(crown.right(), crown.center().y());
        helm.arcTo(crown, 0, 180);
        QLinearGradient metal(brim.left(), 0, brim.right(), 0);
        metal.setColorAt(0, QColor(96, 100, 108));
        metal.setColorAt(0.35, QColor(226, 230, 236));
        metal.setColorAt(0.6, QColor(160, 166, 176));
        metal.setColorAt(1, QColor(80, 84, 92));
        p.setBrush(metal);
        p.setPen(pen(QColor(30, 32, 38), lw));
        p.drawPath(helm);
        p.setBrush(QColor(150, 156, 166));
        p.drawEllipse(crown);
        p.setBrush(Qt::NoBrush);
        p.setPen(pen(QColor(210, 214, 220), lw * 1.6));
        // The highlight runs along the lower brim from 190° to 350°, inset by one line width.
        p.drawArc(brim.adjusted(lw, lw, -lw, -lw), 190 * 16, 160 * 16);
        redScrawl(p, QPointF(c.x() - r * 0.35, c.y() - r * 1.0), r * 0.7, lw * 1.3);
    }
    if (look.holdsPail)
        metalBucket(p, QRectF(c.x() + r * 0.85, c.y() + r * 0.05, r * 0.8, r * 0.85), false, true);
    // This also undoes the pen and brush that redScrawl left behind.
    p.restore();
    return c + QPointF(r * 0.05, r * 0.35);
}

// The painter is moved to guard and turned 35° counter-clockwise. In local terms the flames rise
// toward negative y and the grip hangs below. There are three flame layers, red, orange, then pale
// yellow, each 0.28 narrower and shorter (k = 1, 0.72, 0.44), so the hotter core lies on top. Each
// layer has four tongues: for s = 40, layer 0 centres them at x = −7.2, −2.4, 2.4 and 7.2, with
// heights of 0.7 to 1.1 times s·k.
void fireHilt(QPainter &p, QPointF guard, qreal s)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(guard);
    p.rotate(-35);
    // Flames where the blade should be.
    Jitter j(5);
    for (int layer = 0; layer < 3; ++layer) {
        QColor c = layer == 0 ? QColor(230, 60, 10) : layer == 1 ? QColor(255, 150, 20) : QColor(255, 240, 140);
        qreal k = 1.0 - layer * 0.28;
        for (int i = 0; i < 4; ++i) {
            qreal x = (i - 1.5) * s * 0.12 * k;
            qreal hgt = s * k * j.range(0.7, 1.1);
            QPainterPath f(QPointF(x - s * 0.1 * k, 0));
            f.cubicTo(QPointF(x - s * 0.2 * k, -hgt * 0.4), QPointF(x + s * 0.08, -hgt * 0.7), QPointF(x + s * 0.03, -hgt));
            f.cubicTo(QPointF(x + s * 0.14 * k, -hgt * 0.6), QPointF(x + s * 0.2 * k, -hgt * 0.3), QPointF(x + s * 0.1 * k, 0));
            f.closeSubpath();
            p.setPen(Qt::NoPen);
            p.setBrush(c);
            p.drawPath(f);
        }
    }
    // Cross guard, grip, pommel.
    p.setPen(pen(QColor(60, 40, 0), std::max(1.0, s / 30)));
    p.setBrush(QColor(230, 180, 40));
    p.drawRoundedRect(QRectF(-s * 0.32, -s * 0.02, s * 0.64, s * 0.1), s * 0.04, s * 0.04);
    p.setBrush(QColor(110, 60, 20));
    p.drawRect(QRectF(-s * 0.05, s * 0.08, s * 0.1, s * 0.3));
    p.setBrush(QColor(230, 180, 40));
    p.drawEllipse(QPointF(0, s * 0.43), s * 0.07, s * 0.07);
    p.restore();
}
