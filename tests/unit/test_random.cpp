#include "game/Board.h"
#include "toolkit/ClockRandom.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

namespace {

TEST(DrawToValue, TheLargestFloatBelowOneDrawsTheZorpNotFourteen)
{
    const float largest = std::nextafter(1.0f, 0.0f);
    EXPECT_EQ(game::valueForDraw(largest), 13);
    EXPECT_EQ(game::valueForDraw(0.0f), 1);
    // Each value owns a thirteenth of the range.
    for (int v = 1; v <= 13; ++v) {
        EXPECT_EQ(game::valueForDraw((v - 1) / 13.0f), v) << v;
        EXPECT_EQ(game::valueForDraw((v - 0.5f) / 13.0f), v) << v;
    }
}

TEST(ClockRandomBits, EveryBitPatternMapsBelowOne)
{
    // The integers where a 32-bit / 2^32 division in float would round to 1.
    for (uint32_t bits : {0xFFFFFFFFu, 0xFFFFFF80u, 0xFFFFFF7Fu, 0xFFFFFF00u}) {
        const float r = toolkit::unitFloatFromBits(bits);
        EXPECT_LT(r, 1.0f) << std::hex << bits;
        EXPECT_LE(game::valueForDraw(r), 13);
    }
    EXPECT_EQ(toolkit::unitFloatFromBits(0xFFFFFFFFu), std::nextafter(1.0f, 0.0f));
    EXPECT_EQ(toolkit::unitFloatFromBits(0u), 0.0f);
    // The naive conversion the source avoids really does reach 1.
    EXPECT_EQ(static_cast<float>(0xFFFFFFFFu) / 4294967296.0f, 1.0f);
}

TEST(ClockRandomSequence, StaysInRangeAndUsesEveryValue)
{
    toolkit::ClockRandom random;
    random.seed(20261213);
    int counts[14] = {};
    for (int i = 0; i < 130000; ++i) {
        const float r = random.next();
        ASSERT_GE(r, 0.0f);
        ASSERT_LT(r, 1.0f);
        ++counts[game::valueForDraw(r)];
    }
    // 10,000 expected each; six standard deviations is about 580.
    for (int v = 1; v <= 13; ++v)
        EXPECT_NEAR(counts[v], 10000, 600) << v;
}

}  // namespace
