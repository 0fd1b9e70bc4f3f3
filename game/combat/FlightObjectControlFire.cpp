// The volley a fighter fires when its attack cooldown has run out: how many bullets, along which
// direction markers and from which muzzles depends on the fighter type.
#include <cstdint>
#include <iterator>

#include "game/combat/BulletManager.h"
#include "game/combat/FlightObjectControl.h"

namespace {

// One bullet of a volley: the direction is from the muzzle marker to a direction marker.
struct VolleyShot {
    int8_t dirMarker;   // index into mpFlightBulletDir
    int8_t sideMuzzle;  // index into mpShieldBulletStart, or -1 for mpFireVector
};

struct VolleyPattern {
    int count;
    VolleyShot shots[3];
};

// By fighter type 0..5.
constexpr VolleyPattern kVolleys[] = {
    {1, {{0, -1}}},                    // heal: straight ahead
    {2, {{0, -1}, {1, -1}}},           // laser
    {2, {{0, -1}, {1, -1}}},           // wingmen
    {2, {{0, 0}, {0, 1}}},             // shield: two parallel shots from the side muzzles
    {3, {{0, -1}, {1, -1}, {2, -1}}},  // dash
    {3, {{0, -1}, {1, -1}, {2, -1}}},  // bomb
};

}  // namespace

void FlightObjectControl::DoFireAttack() {
    // The timer is at most 0 here, so the next volley comes one cooldown later.
    mCurrentAttackSpeedTimer += mAttackCoolTime;
    if (mFlightType_Category < 0 || mFlightType_Category >= static_cast<int32_t>(std::size(kVolleys))) return;
    engine::Transform* muzzle = mpFireVector.get();
    if (!muzzle) return;
    const VolleyPattern& volley = kVolleys[mFlightType_Category];
    for (int i = 0; i < volley.count; ++i) {
        const VolleyShot& shot = volley.shots[i];
        engine::Transform* dir = mpFlightBulletDir[static_cast<size_t>(shot.dirMarker)].get();
        engine::Transform* start = shot.sideMuzzle < 0 ? muzzle : mpShieldBulletStart[static_cast<size_t>(shot.sideMuzzle)].get();
        if (!dir || !start) continue;
        BulletManager::SpawnBullet(0, mAllyNum, mMissileDamage, mFlight_Grade, mBulletSpeed,
                                   (dir->position() - muzzle->position()).xy(), start->position(), this);
    }
}
