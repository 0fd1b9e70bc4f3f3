// The arena without a player, as it runs behind the main menu: the game's scene as the scene
// builder makes it for nobody at the screen (every manager, the balance tables, every template
// and pool, the arena), 25 AI fighters spawned 0.1 s apart, the score objects and the 70 coins,
// on a fixed 1/60 s clock. The headless arena
// report, the arena benchmark and the arena tests run it; a tally of deaths, kills and live
// bullets is kept frame by frame.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "content/GameSceneBuilder.h"
#include "engine/scene/Scene.h"

struct BalanceTables;
class ArenaSpawner;
class BulletManager;
class Flight_AI;
class SpriteBook;

class ArenaRun {
public:
    static constexpr int kAIFighterCount = 25;
    static constexpr float kFrameSeconds = 1.0f / 60.0f;

    // Seeds the game's random source with tSeed, then builds everything; the managers talk to
    // tServices, which outlives the run.
    ArenaRun(const BalanceTables& tTables, uint64_t tSeed, const SpriteBook& tSprites, platform::Services& tServices);
    ~ArenaRun();
    ArenaRun(const ArenaRun&) = delete;
    ArenaRun& operator=(const ArenaRun&) = delete;

    // One frame of the scene, then the tally of what it did.
    void Frame() {
        Step();
        Observe();
    }
    void Step();     // the scene's frame alone, for timing it
    void Observe();  // the tally of the frame just run

    struct Tally {
        int deaths = 0;              // fighters destroyed
        int kills = 0;               // of those, shot down or rammed by fighters
        size_t liveBulletsPeak = 0;  // bullets in the air at once
    };
    const Tally& GetTally() const { return mTally; }

    // The fighters in spawn order (fewer than 25 during the first 2.5 s).
    const std::vector<engine::Ref<Flight_AI>>& GetFighters() const;
    int GetScoreObjectCount() const;
    int GetCoinCount() const;

    // One "name: value" line each: fighters, score_objects, coins, kills, deaths, max_level,
    // mean_level, mean_level_type_0 .. mean_level_type_5 (levels as they stand), live_bullets_peak.
    std::string Report() const;

    engine::Scene& GetScene() { return *mScene; }
    const Arena& GetArena() const { return mGame.arena; }
    BulletManager& GetBullets() const;

private:
    struct Watch;
    std::unique_ptr<engine::Scene> mScene;
    GameScene mGame;
    ArenaSpawner* mSpawner = nullptr;
    engine::Ref<BulletManager> mBullets;
    std::vector<Watch> mWatch;  // per fighter, in spawn order
    Tally mTally;
};
