#pragma once

// The seventeen hidden picture holders of the board window. A spot never owns
// a picture of its own: it is always given the picture of one of these.
namespace game {

enum class Holder {
    imgCard01, imgCard02, imgCard03, imgCard04, imgCard05, imgCard06,
    imgCard07, imgCard08, imgCard09, imgCard10, imgCard11, imgCard12,
    imgZorp,
    imgFacedown,
    imgEmpty,
    imgWinnar,
    imgLosar,
};

inline constexpr int kHolderCount = 17;

const char* holderName(Holder holder);

}  // namespace game
