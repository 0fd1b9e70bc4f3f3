// Achievements: which key each kill total, level and unlock picks, that they reach the service
// only while signed in and that a repeat changes nothing, and the identifier table's file.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "content/AchievementTableLoader.h"
#include "engine/scene/Scene.h"
#include "game/match/AchievementTable.h"
#include "game/match/Achievements.h"
#include "game/match/GameManager.h"
#include "game/services/GoogleManager.h"
#include "support/FreshClassState.h"
#include "support/ShippedAchievements.h"
#include "support/TestServices.h"

namespace {

// Turns the null that stands for "no achievement" into readable text. Building a std::string from
// null is undefined, and comparing two const char* with EXPECT_EQ would compare addresses, so both
// sides of the table tests go through here and are compared by content.
std::string Key(const char* key) { return key ? key : "(none)"; }

// The match is exact, not a threshold: 25 gives a key while 24 and 26 give none. A caller that
// skipped a number would therefore miss its achievement, so totals have to be reported one by one.
TEST(AchievementTable, KillTotalsPickTheirAchievementOnlyAtTheExactNumber) {
    struct Case {
        int32_t total;
        const char* key;
    };
    const Case cases[] = {
        {0, nullptr},
        {1, "achievement_first_shoot_down"},
        {2, nullptr},
        {24, nullptr},
        {25, "achievement_shoot_down__25"},
        {26, nullptr},
        {50, "achievement_shoot_down__50"},
        {100, "achievement_shoot_down__100"},
        {250, "achievement_shoot_down__250"},
        {500, "achievement_shoot_down__500"},
        {999, nullptr},
        {1000, "achievement_shoot_down__1000"},
        {1500, "achievement_shoot_down__1500"},
        {3000, "achievement_shoot_down__3000"},
        {3001, nullptr},
    };
    for (const Case& c : cases) EXPECT_EQ(Key(AchievementTable::KillAchievementKey(c.total)), Key(c.key)) << c.total;
}

// Unlike kill totals, levels work as thresholds, and the highest tier reached wins: 29 still gives
// the 15 key, 30 to 44 the 30 key, and 45 the last one. Below 15, or for a type outside 0..5,
// there is no key.
TEST(AchievementTable, LevelsPickTheColumnOfTheirType) {
    struct Case {
        int32_t type, level;
        const char* key;
    };
    const Case cases[] = {
        {2, 14, nullptr},
        {2, 15, "achievement_type2_lv_15"},
        {2, 29, "achievement_type2_lv_15"},
        {2, 30, "achievement_type2_lv_30"},
        {2, 31, "achievement_type2_lv_30"},
        {2, 44, "achievement_type2_lv_30"},
        {2, 45, "achievement_type2_lv_45"},
        {0, 15, "achievement_type0_lv_15"},
        {1, 30, "achievement_type1_lv_30"},
        {3, 45, "achievement_type3_lv_45"},
        {4, 20, "achievement_type4_lv_15"},
        {5, 45, "achievement_type5_lv_45"},
        {-1, 20, nullptr},
        {6, 20, nullptr},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Key(AchievementTable::LevelAchievementKey(c.type, c.level)), Key(c.key))
            << "type " << c.type << " level " << c.level;
}

TEST(AchievementTable, OnlyTypesOneToThreeHaveAnUnlockAchievement) {
    // The index is the type, so a null entry says that unlocking this type has no achievement.
    const char* expected[] = {nullptr, "achievement_type1_open", "achievement_type2_open", "achievement_type3_open",
                              nullptr, nullptr};
    for (int32_t type = 0; type < 6; ++type)
        EXPECT_EQ(Key(AchievementTable::OpenAchievementKey(type)), Key(expected[type])) << type;
}

// ---------------------------------------------------------------------------------------------
// The identifier file

nlohmann::json ShippedFile() {
    std::ifstream in(DefaultAchievementTablePath());
    // Parsed anew on each call, so one case's damage cannot leak into the next. A file that is
    // absent or malformed makes parse throw, which fails the calling test.
    return nlohmann::json::parse(in);
}

TEST(AchievementTable, ShippedFileNamesEveryKey) {
    AchievementTable table;
    std::string error;
    ASSERT_TRUE(LoadAchievementTable(DefaultAchievementTablePath(), table, error)) << error;
    for (const char* key : AchievementTable::AchievementKeys()) EXPECT_TRUE(table.IdOf(key)) << key;
    EXPECT_TRUE(table.IdOf(AchievementTable::kBestScoreLeaderboard));
    // Types end at 5, so this key is not in the table; the lookup answers with an empty result
    // instead of failing.
    EXPECT_FALSE(table.IdOf("achievement_type6_lv_15"));
}

// Each case starts from the valid shipped document and breaks one thing, so the message can only
// come from that damage. The whole message is compared: the source name, the path of the entry,
// what was expected and, where there is a value, what was found. Control characters in a key must
// come out escaped, as \x0A and \x1B.
TEST(AchievementTable, BrokenFilesAreRefusedNamingThePlace) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas capture nothing; each edits the
        // document in place.
        void (*damage)(nlohmann::json&);
        const char* error;
    };
    const Case cases[] = {
        {"key missing", [](nlohmann::json& j) { j["achievements"].erase("achievement_type4_lv_30"); },
         "games_service.json: /achievements/achievement_type4_lv_30: expected an object (the field is missing)"},
        {"empty identifier", [](nlohmann::json& j) { j["achievements"]["achievement_shoot_down__50"]["id"] = ""; },
         "games_service.json: /achievements/achievement_shoot_down__50/id: expected a non-empty string, got an empty string"},
        {"identifier not text", [](nlohmann::json& j) { j["achievements"]["achievement_type1_open"]["id"] = 7; },
         "games_service.json: /achievements/achievement_type1_open/id: expected a non-empty string, got a number"},
        {"identifier used twice",
         [](nlohmann::json& j) {
             // Identifiers must be unique across both sections, not just within one. The error
             // names the leaderboard entry, not the achievement that also holds the identifier.
             j["leaderboards"]["leaderboard_best_score"]["id"] = j["achievements"]["achievement_type0_lv_15"]["id"];
         },
         "games_service.json: /leaderboards/leaderboard_best_score/id: expected an identifier no other entry uses"},
        {"unknown key", [](nlohmann::json& j) { j["achievements"]["achievement_type9_open"] = j["achievements"]["achievement_type1_open"]; },
         "games_service.json: /achievements/achievement_type9_open: expected one of the game's keys (this one is unknown)"},
        {"unknown key holding a line break and a control sequence",
         [](nlohmann::json& j) { j["achievements"]["achievement_\n\x1b[2J"] = j["achievements"]["achievement_type1_open"]; },
         "games_service.json: /achievements/achievement_\\x0A\\x1B[2J: expected one of the game's keys (this one is unknown)"},
        {"no leaderboards", [](nlohmann::json& j) { j.erase("leaderboards"); },
         "games_service.json: /leaderboards: expected an object (the field is missing)"},
        {"not an object", [](nlohmann::json& j) { j = nlohmann::json::array(); },
         "games_service.json: /: expected an object, got an array"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        nlohmann::json doc = ShippedFile();
        c.damage(doc);
        AchievementTable table;
        std::string error;
        EXPECT_FALSE(ParseAchievementTable(doc.dump(), "games_service.json", table, error));
        EXPECT_EQ(error, c.error);
        // Holds even when the fault is in one entry and all the others are good, so a failed parse
        // must not leave a half-filled table behind.
        EXPECT_TRUE(table.IsEmpty()) << "nothing taken from a refused file";
    }
    // A number beyond the double range is refused like any other broken text.
    for (const char* text : {"{\"achievements\": ", "{\"achievements\": 1e999}"}) {
        // Two kinds of failure: text cut off in mid-object, and 1e999, which is well-formed but
        // above the largest double, about 1.8e308. The JSON library reports the second as an
        // out-of-range error, not a parse error, so handling only parse errors would let it
        // escape. Only the start of the message is checked here.
        AchievementTable table;
        std::string error;
        EXPECT_FALSE(ParseAchievementTable(text, "games_service.json", table, error)) << text;
        EXPECT_TRUE(error.starts_with("games_service.json: /: expected valid JSON")) << error;
    }
}

