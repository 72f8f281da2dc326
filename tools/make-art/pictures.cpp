/*
 * Draws every card face, the card back and the other pictures with QPainter in designed pixel
 * coordinates, using the helpers from paint.h. A card function makes a card at the drawing scale,
 * paints the background, figures and captions in order, ends the painter, and only then calls
 * finishCard or finishCardDashed, which work pixel by pixel. The figures shared between pictures
 * (the pail, the pail creature, the knight and the smiley) are drawn into a box or around a centre
 * and restore the painter's state when done. Every random detail comes from a Jitter with a fixed
 * seed, so each picture comes out the same on every run. drawGlumpkin and drawAboutPicture make
 * their images at a fixed pixel size rather than through card or blank.
 */
#include "pictures.h"

#include "paint.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <cmath>

namespace {

const QString Sans = QStringLiteral("DejaVu Sans");
const QString Script = QStringLiteral("Z003");
const QString Fraktur = QStringLiteral("DejaVu Math TeX Gyre");

// Bold condensed sans, used by most captions.
QFont capsFont(int px) { return font(Sans, px, QFont::Bold, QFont::Condensed); }

// Round caps and joins give short strokes and sharp turns rounded ends rather than square corners.
QPen pen(const QColor &c, qreal w)
{
    return QPen(c, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// Shorthand for a centred caption in the condensed bold font, with no jitter and no extra line
// gap; the outline defaults to none.
void caption(QPainter &p, const QRectF &area, const QStringList &lines, int px, const QColor &fill,
             const QColor &outline = Qt::transparent, qreal outlineWidth = 0)
{
    Caption c;
    c.lines = lines;
    c.font = capsFont(px);
    c.fill = fill;
    c.outline = outline;
    c.outlineWidth = outlineWidth;
    drawCaption(p, area, c);
}

// ---------------------------------------------------------------- buckets

// A galvanised pail seen a little from above. box is the whole pail, rim
// ellipse included; the handle lies down across its front.
void metalBucket(QPainter &p, const QRectF &box, bool water, bool dark = false)
{
    // The rim is an ellipse 0.30 of the width tall at the top of box; the bottom is an ellipse 0.8
    // as tall, inset 12% of the width on each side and resting on box's lower edge. For a box 76
    // wide, the rim is 22.8 tall and the bottom is 57.76 wide and 18.24 tall.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = box.width();
    const qreal rimH = w * 0.30;
    const QRectF rim(box.left(), box.top(), w, rimH);
    const qreal inset = w * 0.12;
    const QRectF bottom(box.left() + inset, box.bottom() - rimH * 0.8, w - 2 * inset, rimH * 0.8);

    // The body runs down the left side to the bottom ellipse, round its lower half, up the right
    // side and back over the rim's upper half, so the filled body also covers the whole rim
    // ellipse that the inside is later painted over.
    QPainterPath body;
    body.moveTo(rim.left(), rim.center().y());
    body.lineTo(bottom.left(), bottom.center().y());
    body.arcTo(bottom, 180, 180);
    body.lineTo(rim.right(), rim.center().y());
    body.arcTo(rim, 0, 180);
    body.closeSubpath();

    // The stops give a bright band left of centre and darker sides, so the body shades like a
    // cylinder.
    QLinearGradient metal(box.left(), 0, box.right(), 0);
    if (dark) {
        metal.setColorAt(0.0, QColor(28, 30, 34));
        metal.setColorAt(0.35, QColor(78, 82, 90));
        metal.setColorAt(0.55, QColor(52, 55, 62));
        metal.setColorAt(1.0, QColor(20, 22, 26));
    } else {
        metal.setColorAt(0.0, QColor(104, 110, 118));
        metal.setColorAt(0.22, QColor(196, 202, 208));
        metal.setColorAt(0.40, QColor(238, 241, 244));
        metal.setColorAt(0.58, QColor(170, 176, 184));
        metal.setColorAt(0.85, QColor(128, 134, 142));
        metal.setColorAt(1.0, QColor(88, 94, 102));
    }
    p.fillPath(body, metal);

    // Galvanised spangle: faint light and dark flecks.
    p.setClipPath(body);
    // Seeded from the box size, so the same box always gets the same flecks. The count grows with
    // area: 76 x 78 gives 98.
    Jitter j(quint32(box.width() * 100 + box.height()));
    for (int i = 0; i < int(w * box.height() / 60); ++i) {
        QPointF at(j.range(box.left(), box.right()), j.range(rim.center().y(), box.bottom()));
        QColor c = j.next() < 0.5 ? QColor(255, 255, 255, 50) : QColor(0, 0, 0, 35);
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        qreal s = j.range(1.0, w / 14);
        // Each fleck is a small triangle up to a fourteenth of the width across, clipped to the
        // body.
        p.drawPolygon(QPolygonF{at, at + QPointF(s, s * 0.3), at + QPointF(s * 0.4, s)});
    }
    // Two pressed ribs following the curve of the bottom.
    for (qreal t : {0.38, 0.70}) {
        // t blends the rim and bottom ellipses' centre, half-width and height, so each rib follows
        // the taper. drawArc takes sixteenths of a degree, and starting at 180 for 180 traces the
        // lower half.
        qreal cy = rim.center().y() + (bottom.center().y() - rim.center().y()) * t;
        qreal half = (w / 2) - inset * t;
        qreal eh = rimH + (bottom.height() - rimH) * t;
        QRectF e(box.center().x() - half, cy - eh / 2, half * 2, eh);
        p.setBrush(Qt::NoBrush);
        // A dark groove, then a light highlight a little lower over a narrower span; line widths
        // grow with the pail but never fall below about one pixel.
        p.setPen(pen(dark ? QColor(10, 10, 12) : QColor(92, 98, 106), std::max(1.0, w / 36)));
        p.drawArc(e, 180 * 16, 180 * 16);
        p.setPen(pen(dark ? QColor(100, 104, 112) : QColor(236, 238, 240), std::max(0.8, w / 60)));
        p.drawArc(e.translated(0, std::max(1.2, w / 40)), 190 * 16, 160 * 16);
    }
    // Clipping is turned off before the outline so the stroke is not cut in half at the body's
    // edge.
    p.setClipping(false);
    p.setBrush(Qt::NoBrush);
    p.setPen(pen(QColor(50, 54, 60), std::max(1.0, w / 48)));
    p.drawPath(body);

    // Inside: the far wall, then water or the dark inside.
    const QRectF inner = rim.adjusted(w * 0.05, rimH * 0.12, -w * 0.05, -rimH * 0.12);
    // inner is the rim shrunk by 5% of the width and 12% of the rim height on each side: the
    // opening seen through the rim.
    p.setPen(Qt::NoPen);
    if (water) {
        // Water is a radial gradient lit from the upper left, plus two white ripple arcs.
        QRadialGradient g(inner.center() + QPointF(-inner.width() * 0.15, -inner.height() * 0.2), inner.width() * 0.6);
        g.setColorAt(0, QColor(150, 210, 250));
        g.setColorAt(0.6, QColor(50, 140, 220));
        g.setColorAt(1, QColor(20, 80, 160));
        p.setBrush(g);
        p.drawEllipse(inner);
        p.setPen(pen(QColor(235, 248, 255, 220), std::max(1.0, w / 40)));
        p.drawArc(inner.adjusted(inner.width() * 0.2, inner.height() * 0.25, -inner.width() * 0.35, -inner.height() * 0.3),
                  30 * 16, 100 * 16);
        p.drawArc(inner.adjusted(inner.width() * 0.45, inner.height() * 0.45, -inner.width() * 0.1, -inner.height() * 0.15),
                  200 * 16, 90 * 16);
    } else {
        // Empty: darker at the far wall, lighter towards the front.
        QLinearGradient g(inner.topLeft(), inner.bottomLeft());
        g.setColorAt(0, dark ? QColor(10, 10, 12) : QColor(60, 64, 70));
        g.setColorAt(1, dark ? QColor(40, 42, 46) : QColor(140, 146, 152));
        p.setBrush(g);
        p.drawEllipse(inner);
    }
    p.setBrush(Qt::NoBrush);
    // A thick light rolled edge inside a thin dark outline, drawn after the inside so both sit on
    // top of it.
    p.setPen(pen(dark ? QColor(110, 114, 122) : QColor(226, 230, 234), std::max(1.5, w / 18)));
    p.drawEllipse(rim.adjusted(w * 0.02, rimH * 0.05, -w * 0.02, -rimH * 0.05));
    p.setPen(pen(QColor(50, 54, 60), std::max(0.8, w / 60)));
    p.drawEllipse(rim);

    // Handle: lugs at the rim's ends, wire hanging across the front.
    const QPointF lugL(rim.left() + w * 0.03, rim.center().y() + rimH * 0.15);
    const QPointF lugR(rim.right() - w * 0.03, rim.center().y() + rimH * 0.15);
    QPainterPath wire(lugL);
    // Both control points drop 42% of the box height below the lugs, so the wire sags across the
    // front; a thin light copy just above it serves as a highlight.
    wire.cubicTo(lugL + QPointF(w * 0.05, box.height() * 0.42), lugR + QPointF(-w * 0.05, box.height() * 0.42), lugR);
    p.setPen(pen(QColor(40, 42, 46), std::max(1.2, w / 26)));
    p.drawPath(wire);
    p.setPen(pen(QColor(200, 204, 210), std::max(0.5, w / 80)));
    p.drawPath(wire.translated(0, -std::max(0.5, w / 70)));
    p.setPen(pen(QColor(50, 54, 60), std::max(0.8, w / 60)));
    // The lugs are drawn last so they cover the wire's ends.
    p.setBrush(QColor(150, 156, 164));
    for (QPointF lug : {lugL, lugR})
        p.drawEllipse(lug, w * 0.04, w * 0.05);
    p.restore();
}

// The upturned brick-red pail creature: the pail's bottom is its head, the
// open rim is on the ground.
struct CreatureLook {
    // Dark rust holes scattered over the body.
    bool holes = false;
    bool goggles = false;
    bool panic = true; // pupils darting, brows up
};

void pailCreature(QPainter &p, const QRectF &box, const CreatureLook &look)
{
    // The pail is upside down: the top is a narrow ellipse 66% of the width, and the base spans
    // the full width at the bottom of box. The feet are drawn first so the body covers their upper
    // halves.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = box.width(), h = box.height();
    const qreal topW = w * 0.66;
    const QRectF top(box.center().x() - topW / 2, box.top(), topW, topW * 0.26);
    const QRectF base(box.left(), box.bottom() - w * 0.28, w, w * 0.28);
    const qreal lw = std::max(1.0, w / 40);

    // Little feet peeking out from under the rim.
    p.setPen(pen(QColor(30, 20, 20), lw));
    p.setBrush(QColor(60, 40, 36));
    p.drawEllipse(QRectF(base.left() + w * 0.16, base.center().y() + base.height() * 0.18, w * 0.22, base.height() * 0.5));
    p.drawEllipse(QRectF(base.right() - w * 0.38, base.center().y() + base.height() * 0.18, w * 0.22, base.height() * 0.5));

    // Built the same way as the pail body in metalBucket, with the narrow end at the top.
    QPainterPath body;
    body.moveTo(top.left(), top.center().y());
    body.lineTo(base.left(), base.center().y());
    body.arcTo(base, 180, 180);
    body.lineTo(top.right(), top.center().y());
    body.arcTo(top, 0, 180);
    body.closeSubpath();
    QLinearGradient red(box.left(), 0, box.right(), 0);
    red.setColorAt(0, QColor(120, 34, 22));
    red.setColorAt(0.3, QColor(196, 72, 46));
    red.setColorAt(0.5, QColor(214, 92, 62));
    red.setColorAt(0.8, QColor(160, 52, 34));
    red.setColorAt(1, QColor(104, 28, 18));
    p.setPen(Qt::NoPen);
    p.fillPath(body, red);

    p.setClipPath(body);
    // Ribs round the body, and the rolled rim at the bottom.
    for (qreal t : {0.25, 0.62}) {
        // Ribs as in metalBucket, with the half-width growing from the top's towards the full
        // width.
        qreal cy = top.center().y() + (base.center().y() - top.center().y()) * t;
        qreal half = topW / 2 + (w - topW) / 2 * t;
        qreal eh = top.height() + (base.height() - top.height()) * t;
        QRectF e(box.center().x() - half, cy - eh / 2, half * 2, eh);
        p.setBrush(Qt::NoBrush);
        p.setPen(pen(QColor(96, 26, 16), lw * 1.6));
        p.drawArc(e, 180 * 16, 180 * 16);
        p.setPen(pen(QColor(236, 130, 100), lw * 0.8));
        p.drawArc(e.translated(0, lw * 1.6), 195 * 16, 150 * 16);
    }
    if (look.holes) {
        // The fixed seed puts the holes in the same relative places in every box. Tries that land
        // in the face area, within 35% of the width of the centre and above 72% of the height, are
        // skipped rather than moved, so fewer than fourteen may appear.
        Jitter j(11);
        p.setPen(Qt::NoPen);
        for (int i = 0; i < 14; ++i) {
            QPointF at(j.range(box.left() + w * 0.12, box.right() - w * 0.12), j.range(box.top() + h * 0.2, box.bottom() - h * 0.1));
            if (std::abs(at.x() - box.center().x()) < w * 0.35 && at.y() < box.top() + h * 0.72)
                continue; // keep the face clear
            qreal r = j.range(w * 0.018, w * 0.03);
            p.setBrush(QColor(40, 10, 6));
            p.drawEllipse(at, r, r * 0.9);
            p.setBrush(QColor(240, 140, 110, 160));
            p.drawEllipse(at + QPointF(r * 0.4, r * 0.6), r * 0.5, r * 0.3);
        }
    }
    // The head ellipse is drawn after clipping ends and after the outline, so it sits on top as
    // the pail's flat end.
    p.setClipping(false);
    p.setBrush(Qt::NoBrush);
    p.setPen(pen(QColor(60, 16, 10), lw * 1.3));
    p.drawPath(body);
    // The pail's bottom, now its flat head.
    p.setBrush(QColor(150, 48, 30));
    p.drawEllipse(top);
    p.setPen(pen(QColor(226, 112, 84), lw));
    p.drawArc(top.adjusted(lw * 2, lw * 1.5, -lw * 2, -lw), 30 * 16, 120 * 16);

    // Eyes: big, bulging, white.
    const qreal eyeR = w * 0.17;
    // The eyes sit 36% of the height down and 19% of the width either side of centre. The goggle
    // strap is drawn before them, clipped to the body, so it passes behind the lenses but stops at
    // the silhouette.
    const qreal eyeY = box.top() + h * 0.36;
    const QPointF eyeL(box.center().x() - w * 0.19, eyeY), eyeR_(box.center().x() + w * 0.19, eyeY);
    if (look.goggles) {
        // Strap round the head, behind the lenses.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(40, 40, 46));
        QPainterPath strap;
        strap.addRect(QRectF(box.left(), eyeY - eyeR * 0.35, w, eyeR * 0.7));
        p.setClipPath(body);
        p.drawPath(strap);
        p.setClipping(false);
    }
    for (QPointF c : {eyeL, eyeR_}) {
        QRadialGradient g(c + QPointF(-eyeR * 0.3, -eyeR * 0.3), eyeR * 1.3);
        g.setColorAt(0, Qt::white);
        g.setColorAt(1, QColor(214, 214, 220));
        p.setBrush(g);
        p.setPen(pen(QColor(30, 20, 20), lw * 1.2));
        p.drawEllipse(c, eyeR, eyeR * 1.1);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(15, 15, 20));
    const qreal pupil = eyeR * 0.3;
    // Panic pushes the pupils apart; otherwise both look right and are 20% larger. The white
    // glints use the same offsets either way.
    if (look.panic) {
        p.drawEllipse(eyeL + QPointF(-eyeR * 0.3, -eyeR * 0.1), pupil, pupil);
        p.drawEllipse(eyeR_ + QPointF(eyeR * 0.35, eyeR * 0.15), pupil, pupil);
    } else {
        p.drawEllipse(eyeL + QPointF(eyeR * 0.2, 0), pupil * 1.2, pupil * 1.2);
        p.drawEllipse(eyeR_ + QPointF(eyeR * 0.2, 0), pupil * 1.2, pupil * 1.2);
    }
    p.setBrush(Qt::white);
    p.drawEllipse(eyeL + QPointF(-eyeR * 0.38, -eyeR * 0.22), pupil * 0.35, pupil * 0.35);
    p.drawEllipse(eyeR_ + QPointF(eyeR * 0.27, eyeR * 0.03), pupil * 0.35, pupil * 0.35);
    // Goggles get a thick dark frame, a thinner grey ring over it and a translucent blue lens.
    // Brows are drawn only when panic is set without goggles.
    if (look.goggles) {
        p.setBrush(QColor(150, 210, 255, 70));
        for (QPointF c : {eyeL, eyeR_}) {
            p.setPen(pen(QColor(30, 30, 34), lw * 3.2));
            p.drawEllipse(c, eyeR * 1.18, eyeR * 1.25);
            p.setPen(pen(QColor(170, 170, 180), lw * 1.4));
            p.drawEllipse(c, eyeR * 1.18, eyeR * 1.25);
        }
        p.setPen(pen(QColor(255, 255, 255, 200), lw));
        p.drawArc(QRectF(eyeL.x() - eyeR * 0.8, eyeY - eyeR * 0.9, eyeR * 1.2, eyeR * 1.2), 100 * 16, 60 * 16);
        p.drawArc(QRectF(eyeR_.x() - eyeR * 0.8, eyeY - eyeR * 0.9, eyeR * 1.2, eyeR * 1.2), 100 * 16, 60 * 16);
    } else if (look.panic) {
        // Brows shot up in alarm.
        p.setPen(pen(QColor(50, 14, 8), lw * 2.2));
        p.drawLine(eyeL + QPointF(-eyeR * 0.9, -eyeR * 1.2), eyeL + QPointF(eyeR * 0.5, -eyeR * 1.6));
        p.drawLine(eyeR_ + QPointF(eyeR * 0.9, -eyeR * 1.2), eyeR_ + QPointF(-eyeR * 0.5, -eyeR * 1.6));
    }

    // A screaming mouth.
    const QRectF mouth(box.center().x() - w * 0.17, box.top() + h * 0.56, w * 0.34, h * 0.27);
    p.setPen(pen(QColor(40, 8, 4), lw * 1.2));
    p.setBrush(QColor(70, 10, 10));
    p.drawEllipse(mouth);
    // The clip is an ellipse region from the mouth's integer-aligned rectangle, so the tongue and
    // teeth stay inside the mouth to within a pixel of rounding.
    p.setClipRegion(QRegion(mouth.toAlignedRect(), QRegion::Ellipse));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(236, 96, 110));
    // The tongue fills the lower part of the mouth; the teeth are a band over its top 17%.
    p.drawEllipse(QRectF(mouth.left() + mouth.width() * 0.15, mouth.top() + mouth.height() * 0.62, mouth.width() * 0.7, mouth.height() * 0.6));
    p.setBrush(QColor(250, 250, 240));
    p.drawRect(QRectF(mouth.left(), mouth.top(), mouth.width(), mouth.height() * 0.17));
    p.setClipping(false);
    p.restore();
}

// ------------------------------------------------------------ the knight

void lightBurst(QPainter &p, const QRectF &area, QPointF centre, int rays, quint32 seed)
{
    // Fills area with a radial glow from a pale centre to a dark edge, with a radius of 0.6 of the
    // diagonal, then draws each ray as a thin coloured wedge plus a brighter line.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient bg(centre, std::hypot(area.width(), area.height()) * 0.6);
    bg.setColorAt(0, QColor(255, 250, 220));
    bg.setColorAt(0.18, QColor(120, 60, 140));
    bg.setColorAt(1, QColor(14, 6, 30));
    p.fillRect(area, bg);
    Jitter j(seed);
    // far is the full diagonal, so a ray from any centre inside area reaches past every edge.
    const qreal far = std::hypot(area.width(), area.height());
    for (int i = 0; i < rays; ++i) {
        // Rays are evenly spaced, each turned by up to 0.05 radians at random.
        qreal a = 2 * M_PI * i / rays + j.range(-0.05, 0.05);
        // Multiples of 0.618034 taken modulo 1 scatter the hues: i = 1, 2 and 3 give about 0.618,
        // 0.236 and 0.854, so neighbouring rays differ.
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
        // The line starts 4 to 20 pixels out from the centre, leaving the middle to the glow.
        p.drawLine(centre + QPointF(std::cos(b), std::sin(b)) * j.range(4, 20), centre + far * QPointF(std::cos(b), std::sin(b)));
    }
    p.restore();
}

void redScrawl(QPainter &p, QPointF at, qreal size, qreal width)
{
    // Two cubic loops make a wavy stroke size across, and moveTo starts a separate underline; the
    // path is only stroked, never filled.
    QPainterPath s(at);
    s.cubicTo(at + QPointF(size * 0.3, -size * 0.5), at + QPointF(size * 0.4, size * 0.4), at + QPointF(size * 0.55, -size * 0.1));
    s.cubicTo(at + QPointF(size * 0.7, -size * 0.55), at + QPointF(size * 0.85, size * 0.45), at + QPointF(size, -size * 0.2));
    s.moveTo(at + QPointF(size * 0.1, size * 0.35));
    s.lineTo(at + QPointF(size * 0.9, size * 0.25));
    p.setBrush(Qt::NoBrush);
    p.setPen(pen(QColor(220, 20, 20), width));
    p.drawPath(s);
}

struct KnightLook {
    bool pailHelmet = false;
    bool holdsPail = false;
};

// A round masked knight: a steel ball of a body with a cape, a black mask
// with glowing yellow eyes and stubby limbs. Returns where its chest is.
QPointF knight(QPainter &p, QPointF c, qreal r, const KnightLook &look)
{
    // Drawn back to front (cape, legs and feet, steel ball, mask, eyes, arms, then the optional
    // helmet and pail) so each part overlaps the ones before it. Sizes are fractions of r, and the
    // stroke width is r / 18 but at least 1.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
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
    p.drawEllipse(c, r, r);

    // Mask band with slanted glowing eyes.
    const QRectF band(c.x() - r * 0.98, c.y() - r * 0.42, r * 1.96, r * 0.42);
    // The band's rounded rectangle is intersected with the body circle so its ends follow the
    // ball's curve.
    QPainterPath maskPath;
    maskPath.addEllipse(c, r, r);
    QPainterPath bandPath;
    bandPath.addRoundedRect(band, r * 0.15, r * 0.15);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(14, 14, 18));
    p.drawPath(maskPath.intersected(bandPath));
    // side mirrors every x offset, so one eye shape serves both eyes, mirrored left to right.
    for (int side : {-1, 1}) {
        QPointF e = c + QPointF(side * r * 0.38, -r * 0.22);
        QPolygonF eye{e + QPointF(-side * r * 0.26, -r * 0.08), e + QPointF(side * r * 0.24, -r * 0.12),
                      e + QPointF(side * r * 0.18, r * 0.1), e + QPointF(-side * r * 0.2, r * 0.06)};
        // A soft glow ellipse is drawn under each eye before its solid slanted shape.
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
    p.drawEllipse(c + QPointF(-r * 1.02, r * 0.25), r * 0.2, r * 0.2);
    p.drawEllipse(c + QPointF(r * 1.02, r * 0.25), r * 0.2, r * 0.2);

    // Built like the pail body but left open, from a small crown ellipse down to a brim ellipse
    // that reaches over the top of the mask.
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
        p.drawArc(brim.adjusted(lw, lw, -lw, -lw), 190 * 16, 160 * 16);
        // The scrawl sits on the helmet's front.
        redScrawl(p, QPointF(c.x() - r * 0.35, c.y() - r * 1.0), r * 0.7, lw * 1.3);
    }
    if (look.holdsPail)
        metalBucket(p, QRectF(c.x() + r * 0.85, c.y() + r * 0.05, r * 0.8, r * 0.85), false, true);
    p.restore();
    // A point just right of and below the centre; drawCard11 draws its mark there.
    return c + QPointF(r * 0.05, r * 0.35);
}

void fireHilt(QPainter &p, QPointF guard, qreal s)
{
    // Works in a local frame with the origin at guard, turned 35 degrees anticlockwise, so the
    // flames rise up the negative y axis and the grip hangs below.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(guard);
    p.rotate(-35);
    // Flames where the blade should be.
    Jitter j(5);
    // Three layers, scaled by k of 1, 0.72 and 0.44 and each lighter than the last, so the flame
    // gets a hot core. One Jitter runs through all twelve tongues for their heights.
    for (int layer = 0; layer < 3; ++layer) {
        QColor c = layer == 0 ? QColor(230, 60, 10) : layer == 1 ? QColor(255, 150, 20) : QColor(255, 240, 140);
        qreal k = 1.0 - layer * 0.28;
        for (int i = 0; i < 4; ++i) {
            // Four tongues spaced 0.12 of s times k apart, centred on the guard.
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

// --------------------------------------------------------------- smileys

void smiley(QPainter &p, QPointF c, qreal r, const QColor &face, bool grin, bool dazed)
{
    // The face is a radial gradient of the given colour, lighter towards the upper left; the
    // outline is that colour much darker.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const qreal lw = std::max(1.0, r / 16);
    QRadialGradient g(c + QPointF(-r * 0.35, -r * 0.4), r * 1.3);
    g.setColorAt(0, face.lighter(135));
    g.setColorAt(0.6, face);
    g.setColorAt(1, face.darker(140));
    p.setBrush(g);
    p.setPen(pen(face.darker(260), lw * 1.2));
    p.drawEllipse(c, r, r);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 20, 20));
    // Dazed draws X eyes and a small round mouth; otherwise the eyes are ovals with white glints.
    if (dazed) {
        p.setPen(pen(QColor(20, 20, 20), lw * 1.6));
        for (int side : {-1, 1}) {
            QPointF e = c + QPointF(side * r * 0.35, -r * 0.25);
            qreal s = r * 0.14;
            p.drawLine(e + QPointF(-s, -s), e + QPointF(s, s));
            p.drawLine(e + QPointF(-s, s), e + QPointF(s, -s));
        }
        p.setBrush(QColor(60, 10, 10));
        p.drawEllipse(c + QPointF(r * 0.05, r * 0.42), r * 0.22, r * 0.18);
    } else {
        p.drawEllipse(c + QPointF(-r * 0.33, -r * 0.28), r * 0.12, r * 0.2);
        p.drawEllipse(c + QPointF(r * 0.33, -r * 0.28), r * 0.12, r * 0.2);
        p.setBrush(Qt::white);
        p.drawEllipse(c + QPointF(-r * 0.36, -r * 0.35), r * 0.04, r * 0.06);
        p.drawEllipse(c + QPointF(r * 0.30, -r * 0.35), r * 0.04, r * 0.06);
    }
    if (grin) {
        // The grin fills mr with a shallow upper curve and a deep lower one. The teeth and tongue
        // are clipped to it inside a nested save, so the clip is dropped afterwards.
        QPainterPath m;
        QRectF mr(c.x() - r * 0.62, c.y() - r * 0.2, r * 1.24, r * 0.9);
        m.moveTo(mr.left(), mr.top() + mr.height() * 0.25);
        m.cubicTo(QPointF(mr.left() + mr.width() * 0.3, mr.top() + mr.height() * 0.38),
                  QPointF(mr.right() - mr.width() * 0.3, mr.top() + mr.height() * 0.38), QPointF(mr.right(), mr.top() + mr.height() * 0.25));
        m.cubicTo(QPointF(mr.right() - mr.width() * 0.05, mr.bottom()), QPointF(mr.left() + mr.width() * 0.05, mr.bottom()),
                  QPointF(mr.left(), mr.top() + mr.height() * 0.25));
        p.setBrush(QColor(80, 10, 20));
        p.setPen(pen(QColor(30, 0, 0), lw * 1.2));
        p.drawPath(m);
        p.save();
        p.setClipPath(m);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(252, 252, 248));
        p.drawRect(QRectF(mr.left(), mr.top(), mr.width(), mr.height() * 0.48));
        p.setBrush(QColor(230, 90, 110));
        p.drawEllipse(QPointF(c.x(), mr.bottom()), r * 0.35, r * 0.25);
        p.restore();
    }
    p.restore();
}

} // namespace

