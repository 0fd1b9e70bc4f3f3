// The games service: sign-in and sign-out with their flags and actions, results that arrive
// later, the achievements and leaderboard screens, the leaderboard keeping the best, and the
// player's record kept in the data folder - also when that file is damaged.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/scene/Scene.h"
#include "game/match/AchievementTable.h"
#include "game/match/GameManager.h"
#include "game/services/GoogleManager.h"
#include "platform/GamesService.h"
#include "support/FreshClassState.h"
#include "support/ShippedAchievements.h"
#include "support/TempFolder.h"
#include "support/TestServices.h"

namespace fs = std::filesystem;
using platform::GamesService;

namespace {

// A missing file reads as an empty string, so a test that expects content fails on the comparison
// instead of on the opening.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A data folder of its own and the platform log in it, for one test.
struct DataFolder {
    TempFolder temp{"games"};
    const fs::path root = temp.path();
    // The log lies beside the data folder, not in it, so it never shows up when a test lists
    // data() or expects it to be empty.
    DataFolder() { engine::setLogFile((root / "log.txt").string()); }
    // The destructor body runs before temp is destroyed, so logging has left the folder by the
    // time the folder's owner goes.
    ~DataFolder() { engine::setLogFile({}); }
    // Only a path: nothing here creates the folder. Tests that put files there or list it without
    // a service having written first create it themselves.
    fs::path data() const { return root / "data"; }
    std::vector<std::string> Log() const {
        std::istringstream in(ReadFile(root / "log.txt"));
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
    // Matches the prefix only, as the rest of the name differs from one broken file to the next.
    // Iterating throws if data() does not exist.
    std::vector<fs::path> Broken() const {
        std::vector<fs::path> found;
        for (const auto& e : fs::directory_iterator(data()))
            if (e.path().filename().string().starts_with("games_service.json.broken-")) found.push_back(e.path());
        return found;
    }
};

// The refusal test relies on "ACH_X" and "OTHER" being absent from this table.
platform::GamesServiceConfiguration SmallConfiguration() {
    return {{{"ACH_A", "A", ""}, {"ACH_B", "B", ""}}, {{"BOARD", "Best", ""}}};
}

// A service set up as the game does it, signed in.
void SetUpSignedIn(GamesService& s) {
    s.initialize(SmallConfiguration());
    s.activate();
    s.authenticate(nullptr);
    s.update(0);
}

// The scene's GoogleManager over the shipped identifier table, with its own data folder.
struct GoogleFixture : ::testing::Test {
    // The order of the members is the order of construction: services needs the folder's path, and
    // google needs both the scene and services. Destruction runs the other way, so the manager
    // goes before the service it refers to.
    FreshClassState classState;
    DataFolder folder;
    TestServices services{folder.data().string()};
    engine::Scene scene;
    GoogleManager& google = scene.createObject("Managers").addComponent<GoogleManager>(services, ShippedAchievementTable());
    GamesService& service = google.Service();

