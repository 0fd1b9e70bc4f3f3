// The balance tables of the arena: its size, the continue rate, the base speeds, one FlightStat
// per fighter type, the score-object tables by kind and the level-up thresholds. StatData is the
// scene singleton that holds them; BalanceTables is the same data as a plain value, which is
// what the balance loader fills and what tests build by hand.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "engine/math/Math.h"
#include "game/combat/FlightStat.h"
#include "game/core/Singleton.h"

inline constexpr int kScoreObjectKindCount = 5;  // triangle, square, pentagon, hexagon, circle

struct BalanceTables {
    float MapSize_X = 297;                 // arena width, world units
    float MapSize_Y = 297;                 // arena height
    int32_t Continue_Contain_EXPRate = 0;  // percent of EXP kept by the player on a continue
    float BulletSpeed = 18;                // world units per second, every fighter
    float FlightTurnSpeed = 0.5f;          // per-second turn interpolation fraction
    std::array<FlightStat, kFlightTypeCount> FlightStats{};
    float Flight_BaseAttackCoolTime = 1;   // seconds per unit of the MissileRegen factor
    float Flight_BaseMoveSpeed = 1;        // world units per second per unit of MoveSpeed

    // Score objects by kind 0..4.
    std::array<int32_t, kScoreObjectKindCount> Object_MaxHP{};
    std::array<int32_t, kScoreObjectKindCount> Object_BodyDamage{};
    std::array<int32_t, kScoreObjectKindCount> Object_Exp{};
    std::array<int32_t, kScoreObjectKindCount> Object_Score{};
    std::array<float, kScoreObjectKindCount> Object_MoveSpeed{};
    std::array<int32_t, kScoreObjectKindCount> Object_MaxCount{};

    // Cumulative EXP thresholds: entry k is the total EXP at which level k + 1 begins.
    std::array<int32_t, kMaxFlightLevel> LevelUp_EXP{};
};

class StatData : public Singleton<StatData>, public BalanceTables {
public:
    using Singleton::Singleton;
};

// A random point of the arena at least tInset inside its border, from the game's random source
// (x drawn before y); none while the scene has no StatData.
std::optional<engine::Vec2> RandomArenaPoint(float tInset);
