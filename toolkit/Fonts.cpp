#include "toolkit/Fonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace toolkit {

void registerBundledFonts()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/LiberationSans-Regular.ttf"));
    QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/LiberationSans-Bold.ttf"));
}

QFont designFont(Face face, int pixelSize, bool bold)
{
    registerBundledFonts();
    QFont font;
    switch (face) {
    case Face::Arial:
        font.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
        break;
    case Face::ArialBlack:
        font.setFamilies({QStringLiteral("Arial Black"), QStringLiteral("Liberation Sans")});
        break;
    case Face::MsSansSerif:
        font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
                          QStringLiteral("Liberation Sans")});
        // MS Sans Serif is a bitmap face whose advances are whole pixels; a
        // fully hinted stand-in keeps lines as short as the original's, so the
        // help pages' one-line texts stay on one line.
        font.setHintingPreference(QFont::PreferFullHinting);
        break;
    }
    font.setPixelSize(pixelSize);
    font.setWeight(bold ? QFont::Bold : QFont::Normal);
    font.setItalic(false);
    font.setUnderline(false);
    font.setStrikeOut(false);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

}  // namespace toolkit
