// The laser beam of the laser skill: a wide projectile that flies for 6 s, then fades out over
// 0.6 s. It is never used up: it hurts each target once per contact that begins, also while
// fading. Its damage follows the caster's grade, not its stats.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Math.h"
#include "engine/render/Sprite.h"
#include "engine/routine/Routine.h"
#include "game/core/ObjectBase.h"

namespace engine {
class SpriteRenderer;
}
class FlightObjectControl;

class LaserBulletControl : public ObjectBase {
public:
    using ObjectBase::ObjectBase;

    // Stores side, speed and caster, makes the beam live and opaque, sets damage and size by
    // tGrade (0..3; any other grade changes neither) and starts the effect animation.
    void InitBullet(int32_t tAllyNum, int32_t tGrade, float tBulletSpeed, FlightObjectControl* tCaster);
    void BulletFire(engine::Vec2 tDir);
    engine::Routine FireBulletLife();
    // Cycles the effect frames, one per frame, until the beam starts fading.
    engine::Routine EffectPlay();

    void onUpdate() override;
    void onTriggerEnter(engine::Collider& other) override;

    bool mThisActive = false;
    bool mOnFire = false;
    int32_t mAllyNum = 0;
    int32_t mBulletDamage = 0;
    float mBulletSpeed = 0;
    engine::Ref<FlightObjectControl> mpCaster;
    engine::Ref<engine::SpriteRenderer> mpSprite;
    engine::Vec2 mDirection{};
    engine::Ref<engine::SpriteRenderer> mEffectImg;  // the beam's animated effect
    std::vector<engine::Sprite> mEffect_Sprite;      // its frames, at least one
    engine::RoutineHandle EffectRoutine;

    static constexpr float kFlightTime = 6.0f;  // seconds
};

// Damage and drawn size of a beam by the caster's grade.
struct LaserGradeValues {
    int32_t damage;
    float scale;
};
inline constexpr LaserGradeValues kLaserByGrade[] = {{60, 4.5f}, {90, 5.25f}, {120, 6.0f}, {150, 6.75f}};
