// Seeds chosen by what they draw first, so a test can put a rule on either side of a roll
// without knowing the generator's sequence.
#pragma once

#include <cstdint>

#include "engine/app/Random.h"

// The smallest seed whose first integer draw in [tMin, tMaxExclusive) is tWant.
inline uint64_t SeedWhoseFirstDrawIs(int tMin, int tMaxExclusive, int tWant) {
    for (uint64_t seed = 1;; ++seed) {
        engine::Random r(seed);
        if (r.range(tMin, tMaxExclusive) == tWant) return seed;
    }
}
