// The fourteen sound effects of the game, by their index in the sound manager's effect list
// (index 4 is never played and has no sound).
#pragma once

#include <array>

#include "content/sound/Synth.h"

namespace sound {

inline constexpr int kEffectCount = 15;
// Clip names by index; nullptr where the list has no sound.
inline constexpr std::array<const char*, kEffectCount> kEffectNames{
    "Button",       "Machin",       "Attack",       "Skill_UP",     nullptr,
    "Destroy_EnemyFlight", "Flight_UnLock", "MenuWindow_Pop", "Skill_HPHeal", "Skill_Laser",
    "Skill_Summon", "Skill_Shield", "Skill_Dash",   "Skill_Bomb",   "Coin_Get"};

// Renders the effect of an index that has a name, before loudness matching.
Buffer RenderEffect(int index);

}  // namespace sound
