#pragma once

#include <QImage>
#include <QRgb>
#include <QString>
#include <vector>

// How one GIF is to be stored. The transparent entry is always entry 0 of the
// palette and doubles as the screen background, so a viewer that paints the
// background shows the same thing as one that honours transparency.
struct GifFormat {
    int paletteSize = 256;          // a power of two, 4 to 256
    QRgb transparentColour = qRgb(192, 192, 255);
    bool loopBlock = true;          // NETSCAPE2.0, loop count 0
    int delay = 10;                 // hundredths of a second
    bool interlaced = false;
};

// Pixels with alpha below 128 become the transparent entry; every other pixel
// is mapped to the nearest of paletteSize - 1 colours found by median cut, so
// no visible pixel ever lands on the transparent entry.
void writeGif(const QString &path, const QImage &picture, const GifFormat &format);

// Baseline JFIF at a fixed quality, flattened onto white.
void writeJpeg(const QString &path, const QImage &picture);

void writePng(const QString &path, const QImage &picture);

// One Windows icon resource holding several images. Each image is stored as a
// DIB with the given bit count (1 or 4) using the colours listed, plus its AND
// mask taken from alpha.
struct IcoImage {
    QImage picture;               // ARGB, already limited to the palette colours
    int bitCount = 4;
    std::vector<QRgb> palette;    // 2 or 16 entries
};
void writeIco(const QString &path, const std::vector<IcoImage> &images);

void writeText(const QString &path, const QByteArray &text);

// Nearest palette entry by squared RGB distance; ties go to the lower index.
int nearestEntry(const std::vector<QRgb> &palette, QRgb colour, int firstEntry = 0);
