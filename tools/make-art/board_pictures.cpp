// The board's pictures other than the card faces: the card back, the
// cleared spot, and the loser's and the winner's cards.

#include "pictures.h"

#include "figures.h"
#include "style.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <cmath>

namespace {

// Draws a round face of radius r centred on c in the painter's current transform, so a caller can
// squash it with scale() first, as drawLosar does. The pen width lw grows with r but never drops
// below 1: r = 33 gives 2.06 and r = 20 gives 1.25. dazed chooses crossed eyes and a small open
// mouth instead of oval eyes with glints. grin adds the wide mouth, and both flags can be set
// together.
void smiley(QPainter &p, QPointF c, qreal r, const QColor &face, bool grin, bool dazed)
{
    // The outer save/restore gives the painter back to the caller with its pen, brush, hints and
    // clip unchanged.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const qreal lw = std::max(1.0, r / 16);
    // The gradient's centre sits up and to the left of c, so the face is lit from the top left and
    // darkens towards its lower right rim.
    QRadialGradient g(c + QPointF(-r * 0.35, -r * 0.4), r * 1.3);
    g.setColorAt(0, face.lighter(135));
    g.setColorAt(0.6, face);
    g.setColorAt(1, face.darker(140));
    p.setBrush(g);
    p.setPen(pen(face.darker(260), lw * 1.2));
    p.drawEllipse(c, r, r);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 20, 20));
    if (dazed) {
        // The dazed branch keeps this thick dark pen for the mouth oval below, so that oval gets
        // an outline. The normal eyes are drawn with no pen.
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
        // Each glint sits 0.03r left of and 0.07r above its eye's centre, which matches the
        // top-left light of the face gradient.
        p.drawEllipse(c + QPointF(-r * 0.36, -r * 0.35), r * 0.04, r * 0.06);
        p.drawEllipse(c + QPointF(r * 0.30, -r * 0.35), r * 0.04, r * 0.06);
    }
    if (grin) {
        QPainterPath m;
        // mr is the mouth's box: 1.24r wide, starting 0.2r above c. The top edge runs between
        // points a quarter of the way down and sags towards control points at 38%. The lower edge
        // swings down to mr's bottom. For r = 33 the box starts at c.x - 20.46 and is 29.7 high.
        QRectF mr(c.x() - r * 0.62, c.y() - r * 0.2, r * 1.24, r * 0.9);
        m.moveTo(mr.left(), mr.top() + mr.height() * 0.25);
        m.cubicTo(QPointF(mr.left() + mr.width() * 0.3, mr.top() + mr.height() * 0.38),
                  QPointF(mr.right() - mr.width() * 0.3, mr.top() + mr.height() * 0.38), QPointF(mr.right(), mr.top() + mr.height() * 0.25));
        m.cubicTo(QPointF(mr.right() - mr.width() * 0.05, mr.bottom()), QPointF(mr.left() + mr.width() * 0.05, mr.bottom()),
                  QPointF(mr.left(), mr.top() + mr.height() * 0.25));
        p.setBrush(QColor(80, 10, 20));
        p.setPen(pen(QColor(30, 0, 0), lw * 1.2));
        p.drawPath(m);
        // The inner save/restore scopes the clip to the mouth. The teeth band over the top 48% of
        // mr and the tongue centred on mr's bottom edge are both trimmed to the mouth shape, and
        // the clip is gone before the outer restore.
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

QImage drawFacedown()
{
    QImage img = card(QColor(250, 140, 20));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // A few warm streaks so the back isn't a flat slab.
    QLinearGradient g(0, 0, 0, CardHeight);
    g.setColorAt(0, QColor(255, 168, 40));
    g.setColorAt(1, QColor(232, 110, 10));
    p.fillRect(img.rect(), g);
    // The bucket is drawn with water in it. Its 76 px width sets all its proportions, as traced in
    // metalBucket.
    metalBucket(p, QRectF(10, 44, 76, 78), true);
    caption(p, QRectF(3, 4, 90, 36), {"PICK A CARD", "ALREADY, DUH"}, 14, Qt::black);
    // The painter is ended before finishCard receives the image, so no painting on img is still
    // open while finishCard works on it.
    p.end();
    finishCard(img, QColor(70, 30, 0), 1);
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
    // Each brow runs from low at its outer end to high near the centre line, which gives the sad
    // look.
    p.drawLine(c + QPointF(-14, -9), c + QPointF(-5, -13));
    p.drawLine(c + QPointF(14, -9), c + QPointF(5, -13));
    // drawArc counts in sixteenths of a degree. The arc runs from 20° to 160°, the top of an
    // ellipse lying below the eyes, so it curves down at both ends into a frown.
    p.drawArc(QRectF(c.x() - 10, c.y() + 8, 20, 12), 20 * 16, 140 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 170, 230));
    p.drawEllipse(c + QPointF(-9, 4), 1.8, 3); // a tear
    caption(p, QRectF(4, 6, 88, 28), {"NO CARD", "HERE"}, 15, Qt::black);
    caption(p, QRectF(4, 98, 88, 24), {"UGHHH..."}, 17, Qt::black);
    p.end();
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
    // Bricks are 14 by 6 on a 16 by 7.6 grid, which leaves mortar gaps. Ten rows of 7.6 fill the
    // wall's 76 px height. Odd rows shift 8 px for a half-brick bond, and column -1 fills the gap
    // this leaves at the wall's left edge. Bricks hanging past the wall are cut back by
    // intersected().
    for (int row = 0; row < 10; ++row)
        for (int col = -1; col < 3; ++col) {
            QRectF b(wall.left() + col * 16 + (row % 2) * 8 + 1, wall.top() + row * 7.6 + 1, 14, 6);
            b = b.intersected(wall);
            p.setPen(Qt::NoPen);
            // The red channel varies per brick by (row*7 + col*13) % 30. In C++ that remainder is
            // negative when the sum is, so row 0, column -1 gets 180 - 13 = 167.
            p.setBrush(QColor(180 + (row * 7 + col * 13) % 30, 40, 30));
            p.drawRect(b);
        }
    // The smiley squashed against it, with speed lines and an impact star.
    p.setPen(pen(QColor(60, 60, 60), 1.6));
    for (int i = 0; i < 4; ++i)
        p.drawLine(QPointF(4 + i * 2, 52 + i * 8), QPointF(18 + i * 2, 52 + i * 8));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 230, 0));
    // The star goes down before the face, so the squashed face covers part of it and its points
    // show around the impact.
    p.drawPolygon(star(QPointF(60, 64), 16, 7, 9, 0));
    p.save();
    // The smiley is drawn at the origin after translate and scale. It comes out at 78% width and
    // 112% height, pen widths included, and restore drops the transform before the captions.
    p.translate(42, 64);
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
    // The star is drawn first at the face's own centre, so the face covers its middle.
    p.drawPolygon(star(QPointF(48, 64), 44, 34, 16, 0));
    smiley(p, QPointF(48, 64), 33, QColor(20, 180, 170), true, false);
    caption(p, QRectF(3, 4, 90, 20), {"UR TEH"}, 18, Qt::black);
    caption(p, QRectF(3, 104, 90, 20), {"WINNAR!!1"}, 20, Qt::black);
    p.end();
    finishCard(img, QColor(150, 150, 150), 1);
    return img;
}
