// The arena: its walls lie where the AI fighters' turn away from the border expects them, and a
// headless run of the arena without a player is the same run for the same seed and logs nothing.
#include <gtest/gtest.h>

#include <string>

#include "content/ArenaRun.h"
#include "content/BalanceLoader.h"
#include "content/templates/SpriteBook.h"
#include "content/templates/Templates.h"
#include "engine/physics/Collider.h"
#include "game/combat/Flight_AI.h"
#include "game/combat/StatData.h"
#include "support/TestServices.h"

namespace {

BalanceTables ShippedTables() {
    BalanceTables tables;
    std::string error;
    EXPECT_TRUE(LoadBalanceTables(DefaultBalancePath(), tables, error)) << error;
    return tables;
}

// The wall's rectangle in world units.
struct Extent {
    float left, right, bottom, top;
};
Extent ExtentOf(const engine::BoxCollider& tWall) {
    const engine::Vec2 at = tWall.transform().position().xy();
    const engine::Vec2 half = tWall.size() * 0.5f;
    return {at.x - half.x, at.x + half.x, at.y - half.y, at.y + half.y};
}

TEST(Arena, WallsLieWithinThreeUnitsInsideEachEdgeAndCoverTheWholeSide) {
    const BalanceTables tables = ShippedTables();
    TestServices services;
    ArenaRun run(tables, 1, SpriteBook{}, services);
    const float hx = tables.MapSize_X * 0.5f, hy = tables.MapSize_Y * 0.5f;
    const float border = 148.5f;  // where fighters are held
    const float crash = TemplateSize::kFighterCrashRadius;

    struct Side {
        const char* name;
        float inner;      // the wall's face toward the arena
        float edge;       // the arena's edge on that side
        float along0, along1;  // how far the wall runs along the side
    };
    const auto& walls = run.GetArena().walls;
    for (const auto& w : walls) {
        ASSERT_TRUE(w);
        EXPECT_TRUE(w->sceneObject().compareTag("Wall"));
    }
    const Extent r = ExtentOf(*walls[0]), l = ExtentOf(*walls[1]), t = ExtentOf(*walls[2]), b = ExtentOf(*walls[3]);
    const Side sides[] = {
        {"right", r.left, hx, r.bottom, r.top},
        {"left", -l.right, hx, l.bottom, l.top},
        {"top", t.bottom, hy, t.left, t.right},
        {"bottom", -b.top, hy, b.left, b.right},
    };
    for (const Side& s : sides) {
        SCOPED_TRACE(s.name);
        EXPECT_GE(s.inner, s.edge - 3);
        EXPECT_LE(s.inner, s.edge);
        // A fighter held at the border touches it; one turning inside the 3 units does not yet.
        EXPECT_LE(s.inner, border + crash);
        EXPECT_GT(s.inner, s.edge - 3 - crash);
        EXPECT_LE(s.along0, -s.edge);
        EXPECT_GE(s.along1, s.edge);
    }
}

// The figures of a run, as the report prints them.
std::string ReportOf(uint64_t tSeed, float tSeconds) {
    TestServices services;
    ArenaRun run(ShippedTables(), tSeed, SpriteBook{}, services);
    for (int i = 0; i < static_cast<int>(tSeconds / ArenaRun::kFrameSeconds); ++i) run.Frame();
    return run.Report();
}

TEST(Arena, AHeadlessRunIsTheSameRunForTheSameSeed) {
    const std::string first = ReportOf(11, 20);
    EXPECT_EQ(ReportOf(11, 20), first);
    EXPECT_NE(ReportOf(12, 20), first);
    EXPECT_NE(first.find("fighters: 25\n"), std::string::npos) << first;
    EXPECT_NE(first.find("score_objects: 181\n"), std::string::npos) << first;
}

// A run of the arena, from its build to its end, gives the platform log nothing to say: a scene
// singleton asked for before it is made or after it is gone would log a line.
TEST(Arena, AHeadlessRunLogsNothingFromItsBuildToItsEnd) {
    const BalanceTables tables = ShippedTables();
    testing::internal::CaptureStderr();
    {
        TestServices services;
        ArenaRun run(tables, 1, SpriteBook{}, services);
        for (int i = 0; i < static_cast<int>(5 / ArenaRun::kFrameSeconds); ++i) run.Frame();
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

}  // namespace
