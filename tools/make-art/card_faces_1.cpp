// The faces of card values 1 to 6.

#include "pictures.h"

#include "figures.h"
#include "style.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <cmath>

QImage drawCard01()
{
    QImage img = card(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    caption(p, QRectF(3, 4, 90, 30), {"HOW DARE", "U!!1"}, 15, Qt::black);
    // Bits flying off in the fuss.
    Jitter j(3);
    for (int i = 0; i < 14; ++i) {
        // The bits are spaced evenly round a ring centred at (48, 82). Each angle is nudged by up
        // to 0.2 radians, each distance is drawn from 34 to 44, and the vertical is squeezed to
        // 90%. Bits landing above y 38 or below y 124 are skipped, which keeps them below the
        // caption ending at y 34. A skipped bit makes no rotation or size draws, so the draws for
        // the remaining bits shift.
        qreal a = 2 * M_PI * i / 14 + j.range(-0.2, 0.2);
        qreal d = j.range(34, 44);
        QPointF at(48 + std::cos(a) * d, 82 + std::sin(a) * d * 0.9);
        if (at.y() < 38 || at.y() > 124)
            continue;
        p.save();
        p.translate(at);
        p.rotate(j.range(0, 360));
        p.setPen(pen(QColor(60, 20, 10), 0.8));
        // Every third bit, for i = 0, 3, 6 and so on, takes the grey colour; the rest take the
        // rust colour.
        p.setBrush(i % 3 == 0 ? QColor(90, 90, 96) : QColor(190, 70, 40));
        qreal s = j.range(2.5, 4.5);
        p.drawPolygon(QPolygonF{QPointF(-s, -s * 0.6), QPointF(s, -s * 0.2), QPointF(-s * 0.2, s)});
        p.restore();
    }
    // Panic lines.
    p.setPen(pen(QColor(40, 40, 40), 1.4));
    // The panic lines come in pairs mirrored about x = 48, outside the creature's box from x 22 to
    // 74.
    p.drawLine(QPointF(14, 54), QPointF(20, 60));
    p.drawLine(QPointF(10, 64), QPointF(18, 66));
    p.drawLine(QPointF(82, 54), QPointF(76, 60));
    p.drawLine(QPointF(86, 64), QPointF(78, 66));
    // All of the creature's proportions follow from this 52 by 78 box, as traced in pailCreature.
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
    QLinearGradient sky(0, 0, 0, 60);
    sky.setColorAt(0, QColor(150, 130, 80));
    sky.setColorAt(1, QColor(206, 178, 112));
    // Below y 60 the gradient pads with its last colour, so the lower card is a flat tan under the
    // grass.
    p.fillRect(img.rect(), sky);
    Jitter j(21);
    // grass shares one Jitter with the rest of the card, so its second call carries on the
    // sequence of draws after the first. Each blade is two quadratic curves, 3 px wide at a base 4
    // px below CardHeight, running up to a tip and leaning up to 12 px. The hue is 36 to 52, and
    // the value spans shade - 40 to shade + 30.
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
    // These 70 blades, with tips between y 4 and 60, go in first so the badger stands in front of
    // them.
    grass(70, 4, 60, 150);
    // The badger, peering out of the grass.
    const QPointF h(48, 56);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(110, 108, 104));
    p.drawEllipse(QRectF(16, 66, 64, 70)); // shoulders
    // The ears are drawn before the head, so the head path covers their inner sides.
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
    p.save();
    // The stripes are built wider than the face, reaching 30 px out, and are clipped to the head
    // path, so their outer edges follow the head's outline.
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
    // These 90 blades, with tips between y 60 and 100, are drawn after the badger. They cover his
    // shoulders and the lower part of his head.
    grass(90, 60, 100, 140);
    // This caption is set up field by field for a condensed black-weight font, a green fill and a
    // dark outline.
    Caption c;
    c.lines = {"CURSE U", "BADGERZ!!"};
    c.font = font(Sans, 17, QFont::Black, QFont::Condensed);
    c.fill = QColor(80, 255, 40);
    c.outline = QColor(10, 40, 0);
    c.outlineWidth = 1.6;
    drawCaption(p, QRectF(3, 84, 90, 40), c);
    p.end();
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
    // The 26 specks fall between y 36 and 122, below the caption lines, and each gets its own
    // alpha from 60 to 200.
    for (int i = 0; i < 26; ++i) {
        p.setBrush(QColor(255, 255, 255, int(j.range(60, 200))));
        qreal s = j.range(0.4, 1.0);
        p.drawEllipse(QPointF(j.range(4, 92), j.range(36, 122)), s, s);
    }
    caption(p, QRectF(3, 4, 90, 30), {"FINE. I'LL", "DO IT. SIGH"}, 15, Qt::white);

    // The glowing orb.
    const QPointF orb(66, 88);
    // The glow is a 34 px disc whose gradient fades to zero alpha at its edge, so it blends into
    // the sky. The 17 px ball on top has its light point 5 px left and 6 px up.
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
    const int cell = 3;
    // The sprite is bottom-aligned. Its 19 rows of 3 px take 57 px, so oy = 126 - 57 - 2 = 67 and
    // the last row ends at y 124.
    const int ox = 8, oy = 126 - cell * int(std::size(sprite)) - 2;
    // Antialiasing is switched off so the cell edges stay hard. It stays off for the two shading
    // strips as well.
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
    const QPointF mid(48, 66);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 230, 0));
    p.drawPolygon(star(mid, 46, 22, 12, -75));
    p.setBrush(QColor(16, 16, 16));
    p.drawPolygon(star(mid, 38, 16, 5));

    // The thumbs-up gent, as a cut-out with a white paper edge.
    QImage figure = blank(CardWidth, CardHeight);
    {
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
        // The face emoji goes down before the cap so the cap covers the top of the head. The thumb
        // emoji comes last so it sits over the jacket.
        f.drawImage(QPointF(31, 46), emoji(QString::fromUtf8("👴"), QSize(34, 34)));
        // Flat cap over the top of the head.
        QPainterPath cap;
        // The cap's crown runs from (31, 58) over the head to (66, 56) and back along a lower
        // curve. The peak is a separate, darker path on top that reaches out to x 70.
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
    // The cut-out has the card's size, so it is drawn at the origin over the two stars.
    p.drawImage(0, 0, cutOut(figure, 2, Qt::white));
    caption(p, QRectF(3, 4, 90, 18), {"BUZZ OFF"}, 18, Qt::white, QColor(90, 0, 0), 1.2);
    caption(p, QRectF(3, 106, 90, 18), {"KTHXBAI"}, 18, Qt::white, QColor(90, 0, 0), 1.2);
    p.end();
    finishCard(img, QColor(110, 0, 0), 1);
    return img;
}