// ---------------------------------------------------------------------------------------------
// Reporting moments

struct ReportFixture : ::testing::Test {
    // The order of these members matters. They are built top to bottom, and google needs both the
    // services and the scene that holds its component. Destruction runs in reverse, so the scene
    // goes before the services its manager was given, and the class state goes last.
    FreshClassState classState;
    TestServices services;
    engine::Scene scene;
    GoogleManager& google = scene.createObject("Managers").addComponent<GoogleManager>(services, ShippedAchievementTable());

    ReportFixture() { google.Service().settings().playerName = "Tester"; }

    void SignIn() {
        google.GoogleLogin();
        // The outcome of the sign-in is checked only after one frame has run. A failed ASSERT
        // leaves just this helper, not the test that called it.
        scene.frame(1 / 60.f);
        ASSERT_TRUE(GameManager::mIsGoogleLogin);
    }
    // No frame follows, so a test that reports right after this relies on the sign-out taking
    // effect at once.
    void SignOut() { google.Option_GoogleLogout({}); }

    // The keys of every unlocked achievement.
    std::set<std::string> Unlocked() const {
        // The service is asked by identifier, and the table turns the answers back into keys. An
        // unlocked identifier that is not in the table would not show up here.
        std::set<std::string> keys;
        for (const AchievementEntry& e : google.AchievementIds().Achievements())
            if (google.Service().isUnlocked(e.id)) keys.insert(e.key);
        return keys;
    }
};

