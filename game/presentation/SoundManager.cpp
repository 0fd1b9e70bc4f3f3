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

void SoundManager::Effect_Destroy_EnemyFlight() {
    // filled in with the sound system
}

void SoundManager::Effect_Skill_HPHeal() {
    // filled in with the sound system
}

void SoundManager::Effect_Skill_Laser() {
    // filled in with the sound system
}

void SoundManager::Effect_Skill_Summon() {
    // filled in with the sound system
}

void SoundManager::Effect_Skill_Shield() {
    // filled in with the sound system
}

void SoundManager::Effect_Skill_Dash() {
    // filled in with the sound system
}

void SoundManager::Effect_Skill_Bomb() {
    // filled in with the sound system
}
