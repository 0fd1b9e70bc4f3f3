#include "engine/app/Random.h"

#include <algorithm>

namespace engine {

namespace {

// PCG32 constants: the LCG multiplier and the (fixed, odd) stream increment.
constexpr uint64_t kMultiplier = 6364136223846793005ULL;
constexpr uint64_t kIncrement = 1442695040888963407ULL;

constexpr uint32_t kFloatBits = 24;  // a float's mantissa holds 24 bits exactly
constexpr uint32_t kFloatSteps = 1u << kFloatBits;

}  // namespace

Random::Random(uint64_t seed) { this->seed(seed); }

void Random::seed(uint64_t seed) {
    // The reference seeding: step once from zero, add the seed, step again.
    state_ = 0;
    next();
    state_ += seed;
    next();
}

uint32_t Random::next() {
    const uint64_t old = state_;
    state_ = old * kMultiplier + kIncrement;
    const auto xorShifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    const auto rotation = static_cast<uint32_t>(old >> 59u);
    return (xorShifted >> rotation) | (xorShifted << ((32u - rotation) & 31u));
}

uint32_t Random::below(uint32_t span) {
    // Multiply-shift with rejection of the few low products that would favour some results.
    uint64_t product = uint64_t{next()} * span;
    auto low = static_cast<uint32_t>(product);
    if (low < span) {
        const uint32_t threshold = (0u - span) % span;
        while (low < threshold) {
            product = uint64_t{next()} * span;
            low = static_cast<uint32_t>(product);
        }
    }
    return static_cast<uint32_t>(product >> 32u);
}

int Random::range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // The span of two ints always fits 32 unsigned bits.
    const auto span = static_cast<uint32_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    return static_cast<int>(minInclusive + static_cast<int64_t>(below(span)));
}

float Random::range(float minInclusive, float maxInclusive) {
    // One of 2^24 + 1 evenly spaced points from 0 to 1, both ends included.
    const uint32_t step = below(kFloatSteps + 1);
    if (step == 0) return minInclusive;
    if (step == kFloatSteps) return maxInclusive;
    const float t = static_cast<float>(step) / static_cast<float>(kFloatSteps);
    const float drawn = minInclusive + (maxInclusive - minInclusive) * t;
    // Rounding of the difference may step just past an end; the range is closed, not wider.
    const float low = std::min(minInclusive, maxInclusive);
    const float high = std::max(minInclusive, maxInclusive);
    return std::clamp(drawn, low, high);
}

float Random::value() {
    return static_cast<float>(next() >> (32u - kFloatBits)) / static_cast<float>(kFloatSteps);
}

Random& random() {
    static Random shared;
    return shared;
}

}  // namespace engine
