// Seedable uniform random numbers for gameplay: the same seed gives the same draws on every
// platform and standard library, so a seeded headless run replays a match frame for frame.
//
// The generator is PCG32 (64-bit state, 32-bit output). All ranges are computed here from raw
// bits; no std distribution is used, because their algorithms differ between libraries.
#pragma once

#include <cstdint>

namespace engine {

class Random {
public:
    explicit Random(uint64_t seed = 1);
    // Restarts the sequence: after seed(s) the draws are those of a fresh Random(s).
    void seed(uint64_t seed);

    // Integer uniform in the half-open [minInclusive, maxExclusive); minInclusive when the range
    // is empty (maxExclusive <= minInclusive).
    int range(int minInclusive, int maxExclusive);
    // Float uniform in the closed [minInclusive, maxInclusive]; both ends can be drawn.
    float range(float minInclusive, float maxInclusive);
    // Float uniform in [0, 1): a multiple of 2^-24, never 1.
    float value();

    // The raw 32-bit output, uniform over all values.
    uint32_t next();

private:
    // Unbiased integer in [0, span), span > 0.
    uint32_t below(uint32_t span);

    uint64_t state_ = 0;
};

// The game's shared generator. The app seeds it from --seed; tests reseed it for repeatable runs.
Random& random();

}  // namespace engine
