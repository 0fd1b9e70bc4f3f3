// The blast area of a type-5 fighter's bomb. While live (0.3 s from the bomb), whatever of
// another side it touches takes a crash hit of the bomb's damage, credited to the owner, and
// bullets of other sides are wiped out.
#pragma once

#include <cstdint>

#include "engine/scene/Component.h"

class FlightObjectControl;

class BoomSkill : public engine::Behaviour {
public:
    using engine::Behaviour::Behaviour;

    // The bomb's damage from the owner's grade: 60, 90, 120, 150.
    void InitBoom();

    void onTriggerEnter(engine::Collider& other) override;

    bool mIsBoomActive = false;
    engine::Ref<FlightObjectControl> mParentFlight;
    int32_t mBoomDamage = 0;
};

// Bomb damage by grade.
constexpr int32_t BoomDamageOfGrade(int32_t tGrade) { return 60 + 30 * tGrade; }
