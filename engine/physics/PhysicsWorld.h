// The scene's trigger physics: a uniform grid over the colliders, pairs found each pass, and
// begin-contact events for pairs that were not touching in the previous pass. Events are queued
// during the pass and dispatched after it, so handlers may disable shapes or park objects.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Math.h"

namespace engine {

class Collider;

class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();

    // The grid covers `bounds` in cells of `cellSize` world units; shapes outside are clamped in.
    void setGrid(Rect bounds, float cellSize);
    // Pass + dispatch: each new overlap calls onTriggerEnter on the behaviours of both objects.
    void step();

    size_t colliderCount() const { return colliders_.size(); }
    size_t contactCount() const;  // overlapping pairs found by the last pass

    // Called by Collider.
    void add(Collider& c);
    void remove(Collider& c);

private:
    std::vector<Collider*> colliders_;
};

}  // namespace engine
