// The arena of the in-game world: the sea and its clouds, the border, the four walls the AI
// fighters turn back from, and the objects of the score-object and coin managers, which place
// their objects from the pools once the arena runs. Everything hangs under the in-game scene
// object, so the arena runs whenever the in-game world is shown (behind the main menu too).
#pragma once

#include <array>

#include "engine/scene/SceneObject.h"

namespace engine {
class BoxCollider;
}
struct BalanceTables;
class CachedManager;
class CoinObjectManager;
class ScoreObjectManager;
class SpriteBook;

struct Arena {
    engine::Ref<engine::SceneObject> root;
    std::array<engine::Ref<engine::BoxCollider>, 4> walls;  // right, left, top, bottom
    engine::Ref<ScoreObjectManager> scoreObjects;
    engine::Ref<CoinObjectManager> coins;
};

class ArenaBuilder {
public:
    // Walls lie inside the border by this much, and are this thick. A fighter pressed against
    // the border always overlaps its wall, and a wall's touch comes within 3 units of the edge,
    // where an AI fighter's turn away from it applies. Thin walls cover few cells of the physics
    // grid, which keeps them cheap in every pass.
    static constexpr float kWallInset = 0.5f;
    static constexpr float kWallThickness = 3.0f;
    // Bullets the arena keeps ready: more than 25 fighters in a fight ever have in the air, so
    // the pool never has to grow once the arena runs.
    static constexpr int kBulletsReady = 256;
    // Children the in-game scene object makes room for: the arena, the fighters, the score
    // objects and the coins all come to hang under it.
    static constexpr size_t kInGameChildren = 512;

    // Builds the arena under tInGameRoot for the arena size of tTables. The scene's StatData must
    // hold the same tables before the managers are created (their creation copies them), and the
    // object pool must exist: the bullet pool is filled up to kBulletsReady here.
    static Arena Build(engine::Transform& tInGameRoot, const BalanceTables& tTables, const SpriteBook& tSprites);

    // The arena's sprite tables of the scene registry: fighter bodies by type and grade, bullets,
    // score objects, grade badges and rank icons.
    static void FillSpriteTables(CachedManager& tCached, const SpriteBook& tSprites);
};
