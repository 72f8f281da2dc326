/*
 * Converts a spot's card value between its 16-bit number and its decimal Tag text, and maps a Tag
 * to the holder whose picture shows that value; faceHolder compares against toText output, so the
 * two readings stay in step.
 */
#include "game/CardValue.h"

#include <charconv>

namespace game {

const char* holderName(Holder holder)
{
    static constexpr const char* names[kHolderCount] = {
        "imgCard01", "imgCard02", "imgCard03", "imgCard04", "imgCard05", "imgCard06",
        "imgCard07", "imgCard08", "imgCard09", "imgCard10", "imgCard11", "imgCard12",
        "imgZorp",   "imgFacedown", "imgEmpty", "imgWinnar", "imgLosar",
    };
    return names[static_cast<int>(holder)];
}

std::string toText(int16_t value)
{
    return std::to_string(value);
}

int16_t toNumber(std::string_view text)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // A parse error, any trailing character, or a value outside 16 bits all give 0, so "12a" and
    // "70000" both read as no card.
    if (error != std::errc{} || end != text.data() + text.size() || value < INT16_MIN || value > INT16_MAX)
        return 0;
    return static_cast<int16_t>(value);
}

Holder faceHolder(std::string_view tag)
{
    // Values 1 to 12 map to imgCard01 to imgCard12 and 13 to imgZorp by enum order; "0", or any
    // text matching none of them, falls through to imgEmpty.
    for (int16_t value = 1; value <= kZorpValue; ++value) {
        if (tag == toText(value))
            return static_cast<Holder>(value - 1);
    }
    return Holder::imgEmpty;
}

}  // namespace game
