// The blast area of a type-5 fighter's bomb: while live, it damages what it touches.
#pragma once

#include <cstdint>

#include "engine/scene/Component.h"

class FlightObjectControl;

class BoomSkill : public engine::Behaviour {
public:
    using engine::Behaviour::Behaviour;

    bool mIsBoomActive = false;
    engine::Ref<FlightObjectControl> mParentFlight;
    int32_t mBoomDamage = 0;
};
