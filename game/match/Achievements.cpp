/*
 * Passes achievement and best-score events on to GoogleManager. The three achievement reports let
 * AchievementTable choose a key and share Report, while the best score has a fixed key and makes
 * its own sign-in check.
 */
#include "game/match/Achievements.h"

#include "game/match/AchievementTable.h"
#include "game/match/GameManager.h"
#include "game/services/GoogleManager.h"

namespace {

// The key is turned into its configured identifier by GoogleManager.
void Report(const char* tKey) {
    // A null key is the ordinary result for an event without an achievement, such as level 14, and
    // ends here.
    if (!GameManager::mIsGoogleLogin || !tKey) return;
    if (GoogleManager* google = GoogleManager::instance()) google->Active_Achievements(tKey);
}

}  // namespace

void Achievements::ReportKill(int32_t tTotalKill) { Report(AchievementTable::KillAchievementKey(tTotalKill)); }

void Achievements::ReportLevel(int32_t tFlightType, int32_t tLevel) {
    Report(AchievementTable::LevelAchievementKey(tFlightType, tLevel));
}

void Achievements::ReportOpen(int32_t tFlightType) { Report(AchievementTable::OpenAchievementKey(tFlightType)); }

void Achievements::ReportBestScore(int32_t tBestScore) {
    if (!GameManager::mIsGoogleLogin) return;
    if (GoogleManager* google = GoogleManager::instance())
        google->Input_LeaderboardData(AchievementTable::kBestScoreLeaderboard, tBestScore);
}
