/*
 * Maps each picture holder to the words spoken for it, with one case per holder: the twelve faces'
 * short names, the Zorp, face down, cleared, and the winner and loser pictures.
 */
#include "accessibility/HolderWords.h"

namespace accessibility {

QString holderWords(game::Holder holder)
{
    // Each case returns at once, so no case falls through to the next.
    switch (holder) {
    case game::Holder::imgCard01: return QStringLiteral("screaming bucket");
    case game::Holder::imgCard02: return QStringLiteral("badger");
    case game::Holder::imgCard03: return QStringLiteral("wizard");
    case game::Holder::imgCard04: return QStringLiteral("thumbs-up man");
    case game::Holder::imgCard05: return QStringLiteral("sausage muffin");
    case game::Holder::imgCard06: return QStringLiteral("startled professor");
    case game::Holder::imgCard07: return QStringLiteral("green cake");
    case game::Holder::imgCard08: return QStringLiteral("paper bags");
    case game::Holder::imgCard09: return QStringLiteral("cheese ball");
    case game::Holder::imgCard10: return QStringLiteral("salt shaker");
    case game::Holder::imgCard11: return QStringLiteral("masked knight");
    case game::Holder::imgCard12: return QStringLiteral("mom");
    case game::Holder::imgZorp: return QStringLiteral("Zorp");
    case game::Holder::imgFacedown: return QStringLiteral("face down");
    case game::Holder::imgEmpty: return QStringLiteral("cleared");
    case game::Holder::imgWinnar: return QStringLiteral("winner picture");
    case game::Holder::imgLosar: return QStringLiteral("loser picture");
    }
    // Reached when the value matches no case above; the caller then gets an empty string.
    return {};
}

}  // namespace accessibility
