/*
 * Turns kill totals, levels and unlocks into achievement keys, and keys into configured
 * identifiers. The three static pickers index one key list laid out as kills, then levels, then
 * unlocks, so reordering it means changing the offsets too. IdOf then searches a filled table for
 * the key that a picker returned.
 */
#include "game/match/AchievementTable.h"

#include <cassert>
#include <utility>

namespace {

constexpr std::array<const char*, AchievementTable::kAchievementCount> kKeys{
    "achievement_first_shoot_down", "achievement_shoot_down__25",   "achievement_shoot_down__50",
    "achievement_shoot_down__100",  "achievement_shoot_down__250",  "achievement_shoot_down__500",
    "achievement_shoot_down__1000", "achievement_shoot_down__1500", "achievement_shoot_down__3000",
    "achievement_type0_lv_15",      "achievement_type0_lv_30",      "achievement_type0_lv_45",
    "achievement_type1_lv_15",      "achievement_type1_lv_30",      "achievement_type1_lv_45",
    "achievement_type2_lv_15",      "achievement_type2_lv_30",      "achievement_type2_lv_45",
    "achievement_type3_lv_15",      "achievement_type3_lv_30",      "achievement_type3_lv_45",
    "achievement_type4_lv_15",      "achievement_type4_lv_30",      "achievement_type4_lv_45",
    "achievement_type5_lv_15",      "achievement_type5_lv_30",      "achievement_type5_lv_45",
    "achievement_type1_open",       "achievement_type2_open",       "achievement_type3_open",
};

// The kill totals of the first nine keys, in the same order.
constexpr std::array<int32_t, 9> kKillTotals{1, 25, 50, 100, 250, 500, 1000, 1500, 3000};
// Level keys start at 9, three for each of six types. Open keys start at 9 + 18 = 27 and fill the
// last three of the 30 places.
constexpr size_t kFirstLevelKey = kKillTotals.size();
constexpr size_t kFirstOpenKey = kFirstLevelKey + 6 * 3;
constexpr int32_t kFlightTypes = 6;

}  // namespace

const std::array<const char*, AchievementTable::kAchievementCount>& AchievementTable::AchievementKeys() { return kKeys; }

AchievementTable::AchievementTable(std::vector<AchievementEntry> tAchievements, AchievementEntry tBestScore)
    : mAchievements(std::move(tAchievements)), mBestScore(std::move(tBestScore)) {
    // The size is checked before the loop, which indexes kKeys by entry position.
    assert(mAchievements.size() == kAchievementCount);
    for (size_t i = 0; i < mAchievements.size(); ++i) assert(mAchievements[i].key == kKeys[i]);
    assert(mBestScore.key == kBestScoreLeaderboard);
}

const char* AchievementTable::KillAchievementKey(int32_t tTotalKill) {
    // Only an exact total matches: 25 gives the second key, 26 gives nullptr.
    for (size_t i = 0; i < kKillTotals.size(); ++i)
        if (kKillTotals[i] == tTotalKill) return kKeys[i];
    return nullptr;
}

const char* AchievementTable::LevelAchievementKey(int32_t tFlightType, int32_t tLevel) {
    if (tFlightType < 0 || tFlightType >= kFlightTypes || tLevel < 15) return nullptr;
    // Type 2 at level 30 takes column 1, so index 9 + 3 * 2 + 1 = 16, "achievement_type2_lv_30".
    // Levels above 45 stay in column 2.
    const size_t column = tLevel < 30 ? 0 : tLevel < 45 ? 1 : 2;
    return kKeys[kFirstLevelKey + 3 * static_cast<size_t>(tFlightType) + column];
}

const char* AchievementTable::OpenAchievementKey(int32_t tFlightType) {
    if (tFlightType < 1 || tFlightType > 3) return nullptr;
    // Type 3 gives 27 + 2 = 29, the last key.
    return kKeys[kFirstOpenKey + static_cast<size_t>(tFlightType - 1)];
}

const std::string* AchievementTable::IdOf(std::string_view tKey) const {
    for (const AchievementEntry& e : mAchievements)
        if (e.key == tKey) return &e.id;
    // The id check keeps the blank leaderboard entry of a default table from matching an empty
    // key. The returned pointer refers into this table and must not outlive it.
    if (!mBestScore.id.empty() && mBestScore.key == tKey) return &mBestScore.id;
    return nullptr;
}
