// The faces of card values 7 to 12 and of the Zorp.

#include "pictures.h"

#include "figures.h"
#include "style.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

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
    p.save();
    p.translate(c);
    p.rotate(angle);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath bag;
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
    p.drawPolygon(QPolygonF{QPointF(5, -9), QPointF(9, -9), QPointF(10, 13), QPointF(7, 13)});
    p.setBrush(Qt::white);
    p.setPen(pen(QColor(40, 30, 20), 0.8));
    p.drawEllipse(QPointF(-4, -1), 3.2, 3.8);
    p.drawEllipse(QPointF(3, -1), 3.2, 3.8);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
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
    cap.jitter = 9;
    cap.lineGap = 1;
    drawCaption(p, QRectF(3, 3, 90, 38), cap);
    p.end();
    finishCard(img, QColor(170, 120, 0), 1);
    return img;
}

namespace {

// A ribbed glass salt shaker with a chrome screw cap, standing on a table.
// The glass shows by its dark edges and the white salt inside; the cap by
// hard light and dark bands.
void saltShaker(QPainter &p)
{
    const qreal left = 26, right = 70, cx = (left + right) / 2;
    const qreal capTop = 10, capBottom = 34, bottom = 116;

    // Its shadow on the table.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 70));
    p.drawEllipse(QPointF(cx + 6, bottom + 1), 30, 5);

    // The glass: a tapering, slightly waisted body.
    QPainterPath glass;
    glass.moveTo(left + 2, capBottom);
    glass.cubicTo(QPointF(left - 1, 60), QPointF(left + 3, 80), QPointF(left - 2, 108));
    glass.quadTo(QPointF(left - 2, bottom), QPointF(cx, bottom + 1));
    glass.quadTo(QPointF(right + 2, bottom), QPointF(right + 2, 108));
    glass.cubicTo(QPointF(right - 3, 80), QPointF(right + 1, 60), QPointF(right - 2, capBottom));
    glass.closeSubpath();
    QLinearGradient tint(left, 0, right, 0);
    tint.setColorAt(0, QColor(120, 140, 150));
    tint.setColorAt(0.2, QColor(220, 232, 238));
    tint.setColorAt(0.5, QColor(240, 246, 248));
    tint.setColorAt(0.85, QColor(170, 188, 196));
    tint.setColorAt(1, QColor(90, 108, 118));
    p.setBrush(tint);
    p.drawPath(glass);

    p.save();
    p.setClipPath(glass);
    // Salt up to two thirds, its top a shallow heap.
    QPainterPath salt;
    salt.moveTo(left - 4, 62);
    salt.quadTo(QPointF(cx, 54), QPointF(right + 4, 62));
    salt.lineTo(right + 4, bottom + 2);
    salt.lineTo(left - 4, bottom + 2);
    salt.closeSubpath();
    QLinearGradient grains(left, 0, right, 0);
    grains.setColorAt(0, QColor(176, 180, 184));
    grains.setColorAt(0.35, QColor(252, 252, 252));
    grains.setColorAt(0.7, QColor(236, 236, 238));
    grains.setColorAt(1, QColor(150, 154, 160));
    p.setBrush(grains);
    p.drawPath(salt);
    Jitter j(10);
    for (int i = 0; i < 160; ++i) {
        const QPointF at(j.range(left, right), j.range(60, bottom));
        p.setBrush(j.next() < 0.5 ? QColor(150, 156, 164, 150) : QColor(255, 255, 255, 200));
        p.drawEllipse(at, 0.6, 0.6);
    }
    // Vertical ribs moulded in the glass, darker at the sides.
    for (int i = 0; i <= 8; ++i) {
        const qreal t = i / 8.0;
        const qreal x = cx + (right - left) / 2 * std::sin((t - 0.5) * M_PI);
        const int dark = int(40 + 90 * std::abs(t - 0.5) * 2);
        p.setPen(pen(QColor(40, 60, 70, dark), 0.9));
        p.drawLine(QPointF(x, capBottom + 2), QPointF(x, bottom - 2));
    }
    // A tall window reflection down the left, a thin one on the right.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 220));
    p.drawRoundedRect(QRectF(left + 5, capBottom + 6, 4, 66), 2, 2);
    p.setBrush(QColor(255, 255, 255, 160));
    p.drawRoundedRect(QRectF(right - 9, capBottom + 10, 2, 50), 1, 1);
    p.restore();
    // The glass's thick dark edges.
    p.setBrush(Qt::NoBrush);
    p.setPen(pen(QColor(40, 56, 64), 1.6));
    p.drawPath(glass);

    // The chrome cap: a dome of holes over a threaded band.
    QPainterPath cap;
    cap.moveTo(left, capBottom);
    cap.lineTo(left + 1, capTop + 8);
    cap.cubicTo(QPointF(left + 3, capTop - 2), QPointF(right - 3, capTop - 2), QPointF(right - 1, capTop + 8));
    cap.lineTo(right, capBottom);
    cap.quadTo(QPointF(cx, capBottom + 4), QPointF(left, capBottom));
    QLinearGradient chrome(left, 0, right, 0);
    chrome.setColorAt(0, QColor(40, 42, 46));
    chrome.setColorAt(0.18, QColor(236, 238, 240));
    chrome.setColorAt(0.32, QColor(120, 124, 130));
    chrome.setColorAt(0.5, QColor(60, 62, 68));
    chrome.setColorAt(0.7, QColor(210, 214, 218));
    chrome.setColorAt(1, QColor(30, 32, 36));
    p.setPen(pen(QColor(20, 20, 24), 1.2));
    p.setBrush(chrome);
    p.drawPath(cap);
    // Threads round the band.
    p.setPen(pen(QColor(20, 20, 24, 160), 0.8));
    for (qreal y = capTop + 13; y < capBottom; y += 3.5)
        p.drawArc(QRectF(left, y - 3, right - left, 6), 200 * 16, 140 * 16);
    // Holes in the top.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(10, 10, 12));
    for (int i = -2; i <= 2; ++i)
        p.drawEllipse(QPointF(cx + i * 6, capTop + 3 + std::abs(i) * 0.6), 1.3, 1.0);
}

} // namespace

