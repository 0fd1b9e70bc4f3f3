// Removal from a list whose entries each keep their own position in it (an index field), as the
// scene's behaviours, the physics world's shapes and the render world's sprites do: constant
// time, and the list never has holes, because the last entry moves into the freed place.
#pragma once

#include <cassert>
#include <cstdint>
#include <vector>

namespace engine {

// Removes `entry` from `list`, where entry.*index is its position, and returns that position: the
// last entry now stands there (with its index updated), so a list kept beside this one can move
// its own last value the same way.
template <class T>
uint32_t swapRemove(std::vector<T*>& list, T& entry, uint32_t T::*index) {
    const uint32_t at = entry.*index;
    assert(at < list.size() && list[at] == &entry);
    T* last = list.back();
    list[at] = last;
    last->*index = at;
    list.pop_back();
    return at;
}

}  // namespace engine
