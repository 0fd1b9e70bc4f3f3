#include "game/combat/CoinObjectManager.h"

#include "engine/app/Random.h"
#include "game/combat/CoinObjectControl.h"
#include "game/core/ObjectPool.h"
#include "game/ui/GameSceneManager.h"

namespace {

constexpr const char* kCoinPool = "@CoinObject";
constexpr float kSpread = 148;  // coins lie within this either side of the centre

// Everything placed in the arena hangs under the in-game scene object.
engine::Ref<engine::Transform> InGameRoot() {
    GameSceneManager* scenes = GameSceneManager::instance();
    engine::SceneObject* root = scenes ? scenes->mInGameSceneObject.get() : nullptr;
    return root ? &root->transform() : nullptr;
}

}  // namespace

CoinObjectManager::CoinObjectManager(engine::SceneObject& owner) : Singleton(owner) { mCoinList.reserve(kCoinCount); }

// A second call while the first coin is still on its way starts a second round: the list is
// what tells that the coins are out.
void CoinObjectManager::FirstSpawn_Coin() {
    if (mCoinList.empty()) startRoutine(FirstSpawnRoutine());
}

// A freshly placed coin looks as its template defines it.
engine::Routine CoinObjectManager::FirstSpawnRoutine() {
    const engine::Ref<engine::Transform> parent = InGameRoot();
    for (int i = 0; i < kCoinCount; ++i) {
        co_await mDelaySpawn;
        const float x = engine::random().range(-kSpread, kSpread);
        const float y = engine::random().range(-kSpread, kSpread);
        if (CoinObjectControl* coin = ObjectPool::Spawn<CoinObjectControl>(kCoinPool, {x, y, 0}, parent.get()))
            mCoinList.emplace_back(coin);
    }
}
