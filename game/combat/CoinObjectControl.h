// A coin pick-up of the arena. Touched by the player's fighter it adds one coin to the saved
// balance; any fighter that touches it makes it vanish for 10 s, after which it reappears at a
// random point.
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

    // A fighter of side tFlightNum touched the coin (side 0 is the player's).
    void Get_Coin(int32_t tFlightNum);
    // Re-places the coin at a random point, full size, opaque, touchable.
    void Init_CoinObject();
    // The reappearance: 10 s after a pick-up.
    engine::Routine ResetTimer();

    engine::Ref<engine::AnimationPlayer> mGetCoin_Ani;  // its default clip is the pick-up
    engine::Ref<engine::Collider> mCollider;
    engine::Ref<engine::SpriteRenderer> mSprite;
    engine::Vec2 mRandomVec{};  // the last random position drawn
    engine::RoutineHandle ResetRoutine;

private:
    void PlayGetCoinAni();
};
