/*
 * Checks the value-text helpers: faceHolder maps only exact tags to faces and all others to
 * imgEmpty, and toText and toNumber round-trip 16-bit values while reading junk as 0.
 */
#include "game/CardValue.h"

#include <gtest/gtest.h>

namespace {

using game::Holder;

TEST(FaceLookup, ComparesTheExactText)
{
    const struct {
        const char* tag;
        Holder holder;
    } cases[] = {
        {"1", Holder::imgCard01},  {"7", Holder::imgCard07},  {"10", Holder::imgCard10},
        {"12", Holder::imgCard12}, {"13", Holder::imgZorp},   {"0", Holder::imgEmpty},
        {"01", Holder::imgEmpty},  {"14", Holder::imgEmpty},  {"", Holder::imgEmpty},
        {" 1", Holder::imgEmpty},  {"-1", Holder::imgEmpty},
    };
    // "01", " 1" and "-1" all miss, so the lookup compares strings rather than parsed numbers.
    for (const auto& c : cases)
        EXPECT_EQ(game::faceHolder(c.tag), c.holder) << '"' << c.tag << '"';
}

TEST(CardValueText, RoundTripsAndRejectsWhatTheRulesNeverWrite)
{
    for (int16_t v : {0, 1, 9, 12, 13, 32767})
        EXPECT_EQ(game::toNumber(game::toText(v)), v);
    EXPECT_EQ(game::toText(0), "0");
    EXPECT_EQ(game::toText(12), "12");
    EXPECT_EQ(game::toText(-3), "-3");
    // "99999" lies outside the 16-bit range and reads as 0, like non-numeric text.
    for (const char* junk : {"", "x", "1x", "99999"})
        EXPECT_EQ(game::toNumber(junk), 0) << junk;
}

}  // namespace
