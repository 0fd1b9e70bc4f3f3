// Places the score objects of the arena before its first frame: Object_MaxCount of each of the
// five kinds, from their pools, at random points; and hands each object its kind's values.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/math/Math.h"
#include "engine/routine/Routine.h"
#include "game/combat/StatData.h"
#include "game/core/ResourceNames.h"
#include "game/core/Singleton.h"

class ScoreObjectControl;

// The five kinds' names, shown as the killer's name when one destroys the player's fighter. Their
// pools are TemplateName::kScoreObject.
static_assert(TemplateName::kScoreObject.size() == kScoreObjectKindCount);
inline constexpr std::array<const char*, kScoreObjectKindCount> kScoreObjectNames = {
    "TRIANGLE", "SQUARE", "PENTAGON", "HEXAGON", "CIRCLE"};

class ScoreObjectManager : public Singleton<ScoreObjectManager> {
public:
    using Singleton::Singleton;
    template <class T>
    using ByKind = std::array<T, kScoreObjectKindCount>;
    using ScoreObjectList = std::vector<engine::Ref<ScoreObjectControl>>;

    // Copies the per-kind tables from StatData.
    void SetStatData();
    // Gives an object its kind's HP, crash damage, EXP, score, speed and sprite.
    void GetStatData(ScoreObjectControl* tScoreObject) const;
    // Starts the five placing routines, side by side.
    void FirstSpawn();
    // Places tMaxCount objects of kind tType from pool tObjectName, the first at once and the
    // others 0.1 s apart.
    engine::Routine SO_SpawnTimer(int32_t tMaxCount, int32_t tType, const char* tObjectName);
    // x and y uniform within 0.495 of the arena's size either side of the centre.
    engine::Vec3 RandomSpawnPoint() const;

    // The placed objects of one kind.
    ScoreObjectList& ScoreObjectListOf(int32_t tType);

    void onCreate() override;  // SetStatData
    void onStart() override;   // FirstSpawn

    // Per-kind tables, copied from StatData.
    ByKind<int32_t> Object_MaxHP{};
    ByKind<int32_t> Object_BodyDamage{};
    ByKind<int32_t> Object_Exp{};
    ByKind<int32_t> Object_Score{};
    ByKind<float> Object_MoveSpeed{};
    ByKind<int32_t> Object_MaxCount{};
    ScoreObjectList ScoreObjectList_0;
    ScoreObjectList ScoreObjectList_1;
    ScoreObjectList ScoreObjectList_2;
    ScoreObjectList ScoreObjectList_3;
    ScoreObjectList ScoreObjectList_4;
    engine::Wait mSpawnDelay{0.1f};  // shared by the five placing routines
};
