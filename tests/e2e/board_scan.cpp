// Reads a screenshot of the whole screen and tells the end-to-end tests where
// the board is and which picture every card spot shows. The tests only see
// the screen, as the player does, so this is how they find out whether a face
// really reached the display.
//
//   board_scan locate SHOT [SCALE]
//       prints "X Y", the screen position of spot 0, found as the first card
//       back on the screen (so call it while the whole board is face down).
//   board_scan classify SHOT X Y [SCALE]
//       prints 25 words, spot 0 to 24: the name of the picture each spot shows
//       (imgFacedown, imgCard07, imgZorp, ...) or "?" when none fits.
//
//   board_scan margins SHOT X Y W H
//       prints "L R T B": how far the colour of the pixel at (X+1, Y+H-2), the
//       layout's own background, runs on from the layout's rectangle X,Y WxH
//       to the left, right, top and bottom, along the rectangle's middle row
//       and column: the window's margins around a layout centred in it.
//   board_scan match SHOT REF X Y
//       compares the picture REF with the screen at X,Y and at the eight
//       places one pixel off; prints "DX DY SHARE" for the best (SHARE: the
//       share of pixels that differ) and exits 0 when that is under 2 %.
//   board_scan find SHOT REF
//       prints "X Y", where on the screen the picture REF is shown (under 2 %
//       of its pixels differing), or fails.
//
// SCALE 2 reads a board shown at a scale factor of 2: the spots are twice as
// large and the pictures are the twice-size files. Each GIF blown up pixel by
// pixel competes with them as "NAME(blown-up)", so a screen that shows the
// designed picture enlarged is told apart from one showing the finer drawing.
//
// The card pictures come from the same resources that are built into the
// game, so the two always agree. They are compared on their opaque pixels
// only: the rounded corners are transparent and show the window's background.

#include <QCoreApplication>
#include <QDir>
#include <QImage>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// A spot's size on the screen: 96 x 128 at scale 1, twice that at 2.
int spotWidth = 96;
int spotHeight = 128;
constexpr int kColumns = 5;
constexpr int kSpots = 25;
// Share of opaque pixels that must agree for a picture to count as shown.
constexpr double kMatchShare = 0.98;
constexpr int kChannelTolerance = 24;

struct Picture {
    QString name;
    QImage image;  // ARGB32, 96 x 128
    std::vector<QPoint> opaque;
};

Picture makePicture(const QString& name, const QImage& image)
{
    Picture picture{name, image.convertToFormat(QImage::Format_ARGB32), {}};
    for (int y = 0; y < spotHeight; ++y)
        for (int x = 0; x < spotWidth; ++x)
            if (qAlpha(picture.image.pixel(x, y)) == 255)
                picture.opaque.emplace_back(x, y);
    return picture;
}

std::vector<Picture> loadPictures(const QString& dir, int scale)
{
    std::vector<Picture> pictures;
    const QStringList files = QDir(dir).entryList(QDir::Files, QDir::Name);
    for (const QString& file : files) {
        QImage image(QDir(dir).filePath(file));
        const bool doubled = file.contains(QLatin1String("@2x."));
        QString name = file.section(QLatin1Char('.'), 0, 0);
        if (scale == 2 && !doubled && image.size() == QSize(96, 128)) {
            pictures.push_back(makePicture(name + QStringLiteral("(blown-up)"), image.scaled(192, 256)));
            continue;
        }
        if (doubled != (scale == 2) || image.size() != QSize(spotWidth, spotHeight))
            continue;  // not a card-sized picture at this scale
        pictures.push_back(makePicture(name.remove(QStringLiteral("@2x")), image));
    }
    return pictures;
}

bool near(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) <= kChannelTolerance && std::abs(qGreen(a) - qGreen(b)) <= kChannelTolerance
           && std::abs(qBlue(a) - qBlue(b)) <= kChannelTolerance;
}

