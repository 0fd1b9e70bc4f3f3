// A destructible score object of the arena (five kinds). Its hit rules, placement and comeback
// are its own; the fighter rules need its kind data and its crash damage.
#pragma once

#include <cstdint>

#include "game/combat/BaseGameObject.h"

namespace engine {
class SpriteRenderer;
}

class ScoreObjectControl : public BaseGameObject {
public:
    using BaseGameObject::BaseGameObject;

    int32_t mObject_Type = 0;   // kind 0..4
    int32_t mObject_EXP = 0;    // EXP for its destroyer
    int32_t mObject_Score = 0;  // the kind's score value
    engine::Ref<engine::SpriteRenderer> mSprite;
    engine::Ref<engine::Transform> mSpriteTrans;  // the spinning sprite
};
