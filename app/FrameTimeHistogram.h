// Frame times of a run of any length in fixed memory: counts in 0.1 µs bins up to 2 ms (one
// bin above for anything longer), so the median is known to 0.1 µs however many frames run.
#pragma once

#include <cstdint>
#include <vector>

namespace app {

class FrameTimeHistogram {
public:
    static constexpr double kBinMicros = 0.1;
    static constexpr int kBins = 20'000;  // up to 2 ms; the last bin holds everything longer

    void add(double micros) {
        const double bin = micros / kBinMicros;
        const int i = !(bin > 0) ? 0 : bin >= kBins - 1 ? kBins - 1 : static_cast<int>(bin);
        ++counts_[static_cast<size_t>(i)];
        ++total_;
    }

    uint64_t count() const { return total_; }

    // The middle frame time (the upper middle of an even count), as the centre of its bin; the
    // last bin's lower edge when it lies there; 0 with no frames.
    double median() const {
        if (total_ == 0) return 0;
        const uint64_t middle = total_ / 2;  // 0-based rank of the middle frame
        uint64_t seen = 0;
        for (int i = 0; i < kBins - 1; ++i) {
            seen += counts_[static_cast<size_t>(i)];
            if (seen > middle) return (i + 0.5) * kBinMicros;
        }
        return (kBins - 1) * kBinMicros;
    }

private:
    std::vector<uint64_t> counts_ = std::vector<uint64_t>(kBins);  // allocated once
    uint64_t total_ = 0;
};

}  // namespace app
