// Takes bullets and laser beams from their pools, starts them and returns them. Every live
// projectile is listed here from its spawn to its recycle.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Math.h"
#include "game/core/Singleton.h"

class BulletControl;
class LaserBulletControl;
class FlightObjectControl;

class BulletManager : public Singleton<BulletManager> {
public:
    explicit BulletManager(engine::SceneObject& owner);

    // Fires one bullet from tCasterVector (the muzzle's world position) along tBulletDir (any
    // length). tGrade sets the drawn size (0..3 by the shooter's grade, 4 for wingmen).
    static void SpawnBullet(int32_t tBulletType, int32_t tBulletAlly, int32_t tBulletDamage, int32_t tGrade,
                            float tBulletSpeed, engine::Vec2 tBulletDir, engine::Vec3 tCasterVector,
                            FlightObjectControl* tCaster);
    // Unlists the bullet and parks it; a bullet parked already is left alone.
    static void RecycleBullet(BulletControl* tBulletObject);

    // Fires one laser beam; its damage and size follow tGrade alone.
    static void SpawnLaserBullet(int32_t tBulletAlly, int32_t tGrade, float tBulletSpeed, engine::Vec2 tBulletDir,
                                 engine::Vec3 tCasterVector, FlightObjectControl* tCaster);
    static void RecycleLaserBullet(LaserBulletControl* tLaserBulletObject);

    // Live projectiles. Capacity is reserved up front so a busy arena never reallocates.
    std::vector<engine::Ref<BulletControl>> mTotalBulletList;
    std::vector<engine::Ref<LaserBulletControl>> mTotalLaserBulletList;

private:
    static constexpr size_t kReservedBullets = 1024;
    static constexpr size_t kReservedLaserBullets = 64;
};