// ====================================================================== cards

QImage drawFacedown()
{
    // The gradient drawn next covers the whole card: img.rect() is in device pixels, so it is at
    // least as large as the designed area.
    QImage img = card(QColor(250, 140, 20));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // A few warm streaks so the back isn't a flat slab.
    QLinearGradient g(0, 0, 0, CardHeight);
    g.setColorAt(0, QColor(255, 168, 40));
    g.setColorAt(1, QColor(232, 110, 10));
    p.fillRect(img.rect(), g);
    // A water-filled pail below the two-line caption.
    metalBucket(p, QRectF(10, 44, 76, 78), true);
    caption(p, QRectF(3, 4, 90, 36), {"PICK A CARD", "ALREADY, DUH"}, 14, Qt::black);
    p.end();
    finishCard(img, QColor(70, 30, 0), 1);
    return img;
}

QImage drawCard01()
{
    QImage img = card(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    caption(p, QRectF(3, 4, 90, 30), {"HOW DARE", "U!!1"}, 15, Qt::black);
    // Bits flying off in the fuss.
    Jitter j(3);
    // Fourteen chips on a ring of radius 34 to 44 round (48, 82), squashed vertically by 0.9.
    // Chips above 38 or below 124 are dropped, which keeps the caption area and the bottom edge
    // clear. Every third chip is grey.
    for (int i = 0; i < 14; ++i) {
        qreal a = 2 * M_PI * i / 14 + j.range(-0.2, 0.2);
        qreal d = j.range(34, 44);
        QPointF at(48 + std::cos(a) * d, 82 + std::sin(a) * d * 0.9);
        if (at.y() < 38 || at.y() > 124)
            continue;
        // Each chip is drawn in its own rotated frame, which is restored afterwards.
        p.save();
        p.translate(at);
        p.rotate(j.range(0, 360));
        p.setPen(pen(QColor(60, 20, 10), 0.8));
        p.setBrush(i % 3 == 0 ? QColor(90, 90, 96) : QColor(190, 70, 40));
        qreal s = j.range(2.5, 4.5);
        p.drawPolygon(QPolygonF{QPointF(-s, -s * 0.6), QPointF(s, -s * 0.2), QPointF(-s * 0.2, s)});
        p.restore();
    }
    // Panic lines.
    p.setPen(pen(QColor(40, 40, 40), 1.4));
    p.drawLine(QPointF(14, 54), QPointF(20, 60));
    p.drawLine(QPointF(10, 64), QPointF(18, 66));
    p.drawLine(QPointF(82, 54), QPointF(76, 60));
    p.drawLine(QPointF(86, 64), QPointF(78, 66));
    // The creature is drawn last, over the chips and panic lines.
    pailCreature(p, QRectF(22, 42, 52, 78), CreatureLook{});
    p.end();
    finishCard(img, QColor(150, 150, 150), 1);
    return img;
}

QImage drawCard02()
{
    QImage img = card(QColor(200, 170, 110));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The gradient spans only the top 60 pixels; below that it pads with its last colour.
    QLinearGradient sky(0, 0, 0, 60);
    sky.setColorAt(0, QColor(150, 130, 80));
    sky.setColorAt(1, QColor(206, 178, 112));
    p.fillRect(img.rect(), sky);
    Jitter j(21);
    // The lambda shares j, so the second call continues the sequence and gets different blades.
    // Blades root 4 pixels below the card, tip between yLo and yHi, lean up to 12 either way, and
    // take a hue of 36 to 52 with a value near shade.
    auto grass = [&](int count, qreal yLo, qreal yHi, int shade) {
        for (int i = 0; i < count; ++i) {
            qreal x = j.range(-4, 100);
            qreal base = CardHeight + 4;
            qreal tip = j.range(yLo, yHi);
            qreal lean = j.range(-12, 12);
            QColor c = QColor::fromHsv(int(j.range(36, 52)), int(j.range(80, 150)), int(j.range(shade - 40, shade + 30)));
            QPainterPath blade(QPointF(x - 1.5, base));
            blade.quadTo(QPointF(x + lean * 0.3, (base + tip) / 2), QPointF(x + lean, tip));
            blade.quadTo(QPointF(x + lean * 0.3 + 1.5, (base + tip) / 2), QPointF(x + 1.5, base));
            p.setPen(Qt::NoPen);
            p.setBrush(c);
            p.drawPath(blade);
        }
    };
    // The back grass is drawn first; the badger goes over it and the front grass later goes over
    // the badger.
    grass(70, 4, 60, 150);
    // The badger, peering out of the grass.
    const QPointF h(48, 56);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(110, 108, 104));
    // The shoulders run past the card's bottom, so the badger seems to rise out of the grass.
    p.drawEllipse(QRectF(16, 66, 64, 70)); // shoulders
    // The ears are drawn before the head so the head covers their inner sides.
    for (int side : {-1, 1}) {
        p.setBrush(QColor(30, 30, 30));
        p.drawEllipse(h + QPointF(side * 19, -18), 7, 6.5);
        p.setBrush(QColor(236, 236, 232));
        p.drawEllipse(h + QPointF(side * 19, -19), 4, 3);
    }
    QPainterPath head;
    head.moveTo(h + QPointF(0, -26));
    head.cubicTo(h + QPointF(22, -26), h + QPointF(26, -2), h + QPointF(12, 18));
    head.quadTo(h + QPointF(0, 30), h + QPointF(-12, 18));
    head.cubicTo(h + QPointF(-26, -2), h + QPointF(-22, -26), h + QPointF(0, -26));
    p.setBrush(QColor(240, 240, 236));
    p.drawPath(head);
    // The stripes are clipped to the head, so their outer sides, which run 30 pixels out, stay
    // inside the face.
    p.save();
    p.setClipPath(head);
    p.setBrush(QColor(26, 26, 28));
    for (int side : {-1, 1}) {
        QPainterPath stripe;
        stripe.moveTo(h + QPointF(side * 4, 24));
        stripe.cubicTo(h + QPointF(side * 6, 2), h + QPointF(side * 8, -18), h + QPointF(side * 12, -30));
        stripe.lineTo(h + QPointF(side * 30, -30));
        stripe.cubicTo(h + QPointF(side * 24, -12), h + QPointF(side * 14, 4), h + QPointF(side * 7, 24));
        stripe.closeSubpath();
        p.drawPath(stripe);
    }
    p.restore();
    // Eyes glinting in the stripes, and a wet black nose.
    for (int side : {-1, 1}) {
        p.setBrush(QColor(4, 4, 6));
        p.drawEllipse(h + QPointF(side * 11, -4), 3.2, 3.6);
        p.setBrush(Qt::white);
        p.drawEllipse(h + QPointF(side * 11 - 1, -5.2), 1.1, 1.1);
    }
    p.setBrush(QColor(20, 20, 22));
    p.drawEllipse(h + QPointF(0, 19), 5.5, 4);
    p.setBrush(QColor(120, 120, 125));
    p.drawEllipse(h + QPointF(-1.5, 17.5), 1.6, 1.0);
    // Front grass has tips from 60 to 100 and covers the badger's lower part.
    grass(90, 60, 100, 140);
    Caption c;
    c.lines = {"CURSE U", "BADGERZ!!"};
    c.font = font(Sans, 17, QFont::Black, QFont::Condensed);
    c.fill = QColor(80, 255, 40);
    c.outline = QColor(10, 40, 0);
    c.outlineWidth = 1.6;
    drawCaption(p, QRectF(3, 84, 90, 40), c);
    p.end();
    // A designed edge thickness of 2.
    finishCard(img, QColor(160, 200, 40), 2);
    return img;
}

