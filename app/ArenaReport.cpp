#include "app/ArenaReport.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>

#include "app/AllocationCounter.h"
#include "app/FrameTimeHistogram.h"
#include "content/ArenaRun.h"
#include "content/BalanceLoader.h"
#include "content/templates/SpriteBook.h"
#include "engine/app/Application.h"
#include "game/combat/StatData.h"

namespace app {
namespace {

// Allocations are counted once the arena is warm: after its first minute, or the first half of
// a shorter run.
constexpr double kWarmSeconds = 60;

}  // namespace

int runArenaReport(const Options& options, platform::Services& services) {
    engine::Application::headless = true;
    BalanceTables tables;
    std::string error;
    if (!LoadBalanceTables(DefaultBalancePath(), tables, error)) {
        std::fprintf(stderr, "skyraid: %s\n", error.c_str());
        return 2;
    }
    const double seconds = std::max(0.0, options.seconds);
    const long frames = std::lround(seconds / ArenaRun::kFrameSeconds);
    const long warm = std::lround(std::min(kWarmSeconds, seconds * 0.5) / ArenaRun::kFrameSeconds);

    // Nothing is drawn, so the arena needs no pictures.
    ArenaRun run(tables, options.seed.value_or(1), SpriteBook{}, services);
    // Any number of frames in the same memory: the median comes from a histogram.
    FrameTimeHistogram micros;
    uint64_t warmAllocations = 0;
    for (long i = 0; i < frames; ++i) {
        const uint64_t before = allocationCount();
        const auto start = std::chrono::steady_clock::now();
        run.Step();
        const auto end = std::chrono::steady_clock::now();
        if (i >= warm) warmAllocations += allocationCount() - before;
        micros.add(std::chrono::duration<double, std::micro>(end - start).count());
        run.Observe();
    }

    const long counted = frames - warm;
    std::string report = run.Report();
    std::printf("%sframe_us_median: %.1f\nallocs_per_frame: %.3f\n", report.c_str(), micros.median(),
                counted > 0 ? static_cast<double>(warmAllocations) / static_cast<double>(counted) : 0.0);
    return 0;
}

}  // namespace app
