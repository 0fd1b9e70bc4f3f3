// Frame-by-frame animation of a UI image (the grade-upgrade effect over a fighter).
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

    // Plays the frames from frame 0, tTime seconds of game time each; loops when tIsLoop. A play
    // during a play restarts. A run that does not loop deactivates mEffectObject once its last
    // frame has shown for its full time. Without frames nothing happens.
    void Play_SpriteEffect(float tTime, bool tIsLoop);
    // Stops where it is: the current frame stays and the effect object stays active.
    void Stop_SpriteEffect();
    // Shows frame 0.
    void Enable();

    engine::Ref<engine::SceneObject> mEffectObject;  // deactivated when a single run ends
    engine::Ref<engine::Image> mEffectImg;
    std::vector<engine::Sprite> mEffect_Sprite;
    engine::Wait mWaitFrame{0};
    engine::RoutineHandle EffectRoutine;

private:
    engine::Routine SpriteSequence(bool tIsLoop);
    void ShowFrame(size_t tIndex);
};
