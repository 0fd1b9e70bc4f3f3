/*
 * Builds the arena under the in-game root: islands, waves, clouds, the shade and line at the edge,
 * four wall colliders, and the score and coin managers. The map size from the balance tables is
 * halved once, and the scenery and walls are placed round the origin by that half size. Islands
 * come before waves, since their spots become the calm areas of the sea. Placement uses fixed
 * seeds, so the same map and pictures give the same layout again. A decoration whose pictures are
 * missing draws nothing, while walls and managers are built regardless.
 */
#include "content/ArenaBuilder.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "content/art/ArtForge.h"
#include "content/templates/SpriteBook.h"
#include "content/templates/TemplateParts.h"
#include "engine/app/Random.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Template.h"
#include "game/combat/BulletControl.h"
#include "game/combat/CoinObjectManager.h"
#include "game/combat/ScoreObjectManager.h"
#include "game/combat/StatData.h"
#include "game/core/ObjectPool.h"
#include "game/core/ResourceNames.h"
#include "game/presentation/CloudDrift.h"
#include "game/presentation/SeaWaves.h"

namespace {

using engine::Vec2;
using templates::Child;

constexpr int kCloudCount = 44;
constexpr float kCloudMin = 7, kCloudMax = 15;
constexpr float kCloudAlpha = 0.5f;
constexpr float kCloudSpeedMin = 0.35f, kCloudSpeedMax = 0.7f;  // world units per second
constexpr float kBorderWidth = 0.6f;
constexpr float kCrestCell = 5.5f;  // world units: about 23 crests in a 16:9 view
// Crests a view can need: the cells round a view up to 32:9 wide, crest reach included.
constexpr size_t kCrestPool = 160;
constexpr float kShadeDepth = 60;  // how far beyond the border the shade runs
constexpr engine::Color kOutsideShade = engine::Color::rgb(0x06162a, 0.45f);
// Decoration has its own draws, apart from the game's, and each part of it its own.
constexpr uint64_t kDecorSeed = 0x5ea5;
// With a generator for each part, a change in the number of cloud draws does not move the islands.
constexpr uint64_t kIslandSeed = kDecorSeed + 1, kCrestSeed = kDecorSeed + 2;

// A sprite stretched to tSize world units, whatever its own proportions.
void Stretched(engine::SceneObject& tObject, const engine::Sprite& tSprite, Vec2 tSize, int tOrder, engine::Color tTint) {
    // Each axis gets its own factor: a picture 2 by 4 units stretched to 60 by 220 is scaled by 30
    // and 55. An invalid sprite keeps its renderer but gets no scale, and a size of zero is never
    // divided by.
    engine::SpriteRenderer& r = tObject.addComponent<engine::SpriteRenderer>(tSprite);
    r.sortingOrder = tOrder;
    r.color = tTint;
    if (!tSprite.valid()) return;
    const Vec2 own = tSprite.worldSize();
    if (own.x > 0 && own.y > 0) tObject.transform().setLocalScale({tSize.x / own.x, tSize.y / own.y, 1});
}

Vec2 WindDirection() {
    const float a = ArtSea::kWindAngle * engine::kDegToRad;
    return {std::cos(a), std::sin(a)};
}

// Sizes are listed in the order of the pictures, so a spot's kind, an index into the sizes, also
// picks its picture. The spots go back to the caller for the waves; no pictures give no spots.
std::vector<ArenaBuilder::IslandSpot> BuildIslands(engine::SceneObject& tArena, Vec2 tHalf, const SpriteBook& tSprites) {
    const std::vector<engine::Sprite> pictures = tSprites.Frames("bg/island");
    if (pictures.empty()) return {};
    std::vector<Vec2> sizes;
    for (const engine::Sprite& p : pictures) sizes.push_back(p.worldSize());
    const std::vector<ArenaBuilder::IslandSpot> spots = ArenaBuilder::PlaceIslands(tHalf, sizes);
    engine::SceneObject& root = Child(tArena, "Islands");
    for (const ArenaBuilder::IslandSpot& spot : spots)
        Stretched(Child(root, "Island", spot.center), pictures[size_t(spot.kind)], spot.size, templates::order::kIsland,
                  engine::colors::white);
    return spots;
}

// The component is returned even when both picture sets are missing, so the arena's reference is
// set, but no pool is created then. One set alone is enough to go on.
engine::Ref<SeaWaves> BuildWaves(engine::SceneObject& tArena, Vec2 tHalf, const SpriteBook& tSprites,
                                 const std::vector<ArenaBuilder::IslandSpot>& tIslands) {
    SeaWaves& waves = Child(tArena, "Waves").addComponent<SeaWaves>();
    waves.mCrestFrames = tSprites.Frames("bg/wave");
    waves.mRippleFrames = tSprites.Frames("bg/ripple");
    if (waves.mCrestFrames.empty() && waves.mRippleFrames.empty()) return &waves;
    const Vec2 reach = tHalf + Vec2{ArenaBuilder::kOutsideReach, ArenaBuilder::kOutsideReach};
    waves.mBounds = {-reach.x, -reach.y, 2 * reach.x, 2 * reach.y};
    waves.mCrestFrameLength = ArtSea::kWaveLength;
    waves.mRippleFrameLength = ArtSea::kRippleLength;
    waves.mCellSize = kCrestCell;
    waves.mSeed = kCrestSeed;
    // The shallows of an island reach its picture's edge along its longer side.
    for (const ArenaBuilder::IslandSpot& island : tIslands)
        waves.mCalm.push_back({island.center, 0.5f * std::max(island.size.x, island.size.y)});
    waves.CreatePool(kCrestPool, templates::order::kSea);
    return &waves;
}

void BuildClouds(engine::SceneObject& tArena, Vec2 tHalf, const SpriteBook& tSprites) {
    const std::vector<engine::Sprite> clouds = tSprites.Frames("bg/cloud");
    if (clouds.empty()) return;
    engine::SceneObject& root = Child(tArena, "Clouds");
    // Upright, each of them: their shade falls the same way, and an upright quad is the cheap one.
    engine::Random draw(kDecorSeed);
    const Vec2 wrap = tHalf + Vec2{ArenaBuilder::kOutsideReach, ArenaBuilder::kOutsideReach};
    for (int i = 0; i < kCloudCount; ++i) {
        const Vec2 at{draw.range(-wrap.x, wrap.x), draw.range(-wrap.y, wrap.y)};
        // Depends on the integer range leaving out its upper end, as an index equal to size()
        // would be past the last picture.
        const engine::Sprite& sprite = clouds[static_cast<size_t>(draw.range(0, static_cast<int>(clouds.size())))];
        engine::SceneObject& cloud = Child(root, "Cloud", at);
        templates::AddSprite(cloud, sprite, draw.range(kCloudMin, kCloudMax), templates::order::kCloud).color =
            engine::colors::white.withAlpha(kCloudAlpha);
        CloudDrift& drift = cloud.addComponent<CloudDrift>();
        drift.mVelocity = WindDirection() * draw.range(kCloudSpeedMin, kCloudSpeedMax);
        drift.mWrapHalf = wrap;
    }
}

// The sea beyond the border, dimmed: one translucent wash on each side, the left and right ones
// running past the corners. They cost only while the camera is near the edge.
void BuildOutside(engine::SceneObject& tArena, Vec2 tHalf, const SpriteBook& tSprites) {
    const engine::Sprite shade = tSprites.Sprite("bg/shade");
    if (!shade.valid()) return;
    engine::SceneObject& root = Child(tArena, "Outside");
    // With half sizes of 50 by 40 and a depth of 60, the right wash is centred at x = 80, covers
    // 50 to 110 and is 2 * (40 + 60) = 200 tall, while the top one is just 100 wide. The corners
    // belong to the side washes alone, so no two translucent layers overlap and darken them.
    const float d = kShadeDepth, side = 2 * (tHalf.y + d);
    const int order = templates::order::kOutside;
    Stretched(Child(root, "Right", {tHalf.x + d * 0.5f, 0}), shade, {d, side}, order, kOutsideShade);
    Stretched(Child(root, "Left", {-tHalf.x - d * 0.5f, 0}), shade, {d, side}, order, kOutsideShade);
    Stretched(Child(root, "Top", {0, tHalf.y + d * 0.5f}), shade, {2 * tHalf.x, d}, order, kOutsideShade);
    Stretched(Child(root, "Bottom", {0, -tHalf.y - d * 0.5f}), shade, {2 * tHalf.x, d}, order, kOutsideShade);
}

void BuildBorder(engine::SceneObject& tArena, Vec2 tHalf, const SpriteBook& tSprites) {
    const engine::Sprite line = tSprites.Sprite("bg/border");
    if (!line.valid()) return;
    engine::SceneObject& root = Child(tArena, "Border");
    // Each line is centred on the edge, half its width to either side. The extra w in its length
    // closes the corners: at a half size of 50 a line is 100.6 long and ends at 50.3, the outer
    // side of the line it meets.
    const float w = kBorderWidth;
    Stretched(Child(root, "Right", {tHalf.x, 0}), line, {w, 2 * tHalf.y + w}, templates::order::kBorder, engine::colors::white);
    Stretched(Child(root, "Left", {-tHalf.x, 0}), line, {w, 2 * tHalf.y + w}, templates::order::kBorder, engine::colors::white);
    Stretched(Child(root, "Top", {0, tHalf.y}), line, {2 * tHalf.x + w, w}, templates::order::kBorder, engine::colors::white);
    Stretched(Child(root, "Bottom", {0, -tHalf.y}), line, {2 * tHalf.x + w, w}, templates::order::kBorder, engine::colors::white);
}

engine::BoxCollider& Wall(engine::SceneObject& tRoot, const char* tName, Vec2 tCenter, Vec2 tSize) {
    engine::SceneObject& wall = Child(tRoot, tName, tCenter);
    wall.setTag("Wall");
    return templates::AddBox(wall, tSize, ShapeLayer::Wall);
}

}  // namespace

