// The sea round the arena, built with the real background pictures: islands lie apart, inside
// the arena and off its middle; the decoration carries no trigger shapes; the wave crests laid
// round a view cover every crest that reaches into it, never rise on an island's shallows, and
// keep the view's textured area small, since every pixel of a quad costs as much to draw; the
// crests and the clouds are drawn upright, their pictures lying across the wind.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "content/ArenaBuilder.h"
#include "content/ArenaRun.h"
#include "content/BalanceLoader.h"
#include "content/art/ArtForge.h"
#include "content/art/ArtGroups.h"
#include "content/templates/SpriteBook.h"
#include "engine/physics/Collider.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/combat/StatData.h"
#include "game/presentation/SeaWaves.h"
#include "support/FreshClassState.h"
#include "support/TestServices.h"

namespace {

using engine::Vec2;

// A 16:9 view of the arena, as the in-game camera shows it.
constexpr Vec2 kView{20.0f * 16 / 9, 20.0f};

// The background pictures alone, packed as the game packs them, with textures that hold nothing.
const SpriteBook& BackgroundBook() {
    static const SpriteBook book = [] {
        art::Sheet sheet;
        art::DrawBackground(sheet);
        ArtPictures pictures;
        pictures.pictures = std::move(sheet.Pictures());
        engine::NullRenderer renderer;
        SpriteBook b;
        std::string error;
        EXPECT_TRUE(UploadArtPictures(std::move(pictures), renderer, b, error)) << error;
        return b;
    }();
    return book;
}

const BalanceTables& Tables() {
    static const BalanceTables tables = [] {
        BalanceTables t;
        std::string error;
        EXPECT_TRUE(LoadBalanceTables(DefaultBalancePath(), t, error)) << error;
        return t;
    }();
    return tables;
}

Vec2 Half() { return {Tables().MapSize_X * 0.5f, Tables().MapSize_Y * 0.5f}; }

std::vector<Vec2> IslandSizes() {
    std::vector<Vec2> sizes;
    for (const engine::Sprite& s : BackgroundBook().Frames("bg/island")) sizes.push_back(s.worldSize());
    return sizes;
}

engine::SceneObject* ChildNamed(engine::SceneObject& tParent, const std::string& tName) {
    for (engine::Transform* t : tParent.transform().children())
        if (t->sceneObject().name() == tName) return &t->sceneObject();
    return nullptr;
}

// The views a fight shows: camera centres over the whole arena, up to the border.
std::vector<engine::Rect> ViewsOverTheArena() {
    std::vector<engine::Rect> views;
    const Vec2 half = Half();
    for (float y = -half.y; y <= half.y; y += 13)
        for (float x = -half.x; x <= half.x; x += 17)
            views.push_back({x - kView.x * 0.5f, y - kView.y * 0.5f, kView.x, kView.y});
    return views;
}

bool Overlaps(engine::Rect a, engine::Rect b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

struct SeaTest : ::testing::Test {
    FreshClassState classState;
    TestServices services;
    ArenaRun run{Tables(), 1, BackgroundBook(), services};
    SeaWaves& waves = *run.GetArena().waves;
};

}  // namespace

TEST(SeaIslands, LieApartInsideTheArenaAndOffItsMiddleTheSameEveryTime) {
    const std::vector<Vec2> sizes = IslandSizes();
    ASSERT_EQ(sizes.size(), 4u);
    const Vec2 half = Half();
    const auto islands = ArenaBuilder::PlaceIslands(half, sizes);
    ASSERT_EQ(islands.size(), size_t(ArenaBuilder::kIslandCount));
    for (size_t i = 0; i < islands.size(); ++i) {
        const auto& a = islands[i];
        SCOPED_TRACE(i);
        EXPECT_LE(std::abs(a.center.x) + a.size.x * 0.5f, half.x - ArenaBuilder::kIslandClearOfBorder);
        EXPECT_LE(std::abs(a.center.y) + a.size.y * 0.5f, half.y - ArenaBuilder::kIslandClearOfBorder);
        EXPECT_GE(a.center.length(), ArenaBuilder::kIslandClearOfMiddle);
        for (size_t j = i + 1; j < islands.size(); ++j) {
            const auto& b = islands[j];
            EXPECT_GE((a.center - b.center).length(), ArenaBuilder::kIslandSpacing) << j;
            // Far enough apart that no view shows two.
            const bool sideBySide = std::abs(a.center.x - b.center.x) < kView.x + (a.size.x + b.size.x) * 0.5f;
            const bool aboveEachOther = std::abs(a.center.y - b.center.y) < kView.y + (a.size.y + b.size.y) * 0.5f;
            EXPECT_FALSE(sideBySide && aboveEachOther) << j;
        }
    }
    const auto again = ArenaBuilder::PlaceIslands(half, sizes);
    ASSERT_EQ(again.size(), islands.size());
    for (size_t i = 0; i < islands.size(); ++i) EXPECT_EQ(again[i].center, islands[i].center);
}

TEST_F(SeaTest, DecorationCarriesNoTriggerShapesAndStaysNearTheArena) {
    engine::SceneObject& arena = *run.GetArena().root;
    const Vec2 reach = Half() + Vec2{ArenaBuilder::kOutsideReach, ArenaBuilder::kOutsideReach};
    for (const char* part : {"Islands", "Waves", "Clouds", "Outside", "Border"}) {
        SCOPED_TRACE(part);
        engine::SceneObject* root = ChildNamed(arena, part);
        ASSERT_NE(root, nullptr);
        std::vector<engine::Collider*> shapes;
        root->getComponentsInChildren(shapes);
        EXPECT_TRUE(shapes.empty());
        for (engine::Transform* child : root->transform().children()) {
            const Vec2 at = child->position().xy();
            EXPECT_LE(std::abs(at.x), reach.x + ArenaBuilder::kOutsideReach) << child->sceneObject().name();
            EXPECT_LE(std::abs(at.y), reach.y + ArenaBuilder::kOutsideReach) << child->sceneObject().name();
        }
    }
    EXPECT_EQ(ChildNamed(arena, "Islands")->transform().children().size(), size_t(ArenaBuilder::kIslandCount));
}

TEST_F(SeaTest, CloudsCoverLittleOfTheSkyOnAverage) {
    engine::SceneObject* clouds = ChildNamed(*run.GetArena().root, "Clouds");
    ASSERT_NE(clouds, nullptr);
    float area = 0;
    for (engine::Transform* c : clouds->transform().children()) {
        const engine::SpriteRenderer* r = c->sceneObject().getComponent<engine::SpriteRenderer>();
        ASSERT_NE(r, nullptr);
        const Vec2 size = r->sprite.worldSize(), scale = c->lossyScale();
        area += size.x * scale.x * size.y * scale.y;
    }
    const Vec2 box = (Half() + Vec2{ArenaBuilder::kOutsideReach, ArenaBuilder::kOutsideReach}) * 2.0f;
    EXPECT_LT(area / (box.x * box.y), 0.05f);
}

TEST_F(SeaTest, CrestsLaidRoundAViewCoverEveryCrestReachingIntoItAndNoShallows) {
    const float cell = waves.mCellSize;
    for (const engine::Rect view : ViewsOverTheArena()) {
        waves.Lay(view);
        std::vector<Vec2> laid;
        for (const auto& ref : waves.pool()) {
            const engine::SpriteRenderer* r = ref.get();
            ASSERT_NE(r, nullptr);
            if (!r->enabled) continue;
            const Vec2 at = r->transform().position().xy();
            laid.push_back(at);
            EXPECT_TRUE(waves.mBounds.contains(at));
            for (const SeaWaves::Calm& calm : waves.mCalm) EXPECT_GE((at - calm.center).length(), calm.radius);
        }
        ASSERT_LT(laid.size(), waves.pool().size()) << "the pool ran out";
        // Every crest whose picture reaches into the view, found cell by cell.
        for (int y = int(std::floor(view.y / cell)) - 2; y <= int(std::ceil((view.y + view.h) / cell)) + 1; ++y)
            for (int x = int(std::floor(view.x / cell)) - 2; x <= int(std::ceil((view.x + view.w) / cell)) + 1; ++x) {
                const SeaWaves::Crest crest = waves.CrestAt(x, y);
                const float r = crest.length * 0.5f;
                if (!crest.present || !Overlaps({crest.position.x - r, crest.position.y - r, 2 * r, 2 * r}, view)) continue;
                const bool found = std::any_of(laid.begin(), laid.end(), [&](Vec2 p) { return (p - crest.position).length() < 1e-3f; });
                EXPECT_TRUE(found) << "cell " << x << ", " << y << " in view at " << view.x << ", " << view.y;
            }
    }
}

TEST_F(SeaTest, CrestsTextureASmallShareOfAView) {
    double share = 0, worst = 0;
    const std::vector<engine::Rect> views = ViewsOverTheArena();
    for (const engine::Rect view : views) {
        waves.Lay(view);
        double area = 0;
        for (const auto& ref : waves.pool()) {
            const engine::SpriteRenderer* r = ref.get();
            if (!r->enabled || !view.contains(r->transform().position().xy())) continue;
            // What is drawn is the part of the picture its atlas region keeps.
            const engine::Sprite& s = r->sprite;
            const Vec2 size = s.worldSize(), scale = r->transform().lossyScale();
            area += double(size.x * s.content.w * scale.x * size.y * s.content.h * scale.y);
        }
        const double s = area / double(view.w * view.h);
        share += s;
        worst = std::max(worst, s);
    }
    share /= double(views.size());
    EXPECT_GT(share, 0.02) << "too bare a sea for motion to read";
    EXPECT_LT(share, 0.07);
    EXPECT_LT(worst, 0.12);
}

// Turned pictures would send nearly every tile of the screen down the rasteriser's slow path:
// the sea's pictures carry their angle, and every crest and cloud is drawn upright.
TEST_F(SeaTest, CrestsAndCloudsAreDrawnUpright) {
    auto upright = [](const engine::Transform& t) {
        const engine::Affine2 m = t.worldMatrix();
        return m.b == 0 && m.c == 0;
    };
    waves.Lay(ViewsOverTheArena().front());
    int crests = 0;
    for (const auto& ref : waves.pool()) {
        const engine::SpriteRenderer* r = ref.get();
        if (!r->enabled) continue;
        ++crests;
        EXPECT_TRUE(upright(r->transform()));
    }
    EXPECT_GT(crests, 0);
    engine::SceneObject* clouds = ChildNamed(*run.GetArena().root, "Clouds");
    ASSERT_NE(clouds, nullptr);
    for (engine::Transform* c : clouds->transform().children()) EXPECT_TRUE(upright(*c));
}

// Drawn upright, the crests and ripples still lie across the wind: each picture's long axis (of
// its opacity, rows running down) is within a few degrees of the line across the wind.
TEST(SeaPictures, LieAcrossTheWind) {
    art::Sheet sheet;
    art::DrawBackground(sheet);
    const float across = ArtSea::kWindAngle - 90;
    int checked = 0;
    for (const ArtPicture& p : sheet.Pictures()) {
        if (p.name.rfind("bg/wave/", 0) != 0 && p.name.rfind("bg/ripple/", 0) != 0) continue;
        SCOPED_TRACE(p.name);
        double sum = 0, mx = 0, my = 0, xx = 0, yy = 0, xy = 0;
        for (int y = 0; y < p.image.height; ++y)
            for (int x = 0; x < p.image.width; ++x) {
                const double a = double(p.image.at(x, y) & 0xffu), up = -double(y);
                sum += a, mx += a * x, my += a * up, xx += a * x * x, yy += a * up * up, xy += a * x * up;
            }
        ASSERT_GT(sum, 0);
        mx /= sum, my /= sum;
        const double cxx = xx / sum - mx * mx, cyy = yy / sum - my * my, cxy = xy / sum - mx * my;
        const float degrees = float(0.5 * std::atan2(2 * cxy, cxx - cyy) * 180 / engine::kPi);
        EXPECT_NEAR(degrees, across, 12);
        ++checked;
    }
    EXPECT_EQ(checked, 12);
}
