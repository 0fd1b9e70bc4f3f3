// The frame loop the two sprite effects share: PlaySpriteEffect shows its frames on a UI image,
// PlaySpriteRendererEffect on a world sprite. Picture is the component whose `sprite` is set.
#pragma once

#include <utility>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/routine/Routine.h"
#include "engine/scene/SceneObject.h"
#include "game/core/Util.h"

template <class Picture>
class SpriteSequencePlayer : public engine::Behaviour {
public:
    using engine::Behaviour::Behaviour;

    // Stops where it is: the current frame stays and the effect object stays active.
    void Stop_SpriteEffect() {
        if (EffectRoutine.empty()) return;
        stopRoutine(EffectRoutine);
        EffectRoutine.reset();
    }

    engine::Ref<engine::SceneObject> mEffectObject;  // deactivated when a single run ends
    engine::Ref<Picture> mEffectImg;
    std::vector<engine::Sprite> mEffect_Sprite;
    engine::Wait mWaitFrame{0};
    engine::RoutineHandle EffectRoutine;

protected:
    // Plays the frames from frame 0, tTime seconds of game time each; loops when tIsLoop. A play
    // during a play restarts. A run that does not loop runs tAction once its last frame has shown
    // for its full time, then deactivates mEffectObject. Without frames nothing happens.
    void PlayFrames(float tTime, bool tIsLoop, Util::Action tAction) {
        if (mEffect_Sprite.empty()) return;
        mWaitFrame = engine::Wait(tTime);
        Stop_SpriteEffect();
        EffectRoutine = startRoutine(SpriteSequence(tIsLoop, std::move(tAction)));
    }

    void ShowFrame(size_t tIndex) {
        Picture* picture = mEffectImg.get();
        if (!picture || tIndex >= mEffect_Sprite.size()) return;
        picture->sprite = mEffect_Sprite[tIndex];
    }

private:
    // The last frame stays for its full time before the run ends: n frames take n x tTime.
    engine::Routine SpriteSequence(bool tIsLoop, Util::Action tAction) {
        size_t i = 0;
        for (;;) {
            if (i >= mEffect_Sprite.size()) {
                if (!tIsLoop) break;
                i = 0;
            }
            ShowFrame(i);
            co_await mWaitFrame;
            ++i;
        }
        // Cleared before the action, which may start a new play of its own.
        EffectRoutine.reset();
        if (tAction) tAction();
        if (engine::SceneObject* effect = mEffectObject.get()) effect->setActive(false);
    }
};
