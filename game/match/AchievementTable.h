// The achievement identifier table: the game's 30 achievements and its best-score leaderboard by
// the keys the game reports them with, each with its games-service identifier, and the condition
// that picks the key of a kill total, a level reached or a fighter type unlocked. The identifiers
// are the games service's configuration, read by the content loader (content/AchievementTableLoader).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct AchievementEntry {
    std::string key;
    std::string id;
    std::string title;
    std::string description;
};

class AchievementTable {
public:
    static constexpr size_t kAchievementCount = 30;
    static constexpr const char* kBestScoreLeaderboard = "leaderboard_best_score";

    // The keys in the order the service lists them: kill totals, levels by type, unlocks.
    static const std::array<const char*, kAchievementCount>& AchievementKeys();

    // The achievement reported when the all-time kill total becomes tTotalKill: one of 1, 25, 50,
    // 100, 250, 500, 1000, 1500, 3000; nullptr for any other total.
    static const char* KillAchievementKey(int32_t tTotalKill);
    // The achievement of fighter type tFlightType (0..5) for a fighter that has just reached
    // tLevel: the level-15 one for 15..29, level-30 for 30..44, level-45 for 45; nullptr below 15.
    static const char* LevelAchievementKey(int32_t tFlightType, int32_t tLevel);
    // The achievement for unlocking fighter type 1, 2 or 3; nullptr for the types open from the
    // start.
    static const char* OpenAchievementKey(int32_t tFlightType);

    // An empty table: no key has an identifier.
    AchievementTable() = default;
    // tAchievements in the order of AchievementKeys(), every one with its identifier.
    AchievementTable(std::vector<AchievementEntry> tAchievements, AchievementEntry tBestScore);

    // The identifier configured for tKey; nullptr for a key not in the table (or an empty table).
    const std::string* IdOf(std::string_view tKey) const;
    bool IsEmpty() const { return mAchievements.empty(); }

    // In the order of AchievementKeys().
    const std::vector<AchievementEntry>& Achievements() const { return mAchievements; }
    const AchievementEntry& BestScoreLeaderboard() const { return mBestScore; }

private:
    std::vector<AchievementEntry> mAchievements;
    AchievementEntry mBestScore;
};