Arena ArenaBuilder::Build(engine::Transform& tInGameRoot, const BalanceTables& tTables, const SpriteBook& tSprites) {
    Arena arena;
    tInGameRoot.reserveChildren(kInGameChildren);
    engine::SceneObject& root = Child(tInGameRoot.sceneObject(), "Arena");
    arena.root = &root;
    const Vec2 half{tTables.MapSize_X * 0.5f, tTables.MapSize_Y * 0.5f};
    const std::vector<IslandSpot> islands = BuildIslands(root, half, tSprites);
    arena.waves = BuildWaves(root, half, tSprites, islands);
    BuildClouds(root, half, tSprites);
    BuildOutside(root, half, tSprites);
    BuildBorder(root, half, tSprites);

    // Each wall runs past both corners, so a fighter in a corner touches two of them.
    engine::SceneObject& walls = Child(root, "Walls");
    // Puts the wall's inner face kWallInset inside the map edge. With a thickness of 4, an inset
    // of 0.5 and a half size of 50, say, the centre is at 51.5 and the face at 49.5.
    const float inner = kWallThickness * 0.5f - kWallInset;
    const float longX = 2 * (half.x + kWallThickness), longY = 2 * (half.y + kWallThickness);
    arena.walls = {&Wall(walls, "Right", {half.x + inner, 0}, {kWallThickness, longY}),
                   &Wall(walls, "Left", {-half.x - inner, 0}, {kWallThickness, longY}),
                   &Wall(walls, "Top", {0, half.y + inner}, {longX, kWallThickness}),
                   &Wall(walls, "Bottom", {0, -half.y - inner}, {longX, kWallThickness})};

    // Creating a pool again adds to it.
    if (const ObjectPool* pool = ObjectPool::instance()) {
        // Counts what the pool already holds, so building again only tops it up: 200 wanted and
        // 150 there makes 50. The cast to int lets a fuller pool give a negative number, which the
        // test below turns away; an unsigned difference would wrap.
        const int missing = kBulletsReady - static_cast<int>(pool->TotalCount(TemplateName::kBullet));
        const engine::Template* bullet =
            engine::TemplateLibrary::instance().load(std::string(engine::TemplateLibrary::kFolder) + TemplateName::kBullet);
        if (missing > 0 && bullet) ObjectPool::CreatePool<BulletControl>(bullet, missing, false);
    }

    arena.scoreObjects = &Child(root, "ScoreObjectManager").addComponent<ScoreObjectManager>();
    arena.coins = &Child(root, "CoinObjectManager").addComponent<CoinObjectManager>();
    return arena;
}

