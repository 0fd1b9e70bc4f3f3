// A coin pick-up: touched by the player's fighter it adds one coin; any fighter makes it vanish
// for a while.
#pragma once

#include <cstdint>

#include "engine/math/Math.h"
#include "engine/routine/Routine.h"
#include "game/core/ObjectBase.h"

namespace engine {
class AnimationPlayer;
class Collider;
class SpriteRenderer;
}  // namespace engine

class CoinObjectControl : public ObjectBase {
public:
    using ObjectBase::ObjectBase;

    // A fighter of side tFlightNum touched the coin.
    void Get_Coin(int32_t tFlightNum);

    engine::Ref<engine::AnimationPlayer> mGetCoin_Ani;
    engine::Ref<engine::Collider> mCollider;
    engine::Ref<engine::SpriteRenderer> mSprite;
    engine::Vec2 mRandomVec{};
    engine::RoutineHandle ResetRoutine;
};
