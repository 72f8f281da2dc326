#pragma once

#include "game/RandomSource.h"

#include <cstdint>
#include <random>

namespace toolkit {

// 24 random bits scaled by 2^-24: every result is exact in a float and the
// largest is 1 - 2^-24, so the value can never round up to 1. (A 32-bit integer
// divided by 2^32 in float rounds to 1.0 for the top 128 integers.)
float unitFloatFromBits(uint32_t bits);

class ClockRandom final : public game::RandomSource {
public:
    void seedFromClock() override;
    // A fixed seed, for replaying a sequence of deals.
    void seed(uint32_t value) { engine_.seed(value); }
    float next() override { return unitFloatFromBits(engine_()); }

private:
    std::mt19937 engine_;
};

}  // namespace toolkit
