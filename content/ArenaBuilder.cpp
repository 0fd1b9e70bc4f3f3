#include "content/ArenaBuilder.h"

#include <cmath>
#include <string>

#include "content/templates/SpriteBook.h"
#include "content/templates/TemplateParts.h"
#include "engine/app/Random.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Template.h"
#include "game/combat/BulletControl.h"
#include "game/combat/BulletManager.h"
#include "game/combat/CoinObjectManager.h"
#include "game/combat/ScoreObjectManager.h"
#include "game/combat/StatData.h"
#include "game/core/ObjectPool.h"
#include "game/ui/CachedManager.h"

namespace {

using engine::Vec2;
using templates::Child;

constexpr float kSeaTile = 33;    // world units; 9 tiles span the 297-unit arena
constexpr int kSeaRing = 1;       // tiles beyond the border on each side, for the view near it
constexpr engine::Color kOutside{0.55f, 0.6f, 0.68f, 1};  // the sea beyond the border, dimmed
constexpr int kCloudCount = 36;
constexpr float kCloudMin = 7, kCloudMax = 15;
constexpr float kCloudAlpha = 0.5f;
constexpr float kBorderWidth = 0.6f;
constexpr uint64_t kDecorSeed = 0x5ea5;  // decoration has its own draws, apart from the game's

// A sprite stretched to tSize world units, whatever its own proportions.
void Stretched(engine::SceneObject& tObject, const engine::Sprite& tSprite, Vec2 tSize, int tOrder, engine::Color tTint) {
    engine::SpriteRenderer& r = tObject.addComponent<engine::SpriteRenderer>(tSprite);
    r.sortingOrder = tOrder;
    r.color = tTint;
    if (!tSprite.valid()) return;
    const Vec2 own = tSprite.worldSize();
    if (own.x > 0 && own.y > 0) tObject.transform().setLocalScale({tSize.x / own.x, tSize.y / own.y, 1});
}

void BuildSea(engine::SceneObject& tArena, Vec2 tHalf, const SpriteBook& tSprites) {
    const engine::Sprite sea = tSprites.sprite("bg/sea");
    if (!sea.valid()) return;
    engine::SceneObject& root = Child(tArena, "Sea");
    const int nx = static_cast<int>(std::ceil(tHalf.x / kSeaTile - 0.5f)) + kSeaRing;
    const int ny = static_cast<int>(std::ceil(tHalf.y / kSeaTile - 0.5f)) + kSeaRing;
    for (int y = -ny; y <= ny; ++y)
        for (int x = -nx; x <= nx; ++x) {
            const Vec2 at{x * kSeaTile, y * kSeaTile};
            const bool inside = std::abs(at.x) < tHalf.x && std::abs(at.y) < tHalf.y;
            Stretched(Child(root, "SeaTile", at), sea, {kSeaTile, kSeaTile}, templates::order::kSea,
                      inside ? engine::colors::white : kOutside);
        }
}

void BuildClouds(engine::SceneObject& tArena, Vec2 tHalf, const SpriteBook& tSprites) {
    const std::vector<engine::Sprite> clouds = tSprites.frames("bg/cloud");
    if (clouds.empty()) return;
    engine::SceneObject& root = Child(tArena, "Clouds");
    engine::Random draw(kDecorSeed);
    for (int i = 0; i < kCloudCount; ++i) {
        const Vec2 at{draw.range(-tHalf.x, tHalf.x), draw.range(-tHalf.y, tHalf.y)};
        const engine::Sprite& sprite = clouds[static_cast<size_t>(draw.range(0, static_cast<int>(clouds.size())))];
        engine::SceneObject& cloud = Child(root, "Cloud", at);
        templates::AddSprite(cloud, sprite, draw.range(kCloudMin, kCloudMax), templates::order::kCloud).color =
            engine::colors::white.withAlpha(kCloudAlpha);
        cloud.transform().setLocalRotation(draw.range(0.0f, 360.0f));
    }
}

void BuildBorder(engine::SceneObject& tArena, Vec2 tHalf, const SpriteBook& tSprites) {
    const engine::Sprite line = tSprites.sprite("bg/border");
    if (!line.valid()) return;
    engine::SceneObject& root = Child(tArena, "Border");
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
    BuildSea(root, half, tSprites);
    BuildClouds(root, half, tSprites);
    BuildBorder(root, half, tSprites);

    // Each wall runs past both corners, so a fighter in a corner touches two of them.
    engine::SceneObject& walls = Child(root, "Walls");
    const float inner = kWallThickness * 0.5f - kWallInset;
    const float longX = 2 * (half.x + kWallThickness), longY = 2 * (half.y + kWallThickness);
    arena.walls = {&Wall(walls, "Right", {half.x + inner, 0}, {kWallThickness, longY}),
                   &Wall(walls, "Left", {-half.x - inner, 0}, {kWallThickness, longY}),
                   &Wall(walls, "Top", {0, half.y + inner}, {longX, kWallThickness}),
                   &Wall(walls, "Bottom", {0, -half.y - inner}, {longX, kWallThickness})};

    // Creating a pool again adds to it.
    if (const ObjectPool* pool = ObjectPool::instance()) {
        const int missing = kBulletsReady - static_cast<int>(pool->TotalCount(BulletManager::kBulletPool));
        const engine::Template* bullet =
            engine::TemplateLibrary::instance().load(std::string(engine::TemplateLibrary::kFolder) + BulletManager::kBulletPool);
        if (missing > 0 && bullet) ObjectPool::CreatePool<BulletControl>(bullet, missing, false);
    }

    arena.scoreObjects = &Child(root, "ScoreObjectManager").addComponent<ScoreObjectManager>();
    arena.coins = &Child(root, "CoinObjectManager").addComponent<CoinObjectManager>();
    return arena;
}

void ArenaBuilder::FillSpriteTables(CachedManager& tCached, const SpriteBook& tSprites) {
    for (int type = 0; type < kFlightTypeCount; ++type)
        for (int grade = 0; grade < kGradeCount; ++grade) {
            const std::string suffix = std::to_string(type) + "/" + std::to_string(grade);
            const size_t index = static_cast<size_t>(grade + 4 * type);
            tCached.mUserFlight_Sprite[index] = tSprites.sprite("flight/user/" + suffix);
            tCached.mAIFlight_Sprite[index] = tSprites.sprite("flight/ai/" + suffix);
        }
    tCached.mUserBullet_Sprite[0] = tSprites.sprite("bullet/ally");
    tCached.mAIBullet_Sprite[0] = tSprites.sprite("bullet/enemy");
    for (int kind = 0; kind < kScoreObjectKindCount; ++kind)
        tCached.mScoreObject_Sprite[static_cast<size_t>(kind)] = tSprites.sprite("score/" + std::to_string(kind));
    for (int grade = 0; grade < kGradeCount; ++grade)
        tCached.mFlightGrade_Sprite[static_cast<size_t>(grade)] = tSprites.sprite("badge/" + std::to_string(grade));
    tCached.mFlight_RankIcon = {tSprites.sprite("icon/crown"), tSprites.sprite("icon/skull")};
}
