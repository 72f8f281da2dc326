#include "toolkit/Fonts.h"

#include <QDir>
#include <QFontDatabase>
#include <QStringList>

namespace toolkit {

namespace {

// The families the system has, read once: the lookup walks the whole font
// database, and start-up needs it four times.
const QStringList& systemFamilies()
{
    static const QStringList families = QFontDatabase::families();
    return families;
}

// The first of `candidates` that is installed, else the bundled stand-in.
// Resolved once: a family the database lacks would send every font lookup
// through fontconfig's fallback search, the dearest step of a first paint.
QString installedFamily(const QStringList& candidates)
{
    for (const QString& family : candidates) {
        if (systemFamilies().contains(family))
            return family;
    }
    return QStringLiteral("Liberation Sans");
}

QString familyFor(Face face)
{
    static const QString arial = installedFamily({QStringLiteral("Arial")});
    static const QString arialBlack = installedFamily({QStringLiteral("Arial Black")});
    static const QString msSansSerif =
        installedFamily({QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif")});
    switch (face) {
    case Face::Arial:
        return arial;
    case Face::ArialBlack:
        return arialBlack;
    case Face::MsSansSerif:
        return msSansSerif;
    }
    return arial;
}

}  // namespace

void registerBundledFonts()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    // Reading the bundled faces is a noticeable part of start-up, so they are
    // added only where the system lacks the same stand-in; and only a program
    // built with the copy has them.
    if (systemFamilies().contains(QStringLiteral("Liberation Sans")))
        return;
    const QDir builtIn(QStringLiteral(":/fonts"));
    for (const QString& file : builtIn.entryList(QDir::Files, QDir::Name))
        QFontDatabase::addApplicationFont(builtIn.filePath(file));
}

QFont designFont(Face face, int pixelSize, bool bold)
{
    registerBundledFonts();
    QFont font(familyFor(face));
    switch (face) {
    case Face::Arial:
    case Face::ArialBlack:
        break;
    case Face::MsSansSerif:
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
    // The designs' texts are plain Latin, laid out without kerning.
    font.setStyleStrategy(QFont::StyleStrategy(QFont::PreferAntialias | QFont::PreferNoShaping));
    return font;
}

}  // namespace toolkit
