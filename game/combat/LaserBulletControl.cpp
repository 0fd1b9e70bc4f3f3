/*
 * Arms a beam, moves it each frame and passes its damage to what it touches. InitBullet must come
 * before BulletFire: the first sets side, damage and size and starts the effect loop, the second
 * sets the direction and starts the routine that ends the beam. That routine clears mThisActive,
 * which stops the movement but not the hits, then fades the beam and hands it to BulletManager.
 */
#include "game/combat/LaserBulletControl.h"

#include <iterator>

#include "engine/physics/Collider.h"
#include "game/combat/BulletControl.h"
#include "game/combat/BulletManager.h"
#include "game/combat/FlightObjectControl.h"
#include "game/combat/ScoreObjectControl.h"
#include "game/match/GameManager.h"

void LaserBulletControl::InitBullet(int32_t tAllyNum, int32_t tGrade, float tBulletSpeed, FlightObjectControl* tCaster) {
    mAllyNum = tAllyNum;
    mBulletSpeed = tBulletSpeed;
    mpCaster = tCaster;
    mThisActive = true;
    if (!mEffect_Sprite.empty()) ShowSprite(mEffectImg, mEffect_Sprite[0]);
    TintWhite(mpSprite, 1.0f);
    // Grade 2 gives damage 120 and scale 6. The scale is written as an absolute value, so growth
    // left by an earlier fade does not add up.
    if (tGrade >= 0 && tGrade < static_cast<int32_t>(std::size(kLaserByGrade))) {
        const LaserGradeValues& v = kLaserByGrade[tGrade];
        mBulletDamage = v.damage;
        transform().setLocalScale({v.scale, v.scale, v.scale});
    }
    // One effect loop at a time: a second one would advance the same frames twice as fast.
    if (!isRoutineRunning(EffectRoutine)) EffectRoutine = startRoutine(EffectPlay());
}

void LaserBulletControl::BulletFire(engine::Vec2 tDir) {
    mDirection = tDir.normalized();
    FaceAlong(transform(), mDirection);
    mOnFire = true;
    startRoutine(FireBulletLife());
}

engine::Routine LaserBulletControl::FireBulletLife() {
    co_await engine::Wait(kFlightTime);
    mThisActive = false;
    // The effect loop tests mThisActive only after its last frame, so it is cancelled here to stop
    // at once.
    cancelRoutine(EffectRoutine);
    for (int i = 0; i < ProjectileFade::kSteps; ++i) {
        // The scale is read afresh in each step, so the growth compounds.
        engine::Vec3 s = transform().localScale();
        transform().setLocalScale(s * ProjectileFade::kGrowth);
        TintWhite(mpSprite, ProjectileFade::Alpha(i));
        co_await engine::Wait(ProjectileFade::kStepTime);
    }
    BulletManager::RecycleLaserBullet(this);
}

engine::Routine LaserBulletControl::EffectPlay() {
    if (!mThisActive) co_return;
    for (;;) {
        for (size_t i = 0; i < mEffect_Sprite.size(); ++i) {
            ShowSprite(mEffectImg, mEffect_Sprite[i]);
            co_await engine::NextFrame();
        }
        if (!mThisActive) break;
        // A beam without frames still yields, so the loop never spins inside one frame.
        if (mEffect_Sprite.empty()) co_await engine::NextFrame();
    }
    EffectRoutine.reset();
}

void LaserBulletControl::onUpdate() {
    if (!mThisActive || !mOnFire) return;
    engine::Vec2 step = mDirection * (mBulletSpeed * GameManager::mGameDeltaTime);
    transform().setPosition(transform().position() + engine::Vec3(step));
}

void LaserBulletControl::onTriggerEnter(engine::Collider& other) {
    // No test of mThisActive: a fading beam still harms what newly touches it.
    if (other.compareTag("ScoreObject")) {
        // The collider may sit on a child of the object, so the control is looked up through the
        // parents.
        if (auto* target = other.sceneObject().getComponentInParent<ScoreObjectControl>())
            target->HitDamage(mBulletDamage, mAllyNum, mpCaster.get());
        return;
    }
    if (!other.compareTag("Flight")) return;
    auto* target = other.sceneObject().getComponentInParent<FlightObjectControl>();
    if (!target || target->mAllyNum == mAllyNum) return;
    target->HitDamage(mBulletDamage, mAllyNum, mpCaster.get());
}