// Share of the picture's opaque pixels found at (left, top) on the screen.
// Gives up early once the picture can no longer reach kMatchShare.
double score(const QImage& screen, const Picture& picture, int left, int top)
{
    if (left < 0 || top < 0 || left + spotWidth > screen.width() || top + spotHeight > screen.height())
        return 0;
    const auto total = static_cast<double>(picture.opaque.size());
    const auto allowedMisses = static_cast<size_t>(total * (1 - kMatchShare));
    size_t misses = 0;
    for (const QPoint& p : picture.opaque) {
        if (!near(screen.pixel(left + p.x(), top + p.y()), picture.image.pixel(p))) {
            if (++misses > allowedMisses)
                return 0;
        }
    }
    return (total - static_cast<double>(misses)) / total;
}

const Picture* find(const std::vector<Picture>& pictures, const QString& name)
{
    for (const Picture& p : pictures)
        if (p.name == name)
            return &p;
    return nullptr;
}

int locate(const QImage& screen, const std::vector<Picture>& pictures)
{
    const Picture* back = find(pictures, QStringLiteral("imgFacedown"));
    if (!back) {
        std::fprintf(stderr, "no imgFacedown picture\n");
        return 2;
    }
    for (int y = 0; y + spotHeight <= screen.height(); ++y) {
        for (int x = 0; x + spotWidth <= screen.width(); ++x) {
            if (score(screen, *back, x, y) == 0)
                continue;
            // A plain picture can also fit one pixel off; take the best fit nearby.
            QPoint best(x, y);
            double bestScore = 0;
            for (int dy = 0; dy <= 3; ++dy)
                for (int dx = -3; dx <= 3; ++dx) {
                    const double s = score(screen, *back, x + dx, y + dy);
                    if (s > bestScore) {
                        bestScore = s;
                        best = {x + dx, y + dy};
                    }
                }
            std::printf("%d %d\n", best.x(), best.y());
            return 0;
        }
    }
    std::fprintf(stderr, "no card back on the screen\n");
    return 1;
}

int classify(const QImage& screen, const std::vector<Picture>& pictures, int left, int top)
{
    for (int spot = 0; spot < kSpots; ++spot) {
        const int x = left + spotWidth * (spot % kColumns);
        const int y = top + spotHeight * (spot / kColumns);
        const Picture* best = nullptr;
        double bestScore = 0;
        for (const Picture& picture : pictures) {
            const double s = score(screen, picture, x, y);
            if (s > bestScore) {
                bestScore = s;
                best = &picture;
            }
        }
        std::printf("%s%s", spot ? " " : "", best ? qPrintable(best->name) : "?");
    }
    std::printf("\n");
    return 0;
}

// Pixels of the same colour as the one at `from`, walking by `step` from the
// first pixel after it, up to the screen's edge.
int run(const QImage& screen, QPoint from, QPoint step)
{
    const QRgb colour = screen.pixel(from);
    int length = 0;
    for (QPoint p = from + step; screen.rect().contains(p) && screen.pixel(p) == colour; p += step)
        ++length;
    return length;
}

int margins(const QImage& screen, const QRect& layout)
{
    if (!screen.rect().contains(layout)) {
        std::fprintf(stderr, "the layout %dx%d+%d+%d is not on the screen\n", layout.width(), layout.height(),
                     layout.x(), layout.y());
        return 1;
    }
    const QPoint background(layout.left() + 1, layout.bottom() - 1);
    const QRgb colour = screen.pixel(background);
    const auto outside = [&](QPoint edge, QPoint step) {
        return screen.rect().contains(edge + step) && screen.pixel(edge + step) == colour ? 1 + run(screen, edge + step, step)
                                                                                           : 0;
    };
    const int midY = layout.center().y();
    const int midX = layout.center().x();
    std::printf("%d %d %d %d\n", outside({layout.left(), midY}, {-1, 0}), outside({layout.right(), midY}, {1, 0}),
                outside({midX, layout.top()}, {0, -1}), outside({midX, layout.bottom()}, {0, 1}));
    return 0;
}

