/*
 * Turns mt19937 output into floats in [0, 1) and seeds the engine from the system clock.
 */
#include "toolkit/ClockRandom.h"

#include <chrono>

namespace toolkit {

float unitFloatFromBits(uint32_t bits)
{
    return static_cast<float>(bits >> 8) * 0x1p-24f;
}

void ClockRandom::seedFromClock()
{
    const auto ticks = std::chrono::system_clock::now().time_since_epoch().count();
    // Splitting the tick count in two keeps its high 32 bits in the seed as well.
    std::seed_seq seed{static_cast<uint32_t>(ticks), static_cast<uint32_t>(static_cast<uint64_t>(ticks) >> 32)};
    engine_.seed(seed);
}

}  // namespace toolkit
