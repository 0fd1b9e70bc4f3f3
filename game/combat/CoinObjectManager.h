// Scatters the 70 coins over the arena once per run, one every 2 s, from the coin pool.
#pragma once

#include <vector>

#include "engine/routine/Routine.h"
#include "game/core/Singleton.h"

class CoinObjectControl;

class CoinObjectManager : public Singleton<CoinObjectManager> {
public:
    explicit CoinObjectManager(engine::SceneObject& owner);

    static constexpr int kCoinCount = 70;

    // Starts placing the coins, unless they are placed or on their way: once per run.
    void FirstSpawn_Coin();
    // Every 2 s one coin at a random point under the in-game scene object.
    engine::Routine FirstSpawnRoutine();

    engine::Wait mDelaySpawn{2.0f};
    std::vector<engine::Ref<CoinObjectControl>> mCoinList;  // the placed coins
    engine::RoutineHandle mFirstSpawnRoutine;                // the placing, while it runs
};