int match(const QImage& screen, const QImage& ref, int left, int top)
{
    int bestDx = 0, bestDy = 0;
    double best = 2;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const QRect place(left + dx, top + dy, ref.width(), ref.height());
            if (!screen.rect().contains(place))
                continue;
            long differ = 0;
            for (int y = 0; y < ref.height(); ++y)
                for (int x = 0; x < ref.width(); ++x)
                    differ += !near(screen.pixel(place.x() + x, place.y() + y), ref.pixel(x, y));
            const double share = static_cast<double>(differ) / (ref.width() * ref.height());
            if (share < best) {
                best = share;
                bestDx = dx;
                bestDy = dy;
            }
        }
    std::printf("%d %d %.4f\n", bestDx, bestDy, best);
    return best < 0.02 ? 0 : 1;
}

double differing(const QImage& screen, const QImage& ref, QPoint at, double giveUp)
{
    const long allowed = static_cast<long>(giveUp * ref.width() * ref.height());
    long differ = 0;
    for (int y = 0; y < ref.height(); ++y)
        for (int x = 0; x < ref.width(); ++x)
            if (!near(screen.pixel(at.x() + x, at.y() + y), ref.pixel(x, y)) && ++differ > allowed)
                return 1;
    return static_cast<double>(differ) / (ref.width() * ref.height());
}

int findPicture(const QImage& screen, const QImage& ref)
{
    // A few pixels of the picture's middle row first: most places fail there.
    const int row = ref.height() / 2;
    for (int y = 0; y + ref.height() <= screen.height(); ++y)
        for (int x = 0; x + ref.width() <= screen.width(); ++x) {
            bool likely = true;
            for (int i = 0; i < 8 && likely; ++i) {
                const int rx = ref.width() * (2 * i + 1) / 16;
                likely = near(screen.pixel(x + rx, y + row), ref.pixel(rx, row));
            }
            if (likely && differing(screen, ref, {x, y}, 0.02) < 0.02) {
                std::printf("%d %d\n", x, y);
                return 0;
            }
        }
    return 1;
}

}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);  // for the image format plugins
    const QStringList args = app.arguments();
    if (args.size() == 4 && args[1] == QLatin1String("find")) {
        const QImage screen = QImage(args[2]).convertToFormat(QImage::Format_RGB32);
        const QImage ref = QImage(args[3]).convertToFormat(QImage::Format_RGB32);
        return screen.isNull() || ref.isNull() ? 2 : findPicture(screen, ref);
    }
    if (args.size() >= 3 && (args[1] == QLatin1String("margins") || args[1] == QLatin1String("match"))) {
        const QImage screen = QImage(args[2]).convertToFormat(QImage::Format_RGB32);
        if (screen.isNull())
            return 2;
        if (args[1] == QLatin1String("margins") && args.size() == 7)
            return margins(screen, QRect(args[3].toInt(), args[4].toInt(), args[5].toInt(), args[6].toInt()));
        const QImage ref = args.size() == 6 ? QImage(args[3]).convertToFormat(QImage::Format_RGB32) : QImage();
        if (!ref.isNull())
            return match(screen, ref, args[4].toInt(), args[5].toInt());
        std::fprintf(stderr, "usage: board_scan margins SHOT X Y W H | match SHOT REF X Y\n");
        return 64;
    }
    const bool isLocate = (args.size() == 3 || args.size() == 4) && args[1] == QLatin1String("locate");
    const bool isClassify = (args.size() == 5 || args.size() == 6) && args[1] == QLatin1String("classify");
    const int scale = args.size() == (isLocate ? 4 : 6) ? args.last().toInt() : 1;
    if ((!isLocate && !isClassify) || (scale != 1 && scale != 2)) {
        std::fprintf(stderr, "usage: board_scan locate SHOT [SCALE] | classify SHOT X Y [SCALE]\n");
        return 64;
    }
    spotWidth = 96 * scale;
    spotHeight = 128 * scale;
    const QImage screen = QImage(args[2]).convertToFormat(QImage::Format_RGB32);
    if (screen.isNull()) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(args[2]));
        return 2;
    }
    const std::vector<Picture> pictures = loadPictures(QStringLiteral(":/pictures"), scale);
    if (pictures.empty()) {
        std::fprintf(stderr, "no card pictures in the resources\n");
        return 2;
    }
    if (isLocate)
        return locate(screen, pictures);
    return classify(screen, pictures, args[3].toInt(), args[4].toInt());
}
