/*
 * Static entry points that carry a projectile from pool to flight and back. Spawning takes an
 * object from the pool, initialises it, fires it and lists it; recycling unlists it and then
 * returns it to the pool. Without a manager instance projectiles still fly and recycle, only
 * unlisted.
 */
#include "game/combat/BulletManager.h"

#include <algorithm>

#include "game/combat/BulletControl.h"
#include "game/combat/LaserBulletControl.h"
#include "game/core/ObjectPool.h"
#include "game/core/ResourceNames.h"
#include "game/ui/CachedManager.h"

namespace {

// Unlists one entry; the order of the live list does not matter.
template <class T>
void Unlist(std::vector<engine::Ref<T>>& list, T* item) {
    // The last entry fills the gap, which avoids shifting the rest: removing B from A, B, C, D
    // leaves A, D, C. An item that is not listed, such as one recycled twice, changes nothing.
    auto it = std::find(list.begin(), list.end(), engine::Ref<T>(item));
    if (it == list.end()) return;
    *it = list.back();
    list.pop_back();
}

}  // namespace

BulletManager::BulletManager(engine::SceneObject& owner) : Singleton(owner) {
    mTotalBulletList.reserve(kReservedBullets);
    mTotalLaserBulletList.reserve(kReservedLaserBullets);
}

void BulletManager::SpawnBullet(int32_t tBulletType, int32_t tBulletAlly, int32_t tBulletDamage, int32_t tGrade,
                                float tBulletSpeed, engine::Vec2 tBulletDir, engine::Vec3 tCasterVector,
                                FlightObjectControl* tCaster) {
    BulletControl* bullet = ObjectPool::Spawn<BulletControl>(TemplateName::kBullet, tCasterVector);
    // With no bullet from the pool the shot is simply dropped.
    if (!bullet) return;
    // A reused bullet may still be faded and enlarged from its last flight; this resets tint,
    // scale and live flag, so it must precede BulletFire, which starts the timed life.
    bullet->InitBullet(tBulletType, tBulletAlly, tBulletDamage, tGrade, tBulletSpeed, tCaster);
    if (CachedManager* cached = CachedManager::instance()) {
        // Side 0 gets the user sprite and every other side the AI one, whatever tBulletType says.
        const engine::Sprite& sprite = tBulletAlly == 0 ? cached->mUserBullet_Sprite[0] : cached->mAIBullet_Sprite[0];
        ShowSprite(bullet->mpSprite, sprite);
    }
    bullet->BulletFire(tBulletDir);
    if (BulletManager* self = instance()) self->mTotalBulletList.emplace_back(bullet);
}

void BulletManager::RecycleBullet(BulletControl* tBulletObject) {
    if (!tBulletObject) return;
    if (BulletManager* self = instance()) Unlist(self->mTotalBulletList, tBulletObject);
    ObjectPool::Recycle(tBulletObject);
}

void BulletManager::SpawnLaserBullet(int32_t tBulletAlly, int32_t tGrade, float tBulletSpeed, engine::Vec2 tBulletDir,
                                     engine::Vec3 tCasterVector, FlightObjectControl* tCaster) {
    LaserBulletControl* beam = ObjectPool::Spawn<LaserBulletControl>(TemplateName::kLaserBullet, tCasterVector);
    if (!beam) return;
    beam->InitBullet(tBulletAlly, tGrade, tBulletSpeed, tCaster);
    beam->BulletFire(tBulletDir);
    if (BulletManager* self = instance()) self->mTotalLaserBulletList.emplace_back(beam);
}

void BulletManager::RecycleLaserBullet(LaserBulletControl* tLaserBulletObject) {
    if (!tLaserBulletObject) return;
    if (BulletManager* self = instance()) Unlist(self->mTotalLaserBulletList, tLaserBulletObject);
    ObjectPool::Recycle(tLaserBulletObject);
}
