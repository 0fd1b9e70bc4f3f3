/*
 * Steps an image through mEffect_Sprite in a single routine that shows a frame, waits and
 * advances. EffectRoutine holds the current run, so a new play can stop it first.
 */
#include "game/presentation/PlaySpriteEffect.h"

#include "engine/ui/Image.h"

void PlaySpriteEffect::Play_SpriteEffect(float tTime, bool tIsLoop) {
    if (mEffect_Sprite.empty()) return;
    mWaitFrame = engine::Wait(tTime);
    Stop_SpriteEffect();
    EffectRoutine = startRoutine(SpriteSequence(tIsLoop));
}

void PlaySpriteEffect::Stop_SpriteEffect() {
    if (EffectRoutine.empty()) return;
    stopRoutine(EffectRoutine);
    EffectRoutine.reset();
}

void PlaySpriteEffect::Enable() { ShowFrame(0); }

// The last frame stays for its full time before the run ends: n frames take n x tTime.
engine::Routine PlaySpriteEffect::SpriteSequence(bool tIsLoop) {
    size_t i = 0;
    for (;;) {
        // Tested after the wait: with 3 frames, i reaches 3 once the third has had its time, then
        // the run ends or goes back to 0.
        if (i >= mEffect_Sprite.size()) {
            if (!tIsLoop) break;
            i = 0;
        }
        ShowFrame(i);
        co_await mWaitFrame;
        ++i;
    }
    // Cleared so that a later stop finds no finished run to act on.
    EffectRoutine.reset();
    if (engine::SceneObject* effect = mEffectObject.get()) effect->setActive(false);
}

void PlaySpriteEffect::ShowFrame(size_t tIndex) {
    engine::Image* img = mEffectImg.get();
    if (!img || tIndex >= mEffect_Sprite.size()) return;
    img->sprite = mEffect_Sprite[tIndex];
}
