// A small arena for the combat rules: the scene singletons the rules reach, balance tables
// built in code, and fighters with a hit shape.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/Random.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scene.h"
#include "game/combat/FlightCrashCheck.h"
#include "game/combat/FlightObjectControl.h"
#include "game/combat/Flight_User.h"
#include "game/combat/ScoreObjectControl.h"
#include "game/combat/StatData.h"
#include "game/match/GameManager.h"
#include "game/presentation/CameraShake.h"
#include "game/presentation/SoundManager.h"
#include "game/services/AnalyticsManager.h"
#include "game/ui/CachedManager.h"
#include "support/FreshClassState.h"
#include "support/TestServices.h"

// A fighter that remembers the EXP it was given.
class ScoringFighter : public FlightObjectControl {
public:
    using FlightObjectControl::FlightObjectControl;
    struct Award {
        int32_t exp;
        bool isFlight;
        std::string name;
    };
    std::vector<Award> awards;
    // Records the award without calling the base, so none of the base class's effects of gaining
    // EXP disturb the fighter under test.
    void GetScore(int32_t tExp, bool tIsFlight, const std::string& tName) override {
        awards.push_back({tExp, tIsFlight, tName});
    }
};

// Tables whose values tell where they came from: base = 10 x (type + 1) + level, grade
// bonus = 1000 x grade.
inline BalanceTables DistinctTables() {
    // For type 2 at level index 1 the base is 31, so missile damage is 31, body damage 131 and max
    // HP 231. With grade 1 added, 1031 still shows both sources. This works while the level index
    // stays below 10; above that, two types would share a base.
    BalanceTables t;
    t.BulletSpeed = 20;
    t.FlightTurnSpeed = 3;
    t.Flight_BaseAttackCoolTime = 0.5f;
    t.Flight_BaseMoveSpeed = 8;
    for (int type = 0; type < kFlightTypeCount; ++type) {
        FlightStat& s = t.FlightStats[type];
        for (int l = 0; l < kSkillLevelCount; ++l) {
            const int base = 10 * (type + 1) + l;
            s.MissileDamage[l] = base;
            s.BodyDamage[l] = base + 100;
            s.MaxHP[l] = base + 200;
            s.HPRegen[l] = base + 300;
            s.MissileRegen[l] = 1.0f + 0.1f * l;
            s.MoveSpeed[l] = 1.0f + 0.01f * l;
            s.Critical[l] = base + 400;
            s.SpecialRegen[l] = 20.0f + l;
        }
        for (int g = 0; g < kGradeCount; ++g) {
            s.UP_MissileDamage[g] = s.UP_BodyDamage[g] = s.UP_MaxHP[g] = s.UP_HPRegen[g] = s.UP_Critical[g] = 1000 * g;
            s.UP_MissileRegen[g] = 0.2f * g;
            s.UP_MoveSpeed[g] = 0.5f * g;
            // The one negative bonus: a higher grade lowers the special's regeneration value, for
            // example from 20 to 19 at grade 1.
            s.UP_SpecialRegen[g] = -1.0f * g;
            s.SpecialShot[g] = 50 + g + 10 * type;
            s.SpecialShot_Damage[g] = 60 + g + 10 * type;
            s.SpecialShot_Range[g] = 5 + g;
            s.SpecialShot_Time[g] = 1.0f + g;
        }
        // The Sub_ values are the same for each type, so they do not tell which type they were
        // read from.
        s.Sub_MissileDamage = 15;
        s.Sub_BodyDamage = 30;
        s.Sub_MaxHP = 120;
        s.Sub_HPRegen = 2;
        s.Sub_MissileRegen = 1.5f;
        s.Sub_TurnSpeed = 2.5f;
        s.Sub_Critical = 17;
    }
    // Gives 0, 20, 60, 120 and so on, so each level needs a larger step than the one before.
    for (int k = 0; k < kMaxFlightLevel; ++k) t.LevelUp_EXP[k] = 10 * k * (k + 1);
    return t;
}

struct CombatFixture : ::testing::Test {
    static constexpr float kDt = 1 / 60.f;

    // Members are built in this order and destroyed in reverse. The class state and the services
    // come before the scene, so they outlive the components that were handed a reference to them.
    FreshClassState classState;
    TestServices services;
    engine::Scene scene;
    engine::SceneObject& managers = scene.createObject("Managers");
    GameManager& gm = managers.addComponent<GameManager>(services);
    StatData& stat = managers.addComponent<StatData>();
    CachedManager& cached = managers.addComponent<CachedManager>();
    SoundManager& sound = managers.addComponent<SoundManager>();
    CameraShake& shake = managers.addComponent<CameraShake>();
    AnalyticsManager& analytics = managers.addComponent<AnalyticsManager>(services);

    CombatFixture() {
        // The cast assigns just the table part of the component and leaves the rest of it alone.
        static_cast<BalanceTables&>(stat) = DistinctTables();
        // A fixed seed makes the random choices repeat from run to run.
        engine::random().seed(7);
        Frames(1);  // the managers' first-frame handlers run first, as at launch
    }

    // A flying fighter of side tAllyNum with the given HP; its hit shape is tagged "Flight".
    template <class T = ScoringFighter>
    T& Fighter(int32_t tAllyNum, int32_t tHP, int32_t tLevel = 1) {
        // The counter is shared with ScoreObject, so objects of both kinds stand 20 units apart:
        // the first at x = 20, the second at x = 40.
        engine::SceneObject& o = scene.createObject("Fighter" + std::to_string(++made_));
        o.transform().setLocalPosition({20.0f * made_, 0, 0});  // apart: no contacts of their own
        o.setTag("Flight");
        T& f = o.template addComponent<T>();
        // Components added in code have no links to each other, so the shape has to be stored here
        // for tests that pass it to onTriggerEnter.
        f.mCollider = &o.addComponent<engine::CircleCollider>(1.0f);
        f.mAllyNum = tAllyNum;
        f.mIsFlight = true;
        f.mFlight_Level = tLevel;
        f.mMaxHP = f.mCurrentHP = tHP;
        f.mObject_NickName = "pilot" + std::to_string(made_);
        return f;
    }

    // The crash shape: a child of the fighter carrying its FlightCrashCheck.
    FlightCrashCheck& CrashShape(FlightObjectControl& f) {
        // As a child it moves with the fighter, and its radius of 1.2 reaches a little beyond the
        // hit shape of 1.0.
        engine::SceneObject& o = scene.createObject("Crash", &f.transform());
        o.addComponent<engine::CircleCollider>(1.2f);
        FlightCrashCheck& check = o.addComponent<FlightCrashCheck>();
        check.mFlight = &f;
        return check;
    }

    ScoreObjectControl& ScoreObject(int32_t tHP, int32_t tBodyDamage) {
        engine::SceneObject& o = scene.createObject("TRIANGLE");
        o.transform().setLocalPosition({20.0f * ++made_, 0, 0});
        o.setTag("ScoreObject");
        ScoreObjectControl& s = o.addComponent<ScoreObjectControl>();
        s.mCollider = &o.addComponent<engine::CircleCollider>(1.0f);
        s.mMaxHP = s.mCurrentHP = tHP;
        s.mBodyDamage = tBodyDamage;
        s.mObject_NickName = "TRIANGLE";
        return s;
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) scene.frame(kDt);
    }
    // Rounds to the nearest whole frame. Without the added half, 0.1 s could come out just under 6
    // frames and be cut to 5.
    void Seconds(float s) { Frames(static_cast<int>(s / kDt + 0.5f)); }

private:
    int made_ = 0;
};
