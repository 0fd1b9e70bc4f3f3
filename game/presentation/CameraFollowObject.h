// The camera rig: trails the player's fighter during a match.
#pragma once

#include "engine/math/Math.h"
#include "game/core/Singleton.h"

class CameraFollowObject : public Singleton<CameraFollowObject> {
public:
    using Singleton::Singleton;

    // The transform followed; empty: the camera stands still.
    engine::Ref<engine::Transform> mTargetTransform;
    // Added to the target's position; holds the camera's distance from the play plane.
    engine::Vec3 mOffset{};
};
