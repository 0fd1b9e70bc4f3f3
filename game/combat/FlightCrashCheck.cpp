#include "game/combat/FlightCrashCheck.h"

#include "engine/physics/Collider.h"
#include "game/combat/CoinObjectControl.h"
#include "game/combat/FlightObjectControl.h"
#include "game/combat/ScoreObjectControl.h"

namespace {

template <class T>
T* OwnerOf(engine::Collider& shape) {
    return shape.sceneObject().getComponentInParent<T>();
}

}  // namespace

void FlightCrashCheck::onTriggerEnter(engine::Collider& other) {
    // Spawn protection plays no part here: a protected fighter still deals crash damage, while
    // its own HitCrashDamage ignores the blow it takes.
    FlightObjectControl* flight = mFlight.get();
    if (!flight || flight->mIsDestroy || flight->mIsAntiCrashDamage) return;

    // In a crash the other side is hit first, its death and reward included.
    if (other.compareTag("ScoreObject")) {
        ScoreObjectControl* object = OwnerOf<ScoreObjectControl>(other);
        if (!object) return;
        flight->mCrashScoreObjectControl = object;
        object->HitCrashDamage(flight->mBodyDamage, flight);
        flight->HitCrashDamage(object->mBodyDamage, object);
    } else if (other.compareTag("Flight")) {
        FlightObjectControl* target = OwnerOf<FlightObjectControl>(other);
        if (!target || target == flight) return;
        flight->mCrashFlightObjectControl = target;
        target->HitCrashDamage(flight->mBodyDamage, flight);
        flight->HitCrashDamage(target->mBodyDamage, target);
    } else if (other.compareTag("Coin")) {
        if (CoinObjectControl* coin = OwnerOf<CoinObjectControl>(other)) coin->Get_Coin(flight->mAllyNum);
    } else if (other.compareTag("Wall")) {
        flight->ContactWall();
    } else if (other.compareTag("UserArea")) {
        flight->TracingUser();
    }
}
