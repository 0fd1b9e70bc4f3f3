#include "game/presentation/SoundManager.h"

void SoundManager::Effect_Machin() {
    // filled in with the sound system
}

void SoundManager::Effect_Attack() {
    // filled in with the sound system
}

void SoundManager::Effect_Coin_Get() {
    // filled in with the sound system
}
