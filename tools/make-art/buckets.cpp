/*
 * Paints two figures directly onto a caller's painter, fitted to a given box: a galvanised metal
 * bucket, and a red pail turned upside down into a creature. Both build the same outline: the far
 * half of a top ellipse, joined by straight sides to the near half of a lower ellipse. Each fills
 * that outline with a horizontal gradient for roundness, draws its details clipped to it, and then
 * strokes it. Sizes, offsets and pen widths are fractions of the box, with std::max floors on the
 * pens, so the figures scale to any box. Each function saves the painter on entry and restores it
 * on exit.
 */
#include "figures.h"

#include "style.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

void metalBucket(QPainter &p, const QRectF &box, bool water, bool dark)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The rim ellipse is 30% of the width tall, and the bottom ellipse is 80% of that and inset
    // 12% on each side. With the box (10, 44, 76, 78), rimH is 22.8 and inset is 9.12, and the
    // bottom ellipse spans x 19.12 to 76.88 and y 103.76 to 122. dark swaps the steel, rib and
    // inside colours for darker ones, and water puts a blue pool inside.
    const qreal w = box.width();
    const qreal rimH = w * 0.30;
    const QRectF rim(box.left(), box.top(), w, rimH);
    const qreal inset = w * 0.12;
    const QRectF bottom(box.left() + inset, box.bottom() - rimH * 0.8, w - 2 * inset, rimH * 0.8);

    QPainterPath body;
    body.moveTo(rim.left(), rim.center().y());
    body.lineTo(bottom.left(), bottom.center().y());
    // arcTo counts degrees counter-clockwise from three o'clock. Starting at 180 and sweeping +180
    // runs from the bottom ellipse's left, through its lowest point, to its right: the near curve.
    // The later arcTo(rim, 0, 180) runs over the rim's top, the far edge. The rim's near half is
    // left out of the outline and is stroked later as full ellipses.
    body.arcTo(bottom, 180, 180);
    body.lineTo(rim.right(), rim.center().y());
    body.arcTo(rim, 0, 180);
    body.closeSubpath();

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
    // The seed is built only from the box size: 76 by 78 gives 7678. The fleck count is w*h/60,
    // truncated, which is 98 for that box.
    Jitter j(quint32(box.width() * 100 + box.height()));
    for (int i = 0; i < int(w * box.height() / 60); ++i) {
        QPointF at(j.range(box.left(), box.right()), j.range(rim.center().y(), box.bottom()));
        QColor c = j.next() < 0.5 ? QColor(255, 255, 255, 50) : QColor(0, 0, 0, 35);
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        // Each fleck is a small triangle whose size is drawn between 1 and w/14, about 5.4 px for
        // w = 76. A fleck anchored outside the body is lost to the clip.
        qreal s = j.range(1.0, w / 14);
        p.drawPolygon(QPolygonF{at, at + QPointF(s, s * 0.3), at + QPointF(s * 0.4, s)});
    }
    // Two pressed ribs following the curve of the bottom.
    for (qreal t : {0.38, 0.70}) {
        // Each rib is an ellipse placed the fraction t of the way from the rim to the bottom, with
        // its centre, half width and height all interpolated. For the 76 px box at t = 0.38 the
        // centre y is 77.24, the half width 34.53 and the height 21.07.
        qreal cy = rim.center().y() + (bottom.center().y() - rim.center().y()) * t;
        qreal half = (w / 2) - inset * t;
        qreal eh = rimH + (bottom.height() - rimH) * t;
        QRectF e(box.center().x() - half, cy - eh / 2, half * 2, eh);
        p.setBrush(Qt::NoBrush);
        p.setPen(pen(dark ? QColor(10, 10, 12) : QColor(92, 98, 106), std::max(1.0, w / 36)));
        // drawArc counts sixteenths of a degree. The dark lower half-arc is the groove. The
        // lighter, shorter arc from 190° to 350°, drawn at least 1.2 px lower, is the lit lip
        // beneath it.
        p.drawArc(e, 180 * 16, 180 * 16);
        p.setPen(pen(dark ? QColor(100, 104, 112) : QColor(236, 238, 240), std::max(0.8, w / 60)));
        p.drawArc(e.translated(0, std::max(1.2, w / 40)), 190 * 16, 160 * 16);
    }
    p.setClipping(false);
    p.setBrush(Qt::NoBrush);
    p.setPen(pen(QColor(50, 54, 60), std::max(1.0, w / 48)));
    p.drawPath(body);

    // Inside: the far wall, then water or the dark inside.
    const QRectF inner = rim.adjusted(w * 0.05, rimH * 0.12, -w * 0.05, -rimH * 0.12);
    p.setPen(Qt::NoPen);
    if (water) {
        // The pool's light centre is shifted up and to the left. The two short pale arcs laid over
        // it read as ripples.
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
        QLinearGradient g(inner.topLeft(), inner.bottomLeft());
        g.setColorAt(0, dark ? QColor(10, 10, 12) : QColor(60, 64, 70));
        g.setColorAt(1, dark ? QColor(40, 42, 46) : QColor(140, 146, 152));
        p.setBrush(g);
        p.drawEllipse(inner);
    }
    p.setBrush(Qt::NoBrush);
    // The thick pale ring just inside the rim is the rolled lip, and a thin dark stroke on the
    // exact rim ellipse lines its outer edge. Both come after the inside, so they cover the seam
    // between the opening and the body.
    p.setPen(pen(dark ? QColor(110, 114, 122) : QColor(226, 230, 234), std::max(1.5, w / 18)));
    p.drawEllipse(rim.adjusted(w * 0.02, rimH * 0.05, -w * 0.02, -rimH * 0.05));
    p.setPen(pen(QColor(50, 54, 60), std::max(0.8, w / 60)));
    p.drawEllipse(rim);

    // Handle: lugs at the rim's ends, wire hanging across the front.
    const QPointF lugL(rim.left() + w * 0.03, rim.center().y() + rimH * 0.15);
    // The lugs sit 3% of the width in from each rim end, a little below the rim's middle. The
    // wire's control points hang 42% of the box height below them, so the curve sags across the
    // front of the body. The pale copy, shifted up by at least 0.5 px, is its highlight.
    const QPointF lugR(rim.right() - w * 0.03, rim.center().y() + rimH * 0.15);
    QPainterPath wire(lugL);
    wire.cubicTo(lugL + QPointF(w * 0.05, box.height() * 0.42), lugR + QPointF(-w * 0.05, box.height() * 0.42), lugR);
    p.setPen(pen(QColor(40, 42, 46), std::max(1.2, w / 26)));
    p.drawPath(wire);
    p.setPen(pen(QColor(200, 204, 210), std::max(0.5, w / 80)));
    p.drawPath(wire.translated(0, -std::max(0.5, w / 70)));
    p.setPen(pen(QColor(50, 54, 60), std::max(0.8, w / 60)));
    p.setBrush(QColor(150, 156, 164));
    // The lugs are drawn last so they cover the wire's ends.
    for (QPointF lug : {lugL, lugR})
        p.drawEllipse(lug, w * 0.04, w * 0.05);
    p.restore();
}

