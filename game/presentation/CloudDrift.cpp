/*
 * Moves a cloud by its velocity each frame and wraps x and y separately, leaving z alone.
 */
#include "game/presentation/CloudDrift.h"

#include <cassert>

#include "engine/scene/Transform.h"
#include "game/match/GameManager.h"

namespace {

// Shifts by one box width, keeping the overshoot: with tHalf 10, 10.5 becomes -9.5. It shifts only
// once, so a step must stay shorter than the box.
float Wrapped(float tValue, float tHalf) {
    if (tValue > tHalf) return tValue - 2 * tHalf;
    if (tValue < -tHalf) return tValue + 2 * tHalf;
    return tValue;
}

}  // namespace

engine::Vec2 CloudDrift::Drifted(engine::Vec2 tLocal, engine::Vec2 tStep, engine::Vec2 tWrapHalf) {
    assert(tWrapHalf.x > 0 && tWrapHalf.y > 0);
    const engine::Vec2 p = tLocal + tStep;
    return {Wrapped(p.x, tWrapHalf.x), Wrapped(p.y, tWrapHalf.y)};
}

void CloudDrift::onUpdate() {
    engine::Transform& t = transform();
    const engine::Vec3 local = t.localPosition();
    const engine::Vec2 p = Drifted(local.xy(), mVelocity * GameManager::mGameDeltaTime, mWrapHalf);
    t.setLocalPosition({p.x, p.y, local.z});
}