namespace {

// The toasted inside of a split breakfast muffin: golden crumb full of
// nooks and crannies, browner towards the rim.
void muffinCrumb(QPainter &p, const QRectF &face, quint32 seed)
{
    // The gradient radius is half the face width, so the rim colour lands on the left and right
    // edges. On a face wider than it is tall, the top and bottom edges sit inside the gradient and
    // stay lighter.
    QRadialGradient toast(face.center(), face.width() / 2);
    toast.setColorAt(0, QColor(238, 196, 120));
    toast.setColorAt(0.75, QColor(214, 150, 70));
    toast.setColorAt(1, QColor(170, 100, 40));
    p.setBrush(toast);
    p.setPen(pen(QColor(120, 70, 30), 0.8));
    p.drawEllipse(face);
    p.save();
    QPainterPath clip;
    clip.addEllipse(face);
    p.setClipPath(clip);
    Jitter j(seed);
    p.setPen(Qt::NoPen);
    // There is one cranny per 9 square pixels of the bounding box, truncated, so a 59 by 31 face
    // gets 203. Each cranny is a dark oval with a pale sliver just below it. The clip keeps
    // crannies near the box's corners inside the ellipse.
    for (int i = 0; i < int(face.width() * face.height() / 9); ++i) {
        const QPointF at(j.range(face.left(), face.right()), j.range(face.top(), face.bottom()));
        const qreal r = j.range(0.5, 1.6);
        p.setBrush(QColor(120, 68, 24, 200));
        p.drawEllipse(at, r, r * 0.7);
        p.setBrush(QColor(255, 236, 190, 180));
        p.drawEllipse(at + QPointF(0, r * 0.6), r * 0.7, r * 0.3);
    }
    p.restore();
}

// A disc seen a little from above: its top ellipse and a straight side of
// depth below it.
QPainterPath disc(const QRectF &top, qreal depth)
{
    // arcTo counts degrees counter-clockwise from three o'clock. The first arc runs from left to
    // right through the bottom of the ellipse lowered by depth. The second, with a negative sweep,
    // runs back from right to left through the bottom of top itself. The closed path is therefore
    // only the band between the two near curves. With lowFace (17, 54, 62, 12) and depth 10, the
    // band spans y 60 to 76.
    QPainterPath side;
    side.moveTo(top.left(), top.center().y());
    side.arcTo(top.translated(0, depth), 180, 180);
    side.lineTo(top.right(), top.center().y());
    side.arcTo(top, 0, -180);
    side.closeSubpath();
    return side;
}

// A small red tam o' shanter in tartan, with its pom-pom.
void tartanCap(QPainter &p, QPointF centre, qreal angle)
{
    // Every shape here is in cap-local coordinates. translate and rotate put (0, 0) at centre,
    // tilted by angle degrees, and the outer restore removes both.
    p.save();
    p.translate(centre);
    p.rotate(angle);
    QPainterPath tam;
    tam.addEllipse(QRectF(-14, -6, 28, 11));
    p.setBrush(QColor(200, 20, 30));
    p.setPen(pen(QColor(70, 0, 0), 1));
    p.drawPath(tam);
    p.save();
    p.setClipPath(tam);
    for (int i = -4; i <= 4; ++i) {
        p.setPen(pen(QColor(20, 40, 20, 170), 1.4));
        p.drawLine(QPointF(i * 5, -8), QPointF(i * 5, 8));
        p.setPen(pen(QColor(255, 220, 60, 140), 0.6));
        p.drawLine(QPointF(i * 5 + 2.5, -8), QPointF(i * 5 + 2.5, 8));
    }
    for (int i = -1; i <= 2; ++i) {
        p.setPen(pen(QColor(20, 40, 20, 170), 1.4));
        p.drawLine(QPointF(-16, i * 3.5), QPointF(16, i * 3.5));
    }
    p.restore();
    p.setPen(pen(QColor(30, 30, 30), 1));
    p.setBrush(QColor(20, 40, 30));
    p.drawRect(QRectF(-11, 3, 22, 2.4)); // headband
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(232, 40, 50));
    p.drawEllipse(QPointF(1, -7), 3.6, 3.6); // pom-pom
    p.setBrush(QColor(255, 150, 150));
    p.drawEllipse(QPointF(0, -8), 1.2, 1.2);
    p.restore();
}

