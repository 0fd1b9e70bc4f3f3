// Seeded random numbers: fixed sequences per seed (the replay guarantee) and the ends of each
// kind of range.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <set>
#include <vector>

#include "engine/app/Random.h"

using engine::Random;

namespace {

// The widest range whose values are all checked has 100 of them, so each is drawn about 200 times
// on average. With fixed seeds the outcome is the same on every run.
constexpr int kDraws = 20000;

// Uses a generator of its own, so calling it does not advance any other sequence.
std::vector<uint32_t> firstOutputs(uint64_t seed, int count) {
    Random random(seed);
    std::vector<uint32_t> out;
    for (int i = 0; i < count; ++i) out.push_back(random.next());
    return out;
}

}  // namespace

TEST(Random, SeedPinsTheSequenceOnEveryPlatform) {
    // Reference PCG32 outputs; a change here breaks every recorded replay.
    EXPECT_EQ(firstOutputs(1, 4), (std::vector<uint32_t>{0x54352d7f, 0x6ac20236, 0x0768dd4c, 0x75560a43}));
    EXPECT_EQ(firstOutputs(12345, 4),
              (std::vector<uint32_t>{0x5421840f, 0xbca9019b, 0xc8519e77, 0x9105380b}));

    // Pins how raw outputs are mapped into a range, which a replay depends on as much as on the
    // outputs themselves.
    Random random(7);
    std::vector<int> types;
    for (int i = 0; i < 12; ++i) types.push_back(random.range(0, 6));
    EXPECT_EQ(types, (std::vector<int>{1, 5, 2, 5, 0, 3, 1, 2, 5, 5, 3, 0}));

    Random wide(7);
    EXPECT_EQ(wide.range(-1000000, 1000000), -406997);
    EXPECT_EQ(wide.range(-1000000, 1000000), 956383);
}

TEST(Random, ReseedRestartsAndSeedsDiffer) {
    Random random(99);
    const float first = random.value();
    const int second = random.range(0, 1000);
    // Every draw advances the state, so the two draws below must repeat the order of the first
    // two, value() before range().
    random.seed(99);
    EXPECT_EQ(random.value(), first);
    EXPECT_EQ(random.range(0, 1000), second);
    EXPECT_NE(firstOutputs(1, 4), firstOutputs(2, 4));

    // This generator is shared, so the seed set here stays in effect for whatever draws from it
    // next in the same process.
    engine::random().seed(5);
    const uint32_t shared = engine::random().next();
    EXPECT_EQ(shared, firstOutputs(5, 1)[0]);
}

TEST(Random, IntegerRangeExcludesItsMaximum) {
    struct Case {
        int min, max;
    } cases[] = {{0, 6}, {0, 2}, {-3, 3}, {5, 6}, {0, 100}, {INT_MIN, INT_MIN + 3}, {INT_MAX - 2, INT_MAX}};
    Random random(3);
    for (const Case& c : cases) {
        std::set<int> seen;
        for (int i = 0; i < kDraws; ++i) {
            const int v = random.range(c.min, c.max);
            ASSERT_GE(v, c.min) << c.min << ".." << c.max;
            ASSERT_LT(v, c.max) << c.min << ".." << c.max;
            seen.insert(v);
        }
        // The maximum is left out, so -3..3 gives 6 values and INT_MAX - 2..INT_MAX gives 2. The
        // subtraction is done in 64 bits because the width of an int range may not fit in an int.
        EXPECT_EQ(static_cast<int64_t>(seen.size()), int64_t{c.max} - c.min)
            << "every value of " << c.min << ".." << c.max << " is drawn";
    }
}

TEST(Random, IntegerRangeSpanningAllInts) {
    Random random(4);
    bool negative = false, positive = false;
    for (int i = 0; i < 100; ++i) {
        // The width is 2^32 - 1, too large for an int, so a signed subtraction would overflow.
        // Drawing both signs shows that the range has not collapsed to one side.
        const int v = random.range(INT_MIN, INT_MAX);
        EXPECT_LT(v, INT_MAX);
        negative |= v < 0;
        positive |= v > 0;
    }
    EXPECT_TRUE(negative && positive);
}

TEST(Random, EmptyIntegerRangeGivesItsMinimum) {
    Random random(5);
    EXPECT_EQ(random.range(4, 4), 4);
    // A reversed integer range counts as empty and gives its first argument, whereas a reversed
    // float range is drawn from between its ends.
    EXPECT_EQ(random.range(4, -2), 4);
}

TEST(Random, FloatRangeIsClosed) {
    struct Case {
        float min, max;
    } cases[] = {{-148.f, 148.f}, {0.f, 30.f}, {-1.f, -0.3f}, {0.3f, 1.f}, {2.5f, 2.5f}, {1.f, -1.f}};
    Random random(6);
    for (const Case& c : cases) {
        const float low = std::min(c.min, c.max), high = std::max(c.min, c.max);
        // Each starts at the opposite end, so the first draw replaces it or equals it.
        float smallest = high, largest = low;
        for (int i = 0; i < kDraws; ++i) {
            const float v = random.range(c.min, c.max);
            ASSERT_GE(v, low) << c.min << ".." << c.max;
            ASSERT_LE(v, high) << c.min << ".." << c.max;
            smallest = std::min(smallest, v);
            largest = std::max(largest, v);
        }
        // The draws cover the range: both tenths at the ends are reached.
        EXPECT_LT(smallest, low + (high - low) * 0.1f + 1e-6f);
        // For -148..148 the largest draw must pass 118.4. The small constant is for 2.5..2.5,
        // where the width is zero and a strict comparison of equal values would fail.
        EXPECT_GT(largest, high - (high - low) * 0.1f - 1e-6f);
    }
}

TEST(Random, ValueStaysBelowOne) {
    Random random(8);
    float largest = 0.f, smallest = 1.f;
    for (int i = 0; i < kDraws; ++i) {
        const float v = random.value();
        ASSERT_GE(v, 0.f);
        // Strictly below one, unlike the float range above, which may return its upper end.
        ASSERT_LT(v, 1.f);
        largest = std::max(largest, v);
        smallest = std::min(smallest, v);
    }
    EXPECT_GT(largest, 0.99f);
    EXPECT_LT(smallest, 0.01f);
}
