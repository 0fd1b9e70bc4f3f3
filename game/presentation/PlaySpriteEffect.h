// Frame-by-frame animation of a UI image (the grade-upgrade effect).
#pragma once

#include <vector>

#include "engine/render/Sprite.h"
#include "engine/routine/Routine.h"
#include "engine/scene/SceneObject.h"

namespace engine {
class Image;
}

class PlaySpriteEffect : public engine::Behaviour {
public:
    using engine::Behaviour::Behaviour;

    // Plays the frames, tTime seconds each; loops when tIsLoop.
    void Play_SpriteEffect(float tTime, bool tIsLoop);

    engine::Ref<engine::SceneObject> mEffectObject;  // deactivated when a single run ends
    engine::Ref<engine::Image> mEffectImg;
    std::vector<engine::Sprite> mEffect_Sprite;
    engine::Wait mWaitFrame{0};
    engine::RoutineHandle EffectRoutine;
};
