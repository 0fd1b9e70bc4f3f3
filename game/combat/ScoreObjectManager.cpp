/*
 * Copies the score-object tables on creation and spawns the objects at start. onCreate has to run
 * before onStart, since the placing routines take their counts from the copied tables. Each
 * routine takes an object from the pool at a random point, has it initialise itself and stores a
 * reference in its kind's list. That initialisation calls back into GetStatData, which goes by the
 * kind already set on the object.
 */
#include "game/combat/ScoreObjectManager.h"

#include <cassert>

#include "engine/app/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "game/combat/ScoreObjectControl.h"
#include "game/core/ObjectPool.h"
#include "game/ui/CachedManager.h"
#include "game/ui/GameSceneManager.h"

namespace {

constexpr float kSpawnSpread = 0.495f;  // of the arena's size, either side of the centre

}  // namespace

void ScoreObjectManager::onCreate() { SetStatData(); }

void ScoreObjectManager::onStart() { FirstSpawn(); }

void ScoreObjectManager::SetStatData() {
    const StatData* data = StatData::instance();
    // Without StatData the tables stay at zero, so the counts are zero too and nothing is placed.
    if (!data) return;
    Object_MaxHP = data->Object_MaxHP;
    Object_BodyDamage = data->Object_BodyDamage;
    Object_Exp = data->Object_Exp;
    Object_Score = data->Object_Score;
    Object_MoveSpeed = data->Object_MoveSpeed;
    Object_MaxCount = data->Object_MaxCount;
    // Only positive counts are reserved: a negative one cast to size_t would become a huge
    // request.
    for (int32_t k = 0; k < kScoreObjectKindCount; ++k)
        if (Object_MaxCount[k] > 0) ScoreObjectListOf(k).reserve(static_cast<size_t>(Object_MaxCount[k]));
}

// Fills in mMaxHP but not mCurrentHP; InitScoreObject copies one to the other after this call.
void ScoreObjectManager::GetStatData(ScoreObjectControl* tScoreObject) const {
    if (!tScoreObject) return;
    const int32_t k = tScoreObject->mObject_Type;
    assert(k >= 0 && k < kScoreObjectKindCount && "score object kind out of range");
    tScoreObject->mMaxHP = Object_MaxHP[k];
    tScoreObject->mBodyDamage = Object_BodyDamage[k];
    tScoreObject->mObject_EXP = Object_Exp[k];
    tScoreObject->mObject_Score = Object_Score[k];
    tScoreObject->mMaxMoveSpeed = Object_MoveSpeed[k];
    engine::SpriteRenderer* sprite = tScoreObject->mSprite.get();
    CachedManager* cached = CachedManager::instance();
    if (sprite && cached) sprite->sprite = cached->mScoreObject_Sprite[k];
}

void ScoreObjectManager::FirstSpawn() {
    for (int32_t k = 0; k < kScoreObjectKindCount; ++k)
        startRoutine(SO_SpawnTimer(Object_MaxCount[k], k, TemplateName::kScoreObject[k]));
}

// The routine holds tObjectName as a bare pointer across its waits, so the text must outlive it.
engine::Routine ScoreObjectManager::SO_SpawnTimer(int32_t tMaxCount, int32_t tType, const char* tObjectName) {
    const engine::Ref<engine::Transform> parent = GameSceneManager::InGameRoot();
    for (int32_t i = 0; i < tMaxCount; ++i) {
        ScoreObjectControl* object = ObjectPool::Spawn<ScoreObjectControl>(tObjectName, RandomSpawnPoint(), parent.get());
        // A failed spawn uses up its turn and is not retried, so fewer than tMaxCount objects may
        // be placed.
        if (object) {
            object->SpawnScoreObject(tType);
            object->mObject_NickName = kScoreObjectNames[tType];
            ScoreObjectListOf(tType).emplace_back(object);
        }
        co_await mSpawnDelay;
    }
}

engine::Vec3 ScoreObjectManager::RandomSpawnPoint() const {
    const StatData* data = StatData::instance();
    if (!data) return {};
    // A width of 297 gives 0.495 * 297 = 147.015, which keeps x about 1.5 units inside the border
    // at 148.5.
    const float halfX = kSpawnSpread * data->MapSize_X;
    const float halfY = kSpawnSpread * data->MapSize_Y;
    const float x = engine::random().range(-halfX, halfX);
    const float y = engine::random().range(-halfY, halfY);
    return {x, y, 0};
}

ScoreObjectManager::ScoreObjectList& ScoreObjectManager::ScoreObjectListOf(int32_t tType) {
    switch (tType) {
        case 0: return ScoreObjectList_0;
        case 1: return ScoreObjectList_1;
        case 2: return ScoreObjectList_2;
        case 3: return ScoreObjectList_3;
        default:
            assert(tType == 4 && "score object kind out of range");
            return ScoreObjectList_4;
    }
}
