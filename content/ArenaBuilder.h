// The arena of the in-game world: the sea's wave crests, islands and drifting clouds, the shade
// over the sea beyond the border and the border itself, the four walls the AI fighters turn back
// from, and the objects of the score-object and coin managers, which place their objects from the
// pools once the arena runs. Everything hangs under the in-game scene object, so the arena runs
// whenever the in-game world is shown (behind the main menu too).
//
// The open water is the camera's clear colour; all the sea's dressing is decoration only, with
// no trigger shapes, drawn from its own seed so every run shows the same sea.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace engine {
class BoxCollider;
}
struct BalanceTables;
class CoinObjectManager;
class ScoreObjectManager;
class SeaWaves;
class SpriteBook;

struct Arena {
    engine::Ref<engine::SceneObject> root;
    std::array<engine::Ref<engine::BoxCollider>, 4> walls;  // right, left, top, bottom
    engine::Ref<SeaWaves> waves;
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

    // How far beyond the border a view of the arena can reach, with room to spare for a wide
    // screen: the sea is dressed and the clouds drift this far out.
    static constexpr float kOutsideReach = 40;

    // Islands lie this far apart at least (centre to centre), so a view holds at most one; they
    // keep clear of the middle of the arena, where fights gather, and of the border.
    static constexpr int kIslandCount = 7;
    static constexpr float kIslandSpacing = 60;
    static constexpr float kIslandClearOfMiddle = 45;
    static constexpr float kIslandClearOfBorder = 6;
    struct IslandSpot {
        engine::Vec2 center;
        engine::Vec2 size;  // world units, the shallows round it included
        int kind;           // which picture
    };
    // Where the islands of an arena of half size tHalf lie, for pictures of tSizes (one per
    // kind, taken in turn). The same for the same arguments.
    static std::vector<IslandSpot> PlaceIslands(engine::Vec2 tHalf, std::span<const engine::Vec2> tSizes);

    // Builds the arena under tInGameRoot for the arena size of tTables. The scene's StatData must
    // hold the same tables before the managers are created (their creation copies them), and the
    // object pool must exist: the bullet pool is filled up to kBulletsReady here.
    static Arena Build(engine::Transform& tInGameRoot, const BalanceTables& tTables, const SpriteBook& tSprites);
};
