// Music and sound effects of the game. The combat rules play the effects of the player's
// fighter through the indexed operations below.
#pragma once

#include "game/core/Singleton.h"

class SoundManager : public Singleton<SoundManager> {
public:
    using Singleton::Singleton;

    void Effect_Machin();  // the player's fighter reaches a new grade
    void Effect_Attack();  // the player's fighter takes damage and survives
    void Effect_Coin_Get();  // the player's fighter picks up a coin
    void Effect_Destroy_EnemyFlight();  // the player shoots down a fighter
    // The player uses its special skill, one sound per fighter type.
    void Effect_Skill_HPHeal();
    void Effect_Skill_Laser();
    void Effect_Skill_Summon();
    void Effect_Skill_Shield();
    void Effect_Skill_Dash();
    void Effect_Skill_Bomb();
};
