// The whole game, headless, driven by a script: a fresh data folder, a match fought for a
// minute of game time, quit; then what the store kept, and a second launch over the same folder.
// Also the script's own checks: every bad line stops the game before it starts, and an
// expectation the run does not meet fails it with exit code 3; and a run that cannot save ends
// with exit code 4.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/store/KeyValueStore.h"
#include "game/ui/LanguageScript.h"
#include "support/AnalyticsLog.h"
#include "support/GameProcess.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

class ScenarioTest : public ::testing::Test {
protected:

    fs::path Write(const std::string& tName, const std::string& tText) const {
        const fs::path path = folder_ / tName;
        std::ofstream(path) << tText;
        return path;
    }

    // The game binary, headless on seed tSeed, over the data folder tData of the test's folder.
    GameRun Launch(const fs::path& tScript, uint64_t tSeed = 1, const std::string& tData = "data") const {
        return Play(tScript, (folder_ / tData).string(), tSeed);
    }

    // The same over any data folder; tShell, when given, is a shell's command line that the
    // game's command completes (one that sets up the process and execs its last words).
    GameRun Play(const fs::path& tScript, const std::string& tDataDir, uint64_t tSeed = 1,
                 const std::string& tShell = {}) const {
        const std::string game = std::string(SKYRAID_BINARY) + " --headless --country US --seed " +
                                 std::to_string(tSeed) + " --data-dir '" + tDataDir + "' --script '" +
                                 tScript.string() + "'";
        return RunGame(tShell.empty() ? game : "sh -c \"" + tShell + " " + game + "\"");
    }

    std::unique_ptr<engine::KeyValueStore> Store(const std::string& tData = "data") const {
        std::string error;
        auto store = engine::KeyValueStore::open((folder_ / tData).string(), error);
        EXPECT_TRUE(store) << error;
        return store;
    }

    // A script played on a fresh data folder, and how its run ends: the exit code, and the
    // failure's line and message after the script's path, said once (empty: no failure at all).
    struct ScriptCase {
        const char* script;
        int exitCode;
        const char* mention;
    };
    void ExpectRun(const ScriptCase& tCase) const {
        SCOPED_TRACE(tCase.script);
        std::error_code ignored;
        fs::remove_all(folder_ / "data", ignored);
        const fs::path script = Write("play.txt", tCase.script);
        const GameRun run = Launch(script);
        EXPECT_EQ(run.exitCode, tCase.exitCode) << run.output;
        const std::string failure = script.string() + ":";
        if (*tCase.mention == 0) {
            EXPECT_EQ(run.output.find(failure), std::string::npos) << run.output;
            return;
        }
        const size_t at = run.output.find(script.string() + tCase.mention);
        EXPECT_NE(at, std::string::npos) << run.output;
        EXPECT_EQ(run.output.find(failure, at + 1), std::string::npos) << "reported once: " << run.output;
    }

    TempFolder temp_{"scenario"};
    const fs::path folder_ = temp_.path();
};

// Word a followed directly by word b of the English half of the list.
bool IsTwoEnglishWords(const std::string& tName) {
    LanguageScript::Set_NickName();
    const auto& words = LanguageScript::mNickName;
    for (size_t a = words.size() / 2; a < words.size(); ++a) {
        if (tName.rfind(words[a], 0) != 0) continue;
        for (size_t b = words.size() / 2; b < words.size(); ++b)
            if (tName == words[a] + words[b]) return true;
    }
    return false;
}

constexpr const char* kFight = R"(# a minute of fighting
start 0
wait 1
steer 1 0
wait 8
steer 0 1
wait 8
steer -1 0
wait 8
skill
steer 0 -1
wait 8
autopilot on   # to the first level-up, and spend its point
until level 2 60
upgrade 0
steer 1 1
wait 8
steer -1 1
wait 8
pause     # to the background and back
wait 0.5
resume
steer 1 -1
wait 12
quit
)";

