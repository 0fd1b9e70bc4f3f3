// The arena report's frame times: the median of any number of frames from a fixed histogram,
// and a report asked for a billion seconds runs instead of failing to reserve them.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/FrameTimeHistogram.h"
#include "support/GameProcess.h"

namespace {

TEST(FrameTimeHistogram, MedianToTheBin) {
    struct Case {
        const char* name;
        std::vector<double> micros;
        double median;
    };
    const Case cases[] = {
        {"none", {}, 0},
        {"one", {42.04}, 42.05},
        {"odd count", {90, 10, 50.01}, 50.05},
        {"even count takes the upper middle", {10, 20, 30, 40}, 30.05},
        {"negative and zero in the first bin", {-5, 0, 0.01}, 0.05},
        {"beyond the last bin", {1e9, 1e12, 3}, 1999.9},
        {"not a number in the first bin", {std::nan(""), 7, 8}, 7.05},
    };
    for (const Case& c : cases) {
        app::FrameTimeHistogram h;
        for (double m : c.micros) h.add(m);
        EXPECT_EQ(h.count(), c.micros.size()) << c.name;
        EXPECT_NEAR(h.median(), c.median, 1e-6) << c.name;
    }
}

TEST(FrameTimeHistogram, ManyFramesShiftTheMedian) {
    app::FrameTimeHistogram h;
    for (int i = 0; i < 1'000'000; ++i) h.add(55.0);
    for (int i = 0; i < 999'999; ++i) h.add(80.0);
    EXPECT_NEAR(h.median(), 55.05, 1e-6);
    h.add(80.0);
    h.add(80.0);
    EXPECT_NEAR(h.median(), 80.05, 1e-6);
}

// Before, the report reserved a slot per frame and died with bad_alloc at once; now it runs
// (and is stopped by the timeout).
TEST(ArenaReport, ABillionSecondsRunsInBoundedMemory) {
#ifdef __SANITIZE_ADDRESS__
    const std::string limit;  // the address sanitizer reserves terabytes of address space at start
#else
    const std::string limit = "ulimit -v 4000000; ";
#endif
    const GameRun run =
        RunGame(limit + "timeout 3 " + std::string(SKYRAID_BINARY) + " --arena-report --seed 1 --seconds 1e9");
    EXPECT_EQ(run.exitCode, 124) << run.output;
    EXPECT_EQ(run.output.find("bad_alloc"), std::string::npos) << run.output;
}

}  // namespace
