// Mini-map markers: the player's marker, the leader's crown, the killer's skull, a cursor for
// each other fighter, and the parking of markers not in use.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/RectTransform.h"
#include "game/presentation/MiniMap.h"
#include "tests/game/combat/CombatFixture.h"

namespace {

// With the player's fighter this makes a ranking of 26, so ranks run from 0 to 25.
constexpr int kAICount = 25;

struct MiniMapTest : CombatFixture {
    MiniMap& map = managers.addComponent<MiniMap>();
    std::vector<ScoringFighter*> ai;
    Flight_User* player = nullptr;

    MiniMapTest() {
        // Each cursor slot gets a marker object of its own, as the map moves the slots one by one.
        for (size_t i = 0; i < map.mMiniMapCurser.size(); ++i) map.mMiniMapCurser[i] = &Marker("Cursor");
        map.mMiniMapPlayer = &Marker("Player");
        map.mMiniMapCrown = &Marker("Crown");
        map.mMiniMapSkull = &Marker("Skull");
        for (int i = 0; i < kAICount; ++i) ai.push_back(&Fighter(i + 1, 100));
        player = &Fighter<Flight_User>(0, 100);
        GameManager::mPlayerData = player;
        GameManager::mIsInGamePlaying = true;
    }

    engine::RectTransform& Marker(const char* tName) {
        return engine::RectTransform::require(scene.createObject(tName));
    }
    // The ranking: the AI fighters in order with the player's fighter at tPlayerRank; every
    // fighter at its own place in the arena.
    void Rank(int tPlayerRank) {
        // Emptied first, so that one test can set up several rankings in turn.
        GameManager::mUserList.clear();
        for (ScoringFighter* f : ai) GameManager::mUserList.push_back(f);
        // Valid from 0 to 25. 25 is the end of the list at this point, so the player is appended
        // as the last.
        GameManager::mUserList.insert(GameManager::mUserList.begin() + tPlayerRank, player);
        // The place depends on the rank alone and differs for each one: rank 6 stands at {-8, 82}.
        // A marker put on the wrong fighter therefore shows up as a wrong position.
        for (size_t k = 0; k < GameManager::mUserList.size(); ++k)
            GameManager::mUserList[k]->transform().setLocalPosition({2.0f * k - 20, 100 - 3.0f * k, 0});
    }
    // Reads the ranking as it stands now, so call it only after Rank() and any later move of a
    // fighter.
    static engine::Vec2 OnMap(size_t tRank) {
        const FlightObjectControl& f = *GameManager::mUserList[tRank];
        return f.transform().localPosition().xy() * MiniMap::kMapScale;
    }
};

void ExpectAt(const engine::Ref<engine::RectTransform>& marker, engine::Vec2 at, const std::string& what) {
    SCOPED_TRACE(what);
    EXPECT_NEAR(marker->anchoredPosition.x, at.x, 1e-3f);
    EXPECT_NEAR(marker->anchoredPosition.y, at.y, 1e-3f);
}

}  // namespace

TEST_F(MiniMapTest, MarksEveryFighterByItsRoleInRankingOrder) {
    struct Case {
        const char* name;
        int playerRank;
        int killerRank;  // -1: no killer
    };
    // One map goes through all the cases, so each also checks that nothing is left over from the
    // one before. The first fills 25 cursors and the second 24, so a cursor used before has to be
    // parked again.
    const Case cases[] = {
        {"player leads", 0, -1},
        {"player leads, killer third", 0, 2},
        {"AI leads, player seventh", 6, -1},
        {"AI leads, player last, killer second", 25, 1},
        {"AI leads, killer leads too", 3, 0},
    };
    // A position put in before each update. Finding it unchanged afterwards proves that the skull
    // was neither moved nor parked.
    const engine::Vec2 earlierSkull{7, 8};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rank(c.playerRank);
        // Looked up after Rank(), since the killer is given by its place in the new ranking.
        cached.mUserKilledByAI = c.killerRank >= 0 ? GameManager::mUserList[static_cast<size_t>(c.killerRank)].get() : nullptr;
        map.mMiniMapSkull->anchoredPosition = earlierSkull;
        map.onUpdate();

        ExpectAt(map.mMiniMapPlayer, OnMap(static_cast<size_t>(c.playerRank)), "player");
        ExpectAt(map.mMiniMapCrown, c.playerRank == 0 ? MiniMap::kParkedPosition : OnMap(0), "crown");
        const engine::Vec2 skull = c.killerRank < 0    ? MiniMap::kParkedPosition
                                   : c.killerRank == 0 ? earlierSkull  // the crown shows the killer
                                                       : OnMap(static_cast<size_t>(c.killerRank));
        ExpectAt(map.mMiniMapSkull, skull, "skull");

        // The cursors take the remaining fighters in order; the left-over ones are parked.
        size_t cursor = 0;
        // Starts at 1 because the leader already has the crown or, if it is the player, the
        // player's marker. The player and the killer are skipped too. With the player last and the
        // killer second, 23 cursors are used.
        for (size_t k = 1; k < GameManager::mUserList.size(); ++k) {
            if (static_cast<int>(k) == c.playerRank || static_cast<int>(k) == c.killerRank) continue;
            ExpectAt(map.mMiniMapCurser[cursor++], OnMap(k), "cursor on rank " + std::to_string(k));
        }
        // The map's own count must match the number of cursors handed out here, not the number of
        // fighters.
        EXPECT_EQ(map.mNum, static_cast<int32_t>(cursor));
        for (; cursor < map.mMiniMapCurser.size(); ++cursor)
            ExpectAt(map.mMiniMapCurser[cursor], MiniMap::kParkedPosition, "parked cursor " + std::to_string(cursor));
    }
}

TEST_F(MiniMapTest, ArenaPositionsScaleOntoThePanel) {
    Rank(0);
    // Set after Rank(), which would otherwise place the player itself. The map scale of 0.5066
    // turns 100 into 50.66 and -50 into -25.33, with no offset added.
    player->transform().setLocalPosition({100, -50, 0});
    map.onUpdate();
    ExpectAt(map.mMiniMapPlayer, {50.66f, -25.33f}, "player");
}

TEST_F(MiniMapTest, NothingMovesWhileNoMatchIsPlayed) {
    Rank(4);
    GameManager::mIsInGamePlaying = false;
    map.onUpdate();
    // Still at {0, 0}, where the marker was created: outside a match the update neither places nor
    // parks anything.
    ExpectAt(map.mMiniMapCrown, {}, "crown");
    ExpectAt(map.mMiniMapPlayer, {}, "player");
    ExpectAt(map.mMiniMapCurser[0], {}, "cursor");

    // Redrawn from scratch every frame once the match runs.
    GameManager::mIsInGamePlaying = true;
    map.onUpdate();
    ExpectAt(map.mMiniMapCrown, OnMap(0), "crown");
    // The player takes the lead, so the crown that was just on an AI fighter has to leave the map
    // in the very next update.
    Rank(0);
    map.onUpdate();
    ExpectAt(map.mMiniMapCrown, MiniMap::kParkedPosition, "crown");
    ExpectAt(map.mMiniMapPlayer, OnMap(0), "player");
}
