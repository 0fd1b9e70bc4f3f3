// The rig that carries the in-game camera: it trails the player's fighter with smoothing.
#pragma once

#include "game/core/Singleton.h"

class CameraFollowObject : public Singleton<CameraFollowObject> {
public:
    using Singleton::Singleton;

    // Follow tTarget (nullptr: stand still); with tWithFollowTarget, jump onto it at once.
    void SetTarget(engine::Transform* tTarget, bool tWithFollowTarget);
    // Moves the rig to tTargetPosition at once, or one smoothing step toward it: the fraction
    // 3 x the game delta time of the gap, at most all of it.
    void FollowTarget(engine::Vec3 tTargetPosition, bool tIsLerp);

    // After the fighters have moved in their frame updates: one smoothing step.
    void onLateUpdate() override;

    engine::Ref<engine::Transform> mTargetTransform;
    // Added to the target's position; its z is the camera's distance in front of the play plane.
    engine::Vec3 mOffset{};
};
