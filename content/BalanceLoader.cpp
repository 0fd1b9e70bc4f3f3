#include "content/BalanceLoader.h"

#include <cstdint>

#include "content/ContentFolder.h"
#include "content/JsonReader.h"

namespace {

using Json = JsonReader::Json;

// Every value has a range that keeps the game's sums and products within int32 and finite
// floats, and its work per frame bounded (counts, sizes, rates).
constexpr int32_t kMaxAmount = 1'000'000;  // damage, HP, regeneration, skill amounts
constexpr IntRange kAmount{0, kMaxAmount};
constexpr IntRange kPositiveAmount{1, kMaxAmount};
constexpr IntRange kPercentBonus{-100, 100};  // a critical chance in percent, or a change to one
constexpr IntRange kReward{0, 100'000};       // EXP or score for one object
constexpr IntRange kObjectCount{0, 1'000};    // objects of one kind in the arena
constexpr IntRange kThreshold{0, 100'000'000};
constexpr IntRange kRange{0, 10'000};         // a bomb's reach, world units
constexpr IntRange kContinueRate{0, 90};      // the AI keeps 10 more
constexpr FloatRange kFactor{0, 100};         // a cooldown factor or speed rate
constexpr FloatRange kFactorBonus{-100, 100};
constexpr FloatRange kSkillSeconds{0, 3600};
constexpr FloatRange kSkillSecondsBonus{-3600, 3600};
constexpr FloatRange kDuration{0, 600};
constexpr FloatRange kMapSize{7, 2000};           // the collision grid grows with its square
constexpr FloatRange kSpeed{0, 1000};             // world units per second
constexpr FloatRange kTurnSpeed{0, 100};
constexpr FloatRange kBaseAttackCoolTime{0.1, 60};  // seconds per unit of the cooldown factor
// Together with kBaseAttackCoolTime: no fighter fires more than once per 20 ms (below a frame).
constexpr float kMinAttackFactor = 0.2f;

void ReadFlightStat(JsonReader& r, const Json& v, const std::string& path, FlightStat& t) {
    if (!r.Object(v, path)) return;
    r.Read(v, path, "MissileDamage", t.MissileDamage, kAmount);
    r.Read(v, path, "BodyDamage", t.BodyDamage, kAmount);
    r.Read(v, path, "MaxHP", t.MaxHP, kPositiveAmount);
    r.Read(v, path, "HPRegen", t.HPRegen, kAmount);
    r.Read(v, path, "MissileRegen", t.MissileRegen, kFactor);
    r.Read(v, path, "MoveSpeed", t.MoveSpeed, kFactor);
    r.Read(v, path, "Critical", t.Critical, kPercentBonus);
    r.Read(v, path, "SpecialRegen", t.SpecialRegen, kSkillSeconds);
    r.Read(v, path, "UP_MissileDamage", t.UP_MissileDamage, kAmount);
    r.Read(v, path, "UP_BodyDamage", t.UP_BodyDamage, kAmount);
    r.Read(v, path, "UP_MaxHP", t.UP_MaxHP, kAmount);
    r.Read(v, path, "UP_HPRegen", t.UP_HPRegen, kAmount);
    r.Read(v, path, "UP_MissileRegen", t.UP_MissileRegen, kFactorBonus);
    r.Read(v, path, "UP_MoveSpeed", t.UP_MoveSpeed, kFactorBonus);
    r.Read(v, path, "UP_Critical", t.UP_Critical, kPercentBonus);
    r.Read(v, path, "UP_SpecialRegen", t.UP_SpecialRegen, kSkillSecondsBonus);
    r.Read(v, path, "SpecialShot", t.SpecialShot, kAmount);
    r.Read(v, path, "SpecialShot_Damage", t.SpecialShot_Damage, kAmount);
    r.Read(v, path, "SpecialShot_Range", t.SpecialShot_Range, kRange);
    r.Read(v, path, "SpecialShot_Time", t.SpecialShot_Time, kDuration);
    r.Read(v, path, "Sub_MissileDamage", t.Sub_MissileDamage, kAmount);
    r.Read(v, path, "Sub_BodyDamage", t.Sub_BodyDamage, kAmount);
    r.Read(v, path, "Sub_MaxHP", t.Sub_MaxHP, kAmount);
    r.Read(v, path, "Sub_HPRegen", t.Sub_HPRegen, kAmount);
    r.Read(v, path, "Sub_MissileRegen", t.Sub_MissileRegen, kFactor);
    r.Read(v, path, "Sub_TurnSpeed", t.Sub_TurnSpeed, kTurnSpeed);
    r.Read(v, path, "Sub_Critical", t.Sub_Critical, kPercentBonus);
    if (r.Failed()) return;

    // A grade bonus may shorten a cooldown, but never below zero, and may not empty the HP.
    for (int g = 0; g < kGradeCount; ++g) {
        const std::string at = "/" + std::to_string(g);
        for (int l = 0; l < kSkillLevelCount; ++l) {
            if (t.MissileRegen[l] - t.UP_MissileRegen[g] < kMinAttackFactor)
                return r.Fail(path + "/UP_MissileRegen" + at,
                              "a bonus that keeps every attack cooldown factor (MissileRegen - UP_MissileRegen) at " +
                                  JsonReader::NumberText(kMinAttackFactor) + " or more");
            if (t.SpecialRegen[l] + t.UP_SpecialRegen[g] < 0)
                return r.Fail(path + "/UP_SpecialRegen" + at,
                              "a bonus that keeps every special-skill cooldown (SpecialRegen + UP_SpecialRegen) at 0 or more");
            if (t.MoveSpeed[l] + t.UP_MoveSpeed[g] < 0)
                return r.Fail(path + "/UP_MoveSpeed" + at, "a bonus that keeps every speed rate at 0 or more");
        }
    }
}

void ReadTables(JsonReader& r, const Json& root, BalanceTables& t) {
    if (!r.Object(root, "")) return;
    const std::string p;
    r.Read(root, p, "MapSize_X", t.MapSize_X, kMapSize);
    r.Read(root, p, "MapSize_Y", t.MapSize_Y, kMapSize);
    r.Read(root, p, "Continue_Contain_EXPRate", t.Continue_Contain_EXPRate, kContinueRate);
    r.Read(root, p, "BulletSpeed", t.BulletSpeed, kSpeed);
    r.Read(root, p, "FlightTurnSpeed", t.FlightTurnSpeed, kTurnSpeed);
    r.Read(root, p, "Flight_BaseAttackCoolTime", t.Flight_BaseAttackCoolTime, kBaseAttackCoolTime);
    r.Read(root, p, "Flight_BaseMoveSpeed", t.Flight_BaseMoveSpeed, kSpeed);

    if (const Json* stats = r.Field(root, p, "FlightStats"); stats && r.Array(*stats, "/FlightStats", kFlightTypeCount, "fighter tables")) {
        for (int i = 0; i < kFlightTypeCount && !r.Failed(); ++i)
            ReadFlightStat(r, (*stats)[i], "/FlightStats/" + std::to_string(i), t.FlightStats[i]);
    }

    r.Read(root, p, "Object_MaxHP", t.Object_MaxHP, kPositiveAmount);
    r.Read(root, p, "Object_BodyDamage", t.Object_BodyDamage, kAmount);
    r.Read(root, p, "Object_Exp", t.Object_Exp, kReward);
    r.Read(root, p, "Object_Score", t.Object_Score, kReward);
    r.Read(root, p, "Object_MoveSpeed", t.Object_MoveSpeed, kSpeed);
    r.Read(root, p, "Object_MaxCount", t.Object_MaxCount, kObjectCount);

    r.Read(root, p, "LevelUp_EXP", t.LevelUp_EXP, kThreshold);
    if (r.Failed()) return;
    // A fighter starts with 0 EXP at level 1, and every level needs more than the one before.
    if (t.LevelUp_EXP[0] != 0) return r.Fail("/LevelUp_EXP/0", "0, the EXP at which level 1 begins");
    for (int k = 1; k < kMaxFlightLevel; ++k)
        if (t.LevelUp_EXP[k] <= t.LevelUp_EXP[k - 1])
            return r.Fail("/LevelUp_EXP/" + std::to_string(k),
                          "a threshold above the one before (" + std::to_string(t.LevelUp_EXP[k - 1]) + "), got " +
                              std::to_string(t.LevelUp_EXP[k]));
}

}  // namespace

bool ParseBalanceTables(std::string_view tText, const std::string& tFileName, BalanceTables& tOut,
                        std::string& tError) {
    JsonReader reader(tFileName);
    Json root;
    BalanceTables tables;
    if (reader.Parse(tText, root)) ReadTables(reader, root, tables);
    if (reader.Failed()) {
        tError = reader.Error();
        return false;
    }
    tOut = tables;
    return true;
}

bool LoadBalanceTables(const std::string& tFilePath, BalanceTables& tOut, std::string& tError) {
    std::string text;
    return JsonReader::ReadFile(tFilePath, "balance file", text, tError) &&
           ParseBalanceTables(text, tFilePath, tOut, tError);
}

bool LoadStatData(const std::string& tFilePath, StatData& tStatData, std::string& tError) {
    return LoadBalanceTables(tFilePath, tStatData, tError);
}

std::string DefaultBalancePath() { return ContentFile("data/balance.json"); }