QImage drawCard03()
{
    QImage img = card(QColor(10, 14, 44));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    Jitter j(33);
    p.setPen(Qt::NoPen);
    // Twenty-six faint stars, all below the caption band.
    for (int i = 0; i < 26; ++i) {
        p.setBrush(QColor(255, 255, 255, int(j.range(60, 200))));
        qreal s = j.range(0.4, 1.0);
        p.drawEllipse(QPointF(j.range(4, 92), j.range(36, 122)), s, s);
    }
    caption(p, QRectF(3, 4, 90, 30), {"FINE. I'LL", "DO IT. SIGH"}, 15, Qt::white);

    // The glowing orb.
    const QPointF orb(66, 88);
    // A soft glow of radius 34 that fades to zero alpha, then the solid ball of radius 17, lit
    // from the upper left.
    QRadialGradient glow(orb, 34);
    glow.setColorAt(0, QColor(120, 255, 120, 200));
    glow.setColorAt(0.5, QColor(40, 200, 60, 60));
    glow.setColorAt(1, QColor(0, 80, 0, 0));
    p.setBrush(glow);
    p.drawEllipse(orb, 34, 34);
    QRadialGradient ball(orb + QPointF(-5, -6), 20);
    ball.setColorAt(0, QColor(230, 255, 220));
    ball.setColorAt(0.3, QColor(100, 250, 110));
    ball.setColorAt(1, QColor(10, 130, 40));
    p.setBrush(ball);
    p.drawEllipse(orb, 17, 17);

    // A pixel wizard, drawn cell by cell at 3 pixels a cell.
    static const char *sprite[] = {
        "......Y.......",
        ".....YY.......",
        ".....YYY......",
        "....YYYY......",
        "....YYYYY.....",
        "...YYYYYY.....",
        "YYYYYYYYYYYY..",
        "..SSSSSS......",
        "..SkSSkS......",
        "..WSSSSW....o.",
        "..WWWWWW....o.",
        ".BBWWWWBB...o.",
        "BBBBWWBBBBSSo.",
        "BB.BBBBBB...o.",
        "...BBBBBB...o.",
        "..BBBBBBBB..o.",
        "..BBBBBBBB..o.",
        ".BBBBBBBBBB.o.",
        ".kk......kk.o.",
    };
    // Each character is one cell, and '.' or any unlisted character falls to the default and
    // leaves the background. With 19 rows, oy = 126 - 57 - 2 = 67, so the bottom row ends at 124.
    const int cell = 3;
    const int ox = 8, oy = 126 - cell * int(std::size(sprite)) - 2;
    // Antialiasing is off so every cell is a hard-edged square.
    p.setRenderHint(QPainter::Antialiasing, false);
    for (int row = 0; row < int(std::size(sprite)); ++row)
        for (int col = 0; sprite[row][col]; ++col) {
            QColor c;
            switch (sprite[row][col]) {
            case 'Y': c = QColor(250, 210, 30); break;
            case 'S': c = QColor(244, 196, 150); break;
            case 'k': c = QColor(20, 20, 30); break;
            case 'W': c = QColor(236, 236, 240); break;
            case 'B': c = QColor(40, 80, 220); break;
            case 'o': c = QColor(140, 90, 40); break;
            default: continue;
            }
            p.fillRect(ox + col * cell, oy + row * cell, cell, cell, c);
        }
    // Hat shading and robe highlight, one row of darker cells each.
    p.fillRect(ox + 4 * cell, oy + 5 * cell, cell * 2, cell, QColor(210, 160, 10));
    // These overlays paint fixed cells, two columns in row 5 and a three-row strip in column 3
    // from row 14, so they must move with the sprite if its layout changes.
    p.fillRect(ox + 3 * cell, oy + 14 * cell, cell, cell * 3, QColor(90, 130, 250));
    p.end();
    finishCard(img, QColor(60, 70, 130), 1);
    return img;
}

