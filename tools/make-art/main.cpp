// Draws every picture of the game and its icon, and writes them where the
// build embeds them. Run through make-art.sh; the output is byte-for-byte the
// same on every run with the same fonts and libraries.

#include "icon.h"
#include "output.h"
#include "paint.h"
#include "pictures.h"

#include <QDir>
#include <QGuiApplication>
#include <QImageReader>

#include <cstdio>
#include <functional>

namespace {

struct Picture {
    const char *name;
    std::function<QImage()> draw;
    GifFormat gif;
    bool jpeg = false;
};

GifFormat cardGif(int paletteSize = 256)
{
    GifFormat f;
    f.paletteSize = paletteSize;
    return f;
}

std::vector<Picture> pictures()
{
    GifFormat bix;
    bix.transparentColour = qRgb(255, 255, 255);
    bix.loopBlock = false;
    bix.delay = 0;
    bix.interlaced = true;
    GifFormat arrow;
    arrow.paletteSize = 4;
    arrow.transparentColour = qRgb(0, 255, 0);
    return {
        {"imgFacedown.gif", drawFacedown, cardGif()},
        {"imgCard01.gif", drawCard01, cardGif()},
        {"imgCard02.gif", drawCard02, cardGif()},
        {"imgCard03.gif", drawCard03, cardGif()},
        {"imgCard04.gif", drawCard04, cardGif()},
        {"imgCard05.gif", drawCard05, cardGif()},
        {"imgCard06.gif", drawCard06, cardGif()},
        {"imgCard07.gif", drawCard07, cardGif()},
        {"imgCard08.gif", drawCard08, cardGif(64)},
        {"imgCard09.gif", drawCard09, cardGif()},
        {"imgCard10.gif", drawCard10, cardGif()},
        {"imgCard11.gif", drawCard11, cardGif()},
        {"imgCard12.gif", drawCard12, cardGif()},
        {"imgZorp.gif", drawZorp, cardGif()},
        {"imgEmpty.gif", drawEmpty, cardGif()},
        {"imgLosar.gif", drawLosar, cardGif()},
        {"imgWinnar.gif", drawWinnar, cardGif(128)},
        {"imgBix.gif", drawBix, bix},
        {"imgArrow.gif", drawArrow, arrow},
        {"imgGlumpkin.jpg", drawGlumpkin, {}, true},
        {"picIcon.jpg", drawAboutPicture, {}, true},
    };
}

QString doubledName(const QString &name)
{
    return name.left(name.lastIndexOf('.')) + QStringLiteral("@2x.png");
}

// Reads back what was written and lays it out at the given scale on a
// window-grey ground, so transparency and legibility can both be judged.
void contactSheet(const QString &assets, int scale, const QString &out)
{
    std::vector<std::pair<QString, QImage>> items;
    for (const Picture &pic : pictures())
        items.emplace_back(pic.name, QImage(assets + "/pictures/" + pic.name));
    QImageReader ico(assets + "/icon/zoodlewump.ico");
    for (int n = 0; n < ico.imageCount(); ++n) {
        ico.jumpToImage(n);
        items.emplace_back(QStringLiteral("ico %1").arg(n), ico.read());
    }
    for (int size : {16, 32, 48, 64})
        items.emplace_back(QStringLiteral("png %1").arg(size), QImage(assets + QStringLiteral("/icon/zoodlewump-%1.png").arg(size)));
    if (scale == 1)
        for (const Picture &pic : pictures()) {
            QImage doubled(assets + "/pictures/" + doubledName(pic.name));
            doubled.setDevicePixelRatio(1);
            items.emplace_back(doubledName(pic.name), doubled);
        }

    const int maxWidth = 1260, gap = 8, label = 14;
    QImage sheet(maxWidth, 6000, QImage::Format_RGB32);
    sheet.fill(QColor(212, 208, 200));
    QPainter p(&sheet);
    p.setFont(font("DejaVu Sans", 10, QFont::Normal));
    int x = gap, y = gap, rowH = 0;
    for (const auto &[name, img] : items) {
        const int w = img.width() * scale, h = img.height() * scale;
        if (x + w > maxWidth) {
            x = gap;
            y += rowH + gap;
            rowH = 0;
        }
        p.setPen(Qt::black);
        p.drawText(x, y + 10, name.left(std::max(4, w / 6)));
        p.drawImage(QRect(x, y + label, w, h), img);
        x += std::max(w, 40) + gap;
        rowH = std::max(rowH, h + label);
    }
    p.end();
    sheet.copy(0, 0, maxWidth, y + rowH + gap).save(out);
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: make-art ASSETS-DIR [CONTACT-SHEET.png]\n");
        return 2;
    }
    const QString assets = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(assets + "/pictures");
    QDir().mkpath(assets + "/icon");

    for (const Picture &pic : pictures()) {
        const QString path = assets + "/pictures/" + pic.name;
        const QImage img = pic.draw();
        if (pic.jpeg)
            writeJpeg(path, img);
        else
            writeGif(path, img, pic.gif);
    }
    // The same drawings at twice the size for screens with two pixels to the
    // point, stored losslessly beside the designed files.
    setDrawingScale(2);
    for (const Picture &pic : pictures())
        writePng(assets + "/pictures/" + doubledName(pic.name), pic.draw());
    setDrawingScale(1);

    writeIco(assets + "/icon/zoodlewump.ico", iconResourceImages());
    for (int size : {16, 32, 48, 64, 128, 256})
        writePng(assets + QStringLiteral("/icon/zoodlewump-%1.png").arg(size), drawIcon(size));
    // The resource icon's two sizes at twice their pixels.
    for (int size : {16, 32})
        writePng(assets + QStringLiteral("/icon/zoodlewump-%1@2x.png").arg(size), drawIcon(2 * size));
    writeText(assets + "/icon/zoodlewump.svg", iconSvg());

    if (argc > 2) {
        // Two sheets: real size, and doubled to see the pixels.
        const QString out = QString::fromLocal8Bit(argv[2]);
        contactSheet(assets, 1, out);
        QString doubled = out;
        doubled.insert(doubled.lastIndexOf('.') < 0 ? doubled.size() : doubled.lastIndexOf('.'), "-2x");
        contactSheet(assets, 2, doubled);
    }
    return 0;
}