// Draws random centres for each island and keeps the first that passes the tests, so the result
// may hold fewer than kIslandCount spots, or none.
std::vector<ArenaBuilder::IslandSpot> ArenaBuilder::PlaceIslands(Vec2 tHalf, std::span<const Vec2> tSizes) {
    std::vector<IslandSpot> spots;
    if (tSizes.empty()) return spots;
    engine::Random draw(kIslandSeed);
    constexpr int kTries = 400;  // per island; an arena too small for them all gets fewer
    for (int i = 0; i < kIslandCount; ++i) {
        const int kind = i % static_cast<int>(tSizes.size());
        const Vec2 size = tSizes[static_cast<size_t>(kind)];
        // How far the centre may lie from the origin on each axis. For a half size of 50, an
        // island 12 wide and a clearance of 3, it is 50 - 6 - 3 = 41.
        const Vec2 room = tHalf - size * 0.5f - Vec2{kIslandClearOfBorder, kIslandClearOfBorder};
        // Goes on to the next island, as another kind may be smaller and still fit.
        if (room.x <= 0 || room.y <= 0) continue;
        for (int attempt = 0; attempt < kTries; ++attempt) {
            const Vec2 at{draw.range(-room.x, room.x), draw.range(-room.y, room.y)};
            // Measured to the island's centre, like the spacing below, so a larger picture comes
            // nearer with its edge.
            if (at.length() < kIslandClearOfMiddle) continue;
            bool crowded = false;
            for (const IslandSpot& other : spots) crowded = crowded || (other.center - at).length() < kIslandSpacing;
            if (crowded) continue;
            spots.push_back({at, size, kind});
            break;
        }
    }
    return spots;
}
