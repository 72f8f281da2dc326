#pragma once

// The random source the deal draws from.
namespace game {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual void seedFromClock() = 0;
    // Uniform single-precision value r with 0 <= r < 1; never 1.
    virtual float next() = 0;
};

}  // namespace game
