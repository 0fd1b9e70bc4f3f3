// Counts heap allocations made through the global operator new in the game binary, so the arena
// report can tell how many allocations a warm frame makes (it should be none).
#pragma once

#include <cstdint>

namespace app {

// Allocations through any global operator new since the program started.
uint64_t allocationCount();

}  // namespace app