QImage drawCard04()
{
    QImage img = card(QColor(226, 16, 22));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Both stars are centred at mid: a 12-point yellow one, then a 5-point black one on top with
    // its tip up.
    const QPointF mid(48, 66);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 230, 0));
    p.drawPolygon(star(mid, 46, 22, 12, -75));
    p.setBrush(QColor(16, 16, 16));
    p.drawPolygon(star(mid, 38, 16, 5));

    // The thumbs-up gent, as a cut-out with a white paper edge.
    QImage figure = blank(CardWidth, CardHeight);
    {
        // The figure is painted on its own transparent layer so cutOut can find its silhouette
        // from alpha alone.
        QPainter f(&figure);
        f.setRenderHint(QPainter::Antialiasing);
        // Tweed jacket.
        QPainterPath jacket;
        jacket.moveTo(24, 104);
        jacket.cubicTo(QPointF(26, 84), QPointF(36, 80), QPointF(48, 80));
        jacket.cubicTo(QPointF(60, 80), QPointF(70, 84), QPointF(72, 104));
        jacket.closeSubpath();
        f.setPen(pen(QColor(40, 30, 20), 1));
        f.setBrush(QColor(120, 96, 62));
        f.drawPath(jacket);
        f.setBrush(QColor(240, 240, 230));
        f.drawPolygon(QPolygonF{QPointF(43, 81), QPointF(53, 81), QPointF(48, 92)});
        // Emoji boxes are in designed pixels. The face emoji goes down before the cap, so the cap
        // covers its top.
        f.drawImage(QPointF(31, 46), emoji(QString::fromUtf8("👴"), QSize(34, 34)));
        // Flat cap over the top of the head.
        QPainterPath cap;
        cap.moveTo(31, 58);
        cap.cubicTo(QPointF(30, 44), QPointF(42, 42), QPointF(52, 43));
        cap.cubicTo(QPointF(62, 44), QPointF(67, 50), QPointF(66, 56));
        cap.cubicTo(QPointF(58, 52), QPointF(44, 51), QPointF(31, 58));
        f.setBrush(QColor(96, 90, 80));
        f.setPen(pen(QColor(30, 28, 24), 1));
        f.drawPath(cap);
        QPainterPath peak;
        peak.moveTo(44, 53);
        peak.quadTo(QPointF(58, 49), QPointF(70, 56));
        peak.quadTo(QPointF(58, 56), QPointF(44, 56));
        f.setBrush(QColor(70, 66, 58));
        f.drawPath(peak);
        f.setPen(pen(QColor(140, 130, 116), 0.7));
        f.drawLine(QPointF(36, 50), QPointF(56, 47));
        f.drawImage(QPointF(62, 66), emoji(QString::fromUtf8("👍"), QSize(24, 24)));
    }
    // A white edge of 2 designed pixels round the whole figure, drawn over the stars.
    p.drawImage(0, 0, cutOut(figure, 2, Qt::white));
    caption(p, QRectF(3, 4, 90, 18), {"BUZZ OFF"}, 18, Qt::white, QColor(90, 0, 0), 1.2);
    caption(p, QRectF(3, 106, 90, 18), {"KTHXBAI"}, 18, Qt::white, QColor(90, 0, 0), 1.2);
    p.end();
    finishCard(img, QColor(110, 0, 0), 1);
    return img;
}

