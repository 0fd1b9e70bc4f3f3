#include "game/combat/CoinObjectManager.h"

#include "engine/app/Random.h"
#include "game/combat/CoinObjectControl.h"
#include "game/core/ObjectPool.h"
#include "game/core/ResourceNames.h"
#include "game/ui/GameSceneManager.h"

namespace {

constexpr float kSpread = 148;  // coins lie within this either side of the centre

}  // namespace

CoinObjectManager::CoinObjectManager(engine::SceneObject& owner) : Singleton(owner) { mCoinList.reserve(kCoinCount); }

// The list alone would not do: a second call in the 2 s before the first coin lands would start
// a second round of 70 on a pool that holds 70.
void CoinObjectManager::FirstSpawn_Coin() {
    if (!mCoinList.empty() || isRoutineRunning(mFirstSpawnRoutine)) return;
    mFirstSpawnRoutine = startRoutine(FirstSpawnRoutine());
}

// A freshly placed coin looks as its template defines it.
engine::Routine CoinObjectManager::FirstSpawnRoutine() {
    const engine::Ref<engine::Transform> parent = GameSceneManager::InGameRoot();
    for (int i = 0; i < kCoinCount; ++i) {
        co_await mDelaySpawn;
        const float x = engine::random().range(-kSpread, kSpread);
        const float y = engine::random().range(-kSpread, kSpread);
        if (CoinObjectControl* coin = ObjectPool::Spawn<CoinObjectControl>(TemplateName::kCoinObject, {x, y, 0}, parent.get()))
            mCoinList.emplace_back(coin);
    }
}
