#include "game/presentation/PlaySpriteRendererEffect.h"

#include "engine/render/SpriteRenderer.h"

void PlaySpriteRendererEffect::Play_SpriteEffect(float tTime, bool tIsLoop, Util::Action tAction) {
    if (mEffect_Sprite.empty()) return;
    mWaitFrame = engine::Wait(tTime);
    Stop_SpriteEffect();
    EffectRoutine = startRoutine(SpriteSequence(tIsLoop, std::move(tAction)));
}

void PlaySpriteRendererEffect::Stop_SpriteEffect() {
    if (EffectRoutine.empty()) return;
    stopRoutine(EffectRoutine);
    EffectRoutine.reset();
}

void PlaySpriteRendererEffect::onEnable() { ShowFrame(0); }

// The last frame stays for its full time before the run ends: n frames take n x tTime.
engine::Routine PlaySpriteRendererEffect::SpriteSequence(bool tIsLoop, Util::Action tAction) {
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

void PlaySpriteRendererEffect::ShowFrame(size_t tIndex) {
    engine::SpriteRenderer* img = mEffectImg.get();
    if (!img || tIndex >= mEffect_Sprite.size()) return;
    img->sprite = mEffect_Sprite[tIndex];
}
