// A destructible score object of the arena, one of five kinds (triangle to circle). Every side
// can damage it; whoever destroys it gets its EXP, and it comes back elsewhere 2 s later. It
// stands still and its sprite spins.
#pragma once

#include <cstdint>
#include <string>

#include "engine/routine/Routine.h"
#include "game/combat/BaseGameObject.h"

namespace engine {
class SpriteRenderer;
}

class ScoreObjectControl : public BaseGameObject {
public:
    using BaseGameObject::BaseGameObject;

    // Full HP from its kind's table, scaled by kind, gauge hidden, hit shape on, alive.
    void InitScoreObject();
    // Sets the kind, then InitScoreObject.
    void SpawnScoreObject(int32_t tType);

    // --- Virtual operations, in slot order ---
    // A bullet or beam hit, with the critical roll against the attacker's critical parameter.
    void HitDamage(int32_t tDamage, int32_t tAllyNum, BaseGameObject* tObject, HitAction tAction = {}) override;
    // A crash by a fighter or a bomb blast: no critical.
    void HitCrashDamage(int32_t tDamage, BaseGameObject* tObject, HitAction tAction = {}) override;
    // Starts the comeback routine.
    void DoRandomReset() override;
    void DoHitAni() override;     // animator flag "DoHitAni" on
    void DoEndHitAni() override;  // and off, when the hit animation ends

    // The comeback: 2 s after its destruction, alive again at a random point.
    engine::Routine RandomReset();

    void onUpdate() override;

    // Own fields.
    int32_t mObject_Type = 0;   // kind 0..4
    int32_t mObject_EXP = 0;    // EXP for its destroyer
    int32_t mObject_Score = 0;  // the kind's score value
    engine::Ref<engine::SpriteRenderer> mSprite;
    engine::Ref<engine::Transform> mSpriteTrans;  // the spinning sprite

private:
    // Damage that has passed the checks: subtract it, or destroy the object and reward tObject.
    void TakeDamage(int32_t tDamage, BaseGameObject* tObject);
    void ShowHPGauge(bool tShow);
};
