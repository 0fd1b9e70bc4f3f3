#include "game/presentation/PlaySpriteEffect.h"

void PlaySpriteEffect::Play_SpriteEffect(float /*tTime*/, bool /*tIsLoop*/) {
    // filled in with the sprite effects
}
