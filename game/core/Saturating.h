// 32-bit game counters (coins, all-time totals, stored values read back) stop at the ends of
// their range instead of wrapping round.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

// tValue, or the nearest 32-bit value when it lies outside that range.
constexpr int32_t ClampToInt32(int64_t tValue) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(tValue, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// tValue + tAdd, saturated.
constexpr int32_t SaturatingAdd(int32_t tValue, int32_t tAdd) { return ClampToInt32(int64_t{tValue} + tAdd); }