QImage drawCard05()
{
    QImage img = card(QColor(104, 136, 96));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient bg(QPointF(48, 40), 80);
    bg.setColorAt(0, QColor(140, 170, 128));
    bg.setColorAt(1, QColor(84, 112, 78));
    p.fillRect(img.rect(), bg);
    // cx is the muffin's centre line. The muffin is built bottom up: lower half, patty, speckles,
    // domed top, then the bonnet.
    const qreal cx = 48;
    // Bottom half of the muffin.
    p.setPen(pen(QColor(90, 60, 30), 1));
    p.setBrush(QColor(214, 170, 110));
    p.drawRoundedRect(QRectF(cx - 34, 58, 68, 16), 7, 7);
    p.setBrush(QColor(246, 232, 196));
    p.drawEllipse(QRectF(cx - 32, 54, 64, 10));
    // The sausage patty.
    QRadialGradient meat(QPointF(cx - 8, 48), 40);
    meat.setColorAt(0, QColor(170, 100, 60));
    meat.setColorAt(1, QColor(100, 50, 26));
    p.setBrush(meat);
    p.setPen(pen(QColor(60, 28, 12), 1));
    p.drawRoundedRect(QRectF(cx - 36, 44, 72, 14), 7, 7);
    // One Jitter serves both the patty speckles and the meal on the dome, so the dome's dots
    // depend on the 30 speckles before them.
    Jitter j(55);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 30; ++i) {
        p.setBrush(j.next() < 0.5 ? QColor(70, 34, 16) : QColor(200, 140, 100));
        p.drawEllipse(QPointF(j.range(cx - 32, cx + 32), j.range(46, 56)), 1.0, 0.8);
    }
    // Top half: a toasted dome dusted with meal.
    QPainterPath dome;
    dome.moveTo(cx - 33, 46);
    dome.cubicTo(QPointF(cx - 34, 24), QPointF(cx + 34, 24), QPointF(cx + 33, 46));
    dome.closeSubpath();
    QLinearGradient toast(0, 26, 0, 46);
    toast.setColorAt(0, QColor(196, 128, 56));
    toast.setColorAt(1, QColor(236, 196, 130));
    p.setBrush(toast);
    p.setPen(pen(QColor(100, 60, 24), 1));
    p.drawPath(dome);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 236, 190));
    for (int i = 0; i < 24; ++i)
        p.drawEllipse(QPointF(j.range(cx - 26, cx + 26), j.range(32, 44)), 0.8, 0.7);
    // A little red tartan bonnet on top.
    QPainterPath bonnet;
    // The bonnet is defined level and drawn turned 10 degrees anticlockwise about (cx, 26):
    // translate there, rotate, then translate back.
    bonnet.addEllipse(QRectF(cx - 20, 18, 36, 14));
    p.save();
    p.translate(cx, 26);
    p.rotate(-10);
    p.translate(-cx, -26);
    p.setBrush(QColor(200, 20, 30));
    p.setPen(pen(QColor(70, 0, 0), 1));
    p.drawPath(bonnet);
    // The tartan is clipped to the bonnet: pairs of vertical lines every 6 pixels, a wide dark one
    // and a thin light one 3 pixels to its right, crossed by four dark horizontals.
    p.setClipPath(bonnet);
    for (int i = -6; i < 8; ++i) {
        p.setPen(pen(QColor(20, 40, 20, 170), 1.4));
        p.drawLine(QPointF(cx - 20 + i * 6, 14), QPointF(cx - 20 + i * 6, 36));
        p.setPen(pen(QColor(255, 220, 60, 140), 0.6));
        p.drawLine(QPointF(cx - 17 + i * 6, 14), QPointF(cx - 17 + i * 6, 36));
    }
    for (int i = 0; i < 4; ++i) {
        p.setPen(pen(QColor(20, 40, 20, 170), 1.4));
        p.drawLine(QPointF(cx - 24, 19 + i * 4), QPointF(cx + 20, 19 + i * 4));
    }
    p.setClipping(false);
    p.setPen(pen(QColor(30, 30, 30), 1.4));
    p.setBrush(QColor(20, 40, 30));
    p.drawRect(QRectF(cx - 19, 27, 34, 3)); // band
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(230, 40, 50));
    p.drawEllipse(QPointF(cx - 2, 15), 4, 4); // pom-pom
    p.restore();

    // A three-line caption in the lower half, below the muffin.
    Caption c;
    c.lines = {"TEH", "SOSSIJ", "MUFFINZ"};
    c.font = capsFont(17);
    c.fill = Qt::white;
    c.outline = QColor(30, 50, 26);
    c.outlineWidth = 1.4;
    drawCaption(p, QRectF(3, 72, 90, 52), c);
    p.end();
    finishCard(img, QColor(50, 70, 46), 1);
    return img;
}

