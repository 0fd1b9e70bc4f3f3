// Counts heap allocations made through the global operator new, so the arena report, the draw
// benchmark and the benchmarks can tell how many allocations a warm frame makes (it should be
// none). Linked into the game binary and the benchmark binary; the tests keep the standard one.
#pragma once

#include <cstdint>

namespace app {

// Allocations through any global operator new since the program started.
uint64_t allocationCount();

// Allocations made since this scope began.
class AllocScope {
public:
    AllocScope() : start_(allocationCount()) {}
    uint64_t count() const { return allocationCount() - start_; }

private:
    uint64_t start_;
};

}  // namespace app
