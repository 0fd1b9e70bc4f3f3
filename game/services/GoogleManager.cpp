/*
 * Connects the game to the games service. onCreate builds the configuration from the identifier
 * table and activates the service; later calls start requests whose results come back through
 * callbacks while onUpdate runs the service. Sign-in results are kept in flags that other code
 * reads, and keys are resolved just before each call that names an achievement or leaderboard.
 */
#include "game/services/GoogleManager.h"

#include <exception>
#include <utility>

#include "engine/app/Application.h"
#include "game/match/GameManager.h"
#include "game/ui/UIWindowGamesService.h"
#include "platform/Services.h"

GoogleManager::GoogleManager(engine::SceneObject& owner, platform::Services& tServices,
                             AchievementTable tAchievementIds)
    : Singleton(owner), mService(tServices.gamesService), mAchievementIds(std::move(tAchievementIds)) {}

// The callbacks given to the service capture this, so they are dropped before the object goes.
GoogleManager::~GoogleManager() { mService.forgetHandlers(); }

void GoogleManager::onCreate() {
    // The default client configuration: the game's achievements and its leaderboard.
    platform::GamesServiceConfiguration configuration;
    for (const AchievementEntry& e : mAchievementIds.Achievements())
        configuration.achievements.push_back({e.id, e.title, e.description});
    // An empty table has no leaderboard entry to ask for; the service is then set up without one.
    if (!mAchievementIds.IsEmpty()) {
        const AchievementEntry& board = mAchievementIds.BestScoreLeaderboard();
        configuration.leaderboards.push_back({board.id, board.title, board.description});
    }
    mService.initialize(std::move(configuration));
    mService.setDebugLog(true);
    mService.activate();
}

void GoogleManager::onUpdate() {
    mService.update(scene().unscaledDeltaTime());
    // The service's own screen is a window of the game on the desktop, which follows it.
    if (mService.shownScreen() == mFollowedScreen) return;
    // Stored before the window is told, so one change of screen is passed on once and not every
    // frame.
    mFollowedScreen = mService.shownScreen();
    if (UIWindowGamesService* screen = UIWindowGamesService::instance()) screen->FollowService();
}

// Sets both flags together so that the windows and this class agree on the sign-in.
void GoogleManager::SetLoginFlags(bool tResult) {
    GameManager::mIsGoogleLogin = tResult;
    bLogin = tResult;
}

// ---------------------------------------------------------------------------------------------
// Sign-in

void GoogleManager::GoogleLogin() {
    if (mService.isAuthenticated()) {
        SetLoginFlags(true);
        return;
    }
    mService.authenticate([this](bool tResult) {
        SetLoginFlags(tResult);
        engine::logLine(tResult ? "Success Login == " + mService.localUserName() : std::string("Fail Login"));
    });
}

// The callbacks are captured by value because the result can arrive after this method has
// returned.
void GoogleManager::Option_GoogleLogin(engine::Callback tAction_Success, engine::Callback tAction_Fail) {
    if (mService.isAuthenticated()) {
        SetLoginFlags(true);
        return;
    }
    mService.authenticate([this, tAction_Success, tAction_Fail](bool tResult) {
        // Set before either callback runs, so a window that redraws itself there reads the new
        // state.
        SetLoginFlags(tResult);
        if (tResult) {
            tAction_Success();
            engine::logLine("Success Login == " + mService.localUserName());
        } else {
            tAction_Fail();
            engine::logLine("Fail Login");
        }
    });
}

// The flags are cleared before tAction_Fail, which here tells the caller that the player is now
// signed out.
void GoogleManager::Option_GoogleLogout(engine::Callback tAction_Fail) {
    if (!mService.isAuthenticated()) return;
    mService.signOut();
    SetLoginFlags(false);
    tAction_Fail();
}

// Leaves GameManager::mIsGoogleLogin alone. It was true when Show_Achievements made the request,
// and after a failure it stays true, so the next press passes that test and can sign in again.
void GoogleManager::LoginCallBackService(bool tResult) {
    bLogin = tResult;
    engine::logLine(tResult ? "---------- Login Call Back In Succese ----------"
                            : "---------- Login Call Back In False ----------");
    engine::logLine("Call My Banner");
}

// ---------------------------------------------------------------------------------------------
// Screens and reports

void GoogleManager::Show_Achievements() {
    if (!GameManager::mIsGoogleLogin) return;
    if (!mService.isAuthenticated()) mService.authenticate([this](bool tResult) { LoginCallBackService(tResult); });
    // A sign-in started just above does not open the screen when it succeeds; the next press does.
    if (bLogin) mService.showAchievementsScreen();
}

void GoogleManager::Show_Leaderboard_ID(const std::string& Id) { mService.showLeaderboardScreen(ResolveId(Id)); }

void GoogleManager::Active_Achievements(const std::string& Id) {
    mService.reportProgress(ResolveId(Id), 100.0, [](bool) { engine::logLine("Active_Achievements success"); });
}

// The try covers what is thrown while sending, so a score that cannot be sent does not interrupt
// the caller. The callback keeps its own copy of value for the log.
void GoogleManager::Input_LeaderboardData(const std::string& Id, int64_t value) {
    try {
        mService.reportScore(value, ResolveId(Id), [value](bool) {
            engine::logLine("Input_LeaderboardData success : " + std::to_string(value));
        });
    } catch (const std::exception& e) {
        engine::logLine(e.what());
    }
}

// Returns a reference either into the table or to the argument itself. With a temporary string it
// is valid only within the calling expression, so use it at once and do not store it.
const std::string& GoogleManager::ResolveId(const std::string& tIdOrKey) const {
    const std::string* id = mAchievementIds.IdOf(tIdOrKey);
    return id ? *id : tIdOrKey;
}
