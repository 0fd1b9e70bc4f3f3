#include "game/combat/BulletControl.h"

#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "game/combat/BulletManager.h"
#include "game/combat/FlightObjectControl.h"
#include "game/combat/ScoreObjectControl.h"
#include "game/match/GameManager.h"

void FaceAlong(engine::Transform& tTransform, engine::Vec2 tDir) {
    if (tDir.lengthSquared() == 0) return;
    // Local up is +y, which a rotation of 0 points along; a heading of 90 degrees is +y.
    tTransform.setRotation(engine::angleOf(tDir) - 90.0f);
}

void TintWhite(const engine::Ref<engine::SpriteRenderer>& tRenderer, float tAlpha) {
    if (engine::SpriteRenderer* r = tRenderer.get()) r->color = engine::colors::white.withAlpha(tAlpha);
}

void ShowSprite(const engine::Ref<engine::SpriteRenderer>& tRenderer, const engine::Sprite& tSprite) {
    if (engine::SpriteRenderer* r = tRenderer.get()) r->sprite = tSprite;
}

void BulletControl::InitBullet(int32_t tBulletType, int32_t tAllyNum, int32_t tBulletDamage, int32_t tGrade,
                               float tBulletSpeed, FlightObjectControl* tCaster) {
    mAllyNum = tAllyNum;
    mBulletType = tBulletType;
    mBulletDamage = tBulletDamage;
    mBulletSpeed = tBulletSpeed;
    mpCaster = tCaster;
    mThisActive = true;
    TintWhite(mpSprite, 1.0f);
    float scale = BulletScaleOfGrade(tGrade);
    transform().setLocalScale({scale, scale, scale});
}

void BulletControl::BulletFire(engine::Vec2 tDir) {
    mDirection = tDir.normalized();
    FaceAlong(transform(), mDirection);
    mOnFire = true;
    startRoutine(FireBulletLife());
}

engine::Routine BulletControl::FireBulletLife() {
    co_await engine::Wait(kFlightTime);
    mThisActive = false;
    for (int i = 0; i < ProjectileFade::kSteps; ++i) {
        engine::Vec3 s = transform().localScale();
        transform().setLocalScale(s * ProjectileFade::kGrowth);
        TintWhite(mpSprite, ProjectileFade::Alpha(i));
        co_await engine::Wait(ProjectileFade::kStepTime);
    }
    BulletManager::RecycleBullet(this);
}

void BulletControl::onUpdate() {
    if (!mThisActive || !mOnFire) return;
    engine::Vec2 step = mDirection * (mBulletSpeed * GameManager::mGameDeltaTime);
    transform().setPosition(transform().position() + engine::Vec3(step));
}

void BulletControl::onTriggerEnter(engine::Collider& other) {
    if (!mThisActive) return;
    if (other.compareTag("ScoreObject")) {
        // A score object takes every bullet, whatever its side and whether the hit counted.
        if (auto* target = other.sceneObject().getComponentInParent<ScoreObjectControl>())
            target->HitDamage(mBulletDamage, mAllyNum, mpCaster.get());
        BulletManager::RecycleBullet(this);
        return;
    }
    if (!other.compareTag("Flight")) return;
    auto* target = other.sceneObject().getComponentInParent<FlightObjectControl>();
    // The own side is passed through without a hit, wingmen included (they hang from their owner).
    if (!target || target->mAllyNum == mAllyNum) return;
    // The fighter runs the recycling only when the hit counts; otherwise the bullet flies on.
    auto recycle = [this] { BulletManager::RecycleBullet(this); };
    target->HitDamage(mBulletDamage, mAllyNum, mpCaster.get(), recycle);
}
