// Frame-by-frame animation of a world sprite (the special-skill effects), with an action run
// when a single run of the frames ends. The laser skill fires its beam from that action, so
// the beam leaves exactly when the charge-up frames have run through.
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

    // Plays the frames from frame 0, tTime seconds of game time each; loops when tIsLoop. A play
    // during a play restarts. tAction runs when a run that does not loop has shown its last
    // frame for its full time, just before mEffectObject is deactivated; a stopped run never
    // runs it. Without frames nothing happens, not even the action.
    void Play_SpriteEffect(float tTime, bool tIsLoop, Util::Action tAction = {});
    // Stops where it is: the current frame stays and the effect object stays active.
    void Stop_SpriteEffect();

    // Shows frame 0 whenever the object becomes active.
    void onEnable() override;

    engine::Ref<engine::SceneObject> mEffectObject;  // deactivated when a single run ends
    engine::Ref<engine::SpriteRenderer> mEffectImg;
    std::vector<engine::Sprite> mEffect_Sprite;
    engine::Wait mWaitFrame{0};
    engine::RoutineHandle EffectRoutine;

private:
    engine::Routine SpriteSequence(bool tIsLoop, Util::Action tAction);
    void ShowFrame(size_t tIndex);
};