QImage drawCard06()
{
    QImage img = card(QColor(40, 110, 220));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient bg(QPointF(48, 76), 70);
    bg.setColorAt(0, QColor(110, 170, 250));
    bg.setColorAt(1, QColor(30, 90, 200));
    p.fillRect(img.rect(), bg);
    // "Surprise" lines round the head.
    p.setPen(pen(QColor(255, 255, 255, 200), 1.4));
    // Ten angles from pi to 2 pi in 20-degree steps. sin is negative there, and with y pointing
    // down that is the half above o. Each dash spans radius 36 to 44 across and 40 to 48 up and
    // down.
    for (int i = 0; i < 10; ++i) {
        qreal a = M_PI + M_PI * i / 9;
        QPointF o(48, 72);
        p.drawLine(o + QPointF(std::cos(a) * 36, std::sin(a) * 40), o + QPointF(std::cos(a) * 44, std::sin(a) * 48));
    }
    // Lab coat.
    QPainterPath coat;
    coat.moveTo(10, 130);
    coat.cubicTo(QPointF(12, 104), QPointF(28, 98), QPointF(48, 98));
    coat.cubicTo(QPointF(68, 98), QPointF(84, 104), QPointF(86, 130));
    coat.closeSubpath();
    p.setPen(pen(QColor(60, 70, 90), 1));
    p.setBrush(QColor(250, 250, 252));
    p.drawPath(coat);
    p.setBrush(QColor(200, 220, 240));
    p.drawPolygon(QPolygonF{QPointF(40, 99), QPointF(56, 99), QPointF(48, 126)}); // shirt
    p.setBrush(QColor(200, 30, 40));
    p.drawPolygon(QPolygonF{QPointF(46, 102), QPointF(50, 102), QPointF(52, 118), QPointF(48, 122), QPointF(44, 118)});
    p.setBrush(QColor(236, 236, 240));
    p.drawPolygon(QPolygonF{QPointF(38, 99), QPointF(46, 120), QPointF(34, 108)});
    p.drawPolygon(QPolygonF{QPointF(58, 99), QPointF(50, 120), QPointF(62, 108)});
    // Head: bald dome, ears, white tufts at the sides.
    const QPointF h(48, 72);
    p.setBrush(QColor(246, 200, 164));
    p.setPen(pen(QColor(120, 70, 40), 1));
    // The ears and neck go down before the head, which covers where they join it.
    p.drawEllipse(h + QPointF(-22, 4), 5, 7);
    p.drawEllipse(h + QPointF(22, 4), 5, 7);
    p.drawRect(QRectF(h.x() - 7, h.y() + 20, 14, 8)); // neck
    QRadialGradient skin(h + QPointF(-6, -14), 34);
    skin.setColorAt(0, QColor(255, 228, 200));
    skin.setColorAt(1, QColor(232, 174, 134));
    p.setBrush(skin);
    p.drawEllipse(QRectF(h.x() - 21, h.y() - 28, 42, 52));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 220));
    p.drawEllipse(h + QPointF(-6, -20), 5, 2.5); // shine
    p.setPen(pen(QColor(170, 170, 180), 0.8));
    // Four tufts on each side, 5 pixels apart, alternating 24 and 27 pixels out.
    for (int side : {-1, 1}) {
        p.setBrush(QColor(250, 250, 250));
        for (int k = 0; k < 4; ++k)
            p.drawEllipse(h + QPointF(side * (24 + k % 2 * 3), -10 + k * 5), 5.5, 4.5);
    }
    // Brows up, eyes wide behind round glasses, mouth an O.
    p.setPen(pen(QColor(230, 230, 230), 2));
    p.drawLine(h + QPointF(-16, -14), h + QPointF(-5, -17));
    p.drawLine(h + QPointF(16, -14), h + QPointF(5, -17));
    // Each eye is a white, a small pupil, then the lens ring with a faint blue fill. The line
    // after the loop joins the two lenses as a bridge, using the pen last set inside the loop.
    for (int side : {-1, 1}) {
        QPointF e = h + QPointF(side * 9, -5);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawEllipse(e, 5.5, 5.5);
        p.setBrush(Qt::black);
        p.drawEllipse(e, 1.5, 1.5);
        p.setPen(pen(QColor(20, 20, 30), 1.4));
        p.setBrush(QColor(200, 230, 255, 60));
        p.drawEllipse(e, 7.5, 7.5);
    }
    p.drawLine(h + QPointF(-1.5, -5), h + QPointF(1.5, -5));
    p.setBrush(QColor(220, 150, 120));
    p.drawEllipse(QRectF(h.x() - 3, h.y() + 1, 6, 7)); // nose
    p.setBrush(QColor(70, 10, 10));
    p.drawEllipse(h + QPointF(0, 15), 4.5, 6);

    Caption c;
    // fraktur swaps the letters for mathematical fraktur ones; with no jitter, the whole string is
    // added at once.
    c.lines = {fraktur("Egads!")};
    c.font = font(Fraktur, 28, QFont::Normal);
    c.fill = Qt::white;
    c.outline = QColor(10, 20, 60);
    c.outlineWidth = 1.6;
    drawCaption(p, QRectF(3, 2, 90, 34), c);
    p.end();
    finishCard(img, QColor(10, 30, 80), 2);
    return img;
}

QImage drawCard07()
{
    QImage img = card(QColor(60, 220, 60));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient bg(QPointF(48, 64), 70);
    bg.setColorAt(0, QColor(150, 255, 120));
    bg.setColorAt(1, QColor(40, 200, 50));
    p.fillRect(img.rect(), bg);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 50));
    // A soft shadow under where the emoji's plate lands.
    p.drawEllipse(QPointF(49, 90), 32, 7); // plate shadow
    p.drawImage(QPointF(14, 32), emoji(QString::fromUtf8("🍰"), QSize(68, 68)));
    caption(p, QRectF(3, 4, 90, 24), {"OMG ITZ"}, 20, Qt::black);
    caption(p, QRectF(3, 100, 90, 24), {"GREENISH!!1"}, 20, Qt::black);
    p.end();
    finishCard(img, QColor(20, 100, 20), 1);
    return img;
}

namespace {
void paperBag(QPainter &p, QPointF c, qreal angle, bool happy)
{
    // Local frame: the origin is at c, turned by angle, and the bag is about 20 x 25 around it.
    p.save();
    p.translate(c);
    p.rotate(angle);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath bag;
    // The top edge zigzags between -9 and -12 every 3 pixels, like a torn rim.
    bag.moveTo(-9, -9);
    for (int i = 0; i <= 6; ++i)
        bag.lineTo(-9 + i * 3, i % 2 ? -12 : -9);
    bag.lineTo(10, 13);
    bag.lineTo(-10, 13);
    bag.closeSubpath();
    p.setPen(pen(QColor(90, 60, 30), 1));
    p.setBrush(QColor(206, 160, 100));
    p.drawPath(bag);
    p.setBrush(QColor(176, 130, 76));
    p.setPen(Qt::NoPen);
    // A darker strip down the right-hand side for shading.
    p.drawPolygon(QPolygonF{QPointF(5, -9), QPointF(9, -9), QPointF(10, 13), QPointF(7, 13)});
    p.setBrush(Qt::white);
    p.setPen(pen(QColor(40, 30, 20), 0.8));
    p.drawEllipse(QPointF(-4, -1), 3.2, 3.8);
    p.drawEllipse(QPointF(3, -1), 3.2, 3.8);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    // happy moves both pupils 0.8 to the right and draws a smile arc; otherwise they move 0.8 to
    // the left and the mouth is a small O.
    p.drawEllipse(QPointF(-3.5 + (happy ? 0.8 : -0.8), 0), 1.4, 1.6);
    p.drawEllipse(QPointF(3.5 + (happy ? 0.8 : -0.8), 0), 1.4, 1.6);
    p.setPen(pen(QColor(60, 30, 10), 1));
    p.setBrush(Qt::NoBrush);
    if (happy)
        p.drawArc(QRectF(-4, 3, 8, 5), 200 * 16, 140 * 16);
    else
        p.drawEllipse(QPointF(0, 7), 1.5, 2);
    p.restore();
}
} // namespace

QImage drawCard08()
{
    QImage img = card(QColor(250, 150, 130));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // One bag in each corner, with moods alternating, around the central caption.
    paperBag(p, QPointF(20, 22), -12, true);
    paperBag(p, QPointF(76, 22), 10, false);
    paperBag(p, QPointF(20, 106), 8, false);
    paperBag(p, QPointF(76, 106), -8, true);
    Caption c;
    c.lines = {"YAY", "PAPER", "BAGZ!!"};
    c.font = capsFont(20);
    c.fill = QColor(20, 50, 200);
    drawCaption(p, QRectF(3, 38, 90, 52), c);
    p.end();
    finishCard(img, QColor(180, 70, 60), 1);
    return img;
}

QImage drawCard09()
{
    QImage img = card(QColor(255, 226, 40));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The ball's centre and radius; the limbs are drawn first so the ball covers their inner ends.
    const QPointF c(48, 80);
    const qreal r = 27;
    // Stubby limbs first, the ball sits over them.
    p.setPen(pen(QColor(90, 40, 10), 2.2));
    p.drawLine(c + QPointF(-24, 6), c + QPointF(-36, -8));
    p.drawLine(c + QPointF(24, 6), c + QPointF(36, -10));
    p.drawLine(c + QPointF(-10, 24), c + QPointF(-14, 38));
    p.drawLine(c + QPointF(10, 24), c + QPointF(14, 38));
    p.setPen(pen(QColor(90, 40, 10), 1));
    p.setBrush(QColor(250, 250, 250));
    p.drawEllipse(c + QPointF(-37, -10), 4, 4); // gloves
    p.drawEllipse(c + QPointF(37, -12), 4, 4);
    p.setBrush(QColor(200, 30, 30));
    p.drawEllipse(QRectF(c.x() - 22, c.y() + 35, 11, 6)); // shoes
    p.drawEllipse(QRectF(c.x() + 11, c.y() + 35, 11, 6));
    QRadialGradient ball(c + QPointF(-8, -10), r * 1.4);
    ball.setColorAt(0, QColor(250, 170, 80));
    ball.setColorAt(0.6, QColor(214, 120, 40));
    ball.setColorAt(1, QColor(150, 70, 20));
    p.setBrush(ball);
    p.setPen(pen(QColor(90, 40, 10), 1.2));
    p.drawEllipse(c, r, r);
    Jitter j(9);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 40; ++i) {
        // Taking the square root of a uniform draw spreads the speckles evenly over the disc's
        // area instead of bunching them at the centre. d stops 2 short of r, so none touch the
        // outline.
        qreal a = j.range(0, 2 * M_PI), d = std::sqrt(j.next()) * (r - 2);
        p.setBrush(j.next() < 0.5 ? QColor(255, 200, 110, 180) : QColor(160, 80, 20, 150));
        p.drawEllipse(c + QPointF(std::cos(a) * d, std::sin(a) * d), 1.1, 0.9);
    }
    // One eye open, one winking.
    p.setBrush(Qt::white);
    p.setPen(pen(QColor(40, 20, 0), 1));
    p.drawEllipse(c + QPointF(-9, -11), 5, 6);
    p.setBrush(Qt::black);
    p.drawEllipse(c + QPointF(-8, -10), 2.2, 2.6);
    p.setPen(pen(QColor(40, 20, 0), 1.8));
    p.setBrush(Qt::NoBrush);
    // The winking eye is just an arc.
    p.drawArc(QRectF(c.x() + 4, c.y() - 14, 11, 8), 20 * 16, 140 * 16);
    // The huge grin.
    QPainterPath m;
    m.moveTo(c + QPointF(-20, -1));
    m.quadTo(c + QPointF(0, 4), c + QPointF(20, -3));
    m.cubicTo(c + QPointF(18, 22), c + QPointF(-18, 24), c + QPointF(-20, -1));
    p.setBrush(QColor(110, 10, 20));
    p.setPen(pen(QColor(60, 10, 0), 1.2));
    p.drawPath(m);
    p.save();
    p.setClipPath(m);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 250));
    p.drawRect(QRectF(c.x() - 22, c.y() - 6, 44, 10));
    p.setBrush(QColor(240, 100, 120));
    p.drawEllipse(c + QPointF(2, 18), 10, 6);
    p.restore();

    Caption cap;
    cap.lines = {"I LUV", "CHEEZBALZ"};
    cap.font = font(Sans, 17, QFont::Black, QFont::SemiCondensed);
    cap.fill = QColor(220, 20, 20);
    // Each letter tilts up to 9 degrees either way, and the letters are laid out one at a time.
    cap.jitter = 9;
    cap.lineGap = 1;
    drawCaption(p, QRectF(3, 3, 90, 38), cap);
    p.end();
    finishCard(img, QColor(170, 120, 0), 1);
    return img;
}

