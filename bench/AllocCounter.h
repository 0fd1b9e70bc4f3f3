// Counts heap allocations made through the global operator new, so benchmarks can report how
// many allocations a warm frame makes (it should be none). Linked into the benchmark binary
// only: the game keeps the standard allocator.
#pragma once

#include <cstdint>

namespace bench {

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

}  // namespace bench
