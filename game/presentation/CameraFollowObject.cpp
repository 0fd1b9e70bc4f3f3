/*
 * Keeps the rig at the target's position plus mOffset: SetTarget stores the target and may jump
 * there, then each late update closes part of the gap.
 */
#include "game/presentation/CameraFollowObject.h"

#include <algorithm>

#include "game/match/GameManager.h"

namespace {
constexpr float kFollowRate = 3;  // of the gap per second of game time
}

void CameraFollowObject::SetTarget(engine::Transform* tTarget, bool tWithFollowTarget) {
    mTargetTransform = tTarget;
    if (tTarget && tWithFollowTarget) FollowTarget(tTarget->position() + mOffset, false);
}

void CameraFollowObject::FollowTarget(engine::Vec3 tTargetPosition, bool tIsLerp) {
    engine::Transform& rig = transform();
    if (!tIsLerp) {
        rig.setPosition(tTargetPosition);
        return;
    }
    // A frame of 0.02 s closes 6% of the gap; from a third of a second on the cap lands the rig on
    // the target instead of overshooting.
    const float t = std::min(kFollowRate * GameManager::mGameDeltaTime, 1.0f);
    rig.setPosition(engine::lerp(rig.position(), tTargetPosition, t));
}

void CameraFollowObject::onLateUpdate() {
    if (engine::Transform* target = mTargetTransform.get()) FollowTarget(target->position() + mOffset, true);
}