QImage drawCard10()
{
    QImage img = card(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // White, shading to a cool grey at the edges and the table at the foot.
    QRadialGradient bg(QPointF(48, 60), 76);
    bg.setColorAt(0, QColor(255, 255, 255));
    bg.setColorAt(0.7, QColor(244, 246, 248));
    bg.setColorAt(1, QColor(206, 212, 220));
    p.fillRect(img.rect(), bg);
    QLinearGradient table(0, 106, 0, 128);
    table.setColorAt(0, QColor(214, 218, 224));
    table.setColorAt(1, QColor(180, 186, 196));
    p.fillRect(QRectF(0, 106, CardWidth, 22), table);
    saltShaker(p);
    Caption c;
    c.lines = {"Pass teh", "a-salt!"};
    c.font = font(Script, 28, QFont::Normal, QFont::Unstretched, true);
    c.fill = Qt::black;
    c.outline = QColor(255, 255, 255, 240);
    c.outlineWidth = 2.4;
    c.lineGap = 3;
    drawCaption(p, QRectF(3, 44, 90, 52), c);
    p.end();
    finishCard(img, QColor(150, 150, 150), 1);
    return img;
}

QImage drawCard11()
{
    QImage img = card(Qt::black);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    lightBurst(p, designRect(img), QPointF(54, 62), 34, 77);
    QPointF chest = knight(p, QPointF(54, 76), 22, KnightLook{});
    redScrawl(p, chest + QPointF(-5, 0), 10, 1.4);
    // The word, and an arrow down to the mark on the chest.
    Caption c;
    c.lines = {"PH34R"};
    c.font = font(Sans, 19, QFont::Black);
    c.fill = QColor(255, 30, 30);
    c.outline = QColor(40, 0, 0);
    c.outlineWidth = 1.2;
    c.align = Qt::AlignLeft;
    drawCaption(p, QRectF(5, 4, 66, 22), c);
    QPainterPath arrow(QPointF(20, 26));
    arrow.cubicTo(QPointF(18, 50), QPointF(28, 76), QPointF(44, 82));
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

namespace {

// An old woman seen from behind, her head turned to look back over her right
// shoulder at the camera: silver hair in a bun, the face in three-quarter
// view behind glasses, a knitted cardigan. Drawn in greys; the photograph's
// grain is added afterwards. At the card's own size her face is some twenty
// pixels high, so the glance is told in broad strokes: a dark room for the
// profile to stand out against, skin a step darker than her silver hair, and
// one eye in glasses with its pupil hard in the corner, rolled back at us.
void grannyLookingBack(QPainter &p)
{
    // A dim room; a little light from a window at the upper right.
    QLinearGradient wall(QPointF(6, 26), QPointF(90, 106));
    wall.setColorAt(0, QColor(70, 70, 70));
    wall.setColorAt(1, QColor(18, 18, 18));
    p.fillRect(QRectF(6, 26, 84, 80), wall);
    QRadialGradient window(QPointF(90, 26), 22);
    window.setColorAt(0, QColor(150, 150, 150));
    window.setColorAt(1, QColor(150, 150, 150, 0));
    p.fillRect(QRectF(6, 26, 84, 80), window);

    // The face in three-quarter view, looking back at us from the right;
    // drawn a size up so that it fills the print above the shoulder.
    p.save();
    p.translate(58, 68);
    p.scale(1.3, 1.3);
    p.translate(-58, -68);
    const QPointF f(56, 58);
    QPainterPath face;
    face.moveTo(f + QPointF(-8, -14));
    face.cubicTo(f + QPointF(4, -17), f + QPointF(13, -10), f + QPointF(13, -4));
    face.quadTo(f + QPointF(18, 1), f + QPointF(13, 4)); // the nose
    face.cubicTo(f + QPointF(13, 10), f + QPointF(10, 16), f + QPointF(3, 17));
    face.cubicTo(f + QPointF(-4, 18), f + QPointF(-9, 12), f + QPointF(-10, 4));
    face.closeSubpath();
    QRadialGradient skin(f + QPointF(8, -4), 20);
    skin.setColorAt(0, QColor(184, 184, 184));
    skin.setColorAt(1, QColor(112, 112, 112));
    p.setPen(pen(QColor(16, 16, 16), 1.1));
    p.setBrush(skin);
    p.drawPath(face);
    // Lines of age at the cheek and the mouth.
    p.setPen(pen(QColor(70, 70, 70), 0.7));
    p.drawArc(QRectF(f.x() - 1, f.y() + 3, 10, 8), 200 * 16, 100 * 16);
    p.drawArc(QRectF(f.x() + 1, f.y() + 9, 10, 5), 200 * 16, 120 * 16);
    // The eye: its white, and the pupil rolled back into the corner towards
    // us; a brow pulled down over it.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 250, 250));
    p.drawEllipse(f + QPointF(6, -3), 3.2, 2.2);
    p.setBrush(QColor(8, 8, 8));
    p.drawEllipse(f + QPointF(4, -3), 1.7, 1.9);
    p.setPen(pen(QColor(20, 20, 20), 1.5));
    p.drawLine(f + QPointF(1, -8), f + QPointF(11, -6)); // brow
    // Round glasses, the arm running back to the ear.
    p.setPen(pen(QColor(10, 10, 10), 1.1));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(f + QPointF(6, -3), 5, 4.5);
    p.drawLine(f + QPointF(1, -3.5), f + QPointF(-7, -4));
    // Lips pressed thin, turned down.
    p.setPen(pen(QColor(30, 30, 30), 1.1));
    p.drawLine(f + QPointF(6, 9.5), f + QPointF(11, 8.5));

    // Silver hair: the back of her head, waved, with a bun on top.
    QPainterPath hair;
    hair.moveTo(f + QPointF(6, -15));
    hair.cubicTo(f + QPointF(-6, -22), f + QPointF(-22, -16), f + QPointF(-22, -2));
    hair.cubicTo(f + QPointF(-22, 8), f + QPointF(-16, 14), f + QPointF(-8, 13));
    hair.cubicTo(f + QPointF(-9, 6), f + QPointF(-6, 0), f + QPointF(-3, -4));
    hair.cubicTo(f + QPointF(0, -9), f + QPointF(5, -11), f + QPointF(9, -12));
    hair.closeSubpath();
    QRadialGradient silver(f + QPointF(-4, -14), 22);
    silver.setColorAt(0, QColor(255, 255, 255));
    silver.setColorAt(1, QColor(196, 196, 196));
    p.setPen(pen(QColor(30, 30, 30), 1));
    p.setBrush(silver);
    p.drawPath(hair);
    p.drawEllipse(f + QPointF(-15, -16), 7, 5.5); // the bun
    p.setPen(pen(QColor(140, 140, 140), 0.8));
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 4; ++i)
        p.drawArc(QRectF(f.x() - 20 + i * 3, f.y() - 14 + i * 5, 14, 8), 150 * 16, 120 * 16);
    p.drawArc(QRectF(f.x() - 20, f.y() - 20, 9, 7), 30 * 16, 180 * 16);
    // An ear peeking out of the hair, with a pearl.
    p.setPen(pen(QColor(40, 40, 40), 0.8));
    p.setBrush(QColor(150, 150, 150));
    p.drawEllipse(f + QPointF(-7, 2), 2.5, 4);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255));
    p.drawEllipse(f + QPointF(-7, 7), 1.4, 1.4);
    p.restore();

    // Her back, turned to us, and the near shoulder rising in front of her
    // chin: the head only just looks back over it.
    QPainterPath back;
    back.moveTo(6, 106);
    back.lineTo(6, 90);
    back.cubicTo(QPointF(14, 86), QPointF(26, 82), QPointF(38, 80));
    back.cubicTo(QPointF(48, 78), QPointF(54, 70), QPointF(66, 67));
    back.cubicTo(QPointF(78, 64), QPointF(88, 70), QPointF(90, 78));
    back.lineTo(90, 106);
    back.closeSubpath();
    QLinearGradient wool(QPointF(20, 70), QPointF(80, 106));
    wool.setColorAt(0, QColor(80, 80, 80));
    wool.setColorAt(0.5, QColor(52, 52, 52));
    wool.setColorAt(1, QColor(26, 26, 26));
    p.setPen(pen(QColor(8, 8, 8), 1));
    p.setBrush(wool);
    p.drawPath(back);
    // The knit's ribs, bending round her back.
    p.save();
    p.setClipPath(back);
    p.setPen(pen(QColor(24, 24, 24), 0.9));
    for (int i = 0; i < 11; ++i) {
        const qreal x = 4 + i * 8;
        p.drawLine(QPointF(x + 4, 66), QPointF(x - 4, 106));
    }
    // Light from the window along the shoulder's top.
    p.setPen(pen(QColor(210, 210, 210, 170), 1.3));
    p.setBrush(Qt::NoBrush);
    QPainterPath rim;
    rim.moveTo(50, 74);
    rim.cubicTo(QPointF(56, 69.5), QPointF(62, 68), QPointF(66, 67.6));
    rim.cubicTo(QPointF(78, 65), QPointF(86, 70.5), QPointF(88, 77));
    p.drawPath(rim);
    p.restore();
}

} // namespace

QImage drawCard12()
{
    QImage img = card(QColor(58, 58, 60));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QImage photo = blank(CardWidth, CardHeight);
    {
        QPainter f(&photo);
        f.setRenderHint(QPainter::Antialiasing);
        f.setClipRect(QRectF(6, 26, 84, 80));
        grannyLookingBack(f);
    }
    photo = greyscale(photo, 1.15);
    // Film grain, pixel by pixel at whatever size the picture is drawn.
    const int s = drawingScale();
    Jitter j(12);
    for (int y = 26 * s; y < 106 * s; ++y)
        for (int x = 6 * s; x < 90 * s; ++x) {
            const QRgb c = photo.pixel(x, y);
            const int v = std::clamp(qRed(c) + int(j.range(-9, 9)), 0, 255);
            photo.setPixel(x, y, qRgba(v, v, v, 255));
        }
    p.drawImage(0, 0, photo);
    // The print's white border.
    p.setPen(pen(QColor(240, 240, 236), 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(6, 26, 84, 80));
    caption(p, QRectF(3, 3, 90, 22), {"UR MOM!!"}, 20, Qt::white);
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
    finishCard(img, QColor(140, 200, 250), 3);
    return img;
}
