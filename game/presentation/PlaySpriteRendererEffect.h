// Frame-by-frame animation of a world sprite (the special-skill effects), with an action run
// when a single run of the frames ends.
#pragma once

#include <vector>

#include "engine/render/Sprite.h"
#include "engine/routine/Routine.h"
#include "engine/scene/SceneObject.h"
#include "game/core/Util.h"

namespace engine {
class SpriteRenderer;
}

class PlaySpriteRendererEffect : public engine::Behaviour {
public:
    using engine::Behaviour::Behaviour;

    // Plays the frames, tTime seconds each; loops when tIsLoop. tAction runs when a run that
    // does not loop has shown its last frame; a stopped run never runs it.
    void Play_SpriteEffect(float tTime, bool tIsLoop, Util::Action tAction = {});
    // Stops where it is: the current frame stays and the effect object stays active.
    void Stop_SpriteEffect();

    engine::Ref<engine::SceneObject> mEffectObject;  // deactivated when a single run ends
    engine::Ref<engine::SpriteRenderer> mEffectImg;
    std::vector<engine::Sprite> mEffect_Sprite;
    engine::Wait mWaitFrame{0};
    engine::RoutineHandle EffectRoutine;
};