// Early minutes score little and some score nothing, so the fight is played on the first of a few
// seeds whose minute scores anything (each launch on a fresh folder); every seed is its own fixed
// match, so the same seed is picked on every run.
TEST_F(ScenarioTest, AMinuteOfFightingIsKeptInTheStore) {
    const fs::path fight = Write("fight.txt", kFight);
    constexpr uint64_t kSeeds = 8;
    std::string data;
    int64_t totalScore = 0;
    std::string nickName;
    for (uint64_t seed = 1; seed <= kSeeds && totalScore == 0; ++seed) {
        data = "data" + std::to_string(seed);
        const GameRun first = Launch(fight, seed, data);
        ASSERT_EQ(first.exitCode, 0) << first.output;
        auto store = Store(data);
        ASSERT_TRUE(store);
        totalScore = store->getInt("User_TotalScore", -1);
        ASSERT_GE(totalScore, 0);
        EXPECT_GE(store->getInt("User_TotalKill", -1), 0);
        nickName = store->getString("LastNickName");
        EXPECT_TRUE(IsTwoEnglishWords(nickName)) << nickName;
    }
    ASSERT_GT(totalScore, 0) << "no minute of fighting on " << kSeeds << " seeds scored anything";

    // The next launch plays under the stored nickname and adds to the totals.
    const GameRun second = Launch(Write("again.txt", "start 3\nwait 20\nquit\n"), 1, data);
    ASSERT_EQ(second.exitCode, 0) << second.output;
    auto store = Store(data);
    ASSERT_TRUE(store);
    EXPECT_EQ(store->getString("LastNickName"), nickName);
    EXPECT_GE(store->getInt("User_TotalScore", -1), totalScore);
}

