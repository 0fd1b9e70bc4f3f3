// One ordinary bullet: flies straight for 1.4 s, then stops, fades out over 0.6 s and goes back
// to its pool. A hit that counts sends it back at once; a score object takes every bullet.
#pragma once

#include <array>
#include <cstdint>

#include "engine/math/Math.h"
#include "engine/routine/Routine.h"
#include "game/core/ObjectBase.h"

namespace engine {
class SpriteRenderer;
struct Sprite;
}  // namespace engine
class FlightObjectControl;

class BulletControl : public ObjectBase {
public:
    using ObjectBase::ObjectBase;

    // Stores what the bullet carries, makes it live and opaque, and sizes it by tGrade.
    void InitBullet(int32_t tBulletType, int32_t tAllyNum, int32_t tBulletDamage, int32_t tGrade, float tBulletSpeed,
                    FlightObjectControl* tCaster);
    // Points the bullet along tDir (a zero tDir leaves it standing) and starts its life.
    void BulletFire(engine::Vec2 tDir);
    // Flight, fade, recycle.
    engine::Routine FireBulletLife();

    void onUpdate() override;
    void onTriggerEnter(engine::Collider& other) override;

    bool mThisActive = false;  // flying and able to hit; false while fading
    bool mOnFire = false;      // has been fired
    int32_t mAllyNum = 0;      // the shooter's side
    int32_t mBulletType = 0;
    int32_t mBulletDamage = 0;
    float mBulletSpeed = 0;
    engine::Ref<FlightObjectControl> mpCaster;  // credited with hits and kills
    engine::Ref<engine::SpriteRenderer> mpSprite;
    engine::Vec2 mDirection{};  // unit flight direction

    static constexpr float kFlightTime = 1.4f;  // seconds
};

// The fade shared by bullets and beams: six steps of 0.1 s, each growing the projectile by 1.1
// and lowering its alpha by 0.2, from opaque to gone.
namespace ProjectileFade {
inline constexpr int kSteps = 6;
inline constexpr float kStepTime = 0.1f;
inline constexpr float kGrowth = 1.1f;
// 1.0, 0.8, 0.6, 0.4, 0.2, 0: exactly opaque at the start and exactly clear at the end.
constexpr float Alpha(int tStep) { return static_cast<float>(kSteps - 1 - tStep) / static_cast<float>(kSteps - 1); }
}  // namespace ProjectileFade

// Drawn size of a bullet by grade: the shooter's grade 0..3 and 4 for wingmen; 1 otherwise.
constexpr float BulletScaleOfGrade(int32_t tGrade) {
    constexpr std::array<float, 5> kScale{1.0f, 1.2f, 1.4f, 1.6f, 0.7f};
    return tGrade >= 0 && tGrade < static_cast<int32_t>(kScale.size()) ? kScale[static_cast<size_t>(tGrade)] : 1.0f;
}

// Turns a projectile about the play plane's normal so that its local up axis points along tDir.
void FaceAlong(engine::Transform& tTransform, engine::Vec2 tDir);
// Drawing of projectiles: a white tint with the given alpha, and the sprite shown. Both leave a
// missing renderer alone.
void TintWhite(const engine::Ref<engine::SpriteRenderer>& tRenderer, float tAlpha);
void ShowSprite(const engine::Ref<engine::SpriteRenderer>& tRenderer, const engine::Sprite& tSprite);