// The muffin's floury crust: pale, speckled with meal.
void crust(QPainter &p, const QPainterPath &shape, const QRectF &box, quint32 seed)
{
    // The horizontal gradient is lightest 40% of the way across. There is one speck per 10 square
    // pixels of box, truncated, and the clip trims any speck outside the shape. The 62 by 22 box
    // used for the bottom half gets 136.
    QLinearGradient g(box.left(), 0, box.right(), 0);
    g.setColorAt(0, QColor(196, 160, 110));
    g.setColorAt(0.4, QColor(246, 230, 196));
    g.setColorAt(1, QColor(190, 150, 100));
    p.setPen(pen(QColor(120, 80, 40), 0.9));
    p.setBrush(g);
    p.drawPath(shape);
    p.save();
    p.setClipPath(shape);
    Jitter j(seed);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(214, 170, 80));
    for (int i = 0; i < int(box.width() * box.height() / 10); ++i)
        p.drawEllipse(QPointF(j.range(box.left(), box.right()), j.range(box.top(), box.bottom())), 0.6, 0.5);
    p.restore();
}

} // namespace

QImage drawCard05()
{
    QImage img = card(QColor(104, 136, 96));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient bg(QPointF(48, 40), 80);
    bg.setColorAt(0, QColor(140, 170, 128));
    bg.setColorAt(1, QColor(84, 112, 78));
    p.fillRect(img.rect(), bg);
    const qreal cx = 48;

    // The muffin's bottom half: a flat floury disc; only its side shows.
    const QRectF lowFace(cx - 31, 54, 62, 12);
    // The box covers the disc's full extent, y 54 to 76, so the gradient and specks span the whole
    // side band.
    crust(p, disc(lowFace, 10), QRectF(cx - 31, 54, 62, 22), 51);

    // The sausage patty on it: thick, browned, with a craggy rim that
    // sticks out past the muffin.
    const QPointF mid(cx, 53);
    QPolygonF rim, rimLow;
    Jitter j(55);
    // Forty rim points lie on an ellipse of radii 34 by 8 around mid. Each radius is scaled by a
    // draw from 0.94 to 1.04, which makes the edge craggy.
    for (int i = 0; i < 40; ++i) {
        const qreal a = 2 * M_PI * i / 40;
        const qreal r = j.range(0.94, 1.04);
        rim << mid + QPointF(std::cos(a) * 34 * r, std::sin(a) * 8 * r);
    }
    // The side: the near half of the rim and the same half six pixels lower.
    for (int i = 0; i <= 20; ++i)
        rimLow << rim[i];
    for (int i = 20; i >= 0; --i)
        rimLow << rim[i] + QPointF(0, 6);
    QPainterPath pattySide;
    pattySide.addPolygon(rimLow);
    pattySide.closeSubpath();
    QLinearGradient side(cx - 34, 0, cx + 34, 0);
    side.setColorAt(0, QColor(90, 44, 20));
    side.setColorAt(0.4, QColor(156, 88, 48));
    side.setColorAt(1, QColor(80, 38, 16));
    p.setPen(pen(QColor(50, 22, 8), 1));
    p.setBrush(side);
    p.drawPath(pattySide);
    QRadialGradient seared(mid + QPointF(-6, -2), 36);
    seared.setColorAt(0, QColor(190, 116, 64));
    seared.setColorAt(1, QColor(124, 64, 30));
    p.setBrush(seared);
    p.drawPolygon(rim);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 90; ++i) {
        // Specks fall inside a 31 by 7 ellipse, which stays within the rim even where the crag
        // draw shrinks it to 31.96 by 7.52. Taking the square root of the distance draw spreads
        // the specks evenly over the area instead of bunching them at the centre, for draws that
        // are even over 0 to 1.
        const qreal a = j.range(0, 2 * M_PI), d = std::sqrt(j.next());
        const QPointF at = mid + QPointF(std::cos(a) * d * 31, std::sin(a) * d * 7);
        const qreal roll = j.next();
        // roll picks the speck colour: dark below 0.45, mid brown up to 0.8, and pale above that.
        p.setBrush(roll < 0.45 ? QColor(84, 38, 14) : roll < 0.8 ? QColor(220, 160, 112) : QColor(240, 220, 190));
        p.drawEllipse(at, j.range(0.6, 1.3), 0.6);
    }
    // Grease shining on the sear.
    p.setBrush(QColor(255, 240, 220, 150));
    p.drawEllipse(mid + QPointF(-12, -3), 6, 1.2);

    // The top half, leaning back against the far edge to show its toasted
    // crumb, the tartan cap perched on it.
    p.save();
    // The lid is drawn in a frame moved to (49, 34) and turned 6 degrees back. Its crust ellipse
    // reaches 4 px above the crumb face and 1 px past each side, so a strip of crust shows around
    // the crumb.
    p.translate(cx + 1, 34);
    p.rotate(-6);
    const QRectF lid(-31, -16, 62, 32);
    QPainterPath lidCrust;
    lidCrust.addEllipse(lid.adjusted(-1, -4, 1, 0));
    crust(p, lidCrust, lid.adjusted(-1, -4, 1, 0), 52);
    muffinCrumb(p, lid.adjusted(1.5, 1, -1.5, 0), 53);
    p.restore();
    // tartanCap sets its own translate and rotate, so it is called after restore, in plain card
    // coordinates.
    tartanCap(p, QPointF(cx + 2, 13), -8);

    Caption c;
    c.lines = {"TEH", "SOSSIJ", "MUFFINZ"};
    c.font = capsFont(17);
    c.fill = Qt::white;
    c.outline = QColor(30, 50, 26);
    c.outlineWidth = 1.4;
    drawCaption(p, QRectF(3, 77, 90, 47), c);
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
    for (int i = 0; i < 10; ++i) {
        // Ten lines are spaced π/9 apart from π to 2π. With y growing downwards, that is the upper
        // half round the head at (48, 72). Each line runs from an ellipse of 36 by 40 out to one
        // of 44 by 48.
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
    // The ears and neck are drawn before the head ellipse, so it covers their inner edges.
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
    for (int side : {-1, 1}) {
        p.setBrush(QColor(250, 250, 250));
        for (int k = 0; k < 4; ++k)
            p.drawEllipse(h + QPointF(side * (24 + k % 2 * 3), -10 + k * 5), 5.5, 4.5);
    }
    // Brows up, eyes wide behind round glasses, mouth an O.
    p.setPen(pen(QColor(230, 230, 230), 2));
    p.drawLine(h + QPointF(-16, -14), h + QPointF(-5, -17));
    p.drawLine(h + QPointF(16, -14), h + QPointF(5, -17));
    for (int side : {-1, 1}) {
        // Each eye is a white disc with a small pupil. The lens goes over it: a translucent fill
        // with a dark stroke at radius 7.5.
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
    // The bridge between the lenses uses the dark pen that the last lens left set.
    p.drawLine(h + QPointF(-1.5, -5), h + QPointF(1.5, -5));
    p.setBrush(QColor(220, 150, 120));
    p.drawEllipse(QRectF(h.x() - 3, h.y() + 1, 6, 7)); // nose
    p.setBrush(QColor(70, 10, 10));
    p.drawEllipse(h + QPointF(0, 15), 4.5, 6);

    Caption c;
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
