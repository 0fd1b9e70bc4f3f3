// The balance table of one fighter type: base values by skill level, bonuses by grade, the
// special-skill strengths by grade and the wingman values. Every value is scene data, loaded
// from the balance file; nothing changes it while the game runs.
#pragma once

#include <array>
#include <cstdint>

// Shapes the rules rely on.
inline constexpr int kFlightTypeCount = 6;   // 0 heal, 1 laser, 2 wingmen, 3 shield, 4 dash, 5 bomb
inline constexpr int kSkillCount = 8;        // upgradable stats, by skill index
inline constexpr int kSkillLevelCount = 8;   // levels 0..7 of one skill
inline constexpr int kGradeCount = 4;        // grades 0..3
inline constexpr int kMaxFlightLevel = 45;   // levels 1..45

// Grade of a fighter level: 1-14 -> 0, 15-29 -> 1, 30-44 -> 2, 45 -> 3.
constexpr int32_t FlightGradeOfLevel(int32_t tLevel) {
    if (tLevel >= 45) return 3;
    if (tLevel >= 30) return 2;
    if (tLevel >= 15) return 1;
    return 0;
}

// A plain record; a fighter keeps a copy of its type's table in mStatData.
struct FlightStat {
    template <class T>
    using ByLevel = std::array<T, kSkillLevelCount>;
    template <class T>
    using ByGrade = std::array<T, kGradeCount>;

    // Indexed by the level of the skill that raises them (skill 0..7 in this order).
    ByLevel<int32_t> MissileDamage{};  // bullet damage
    ByLevel<int32_t> BodyDamage{};     // damage dealt by crashing into something
    ByLevel<int32_t> MaxHP{};
    ByLevel<int32_t> HPRegen{};        // HP per regeneration tick
    ByLevel<float> MissileRegen{};     // attack cooldown factor (x Flight_BaseAttackCoolTime)
    ByLevel<float> MoveSpeed{};        // speed rate (x Flight_BaseMoveSpeed)
    ByLevel<int32_t> Critical{};       // a hit is critical when a draw 0..99 is at most this
    ByLevel<float> SpecialRegen{};     // special-skill cooldown, seconds

    // Grade bonuses. UP_MissileRegen is subtracted (it shortens the cooldown), the others added.
    ByGrade<int32_t> UP_MissileDamage{};
    ByGrade<int32_t> UP_BodyDamage{};
    ByGrade<int32_t> UP_MaxHP{};
    ByGrade<int32_t> UP_HPRegen{};
    ByGrade<float> UP_MissileRegen{};
    ByGrade<float> UP_MoveSpeed{};
    ByGrade<int32_t> UP_Critical{};
    ByGrade<float> UP_SpecialRegen{};

    // Special-skill strength by grade; which field matters depends on the type.
    ByGrade<int32_t> SpecialShot{};         // 0: HP healed, 2: wingman count, 3: shield points
    ByGrade<int32_t> SpecialShot_Damage{};  // 4: dash damage rate, 5: bomb damage rate
    ByGrade<int32_t> SpecialShot_Range{};   // 5: bomb range
    ByGrade<float> SpecialShot_Time{};      // 1: laser effect time, 4: dash time (seconds)

    // Wingmen of type 2.
    int32_t Sub_MissileDamage = 0;
    int32_t Sub_BodyDamage = 0;
    int32_t Sub_MaxHP = 0;
    int32_t Sub_HPRegen = 0;
    float Sub_MissileRegen = 0;
    float Sub_TurnSpeed = 0;
    int32_t Sub_Critical = 0;
};
