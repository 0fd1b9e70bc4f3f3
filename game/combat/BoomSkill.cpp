/*
 * Turns contacts of the blast area into crash hits or bullet removal, sorted by the tag of the
 * touched shape. InitBoom caches the damage, which later contacts reuse, so it needs mParentFlight
 * set first and a new call after a grade change. Contacts count only while mIsBoomActive is set
 * and the owner exists.
 */
#include "game/combat/BoomSkill.h"

#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "game/combat/BulletControl.h"
#include "game/combat/BulletManager.h"
#include "game/combat/FlightObjectControl.h"
#include "game/combat/ScoreObjectControl.h"

void BoomSkill::InitBoom() {
    if (FlightObjectControl* owner = mParentFlight.get()) mBoomDamage = BoomDamageOfGrade(owner->mFlight_Grade);
}

void BoomSkill::onTriggerEnter(engine::Collider& other) {
    if (!mIsBoomActive) return;
    FlightObjectControl* owner = mParentFlight.get();
    if (!owner) return;
    engine::SceneObject& hit = other.sceneObject();
    // The blast is a crash hit: no critical, and protection, crash guard, shield and dash stop it.
    if (other.compareTag("ScoreObject")) {
        if (auto* target = hit.getComponentInParent<ScoreObjectControl>()) target->HitCrashDamage(mBoomDamage, owner);
    } else if (other.compareTag("Flight")) {
        auto* target = hit.getComponentInParent<FlightObjectControl>();
        // HitCrashDamage makes no side check of its own, so this test is what spares the owner and
        // its allies.
        if (target && target->mAllyNum != owner->mAllyNum) target->HitCrashDamage(mBoomDamage, owner);
    } else if (other.compareTag("Bullet")) {
        auto* bullet = hit.getComponentInParent<BulletControl>();
        if (bullet && bullet->mAllyNum != owner->mAllyNum) BulletManager::RecycleBullet(bullet);
    }
}