// Draws the pail upside down. The narrow top ellipse, 66% of the width, is the pail's bottom and
// becomes the head; the full-width base is the open rim at the feet. look switches holes, goggles
// and panic on independently. With goggles on, panic still moves the pupils but draws no brows.
void pailCreature(QPainter &p, const QRectF &box, const CreatureLook &look)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = box.width(), h = box.height();
    const qreal topW = w * 0.66;
    // With the box (22, 42, 52, 78), topW is 34.32 and the head ellipse is 8.92 high. The base
    // ellipse is 14.56 high, starting at y 105.44, and lw is 1.3.
    const QRectF top(box.center().x() - topW / 2, box.top(), topW, topW * 0.26);
    const QRectF base(box.left(), box.bottom() - w * 0.28, w, w * 0.28);
    const qreal lw = std::max(1.0, w / 40);

    // Little feet peeking out from under the rim.
    p.setPen(pen(QColor(30, 20, 20), lw));
    p.setBrush(QColor(60, 40, 36));
    p.drawEllipse(QRectF(base.left() + w * 0.16, base.center().y() + base.height() * 0.18, w * 0.22, base.height() * 0.5));
    p.drawEllipse(QRectF(base.right() - w * 0.38, base.center().y() + base.height() * 0.18, w * 0.22, base.height() * 0.5));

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

    // The ribs and holes are clipped to the body. setClipping(false) after them frees the outline
    // stroke, the head and the eyes.
    p.setClipPath(body);
    // Ribs round the body, and the rolled rim at the bottom.
    for (qreal t : {0.25, 0.62}) {
        qreal cy = top.center().y() + (base.center().y() - top.center().y()) * t;
        // The ribs interpolate between head and base like the bucket's, but here the half width
        // grows from topW/2 towards w/2, because this body widens downwards.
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
        // Unlike the bucket's seed, this seed is a constant and is not built from the box.
        Jitter j(11);
        p.setPen(Qt::NoPen);
        for (int i = 0; i < 14; ++i) {
            QPointF at(j.range(box.left() + w * 0.12, box.right() - w * 0.12), j.range(box.top() + h * 0.2, box.bottom() - h * 0.1));
            // Fourteen spots are tried. Any spot within 35% of the width of the centre line and
            // above 72% of the height is skipped, so up to 14 holes appear. For a 52 by 78 box
            // that zone is |x - 48| < 18.2 and y < 98.16. A skipped spot takes no radius draw, so
            // the later spots read different values than they would if none were skipped.
            if (std::abs(at.x() - box.center().x()) < w * 0.35 && at.y() < box.top() + h * 0.72)
                continue; // keep the face clear
            qreal r = j.range(w * 0.018, w * 0.03);
            p.setBrush(QColor(40, 10, 6));
            p.drawEllipse(at, r, r * 0.9);
            p.setBrush(QColor(240, 140, 110, 160));
            p.drawEllipse(at + QPointF(r * 0.4, r * 0.6), r * 0.5, r * 0.3);
        }
    }
    p.setClipping(false);
    p.setBrush(Qt::NoBrush);
    p.setPen(pen(QColor(60, 16, 10), lw * 1.3));
    p.drawPath(body);
    // The pail's bottom, now its flat head.
    p.setBrush(QColor(150, 48, 30));
    // The head ellipse is filled after the body outline is stroked, so it sits over the outline's
    // top edge.
    p.drawEllipse(top);
    p.setPen(pen(QColor(226, 112, 84), lw));
    p.drawArc(top.adjusted(lw * 2, lw * 1.5, -lw * 2, -lw), 30 * 16, 120 * 16);

    // Eyes: big, bulging, white.
    const qreal eyeR = w * 0.17;
    const qreal eyeY = box.top() + h * 0.36;
    const QPointF eyeL(box.center().x() - w * 0.19, eyeY), eyeR_(box.center().x() + w * 0.19, eyeY);
    if (look.goggles) {
        // Strap round the head, behind the lenses.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(40, 40, 46));
        QPainterPath strap;
        // The strap is a band across the full box width at eye height. It is clipped to the body
        // again because clipping was switched off above. It is painted before the eyes so the
        // eyeballs and lenses sit over it.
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
    // Panic pushes the pupils apart at normal size: the left one up and left, the right one down
    // and right. Otherwise both look right at 1.2 times the size. The white glints after this use
    // fixed offsets either way.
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
    if (look.goggles) {
        // The lenses have a translucent fill so the eyes show through. Each rim is stroked twice
        // on the same ellipse, a wide dark pen and then a thinner grey one, which leaves a dark
        // band around a grey core.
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

    // A screaming mouth: teeth along its top and a tongue at its bottom,
    // kept inside the oval, then the oval's dark ring drawn over their edges.
    // The clip is a path at every scale: QPainter (Qt 6.4) ignores a clip
    // region set after clipping was switched off, as it is after the body.
    const QRectF mouth(box.center().x() - w * 0.17, box.top() + h * 0.56, w * 0.34, h * 0.27);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 10, 10));
    p.drawEllipse(mouth);
    QPainterPath inside;
    inside.addEllipse(mouth);
    p.setClipPath(inside);
    p.setBrush(QColor(236, 96, 110));
    // The tongue ellipse starts 62% of the way down the mouth and is 60% of its height tall, so
    // its lower part falls outside the oval and is cut off by the clip. The teeth band covers the
    // top 22%.
    p.drawEllipse(QRectF(mouth.left() + mouth.width() * 0.15, mouth.top() + mouth.height() * 0.62, mouth.width() * 0.7, mouth.height() * 0.6));
    p.setBrush(QColor(250, 250, 240));
    p.drawRect(QRectF(mouth.left(), mouth.top(), mouth.width(), mouth.height() * 0.22));
    p.setClipping(false);
    p.setPen(pen(QColor(40, 8, 4), lw * 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(mouth);
    p.restore();
}
