// The arena frame: 25 AI fighters in combat, every score object, the 70 coins and the bullets in
// flight, warmed up for a minute of game time. Reports the time of one scene frame (its median
// too, frame by frame), the heap allocations per warm frame and the bullets in the air.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "app/AllocationCounter.h"
#include "content/ArenaRun.h"
#include "content/BalanceLoader.h"
#include "content/templates/SpriteBook.h"
#include "game/combat/BulletManager.h"
#include "game/combat/StatData.h"
#include "platform/Services.h"

namespace {

constexpr float kWarmSeconds = 60;

void BM_ArenaFrame(benchmark::State& state) {
    BalanceTables tables;
    std::string error;
    if (!LoadBalanceTables(DefaultBalancePath(), tables, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    platform::Services services{platform::ServiceSettings{}};  // nothing is kept
    ArenaRun run(tables, 1, SpriteBook{}, services);
    for (int i = 0; i < static_cast<int>(kWarmSeconds / ArenaRun::kFrameSeconds); ++i) run.Step();

    std::vector<float> micros;
    micros.reserve(1 << 20);
    size_t bullets = 0;
    uint64_t allocations = 0;
    for (auto _ : state) {
        const uint64_t before = app::allocationCount();
        const auto start = std::chrono::steady_clock::now();
        run.Step();
        const auto end = std::chrono::steady_clock::now();
        allocations += app::allocationCount() - before;
        if (micros.size() < micros.capacity()) micros.push_back(std::chrono::duration<float, std::micro>(end - start).count());
        bullets += run.GetBullets().mTotalBulletList.size();
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / frames;
    state.counters["live_bullets"] = static_cast<double>(bullets) / frames;
    if (!micros.empty()) {
        auto middle = micros.begin() + static_cast<std::ptrdiff_t>(micros.size() / 2);
        std::nth_element(micros.begin(), middle, micros.end());
        state.counters["frame_us_median"] = *middle;
    }
}

}  // namespace

BENCHMARK(BM_ArenaFrame)->Unit(benchmark::kMicrosecond)->MinTime(3);
