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
    // where an AI fighter's turn away from it applies.
    static constexpr float kWallInset = 1.5f;
    static constexpr float kWallThickness = 4.0f;

    // Builds the arena under tInGameRoot for the arena size of tTables. The scene's StatData must
    // hold the same tables before the managers are created (their creation copies them).
    static Arena Build(engine::Transform& tInGameRoot, const BalanceTables& tTables, const SpriteBook& tSprites);

    // The arena's sprite tables of the scene registry: fighter bodies by type and grade, bullets,
    // score objects, grade badges and rank icons.
    static void FillSpriteTables(CachedManager& tCached, const SpriteBook& tSprites);
};