QImage drawCard10()
{
    QImage img = card(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient bg(QPointF(48, 64), 70);
    bg.setColorAt(0, QColor(255, 255, 255));
    bg.setColorAt(1, QColor(226, 230, 236));
    p.fillRect(img.rect(), bg);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 40));
    p.drawEllipse(QPointF(50, 116), 24, 5);
    // The box is taller than it is wide so a tall shaker can fill the height. Its aspect is kept,
    // so it may come out narrower than 52.
    p.drawImage(QPointF(22, 12), emoji(QString::fromUtf8("🧂"), QSize(52, 106)));
    Caption c;
    c.lines = {"Pass teh", "a-salt!"};
    c.font = font(Script, 28, QFont::Normal, QFont::Unstretched, true);
    c.fill = Qt::black;
    c.outline = QColor(255, 255, 255, 230);
    // A wide, nearly opaque white outline keeps the black script readable where it crosses the
    // shaker.
    c.outlineWidth = 2.2;
    c.lineGap = 3;
    drawCaption(p, QRectF(3, 40, 90, 52), c);
    p.end();
    finishCard(img, QColor(150, 150, 150), 1);
    return img;
}

QImage drawCard11()
{
    QImage img = card(Qt::black);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The burst centre is slightly right of middle; drawGlumpkin uses the same seed with a
    // different ray count.
    lightBurst(p, img.rect(), QPointF(54, 62), 34, 77);
    QPointF chest = knight(p, QPointF(54, 76), 22, KnightLook{});
    redScrawl(p, chest + QPointF(-5, 0), 10, 1.4);
    // The word, and an arrow down to the mark on the chest.
    Caption c;
    c.lines = {"PH34R"};
    c.font = font(Sans, 19, QFont::Black);
    c.fill = QColor(255, 30, 30);
    c.outline = QColor(40, 0, 0);
    c.outlineWidth = 1.2;
    // Left-aligned in a 66-wide area, so the word starts above the arrow's tail.
    c.align = Qt::AlignLeft;
    drawCaption(p, QRectF(5, 4, 66, 22), c);
    QPainterPath arrow(QPointF(20, 26));
    arrow.cubicTo(QPointF(18, 50), QPointF(28, 76), QPointF(44, 82));
    // The arrow is stroked twice, wide and dark and then narrower and red, so it reads as an
    // outlined line; the head polygon follows.
    p.setPen(pen(QColor(40, 0, 0), 4));
    p.drawPath(arrow);
    p.setPen(pen(QColor(255, 30, 30), 2.2));
    p.drawPath(arrow);
    p.setPen(pen(QColor(40, 0, 0), 1));
    p.setBrush(QColor(255, 30, 30));
    p.drawPolygon(QPolygonF{QPointF(48, 84), QPointF(38, 85), QPointF(43, 76)});
    p.end();
    finishCard(img, QColor(20, 10, 40), 1);
    return img;
}

QImage drawCard12()
{
    QImage img = card(QColor(58, 58, 60));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // A grainy grey "snapshot" inside the card.
    QImage photo = blank(CardWidth, CardHeight);
    {
        // The snapshot is painted on its own layer so it can be turned grey and grainy without
        // touching the card.
        QPainter f(&photo);
        f.setRenderHint(QPainter::Antialiasing);
        QLinearGradient wall(0, 20, 0, 120);
        wall.setColorAt(0, QColor(120, 116, 110));
        wall.setColorAt(1, QColor(60, 58, 56));
        f.fillRect(QRectF(6, 26, 84, 80), wall);
        // Her head turned back towards us, half hidden by her shoulder.
        f.drawImage(QPointF(44, 26), emoji(QString::fromUtf8("👵"), QSize(42, 42)).mirrored(true, false));
        QPainterPath back;
        back.moveTo(6, 106);
        back.lineTo(6, 90);
        back.cubicTo(QPointF(16, 78), QPointF(36, 70), QPointF(54, 68));
        back.cubicTo(QPointF(66, 66), QPointF(80, 70), QPointF(90, 78));
        back.lineTo(90, 106);
        back.closeSubpath();
        f.setPen(pen(QColor(30, 26, 34), 1));
        f.setBrush(QColor(70, 60, 80));
        f.drawPath(back);
        f.setPen(pen(QColor(110, 100, 120), 0.8));
        for (int i = 0; i < 7; ++i)
            f.drawLine(QPointF(14 + i * 11, 84 - i * 2), QPointF(10 + i * 12, 106));
        f.setPen(pen(QColor(30, 26, 34), 1.2));
        f.drawLine(QPointF(46, 70), QPointF(42, 106)); // the seam down her back
    }
    // Greyscale leaves all three channels equal, so the loop below reads red as the grey level.
    photo = greyscale(photo, 1.25);
    Jitter j(12);
    // Grain: each visible pixel in the photo rectangle shifts by the integer part of a value in
    // (-10, 10). Truncation towards zero gives -9 to 9, with 0 twice as likely, and every such
    // pixel is made fully opaque.
    for (int y = 26; y < 106; ++y)
        for (int x = 6; x < 90; ++x) {
            QRgb c = photo.pixel(x, y);
            if (!qAlpha(c))
                continue;
            int n = int(j.range(-10, 10));
            int v = std::clamp(qRed(c) + n, 0, 255);
            photo.setPixel(x, y, qRgba(v, v, v, 255));
        }
    // The white frame is drawn over the photo's edge.
    p.drawImage(0, 0, photo);
    p.setPen(pen(QColor(240, 240, 236), 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(6, 26, 84, 80));
    caption(p, QRectF(3, 3, 90, 22), {"UR MOM!!"}, 20, Qt::white);
    // A smaller red second caption below the photo.
    caption(p, QRectF(3, 108, 90, 16), {"(NOT AGAIN...)"}, 12, QColor(255, 60, 60));
    p.end();
    finishCard(img, QColor(20, 20, 20), 1);
    return img;
}

QImage drawZorp()
{
    QImage img = card(QColor(150, 210, 255));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient bg(0, 0, 0, CardHeight);
    bg.setColorAt(0, QColor(250, 240, 220));
    bg.setColorAt(1, QColor(214, 196, 170));
    // The gradient fills 3 pixels in from each side and leaves a band of the card's colour, which
    // finishCard's thickness of 3 then paints in its edge colour.
    p.fillRect(QRectF(3, 3, 90, 122), bg);
    const QPointF h(46, 74);
    // Face filling the frame, pulled into a silly grimace.
    p.setPen(pen(QColor(120, 70, 40), 1));
    QRadialGradient skin(h + QPointF(-10, -14), 56);
    skin.setColorAt(0, QColor(255, 220, 186));
    skin.setColorAt(1, QColor(220, 160, 120));
    p.setBrush(skin);
    p.drawEllipse(h + QPointF(-38, 4), 7, 11); // ears
    p.drawEllipse(h + QPointF(38, 4), 7, 11);
    p.drawEllipse(QRectF(h.x() - 38, h.y() - 40, 76, 92));
    // Messy brown hair.
    QPainterPath hair;
    hair.moveTo(h + QPointF(-40, -4));
    Jitter j(4);
    // Thirteen points over the top half (angles pi to 2 pi). Their radius alternates 40 and 50,
    // plus up to 3 either way, is squashed to 0.95 across and 0.6 down, and is centred 22 above h,
    // making a jagged fringe; a curve along the forehead closes the shape.
    for (int i = 0; i <= 12; ++i) {
        qreal a = M_PI + M_PI * i / 12;
        qreal rr = (i % 2 ? 50 : 40) + j.range(-3, 3);
        hair.lineTo(h + QPointF(std::cos(a) * rr * 0.95, -22 + std::sin(a) * rr * 0.6));
    }
    hair.lineTo(h + QPointF(40, -4));
    hair.cubicTo(h + QPointF(30, -18), h + QPointF(-30, -18), h + QPointF(-40, -4));
    p.setBrush(QColor(110, 66, 30));
    p.setPen(pen(QColor(60, 30, 10), 1));
    p.drawPath(hair);
    // Crossed eyes under crooked brows.
    for (int side : {-1, 1}) {
        QPointF e = h + QPointF(side * 14, -2);
        p.setPen(pen(QColor(60, 30, 10), 1));
        p.setBrush(Qt::white);
        p.drawEllipse(e, 8, 7);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(40, 90, 160));
        // The pupils shift 4 and 4.5 towards the nose for the crossed look, and the two brows
        // slope opposite ways.
        p.drawEllipse(e + QPointF(-side * 4, 1), 3.5, 3.5);
        p.setBrush(Qt::black);
        p.drawEllipse(e + QPointF(-side * 4.5, 1), 1.8, 1.8);
        p.setPen(pen(QColor(90, 50, 20), 2.2));
        p.drawLine(e + QPointF(-7, side < 0 ? -10 : -13), e + QPointF(7, side < 0 ? -13 : -9));
    }
    // Nose, wide mouth, tongue out.
    p.setPen(pen(QColor(170, 100, 70), 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(h.x() - 5, h.y() + 4, 10, 10), 200 * 16, 140 * 16);
    QPainterPath mouth;
    mouth.moveTo(h + QPointF(-20, 22));
    mouth.quadTo(h + QPointF(0, 30), h + QPointF(20, 20));
    mouth.quadTo(h + QPointF(0, 38), h + QPointF(-20, 22));
    p.setPen(pen(QColor(90, 20, 20), 1.2));
    p.setBrush(QColor(90, 16, 20));
    p.drawPath(mouth);
    QPainterPath tongue;
    tongue.moveTo(h + QPointF(-7, 27));
    tongue.cubicTo(h + QPointF(-9, 44), h + QPointF(9, 46), h + QPointF(8, 27));
    p.setBrush(QColor(236, 90, 110));
    p.drawPath(tongue);
    p.drawLine(h + QPointF(0, 30), h + QPointF(0.5, 38));

    caption(p, QRectF(4, 4, 88, 22), {"NOOOEZ!!"}, 21, QColor(230, 0, 0), Qt::white, 1.4);
    // The sad emoticon, sideways as typed.
    p.save();
    // Rotating 90 degrees about (84, 104) turns ":(" to read sideways; the caption's area is
    // centred on the origin of that frame.
    p.translate(84, 104);
    p.rotate(90);
    Caption sad;
    sad.lines = {":("};
    sad.font = font(Sans, 22, QFont::Bold);
    sad.fill = QColor(230, 0, 0);
    sad.outline = Qt::white;
    sad.outlineWidth = 1.2;
    drawCaption(p, QRectF(-16, -12, 32, 24), sad);
    p.restore();
    p.end();
    // A designed edge thickness of 3, matching the 3-pixel band left round the background.
    finishCard(img, QColor(140, 200, 250), 3);
    return img;
}

QImage drawEmpty()
{
    QImage img = card(QColor(184, 184, 184));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c(48, 66);
    p.setPen(pen(QColor(90, 90, 90), 1.5));
    p.setBrush(QColor(150, 150, 150));
    p.drawEllipse(c, 24, 24);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 60, 60));
    p.drawEllipse(c + QPointF(-8, -4), 3, 4);
    p.drawEllipse(c + QPointF(8, -4), 3, 4);
    p.setPen(pen(QColor(60, 60, 60), 2));
    p.setBrush(Qt::NoBrush);
    p.drawLine(c + QPointF(-14, -9), c + QPointF(-5, -13));
    p.drawLine(c + QPointF(14, -9), c + QPointF(5, -13));
    p.drawArc(QRectF(c.x() - 10, c.y() + 8, 20, 12), 20 * 16, 140 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 170, 230));
    p.drawEllipse(c + QPointF(-9, 4), 1.8, 3); // a tear
    caption(p, QRectF(4, 6, 88, 28), {"NO CARD", "HERE"}, 15, Qt::black);
    caption(p, QRectF(4, 98, 88, 24), {"UGHHH..."}, 17, Qt::black);
    p.end();
    // A dashed edge instead of a solid one: 5 on, 3 off, 2 thick.
    finishCardDashed(img, Qt::black, 5, 3, 2);
    return img;
}

