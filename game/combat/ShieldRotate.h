// Spins the shield's picture around its fighter.
#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class Transform;
}

class ShieldRotate : public engine::Behaviour {
public:
    using engine::Behaviour::Behaviour;

    // Turns mShieldTrans by mRotateSpeed once per frame, not scaled by time.
    void onUpdate() override;

    engine::Ref<engine::Transform> mShieldTrans;
    engine::Vec3 mRotateSpeed{0, 0, 1};  // degrees per frame
};
