// The faces of card values 7 to 12 and of the Zorp.

#include "pictures.h"

#include "figures.h"
#include "style.h"

#include <QLinearGradient>
#include <QRadialGradient>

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
    p.drawImage(QPointF(22, 12), emoji(QString::fromUtf8("🧂"), QSize(52, 106)));
    Caption c;
    c.lines = {"Pass teh", "a-salt!"};
    c.font = font(Script, 28, QFont::Normal, QFont::Unstretched, true);
    c.fill = Qt::black;
    c.outline = QColor(255, 255, 255, 230);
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

QImage drawCard12()
{
    QImage img = card(QColor(58, 58, 60));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // A grainy grey "snapshot" inside the card.
    QImage photo = blank(CardWidth, CardHeight);
    {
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
    photo = greyscale(photo, 1.25);
    Jitter j(12);
    for (int y = 26; y < 106; ++y)
        for (int x = 6; x < 90; ++x) {
            QRgb c = photo.pixel(x, y);
            if (!qAlpha(c))
                continue;
            int n = int(j.range(-10, 10));
            int v = std::clamp(qRed(c) + n, 0, 255);
            photo.setPixel(x, y, qRgba(v, v, v, 255));
        }
    p.drawImage(0, 0, photo);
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
