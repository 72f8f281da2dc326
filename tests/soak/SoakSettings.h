#pragma once

#include "toolkit/ClockRandom.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace soak {

// The soak runs from a fixed seed so that a failure can be replayed; the
// environment can pick another seed or a longer run:
//   ZOODLEWUMP_SOAK_SEED=<n> ZOODLEWUMP_SOAK_GAMES=<n> ctest -R soak
inline uint32_t numberFromEnvironment(const char* name, uint32_t fallback)
{
    const char* value = std::getenv(name);
    if (!value || !*value)
        return fallback;
    return static_cast<uint32_t>(std::strtoul(value, nullptr, 10));
}

inline uint32_t soakSeed(uint32_t fallback)
{
    const uint32_t seed = numberFromEnvironment("ZOODLEWUMP_SOAK_SEED", fallback);
    std::printf("soak seed %u (replay with ZOODLEWUMP_SOAK_SEED=%u)\n", seed, seed);
    std::fflush(stdout);
    return seed;
}

inline uint32_t soakGames(uint32_t fallback)
{
    return numberFromEnvironment("ZOODLEWUMP_SOAK_GAMES", fallback);
}

// The clock-seeded source with "seeding from the clock" restarting a fixed
// sequence, so a run can be replayed.
class SeededRandom : public game::RandomSource {
public:
    explicit SeededRandom(uint32_t seed) : seed_(seed) {}
    void seedFromClock() override { source_.seed(seed_); }
    float next() override { return source_.next(); }

private:
    uint32_t seed_;
    toolkit::ClockRandom source_;
};

}  // namespace soak