    // Results of the service reach the manager during a frame, so tests call this between a
    // request and the check of its outcome.
    void Frame() { scene.frame(1 / 60.f); }
    // The key must be in the shipped table, as the result of the lookup is dereferenced unchecked.
    const std::string& Id(const char* key) const { return *google.AchievementIds().IdOf(key); }
    // Compares whole lines, so the expected text has to be the complete log line, not a part of
    // it.
    bool Logged(const std::string& line) const {
        for (const std::string& l : folder.Log())
            if (l == line) return true;
        return false;
    }
};

// Records which of the option window's actions ran.
struct Actions {
    // The callbacks carry a pointer to this object, so it has to outlive the frame in which the
    // result arrives.
    int success = 0, fail = 0;
    engine::Callback Success() {
        return {[](void* c, int) { ++static_cast<Actions*>(c)->success; }, this};
    }
    engine::Callback Fail() {
        return {[](void* c, int) { ++static_cast<Actions*>(c)->fail; }, this};
    }
};

}  // namespace

// ---------------------------------------------------------------------------------------------
// Sign-in

TEST_F(GoogleFixture, SignInSetsBothFlagsWhenItsResultArrives) {
    struct Case {
        bool fails;
        bool expected;
        const char* line;
    };
    for (const Case c : {Case{false, true, "Success Login == Pilot"}, Case{true, false, "Fail Login"}}) {
        SCOPED_TRACE(c.line);
        // The second case would otherwise begin with the player signed in by the first.
        service.signOut();
        service.settings().signInFails = c.fails;
        // Both flags start at the opposite of the expected value, so the test passes only if the
        // result handler writes each of them, on failure as well as on success.
        GameManager::mIsGoogleLogin = !c.expected;
        google.bLogin = !c.expected;

        google.GoogleLogin();
        EXPECT_EQ(GameManager::mIsGoogleLogin, !c.expected) << "the result comes from the service, later";
        Frame();
        EXPECT_EQ(GameManager::mIsGoogleLogin, c.expected);
        EXPECT_EQ(google.bLogin, c.expected);
        EXPECT_EQ(service.isAuthenticated(), c.expected);
        EXPECT_TRUE(Logged(c.line));
    }
}

TEST_F(GoogleFixture, SignInResultWaitsForTheServiceLatency) {
    service.settings().latencySeconds = 0.5f;
    google.GoogleLogin();
    // 25 frames are about 0.42 s, short of the 0.5 s latency; the 6 that follow bring it to about
    // 0.52 s.
    for (int i = 0; i < 25; ++i) Frame();
    EXPECT_FALSE(GameManager::mIsGoogleLogin);
    for (int i = 0; i < 6; ++i) Frame();
    EXPECT_TRUE(GameManager::mIsGoogleLogin);
}

// The service outlives the scene: a result that arrives after the manager is gone still signs the
// player in, but calls back into nothing.
TEST(GoogleManager, AResultArrivingAfterTheManagerIsGoneReachesNoHandler) {
    // A class-wide flag that another test may have left set. This test has no fixture to reset it.
    GameManager::mIsGoogleLogin = false;
    TestServices services;
    {
        engine::Scene scene;
        GoogleManager& google = scene.createObject("Managers").addComponent<GoogleManager>(services, ShippedAchievementTable());
        google.GoogleLogin();
    }
    // The scene that would drive the service is gone, so the test advances it directly, by a full
    // second.
    services.gamesService.update(1);
    EXPECT_TRUE(services.gamesService.isAuthenticated());
    EXPECT_FALSE(GameManager::mIsGoogleLogin) << "the gone manager's handler did not run";
}

TEST_F(GoogleFixture, OptionSignInRunsTheActionOfItsResult) {
    struct Case {
        const char* name;
        bool signedInAlready, fails;
        int success, fail;
    };
    const Case cases[] = {
        {"success", false, false, 1, 0},
        {"failure", false, true, 0, 1},
        {"signed in already: flags only", true, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        service.signOut();
        service.settings().signInFails = c.fails;
        if (c.signedInAlready) {
            // Signs in at the service itself, past the manager, to set up the case of a player who
            // is already signed in.
            service.authenticate(nullptr);
            Frame();
        }
        // Cleared only after the preparation above, so that a flag found set below was set by the
        // option call.
        GameManager::mIsGoogleLogin = google.bLogin = false;

        Actions actions;
        google.Option_GoogleLogin(actions.Success(), actions.Fail());
        Frame();
        EXPECT_EQ(actions.success, c.success);
        EXPECT_EQ(actions.fail, c.fail);
        // In the third case neither action runs, yet both flags must end up true: the call brings
        // them into line with the service.
        EXPECT_EQ(GameManager::mIsGoogleLogin, !c.fails);
        EXPECT_EQ(google.bLogin, !c.fails);
    }
}

TEST_F(GoogleFixture, SignOutActsOnlyOnASignedInPlayer) {
    Actions actions;
    GameManager::mIsGoogleLogin = google.bLogin = true;  // believed signed in, the service disagrees
    google.Option_GoogleLogout(actions.Fail());
    EXPECT_EQ(actions.fail, 0);
    EXPECT_TRUE(GameManager::mIsGoogleLogin);
    EXPECT_TRUE(google.bLogin);

    google.GoogleLogin();
    Frame();
    // No frame follows before the checks: sign-out takes effect, and runs its action, within the
    // call, unlike sign-in.
    google.Option_GoogleLogout(actions.Fail());
    EXPECT_EQ(actions.fail, 1);
    EXPECT_FALSE(GameManager::mIsGoogleLogin);
    EXPECT_FALSE(google.bLogin);
    EXPECT_FALSE(service.isAuthenticated());
}

// ---------------------------------------------------------------------------------------------
// Screens

TEST_F(GoogleFixture, AchievementsScreenNeedsTheSignedInFlag) {
    google.Show_Achievements();
    Frame();
    EXPECT_EQ(service.shownScreen(), GamesService::Screen::None);
    EXPECT_FALSE(service.isAuthenticated()) << "signed out, the press starts nothing";

    google.GoogleLogin();
    Frame();
    google.Show_Achievements();
    // Checked without a frame in between, as a signed-in press opens the screen at once.
    EXPECT_EQ(service.shownScreen(), GamesService::Screen::Achievements);
    const auto list = service.achievementList();
    // Nothing has been unlocked yet, so the list has to include locked achievements to reach the
    // full count.
    ASSERT_EQ(list.size(), AchievementTable::kAchievementCount);
    EXPECT_EQ(list.front().entry->id, Id("achievement_first_shoot_down"));
}

TEST_F(GoogleFixture, AchievementsPressThatSignsInAgainOpensTheScreenOnlyAtTheNextPress) {
    // With the flag set but the service signed out, the press goes into a new sign-in instead of
    // opening the screen.
    GameManager::mIsGoogleLogin = true;  // the service lost the player meanwhile
    google.Show_Achievements();
    Frame();
    EXPECT_TRUE(google.bLogin);
    EXPECT_TRUE(Logged("---------- Login Call Back In Succese ----------"));
    EXPECT_EQ(service.shownScreen(), GamesService::Screen::None);

    google.Show_Achievements();
    EXPECT_EQ(service.shownScreen(), GamesService::Screen::Achievements);
}

TEST_F(GoogleFixture, LeaderboardScreenByKeyShowsTheConfiguredBoard) {
    google.GoogleLogin();
    Frame();
    // The manager is given the table's key, while the service answers with the identifier
    // configured for that key.
    google.Show_Leaderboard_ID(AchievementTable::kBestScoreLeaderboard);
    EXPECT_EQ(service.shownScreen(), GamesService::Screen::Leaderboard);
    EXPECT_EQ(service.shownLeaderboard(), google.AchievementIds().BestScoreLeaderboard().id);
    service.closeScreen();
    EXPECT_EQ(service.shownScreen(), GamesService::Screen::None);
}

// ---------------------------------------------------------------------------------------------
// Leaderboard

TEST_F(GoogleFixture, LeaderboardKeepsTheBestScore) {
    google.GoogleLogin();
    Frame();
    const std::string& board = google.AchievementIds().BestScoreLeaderboard().id;
    struct Step {
        int64_t submitted, best;
    };
    // Lower and equal scores leave the best alone: 50 after 100 keeps 100, and 299 after 300 keeps
    // 300. Five billion exceeds 32 bits, so the score must stay 64 bits wide all the way to the
    // service.
    for (const Step s : {Step{100, 100}, Step{50, 100}, Step{300, 300}, Step{300, 300}, Step{299, 300},
                         Step{5'000'000'000, 5'000'000'000}}) {
        google.Input_LeaderboardData(AchievementTable::kBestScoreLeaderboard, s.submitted);
        // The best score changes within the call, so it can be read before any frame has run.
        EXPECT_EQ(service.bestScore(board), s.best) << "after " << s.submitted;
    }
    Frame();
    // 299 did not beat the 300 already there. A report that changes nothing still counts as a
    // success.
    EXPECT_TRUE(Logged("Input_LeaderboardData success : 299"));
}

TEST_F(GoogleFixture, AThrowingScoreReportIsCaughtAndLogged) {
    google.GoogleLogin();
    Frame();
    service.settings().scoreReportThrows = true;
    // An exception that got past the manager would end the test here or in the next frame. The
    // checks after it show that no score was recorded.
    google.Input_LeaderboardData(AchievementTable::kBestScoreLeaderboard, 10);
    Frame();
    EXPECT_FALSE(service.bestScore(google.AchievementIds().BestScoreLeaderboard().id));
    EXPECT_TRUE(Logged("games service: the score could not be sent"));
}

TEST(GamesService, RefusesReportsWhileSignedOutOrForUnknownEntries) {
    GamesService s("");
    s.initialize(SmallConfiguration());
    s.activate();
    std::vector<bool> results;
    const auto record = [&](bool r) { results.push_back(r); };

    // Both reports are made before the sign-in. They are refused for good, not queued: ACH_A is
    // still locked at the end although the player signs in right after.
    s.reportProgress("ACH_A", 100, record);
    s.reportScore(5, "BOARD", record);
    s.authenticate(nullptr);
    s.update(0);
    s.reportProgress("ACH_X", 100, record);
    s.reportScore(5, "OTHER", record);
    s.reportProgress("ACH_B", 50, record);  // below 100: taken, nothing unlocked
    s.update(0);

    // In order of the calls: two refused while signed out, two for unknown entries, and the 50
    // percent report, which is accepted without unlocking ACH_B.
    EXPECT_EQ(results, (std::vector<bool>{false, false, false, false, true}));
    EXPECT_FALSE(s.isUnlocked("ACH_A"));
    EXPECT_FALSE(s.isUnlocked("ACH_B"));
    EXPECT_FALSE(s.bestScore("BOARD"));
}

// ---------------------------------------------------------------------------------------------
// The kept record

TEST(GamesService, RecordSurvivesARestartAndIsReplacedWhole) {
    DataFolder folder;
    {
        // The data folder does not exist yet, so the service must create it to keep anything. The
        // inner scope ends this instance before the next one starts, which leaves the file as the
        // only link between them.
        GamesService s(folder.data().string());
        SetUpSignedIn(s);
        s.reportProgress("ACH_B", 100, nullptr);
        s.reportScore(1234, "BOARD", nullptr);
    }
    // The record is read on construction: the queries below need neither a configuration nor a
    // sign-in.
    GamesService again(folder.data().string());
    EXPECT_TRUE(again.isUnlocked("ACH_B"));
    EXPECT_FALSE(again.isUnlocked("ACH_A"));
    EXPECT_EQ(again.bestScore("BOARD"), 1234);
    // A leftover temporary file would mean that the replacement of the record was not carried
    // through.
    EXPECT_FALSE(fs::exists(folder.data() / "games_service.json.tmp"));
    EXPECT_FALSE(again.isAuthenticated()) << "each run starts signed out";
}

TEST(GamesService, BrokenRecordIsMovedAsideAndTheServiceStartsEmpty) {
    const char* broken[] = {
        "{\"achievements\": [\"ACH_A\"",                                   // cut short
        "[]",                                                              // not an object
        "{\"achievements\": \"ACH_A\", \"leaderboards\": {}}",             // not a list
        "{\"achievements\": [\"ACH_A\", 7], \"leaderboards\": {}}",        // not an identifier
        "{\"achievements\": [], \"leaderboards\": {\"BOARD\": \"high\"}}",  // not a score
        "{\"achievements\": []}",                                          // no leaderboards
    };
    for (const char* text : broken) {
        SCOPED_TRACE(text);
        // A new folder for each text, so that exactly one moved file and one log line can be
        // expected every time.
        DataFolder folder;
        fs::create_directories(folder.data());
        // The unnamed stream is closed at the end of this statement, so the text is on disk before
        // the service reads it.
        std::ofstream(folder.data() / "games_service.json") << text;

        GamesService s(folder.data().string());
        // The fourth text lists a valid ACH_A ahead of the bad entry. It must not count as
        // unlocked, so a record is taken whole or not at all.
        EXPECT_FALSE(s.isUnlocked("ACH_A"));
        const auto moved = folder.Broken();
        ASSERT_EQ(moved.size(), 1u);
        EXPECT_EQ(ReadFile(moved.front()), text) << "kept as it was";
        EXPECT_EQ(folder.Log().size(), 1u);

        SetUpSignedIn(s);
        s.reportProgress("ACH_B", 100, nullptr);
        // A second, temporary service reads the file again, which proves that the unlock was
        // written and not merely held in memory.
        EXPECT_TRUE(GamesService(folder.data().string()).isUnlocked("ACH_B")) << "a fresh record replaces it";
    }
}

TEST(GamesService, WithoutADataFolderNothingIsWritten) {
    DataFolder folder;
    const fs::path cwdBefore = fs::current_path();
    fs::create_directories(folder.data());
    // The working directory becomes the empty folder, so a file written under a bare relative name
    // would land there and be noticed below.
    fs::current_path(folder.data());
    {
        GamesService s("");
        SetUpSignedIn(s);
        s.reportProgress("ACH_A", 100, nullptr);
        EXPECT_TRUE(s.isUnlocked("ACH_A"));
        EXPECT_EQ(s.filePath(), "");
    }
    // Restored before the folder's owner is destroyed, so that the process, and the tests after
    // this one, are not left standing in a temporary directory.
    fs::current_path(cwdBefore);
    EXPECT_TRUE(fs::is_empty(folder.data()));
}
