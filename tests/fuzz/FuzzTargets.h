// The game's readers of outside input, each as a fuzz target: any bytes in, and what went wrong
// back. Every reader must take any input without a crash, a hang or a leak (the sanitizers watch
// for those), refuse bad input with the same one-line error the game shows, and hand over
// nothing from refused input. The libFuzzer drivers (tests/fuzz/driver) and the corpus replay of
// the test suite run these same functions.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace fuzz {

struct Target {
    const char* name;  // also the folder of its seeds: tests/fuzz/corpus/<name>
    // Empty when every rule held for tInput, else which one broke.
    std::string (*run)(std::string_view tInput);
};

std::span<const Target> Targets();
const Target* FindTarget(std::string_view tName);

}  // namespace fuzz