TEST_F(ScenarioTest, BadScriptLinesStopTheGameBeforeItStarts) {
    const struct {
        const char* script;
        const char* line;     // where the error is reported
        const char* mention;  // what the message names
    } cases[] = {
        {"wait 1\nfly 3\n", ":2: ", "unknown command 'fly'"},
        // A terminal's control sequence in a word is shown, not sent to the terminal.
        {"\x1b]0;title\x07 1\n", ":1: ", "unknown command '\\x1B]0;title\\x07'"},
        {"wait\n", ":1: ", "'wait' expects one number of seconds"},
        {"# fine\nwait -2\n", ":2: ", "'wait' expects one number of seconds"},
        {"wait 1s\n", ":1: ", "'wait'"},
        {"start 6\n", ":1: ", "'start' expects a fighter type 0..5"},
        {"start two\n", ":1: ", "'start'"},
        {"steer 1\n", ":1: ", "'steer' expects a direction"},
        {"steer 0 0\n", ":1: ", "'steer release'"},
        {"steer left\n", ":1: ", "'steer'"},
        {"upgrade 8\n", ":1: ", "'upgrade' expects a skill-upgrade button 0..7"},
        {"skill now\n", ":1: ", "'skill' takes no arguments"},
        {"\n\n  quit 1  # comment\n", ":3: ", "'quit' takes no arguments"},
        {"autopilot\n", ":1: ", "'autopilot' expects 'on' or 'off'"},
        {"autopilot yes\n", ":1: ", "'autopilot' expects 'on' or 'off'"},
        {"autopilot on off\n", ":1: ", "'autopilot' expects 'on' or 'off'"},
        {"until\n", ":1: ", "'until' waits for 'level', 'scene' or 'window'"},
        {"until score 2 10\n", ":1: ", "'until' waits for 'level', 'scene' or 'window'"},
        {"until window UIWindowMain\n", ":1: ", "'until' expects a window class and the seconds"},
        {"until window UIWindowMain -1\n", ":1: ", "'until' expects a window class and the seconds"},
        {"until window 10\n", ":1: ", "until window CLASS SECONDS)"},
        {"until level 2\n", ":1: ", "'until' expects a level 1..45 and the seconds"},
        {"until level 0 10\n", ":1: ", "'until' expects a level 1..45"},
        {"until level 46 10\n", ":1: ", "'until' expects a level 1..45"},
        {"until level two 10\n", ":1: ", "'until' expects a level 1..45"},
        {"until level 2 -1\n", ":1: ", "'until' expects a level 1..45"},
        {"until level 2 10s\n", ":1: ",
         "(until level N SECONDS | until scene Main|InGame SECONDS | until window CLASS SECONDS)"},
        {"until level 2 10 20\n", ":1: ", "'until' expects a level 1..45"},
        {"until scene Menu 5\n", ":1: ", "'until' expects a scene, Main or InGame, and the seconds"},
        {"until scene main 5\n", ":1: ", "'until' expects a scene, Main or InGame"},
        {"until scene InGame\n", ":1: ", "'until' expects a scene"},
        {"until scene InGame -1\n", ":1: ", "'until' expects a scene"},
        {"press\n", ":1: ", "'press' expects one handler name (press HANDLER)"},
        {"press Btn_Skill Btn_Skill\n", ":1: ", "'press' expects one handler name"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        const fs::path script = Write("bad.txt", c.script);
        const GameRun run = Launch(script);
        EXPECT_EQ(run.exitCode, 2) << run.output;
        EXPECT_NE(run.output.find(script.string() + c.line), std::string::npos) << run.output;
        EXPECT_NE(run.output.find(c.mention), std::string::npos) << run.output;
        EXPECT_FALSE(fs::exists(folder_ / "data" / "prefs.sqlite")) << "nothing ran";
    }
    const GameRun missing = Launch(folder_ / "absent.txt");
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_NE(missing.output.find("absent.txt: the script cannot be read"), std::string::npos) << missing.output;
}

TEST_F(ScenarioTest, AutopilotAndUntilLinesPlayAsWritten) {
    const ScriptCase cases[] = {
        {"autopilot on\nwait 0.5\nautopilot off\nsteer release\nquit\n", 0, ""},
        {"start 2\n  until\tlevel 1 2.5  # the fighter is up within the start-up\nquit\n", 0, ""},
        // No match, no fighter: nothing reaches a level.
        {"until level 1 0.5\nquit\n", 3, ":1: level 1 not reached within 0.5 s"},
        // The fighter is not up yet in the frame its match starts.
        {"start 2\nuntil level 1 0\nquit\n", 3, ":2: level 1 not reached within 0 s"},
        // Steering by hand turns the autopilot off; flown straight on, nothing is met in a minute.
        {"start 0\nwait 1\nautopilot on\nsteer 1 0\nuntil level 2 60\nquit\n", 3,
         ":5: level 2 not reached within 60 s"},
        {"start 4\nuntil scene InGame 1\nquit\n", 0, ""},
        // The cover takes half a second to hide the screen before the scene changes.
        {"start 4\nuntil scene InGame 0.4\nquit\n", 3, ":2: scene InGame not reached within 0.4 s"},
        // The launch leads to the main menu; nothing starts a match by itself.
        {"until scene Main 10\nquit\n", 0, ""},
        {"until scene InGame 3\nquit\n", 3, ":1: scene InGame not reached within 3 s"},
    };
    for (const ScriptCase& c : cases) ExpectRun(c);
}

// Waiting for a window, and typing where there may be no field to type into: each failure
// names its line once and ends the run with exit code 3.
TEST_F(ScenarioTest, UntilWindowAndTypeLinesPlayAsWritten) {
    const ScriptCase cases[] = {
        // The HUD opens as the cover turns opaque, half a second after the start.
        {"start 0\nuntil window UIWindowInGame 1\nquit\n", 0, ""},
        {"start 0\nuntil window UIWindowInGame 0.3\nquit\n", 3, ":2: window UIWindowInGame not open within 0.3 s"},
        {"until window UIWindowNowhere 0.2\nquit\n", 3,
         ":1: window UIWindowNowhere not open (the game has no window of that class) within 0.2 s"},
        // At launch the intro is up: no nickname field is there to type into, whatever the text.
        {"type Ace # Pilot\nquit\n", 3, ":1: the "},
    };
    for (const ScriptCase& c : cases) ExpectRun(c);
}

TEST_F(ScenarioTest, TheAutopilotFliesTheFighterToItsNextLevel) {
    const GameRun run = Launch(Write("climb.txt", "start 0\nwait 1\nautopilot on\nuntil level 2 60\nquit\n"));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    auto store = Store();
    ASSERT_TRUE(store);
    EXPECT_GT(store->getInt("User_TotalScore", -1), 0) << "a level is won with EXP, which is also the score";
}

// The quit question of the menu, reached with the back key past the house advertisement and the
// free coin: yes ends the game cleanly with exit code 0, the whole state saved, "exit"/"ok" sent
// and no "cancle".
TEST_F(ScenarioTest, TheQuitQuestionEndsTheGameWithEverythingSaved) {
    const fs::path script = Write("quit.script", R"(until window UIWindowHouseAD 10
wait 0.6
back          # the house advertisement; the free coin of a first launch follows
wait 0.3
back          # 50 coins, and the cooldown starts again; an interstitial follows
wait 8
back          # the interstitial's close
wait 0.3
back          # the quit question
until window UIWindowExit 1
wait 0.5
press Btn_GameExit
wait 5        # never reached: the game has ended
)");
    const GameRun run = Launch(script);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    auto store = Store();
    ASSERT_TRUE(store);
    EXPECT_EQ(store->getInt("UserData_Coin", -1), 300);
    EXPECT_EQ(store->getInt("User_ReadyFreeCoin", -1), 0);
    EXPECT_GT(store->getFloat("User_FreeCoinTimer", 0), 500);
    EXPECT_EQ(store->getInt("Option_Control", -1), 1);
    const std::vector<std::string> events = CustomEvents(folder_ / "data");
    EXPECT_EQ(std::count(events.begin(), events.end(), "exit/ok=0"), 1);
    EXPECT_EQ(std::count(events.begin(), events.end(), "exit/cancle=0"), 0);
}

// A level out of reach fails the run with its own exit code; the quit runs as usual, so the
// match's saved state is all there and the next launch plays on it.
TEST_F(ScenarioTest, AnUnmetUntilFailsTheRunAndKeepsTheSavedData) {
    const fs::path script = Write("unmet.txt", "start 0\nwait 1\nautopilot on\nuntil level 45 1\nquit\n");
    const GameRun run = Launch(script);
    EXPECT_EQ(run.exitCode, 3) << run.output;
    EXPECT_NE(run.output.find(script.string() + ":4: level 45 not reached within 1 s"), std::string::npos)
        << run.output;
    std::string nickName;
    {
        auto store = Store();
        ASSERT_TRUE(store);
        nickName = store->getString("LastNickName");
        EXPECT_TRUE(IsTwoEnglishWords(nickName)) << nickName;
    }
    const GameRun next = Launch(Write("next.txt", "start 1\nwait 2\nquit\n"));
    ASSERT_EQ(next.exitCode, 0) << next.output;
    auto store = Store();
    ASSERT_TRUE(store);
    EXPECT_EQ(store->getString("LastNickName"), nickName);
}

// Headless, nobody could be told that progress is not kept: such a run fails with its own exit
// code, at once when the data folder cannot be used, after the run when the disk fills up in it.
TEST_F(ScenarioTest, AHeadlessRunThatCannotSaveEndsWithExitCode4) {
    const fs::path quick = Write("quick.txt", "start 0\nwait 2\nquit\n");
    Write("file", "a file, not a folder");
    auto running = Store("running");  // another copy of the game, playing on this folder
    ASSERT_TRUE(running);
    ASSERT_TRUE(running->setInt("UserData_Coin", 777));
    const struct {
        std::string dataDir;
        std::string shell;
        const char* mention;
    } cases[] = {
        {(folder_ / "file").string(), "", "cannot create data folder"},
        {"/proc", "", "/proc"},
        {(folder_ / "running").string(), "", "another copy of the game is using the data folder"},
        // Files of at most 40 000 bytes: room for the store's shared index (32 KiB), none for the
        // saves of a first launch in its journal.
        {(folder_ / "full").string(), "trap '' XFSZ; exec prlimit --fsize=40000", "cannot write"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dataDir);
        const GameRun run = Play(quick, c.dataDir, 1, c.shell);
        EXPECT_EQ(run.exitCode, 4) << run.output;
        EXPECT_NE(run.output.find("skyraid: progress"), std::string::npos) << run.output;
        EXPECT_NE(run.output.find(c.mention), std::string::npos) << run.output;
    }
    EXPECT_EQ(running->getInt("UserData_Coin"), 777);
}

}  // namespace
