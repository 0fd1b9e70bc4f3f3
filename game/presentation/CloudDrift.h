// Carries a cloud slowly downwind. Clouds drift inside a box centred on their parent: one that
// leaves the box on one side comes back in on the other, far enough beyond the arena's border
// that no view of the arena sees it jump.
#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

class CloudDrift : public engine::Behaviour {
public:
    using engine::Behaviour::Behaviour;

    // One step of mVelocity x the game delta time, then the wrap.
    void onUpdate() override;

    // Where a cloud at tLocal ends up after moving by tStep inside the box of half size tWrapHalf.
    static engine::Vec2 Drifted(engine::Vec2 tLocal, engine::Vec2 tStep, engine::Vec2 tWrapHalf);

    engine::Vec2 mVelocity{};  // world units per second
    engine::Vec2 mWrapHalf{};  // half the box's size; both > 0
};
