// The games service: sign-in, achievements and the best-score leaderboard. Achievements and
// leaderboards are named either by their key in the achievement identifier table
// ("achievement_shoot_down__25", "leaderboard_best_score") or by the identifier configured for
// it; keys are turned into identifiers here, in one place. Every sign-in result sets both bLogin
// and GameManager::mIsGoogleLogin, except the one started by Show_Achievements, which sets bLogin.
// Log lines go to the platform log.
#pragma once

#include <cstdint>
#include <string>

#include "engine/ui/Callback.h"
#include "game/core/Singleton.h"
#include "game/match/AchievementTable.h"
#include "platform/GamesService.h"

namespace platform {
struct Services;
}  // namespace platform

class GoogleManager : public Singleton<GoogleManager> {
public:
    // Talks to the games service of tServices. tAchievementIds: the identifier table of the
    // content (empty when its file was refused).
    GoogleManager(engine::SceneObject& owner, platform::Services& tServices, AchievementTable tAchievementIds);
    // Results still on their way no longer reach this manager.
    ~GoogleManager() override;

    // The latest sign-in result seen by this class; false at start.
    bool bLogin = false;

    // Signs in unless the service reports a signed-in player already; reports through the flags.
    void GoogleLogin();
    // Like GoogleLogin, then runs tAction_Success or tAction_Fail with the result of the request;
    // neither runs when the player was signed in already.
    void Option_GoogleLogin(engine::Callback tAction_Success, engine::Callback tAction_Fail);
    // Signs out and runs tAction_Fail, only when the service reports a signed-in player.
    void Option_GoogleLogout(engine::Callback tAction_Fail);
    // Only while GameManager::mIsGoogleLogin: signs in again if the service lost the player, then
    // shows the achievements screen if bLogin holds at this moment.
    void Show_Achievements();
    // Shows the screen of leaderboard Id; the caller tests the sign-in.
    void Show_Leaderboard_ID(const std::string& Id);
    // Reports the achievement Id as fully complete; the outcome is only logged.
    void Active_Achievements(const std::string& Id);
    // Submits value to leaderboard Id; the outcome is only logged, a failure to send as well.
    void Input_LeaderboardData(const std::string& Id, int64_t value);
    // Result of the sign-in started by Show_Achievements.
    void LoginCallBackService(bool tResult);

    // The identifier table it was given.
    const AchievementTable& AchievementIds() const { return mAchievementIds; }
    // The service behind this class: its settings for tests, and the screen for the windows.
    platform::GamesService& Service() { return mService; }

    // Set-up of the service, before any other call reaches it.
    void onCreate() override;
    // Results of the service arrive here, on the main thread; its screen's window follows it.
    void onUpdate() override;

private:
    // The configured identifier of a key of the table; anything else is passed on as it is.
    const std::string& ResolveId(const std::string& tIdOrKey) const;
    void SetLoginFlags(bool tResult);

    platform::GamesService& mService;
    AchievementTable mAchievementIds;
    platform::GamesService::Screen mFollowedScreen = platform::GamesService::Screen::None;
};
