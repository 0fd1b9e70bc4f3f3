#include "game/presentation/PlaySpriteRendererEffect.h"

void PlaySpriteRendererEffect::Play_SpriteEffect(float /*tTime*/, bool /*tIsLoop*/, Util::Action /*tAction*/) {
    // filled in with the sprite effects
}

void PlaySpriteRendererEffect::Stop_SpriteEffect() {
    // filled in with the sprite effects
}