QImage drawLosar()
{
    QImage img = card(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Brick wall on the right.
    const QRectF wall(62, 26, 32, 76);
    p.fillRect(wall, QColor(200, 190, 180));
    // Bricks are 14 x 6 on a 16 x 7.6 grid. Odd rows shift 8 to the right, and col starts at -1 so
    // shifted rows still reach the wall's left side; each brick is intersected with the wall so
    // none spill out. The red channel varies with row and column.
    for (int row = 0; row < 10; ++row)
        for (int col = -1; col < 3; ++col) {
            QRectF b(wall.left() + col * 16 + (row % 2) * 8 + 1, wall.top() + row * 7.6 + 1, 14, 6);
            b = b.intersected(wall);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(180 + (row * 7 + col * 13) % 30, 40, 30));
            p.drawRect(b);
        }
    // The smiley squashed against it, with speed lines and an impact star.
    p.setPen(pen(QColor(60, 60, 60), 1.6));
    for (int i = 0; i < 4; ++i)
        p.drawLine(QPointF(4 + i * 2, 52 + i * 8), QPointF(18 + i * 2, 52 + i * 8));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 230, 0));
    // A 9-point impact star at the wall's face.
    p.drawPolygon(star(QPointF(60, 64), 16, 7, 9, 0));
    p.save();
    p.translate(42, 64);
    // A non-uniform scale makes the smiley narrower and taller, squashed against the wall; it is
    // then drawn at the origin of that frame.
    p.scale(0.78, 1.12);
    smiley(p, QPointF(0, 0), 20, QColor(255, 214, 0), false, true);
    p.restore();
    caption(p, QRectF(3, 4, 90, 20), {"U R TEH"}, 18, Qt::black);
    caption(p, QRectF(3, 104, 90, 20), {"LOSAR!!1"}, 20, Qt::black);
    p.end();
    finishCard(img, QColor(150, 150, 150), 1);
    return img;
}

QImage drawWinnar()
{
    QImage img = card(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 220, 60));
    // With the inner radius close to the outer, the 16-point star reads as a rosette behind the
    // smiley.
    p.drawPolygon(star(QPointF(48, 64), 44, 34, 16, 0));
    smiley(p, QPointF(48, 64), 33, QColor(20, 180, 170), true, false);
    caption(p, QRectF(3, 4, 90, 20), {"UR TEH"}, 18, Qt::black);
    caption(p, QRectF(3, 104, 90, 20), {"WINNAR!!1"}, 20, Qt::black);
    p.end();
    finishCard(img, QColor(150, 150, 150), 1);
    return img;
}

// ================================================================ the others

QImage matte(const QImage &src, const QColor &background)
{
    // Thresholds alpha at 128: lower pixels become fully transparent, and the rest become opaque
    // with their colour blended over background in proportion to alpha, rounded. With alpha 200, a
    // channel of 100 over 236 gives (20000 + 12980 + 127) / 255 = 129. The result holds only fully
    // transparent or fully opaque pixels.
    QImage img = src.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            QRgb c = img.pixel(x, y);
            int a = qAlpha(c);
            if (a < 128) {
                img.setPixel(x, y, 0);
                continue;
            }
            auto mix = [a](int fg, int bg) { return (fg * a + bg * (255 - a) + 127) / 255; };
            img.setPixel(x, y, qRgb(mix(qRed(c), background.red()), mix(qGreen(c), background.green()),
                                    mix(qBlue(c), background.blue())));
        }
    return img;
}

QImage drawBix()
{
    // Drawn four times finer through supersample and then scaled down; the callback works in the
    // 61 x 67 designed frame with the head centred at (30.5, 36).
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
        // Forty-eight vertices alternating between radius 28.5 and 25.5 give a shaggy outline,
        // stretched by 1.02 vertically.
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
        // Twenty-six short radial strokes, each 3 long and starting 12 to 23 out from the centre.
        for (int i = 0; i < 26; ++i) {
            qreal a = j.range(0, 2 * M_PI), d = j.range(12, 23);
            QPointF at = c + QPointF(std::cos(a) * d, std::sin(a) * d);
            p.drawLine(at, at + QPointF(std::cos(a) * 3, std::sin(a) * 3));
        }
        // Muzzle and big grin.
        p.setPen(pen(dark, 0.8));
        p.setBrush(light);
        p.drawEllipse(QRectF(c.x() - 19, c.y() - 2, 38, 26));
        QPainterPath m;
        m.moveTo(c + QPointF(-16, 5));
        m.quadTo(c + QPointF(0, 11), c + QPointF(16, 5));
        m.cubicTo(c + QPointF(14, 24), c + QPointF(-14, 24), c + QPointF(-16, 5));
        p.setPen(pen(QColor(50, 20, 10), 0.9));
        p.setBrush(QColor(100, 16, 24));
        p.drawPath(m);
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
        p.drawArc(QRectF(c.x() - 16, c.y() - 14, 10, 8), 20 * 16, 140 * 16);
        p.drawArc(QRectF(c.x() + 6, c.y() - 14, 10, 8), 20 * 16, 140 * 16);
        p.setPen(pen(QColor(70, 36, 12), 1.2));
        p.drawLine(c + QPointF(-16, -17), c + QPointF(-7, -20));
        p.drawLine(c + QPointF(16, -17), c + QPointF(7, -20));
    });
    // The help window's face is a light grey: blend edges onto that.
    return matte(img, QColor(236, 236, 236));
}

QImage drawArrow()
{
    // A right-pointing arrow at the drawing scale: a shaft 12 tall from x 3 to 36, then a head
    // from 36 to 61.
    QImage img = blank(64, 32);
    QPainter p(&img);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    // Crisp edges: half-covered pixels would have no colour to blend into.
    p.drawPolygon(QPolygon{QPoint(3, 10), QPoint(36, 10), QPoint(36, 2), QPoint(61, 16), QPoint(36, 30),
                           QPoint(36, 22), QPoint(3, 22)});
    p.end();
    return img;
}

QImage drawGlumpkin()
{
    // A fixed 155 x 155 pixels with no device pixel ratio, so the drawing scale does not change
    // its size. Drawn back to front: the burst, the knight in pail helmet holding a pail, then the
    // flaming hilt at the upper left.
    QImage img(155, 155, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::black);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    lightBurst(p, img.rect(), QPointF(80, 70), 44, 77);
    knight(p, QPointF(82, 90), 36, KnightLook{true, true});
    fireHilt(p, QPointF(34, 44), 40);
    p.end();
    return img;
}

QImage drawAboutPicture()
{
    // A fixed 150 x 119 pixels. It is not filled first, but the sky gradient covers the whole
    // image.
    QImage img(150, 119, QImage::Format_ARGB32_Premultiplied);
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
    // The shadow goes down before the creature, so the creature stands on it.
    p.drawPolygon(QPolygonF{QPointF(24, 94), QPointF(84, 88), QPointF(150, 110), QPointF(150, 119), QPointF(110, 119)});
    pailCreature(p, QRectF(12, 5, 70, 96), CreatureLook{true, true, false});
    p.setBrush(Qt::white);
    // The white triangle in the lower right corner is drawn last, over the ground and the shadow.
    p.drawPolygon(QPolygonF{QPointF(150, 96), QPointF(150, 119), QPointF(124, 119)});
    p.end();
    return img;
}
