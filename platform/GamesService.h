// The games service on the desktop: one local player who signs in, unlocks achievements and posts
// scores to leaderboards, and an in-game screen that lists them. What the player earned is kept
// in games_service.json in the data folder (in memory only when there is no data folder), so it
// survives restarts the way an online profile would.
//
// Results arrive the way a real service delivers them: later, on the main thread, from update()
// (the first update at least `latencySeconds` after the request). Tests steer the outcome through
// settings(): a sign-in that fails, a score report that throws, the latency.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// One achievement or leaderboard as configured for the game on the service.
struct GamesServiceEntry {
    std::string id;
    std::string title;
    std::string description;
};

// What the game registers with the service when it starts: its achievements and leaderboards.
// Reports naming anything else are refused.
struct GamesServiceConfiguration {
    std::vector<GamesServiceEntry> achievements;
    std::vector<GamesServiceEntry> leaderboards;
};

struct GamesServiceSettings {
    bool signInFails = false;        // every sign-in attempt reports false
    bool scoreReportThrows = false;  // reportScore() throws instead of taking the score
    float latencySeconds = 0.0f;     // 0: results arrive at the next update()
    std::string playerName = "Pilot";
};

class GamesService {
public:
    using ResultHandler = std::function<void(bool)>;
    enum class Screen { None, Achievements, Leaderboard };

    // Reads the kept state of `dataFolder` (empty: nothing is kept). A file that cannot be read
    // as that state is moved aside to games_service.json.broken-<YYYYmmdd-HHMMSS> with one log
    // line, and the player starts with nothing unlocked.
    explicit GamesService(std::string dataFolder);

    GamesServiceSettings& settings() { return settings_; }

    // Set-up, in this order, before anything else is asked of the service.
    void initialize(GamesServiceConfiguration configuration);
    void setDebugLog(bool enabled) { debugLog_ = enabled; }
    void activate();
    bool isActive() const { return active_; }

    bool isAuthenticated() const { return authenticated_; }
    // The handler receives true or false, once.
    void authenticate(ResultHandler handler);
    void signOut();
    const std::string& localUserName() const { return settings_.playerName; }

    // 100 (or more) unlocks the achievement; less records nothing. The handler gets false for an
    // unknown achievement or while signed out; an achievement already unlocked stays as it is.
    void reportProgress(std::string_view achievementId, double percent, ResultHandler handler);
    // The leaderboard keeps the player's best. Throws std::runtime_error when the service is not
    // active or is set to throw; the handler gets false for an unknown board or while signed out.
    void reportScore(int64_t score, std::string_view leaderboardId, ResultHandler handler);

    // Delivers the results whose time has come; `seconds` is the real time since the last call.
    void update(float seconds);
    // Results still to come arrive without calling their handlers: for a caller that goes before
    // the service does.
    void forgetHandlers();

    // The in-game screen, opened for a signed-in player only; the windows draw it and close it.
    void showAchievementsScreen();
    void showLeaderboardScreen(std::string_view leaderboardId);
    void closeScreen();
    Screen shownScreen() const { return screen_; }
    const std::string& shownLeaderboard() const { return shownLeaderboard_; }

    // What the screen lists: every configured achievement in order, and the best scores.
    struct AchievementView {
        const GamesServiceEntry* entry;
        bool unlocked;
    };
    std::vector<AchievementView> achievementList() const;
    const GamesServiceEntry* leaderboard(std::string_view leaderboardId) const;

    bool isUnlocked(std::string_view achievementId) const;
    std::optional<int64_t> bestScore(std::string_view leaderboardId) const;

    // games_service.json in the data folder; empty when nothing is kept.
    const std::string& filePath() const { return path_; }

private:
    struct Pending {
        double due;
        ResultHandler handler;
        bool result;
        bool signIn;  // the player counts as signed in from the moment a true result arrives
    };

    void deliver(ResultHandler handler, bool result, bool signIn = false);
    void load();
    void save() const;
    void debug(const std::string& line) const;
    static const GamesServiceEntry* find(const std::vector<GamesServiceEntry>& entries, std::string_view id);

    std::string path_;
    GamesServiceSettings settings_;
    GamesServiceConfiguration configuration_;
    bool initialized_ = false;
    bool active_ = false;
    bool debugLog_ = false;
    bool authenticated_ = false;

    std::set<std::string, std::less<>> unlocked_;
    std::map<std::string, int64_t, std::less<>> bestScores_;

    double clock_ = 0;
    std::vector<Pending> pending_;
    std::vector<Pending> dueNow_;

    Screen screen_ = Screen::None;
    std::string shownLeaderboard_;
};

}  // namespace platform