TEST_F(ReportFixture, KillsReportTheNumberReachedWhileSignedIn) {
    SignIn();
    Achievements::ReportKill(24);
    EXPECT_EQ(Unlocked(), std::set<std::string>{});
    Achievements::ReportKill(25);
    EXPECT_EQ(Unlocked(), std::set<std::string>{"achievement_shoot_down__25"});
    Achievements::ReportKill(26);
    Achievements::ReportKill(25);  // a repeat of something unlocked changes nothing
    EXPECT_EQ(Unlocked(), std::set<std::string>{"achievement_shoot_down__25"});
}

// Reports made while signed out are dropped, not queued. The first three would each pick a real
// key, whereas the 2 kills reported after signing in pick none, so anything unlocked at the end
// could only be a late delivery.
TEST_F(ReportFixture, ANumberReachedWhileSignedOutIsNeverReportedLater) {
    Achievements::ReportKill(1);
    Achievements::ReportLevel(0, 15);
    Achievements::ReportOpen(2);
    SignIn();
    Achievements::ReportKill(2);
    EXPECT_EQ(Unlocked(), std::set<std::string>{});
}

TEST_F(ReportFixture, LevelsAndUnlocksReportTheirAchievement) {
    SignIn();
    struct Step {
        const char* what;
        void (*report)();
        std::set<std::string> unlocked;
    };
    // The steps share one service without a reset, so each expected set also holds what earlier
    // steps unlocked. Going straight to level 30 unlocks only the 30 key, not the 15 one below it,
    // and level 31 picks the same key again without changing the set.
    const Step steps[] = {
        {"type 2 level 14", [] { Achievements::ReportLevel(2, 14); }, {}},
        {"type 2 level 30", [] { Achievements::ReportLevel(2, 30); }, {"achievement_type2_lv_30"}},
        {"type 2 level 31", [] { Achievements::ReportLevel(2, 31); }, {"achievement_type2_lv_30"}},
        {"type 5 level 45", [] { Achievements::ReportLevel(5, 45); },
         {"achievement_type2_lv_30", "achievement_type5_lv_45"}},
        {"type 0 unlocked", [] { Achievements::ReportOpen(0); }, {"achievement_type2_lv_30", "achievement_type5_lv_45"}},
        {"type 3 unlocked", [] { Achievements::ReportOpen(3); },
         {"achievement_type2_lv_30", "achievement_type5_lv_45", "achievement_type3_open"}},
    };
    for (const Step& s : steps) {
        s.report();
        EXPECT_EQ(Unlocked(), s.unlocked) << s.what;
    }
}

// 500 comes before the sign-in and leaves the board with no score at all; 900 comes after the
// sign-out and leaves 700 standing, although it is higher.
TEST_F(ReportFixture, BestScoreGoesToTheLeaderboardOnlyWhileSignedIn) {
    const std::string& board = google.AchievementIds().BestScoreLeaderboard().id;
    Achievements::ReportBestScore(500);
    EXPECT_FALSE(google.Service().bestScore(board));
    SignIn();
    Achievements::ReportBestScore(700);
    EXPECT_EQ(google.Service().bestScore(board), 700);
    SignOut();
    Achievements::ReportBestScore(900);
    EXPECT_EQ(google.Service().bestScore(board), 700);
}

TEST_F(ReportFixture, AchievementsAreReachedByKeyOrByIdentifier) {
    SignIn();
    google.Active_Achievements("achievement_type4_lv_15");
    // Dereferenced unchecked, which relies on the shipped table having an identifier for each of
    // the game's keys.
    google.Active_Achievements(*google.AchievementIds().IdOf("achievement_type1_open"));
    google.Active_Achievements("achievement_nobody_configured");
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    // The unknown name passed last adds nothing to the set.
    EXPECT_EQ(Unlocked(), (std::set<std::string>{"achievement_type4_lv_15", "achievement_type1_open"}));
}

}  // namespace
