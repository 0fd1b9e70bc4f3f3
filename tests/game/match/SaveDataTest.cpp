// The saved player state: what the first launch writes, the encodings of every key, what a
// later launch reads back, coins, the pause and quit handlers, a damaged store, an unusable data
// folder, a killed process, and nicknames of every awkward kind.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <fstream>
#include <string>

#include "engine/audio/AudioListener.h"
#include "tests/game/match/LaunchFixture.h"

namespace fs = std::filesystem;

namespace {

using SaveDataTest = LaunchFixture;

// Reads the whole log into one string. A file that cannot be opened gives an empty string, so a
// missing log shows up as a failed search for the expected phrase, not as an error here.
std::string ReadLog(const fs::path& path) {
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

// Compares the raw store first and the loaded fields second, so a wrong value can be placed on the
// writing or on the reading side.
TEST_F(SaveDataTest, FirstLaunchWritesTheFirstLaunchValues) {
    Launch();

    struct Expected {
        const char* key;
        int64_t value;
    };
    const Expected expected[] = {
        {"First", 1},           {"UserData_Coin", 250},         {"UserData_FlightOpen_0", 1},
        {"UserData_FlightOpen_1", 0}, {"UserData_FlightOpen_2", 0}, {"UserData_FlightOpen_3", 0},
        {"UserData_FlightOpen_4", 1}, {"UserData_FlightOpen_5", 1}, {"Option_Sound", 1},
        {"Option_Control", 1},  {"Option_MiniMap", 1},          {"User_BestScore", 0},
        {"User_BestKill", 0},   {"User_TotalKill", 0},          {"User_TotalScore", 0},
        {"User_Review", 0},     {"User_ReadyFreeCoin", 1},
    };
    for (const Expected& e : expected) {
        // The assertion stops at the first missing key. The fallback of -1 below equals none of
        // the expected values, so a fallback can't pass for a stored number.
        ASSERT_TRUE(Store().hasKey(e.key)) << e.key;
        EXPECT_EQ(Store().getInt(e.key, -1), e.value) << e.key;
    }
    EXPECT_TRUE(Store().hasKey("User_FreeCoinTimer"));
    // The fallback differs from the expected 0 here too: a timer that can't be read as a float
    // would give -1 and fail.
    EXPECT_EQ(Store().getFloat("User_FreeCoinTimer", -1.0f), 0.0f);
    EXPECT_EQ(Store().getString("User_ExitDataTime"), "2024-05-01 12:00:00");
    EXPECT_FALSE(Store().hasKey("LastNickName"));  // stored only when a match starts

    EXPECT_EQ(GameManager::mUser_Coin, 250);
    EXPECT_EQ(GameManager::mUser_FlightOpen, (std::array<bool, 6>{true, false, false, false, true, true}));
    EXPECT_TRUE(GameManager::mIsSound_On);
    // False although Option_Control holds 1 above: this option is stored inverted, unlike sound
    // and the mini map.
    EXPECT_FALSE(GameManager::mIsControl_Right);
    EXPECT_TRUE(GameManager::mIsMiniMap_On);
    EXPECT_EQ(GameManager::mUser_NickName, "");
    EXPECT_EQ(GameManager::mIsReadyFreeCoin, 1);
    EXPECT_EQ(GameManager::mMyRanking, 25);
    EXPECT_TRUE(ButtonShown());

    // Only the first launch sets the ranking place.
    GameManager::mMyRanking = 3;
    // The store is filled by now, so this load is not a first one. If it set the place again, the
    // 3 would turn back into 25.
    GameManager::LoadData();
    EXPECT_EQ(GameManager::mMyRanking, 3);
}

// Each case goes out through SaveData_Option() and back in through a new launch. The raw integers
// are checked in between, because a writer and a reader that were wrong in the same way would
// otherwise cancel out.
TEST_F(SaveDataTest, OptionsAreStoredInTheirEncodingAndReadBack) {
    struct Case {
        bool sound, controlRight, miniMap;
        int64_t storedSound, storedControl, storedMiniMap;
    };
    const Case cases[] = {
        {true, false, true, 1, 1, 1},
        {true, true, true, 1, 0, 1},  // joystick on the right is stored as 0
        {false, false, false, 0, 1, 0},
        {false, true, true, 0, 0, 1},
    };
    // The cases share one data folder, so the launch at the top of a round finds the options of
    // the round before. The three assignments replace all of them before the save.
    for (const Case& c : cases) {
        Launch();
        GameManager::mIsSound_On = c.sound;
        GameManager::mIsControl_Right = c.controlRight;
        GameManager::mIsMiniMap_On = c.miniMap;
        GameManager::SaveData_Option();
        EXPECT_EQ(Store().getInt("Option_Sound"), c.storedSound);
        EXPECT_EQ(Store().getInt("Option_Control"), c.storedControl);
        EXPECT_EQ(Store().getInt("Option_MiniMap"), c.storedMiniMap);

        Launch();
        EXPECT_EQ(GameManager::mIsSound_On, c.sound);
        EXPECT_EQ(GameManager::mIsControl_Right, c.controlRight);
        EXPECT_EQ(GameManager::mIsMiniMap_On, c.miniMap);
    }
}

// Whatever the store says, types 0, 4 and 5 load as open, while types 1 to 3 follow their stored
// flag. The second case stores 1,1,0,1,0,0 and loads as open, open, closed, open, open, open.
TEST_F(SaveDataTest, TypesZeroFourAndFiveAreAlwaysOpen) {
    using Flags = std::array<bool, 6>;
    struct Case {
        std::array<int64_t, 6> stored;
        Flags loaded;
    };
    const Case cases[] = {
        {{0, 0, 0, 0, 0, 0}, {true, false, false, false, true, true}},
        {{1, 1, 0, 1, 0, 0}, {true, true, false, true, true, true}},
        {{0, 7, 1, -1, 1, 1}, {true, true, true, true, true, true}},  // anything but 0 is open
    };
    for (const Case& c : cases) {
        // The flags must be in the store before Launch(), because start-up is what loads them.
        GameManager::OpenSaveStore(folder_.string());
        for (int i = 0; i < 6; ++i) Store().setInt("UserData_FlightOpen_" + std::to_string(i), c.stored[i]);
        Launch();
        EXPECT_EQ(GameManager::mUser_FlightOpen, c.loaded);
        // In the first two cases a 0 was stored for type 4, so reading 1 shows that the forced
        // opening reaches the store and not just the loaded array.
        EXPECT_EQ(Store().getInt("UserData_FlightOpen_4"), 1);  // rewritten by the start-up save
    }
}

// Changes every record in memory, saves once and reads all of them after a new launch.
TEST_F(SaveDataTest, RecordsSurviveARestart) {
    Launch();
    GameManager::mUser_BestScore = 12345;
    GameManager::mUser_BestKill = 17;
    GameManager::mUser_TotalKill = 230;
    // Close to the top of a signed 32-bit field, 2,147,483,647, but still inside it, so it must
    // come back exactly and not clamped.
    GameManager::mUser_TotalScore = 2'000'000'000;
    GameManager::mReviewClear = 1;
    // Type 2 is not one of the types that are open regardless, so only the stored flag can make it
    // true after the restart.
    GameManager::mUser_FlightOpen[2] = true;
    GameManager::SaveData();

    Launch();
    EXPECT_EQ(GameManager::mUser_BestScore, 12345);
    EXPECT_EQ(GameManager::mUser_BestKill, 17);
    EXPECT_EQ(GameManager::mUser_TotalKill, 230);
    EXPECT_EQ(GameManager::mUser_TotalScore, 2'000'000'000);
    EXPECT_EQ(GameManager::mReviewClear, 1);
    EXPECT_TRUE(GameManager::mUser_FlightOpen[2]);

    // A value no 32-bit field can hold reads as the nearest one.
    Store().setInt("UserData_Coin", int64_t{1} << 40);
    // 2 to the power of 40 has 32 zero bits at its low end. Plain truncation would load 0 coins,
    // whereas clamping gives 2,147,483,647.
    Launch();
    EXPECT_EQ(GameManager::mUser_Coin, INT32_MAX);
}

// SetChangeUser_Coin() takes a difference, not a new balance: 250 + 10 = 260, then 260 - 60 = 200.
// SaveData() is not called here, so each stored balance comes from the change itself.
TEST_F(SaveDataTest, CoinChangesShowOnEveryCoinLabelAndAreStoredAtOnce) {
    Launch();
    GameManager::SetChangeUser_Coin(10);
    EXPECT_EQ(GameManager::GetUser_Coin(), 260);
    for (const auto& label : cached_->mUserCoin_Text) EXPECT_EQ(label->text, "260");
    EXPECT_EQ(Store().getInt("UserData_Coin"), 260);

    GameManager::SetChangeUser_Coin(-60);
    EXPECT_EQ(Store().getInt("UserData_Coin"), 200);
    // The check includes the exact balance: with 200 coins a price of 200 can be paid and 201
    // can't.
    EXPECT_TRUE(GameManager::IsCheckCoin(200));
    EXPECT_FALSE(GameManager::IsCheckCoin(201));

    // The balance is 200 here, so the true sum would lie 200 above the largest 32-bit value.
    GameManager::SetChangeUser_Coin(INT32_MAX);  // saturates, never wraps to a debt
    EXPECT_EQ(GameManager::GetUser_Coin(), INT32_MAX);
}

// Pausing stops the free-coin timer and writes the state with the current time. Returning reads
// the exit time, the remaining cooldown and the ready flag back.
TEST_F(SaveDataTest, BackgroundSavesEverythingAndReturnReloadsTheFreeCoinState) {
    Launch();
    GameManager::mUser_Coin = 999;
    GameManager::mFreeCoinExtraTimer = 123.0f;
    GameManager::mIsReadyFreeCoin = 0;
    // Set by hand so that the false checked after the pause must come from the pause handler.
    timer_->mIsRunTimer = true;
    // The clock starts at 12:00:00, so 90 seconds later the pause must store 12:01:30. It does not
    // move again before the return, which is why the cooldown is expected back at exactly 123.
    AdvanceClock(90);
    scene_->appPause(true);
    EXPECT_FALSE(timer_->mIsRunTimer);
    EXPECT_EQ(Store().getInt("UserData_Coin"), 999);
    EXPECT_EQ(Store().getFloat("User_FreeCoinTimer"), 123.0f);
    EXPECT_EQ(Store().getString("User_ExitDataTime"), "2024-05-01 12:01:30");

    // Changed meanwhile: the return takes the three free-coin fields from the store again.
    GameManager::mExitDataTime = "x";
    GameManager::mFreeCoinExtraTimer = 1.0f;
    GameManager::mIsReadyFreeCoin = 1;
    scene_->appPause(false);
    EXPECT_EQ(GameManager::mExitDataTime, "2024-05-01 12:01:30");
    EXPECT_EQ(GameManager::mFreeCoinExtraTimer, 123.0f);
    EXPECT_EQ(GameManager::mIsReadyFreeCoin, 0);
}

// The new record exists in memory alone until appQuit(), so finding the 8 in the store proves that
// the quit handler saved it.
TEST_F(SaveDataTest, QuitSavesEverything) {
    Launch();
    GameManager::mUser_BestKill = 8;
    scene_->appQuit();
    EXPECT_EQ(Store().getInt("User_BestKill"), 8);
}

// The background silences the listener whatever the option says. The return must consult the
// option: with sound off, switching the listener back on unconditionally would fail the second
// round.
TEST_F(SaveDataTest, TheListenerFollowsTheSoundOptionAcrossTheBackground) {
    for (bool sound : {true, false}) {
        Launch();
        engine::AudioListener& listener = scene_->createObject("Camera").addComponent<engine::AudioListener>();
        // Each round launches anew, so the listener is created after Launch() and hooked into the
        // cached references before the first pause.
        cached_->Camera_AudioListener = &listener;
        GameManager::mIsSound_On = sound;
        scene_->appPause(true);
        EXPECT_FALSE(listener.enabled());
        scene_->appPause(false);
        EXPECT_EQ(listener.enabled(), sound);
    }
}

TEST_F(SaveDataTest, AStoreFileThatIsNotADatabaseIsMovedAsideAndTheGameStartsFromDefaults) {
    Launch();
    // Raises the stored balance to 750. Reading 250 after the damage therefore means that the
    // defaults were used and nothing of the old state came through.
    GameManager::SetChangeUser_Coin(500);
    GameManager::UseSaveStore(nullptr);  // the store closes its file
    // The stream is a temporary, so it is flushed and closed at the end of this statement and the
    // bytes are on disk before the next launch opens the file.
    std::ofstream(folder_ / "prefs.sqlite", std::ios::trunc) << "these are not the bytes of a database";

    Launch();
    EXPECT_EQ(GameManager::mUser_Coin, 250);
    EXPECT_EQ(Store().getInt("UserData_Coin"), 250);
    bool movedAside = false;
    // Only the prefix of the new name is compared, since the part after it is not fixed by this
    // test.
    for (const auto& entry : fs::directory_iterator(folder_))
        movedAside |= entry.path().filename().string().starts_with("prefs.sqlite.broken-");
    EXPECT_TRUE(movedAside);
}

// The folder path leads through a regular file, so it can't be created by any user. Removed write
// permission would not stop a test that runs as root.
TEST_F(SaveDataTest, AnUnusableDataFolderMeansDefaultsInMemoryAndOneLogLine) {
    std::ofstream(folder_ / "file") << "a file, not a folder";
    const fs::path log = folder_ / "log.txt";
    engine::setLogFile(log.string());
    EXPECT_FALSE(GameManager::OpenSaveStore((folder_ / "file" / "data").string()));
    engine::setLogFile({});

    const std::string text = ReadLog(log);
    EXPECT_NE(text.find("playing on defaults"), std::string::npos) << text;
    // The first line break must also be the last character. A second message would put an earlier
    // break into the text and fail this.
    EXPECT_EQ(text.find('\n'), text.size() - 1) << text;  // one line
    EXPECT_NE(GameManager::SaveProblem().find((folder_ / "file").string()), std::string::npos);
    GameManager::LoadData();
    EXPECT_EQ(GameManager::mUser_Coin, 250);
    // The store without a file still has to work for the session: 250 + 5 is written to it and
    // read back as 255.
    GameManager::SetChangeUser_Coin(5);
    EXPECT_EQ(Store().getInt("UserData_Coin"), 255);
    EXPECT_EQ(Store().path(), "");
}

// Shows that a coin change is on disk by the time SetChangeUser_Coin() returns, with no help from
// the pause or quit handlers.
TEST_F(SaveDataTest, ACoinGainSurvivesTheProcessBeingKilledRightAfterIt) {
    Launch();
    // Closed before the fork because an SQLite connection must not be carried into a child
    // process. The child opens its own.
    GameManager::UseSaveStore(nullptr);
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        GameManager::OpenSaveStore(folder_.string());
        GameManager::LoadData();
        GameManager::SetChangeUser_Coin(37);
        // SIGKILL can't be caught, so no destructor, exit handler or test teardown runs in the
        // child. It also keeps the child from going on with the rest of the tests.
        raise(SIGKILL);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // Makes sure that the child got as far as its own kill. An earlier crash or normal exit would
    // end it differently.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

    Launch();
    // 250 from the first launch plus the child's 37.
    EXPECT_EQ(GameManager::mUser_Coin, 287);
}

TEST_F(SaveDataTest, AnExitTimeThatDoesNotReadCountsAsNowWithOneLogLine) {
    Launch();
    Store().setString("User_ExitDataTime", "01/05/2024 12:00");  // some other format
    Store().setFloat("User_FreeCoinTimer", 300.0f);
    Store().setInt("User_ReadyFreeCoin", 0);
    const fs::path log = folder_ / "log.txt";
    // Logging to the file starts after the first launch, so the one-line check below counts the
    // messages of the second launch alone.
    engine::setLogFile(log.string());
    Launch();
    engine::setLogFile({});

    // A cooldown of 300 seconds with no elapsed time stays at 300 and not ready. An unreadable
    // time must neither hand out the coin nor restart the wait.
    EXPECT_EQ(GameManager::mIsReadyFreeCoin, 0);  // no time has passed: the cooldown goes on
    EXPECT_EQ(GameManager::mFreeCoinExtraTimer, 300.0f);
    const std::string text = ReadLog(log);
    EXPECT_NE(text.find("User_ExitDataTime"), std::string::npos) << text;
    EXPECT_EQ(text.find('\n'), text.size() - 1) << text;
    EXPECT_EQ(Store().getString("User_ExitDataTime"), "2024-05-01 12:00:00");  // rewritten readable
}

// Every name takes two routes to the same result: typed into the field, saved and reloaded, then
// planted raw in the store and loaded. Cleaning on just one route would fail the other.
TEST_F(SaveDataTest, NicknamesAreKeptExactlyOrCleanedToAValidOne) {
    const std::string longLatin(10'000, 'a');
    std::string longKorean;
    // Three bytes per character in UTF-8, so the limit of 24 characters is 72 bytes here. A limit
    // counted in bytes would keep only 8 of them.
    for (int i = 0; i < 10'000; ++i) longKorean += "가";
    std::string twentyFourKorean;
    for (int i = 0; i < 24; ++i) twentyFourKorean += "가";
    struct Case {
        std::string input;
        std::string kept;
    };
    // Cleaning removes the offending bytes and keeps what surrounds them. Quotes, SQL text and
    // wildcards count as ordinary characters and must come back unchanged. The name with a zero
    // byte passes its length of 9, because a plain literal would end at that byte.
    const Case cases[] = {
        {"하늘의에이스", "하늘의에이스"},
        {"\xF0\x9F\x9B\xA9\xEF\xB8\x8F Ace \xF0\x9F\x94\xA5", "\xF0\x9F\x9B\xA9\xEF\xB8\x8F Ace \xF0\x9F\x94\xA5"},
        {"", ""},
        {"'; DROP TABLE kv;--", "'; DROP TABLE kv;--"},
        {"\"Ace\" 100%_\\*?", "\"Ace\" 100%_\\*?"},
        {longLatin, std::string(24, 'a')},
        {longKorean, twentyFourKorean},
        {"Ace\xFF\xFE", "Ace"},                        // bytes that start nothing
        {"\xEA\xB0\x80\xEA\xB0", "\xEA\xB0\x80"},      // a cut-off last character
        {"\xC0\xAFx\xE0\x80\xAF", "x"},                // overlong encodings
        {"\xED\xA0\x80Sky", "Sky"},                    // a lone surrogate
        {"\xF4\x90\x80\x80Top", "Top"},                // beyond U+10FFFF
        {std::string("Top\nGun\0!", 9), "TopGun!"},    // control characters: one line of text
        {"Ace\xC2\x85\xC2\x9B\xC2\x80\xC2\x9F!", "Ace!"},   // C1 controls U+0085, U+009B, U+0080, U+009F
        {"A\xE2\x80\xA8" "B\xE2\x80\xA9" "C", "ABC"},          // line and paragraph separators
        // Bidirectional marks, embeddings, overrides and isolates: U+200E/F, U+202A..E, U+2066..9.
        {"\xE2\x80\xAE" "321\xE2\x80\xAC", "321"},
        {"a\xE2\x80\x8E" "b\xE2\x80\x8F" "c\xE2\x80\xAA" "d\xE2\x80\xAB" "e\xE2\x80\xAD" "f", "abcdef"},
        {"a\xE2\x81\xA6" "b\xE2\x81\xA7" "c\xE2\x81\xA8" "d\xE2\x81\xA9" "e", "abcde"},
        {"\xC2\xA0\xE2\x80\x8D\xE2\x81\xA5x", "\xC2\xA0\xE2\x80\x8D\xE2\x81\xA5x"},  // neighbours stay
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kept);
        Launch();
        engine::TextLabel& field = scene_->createObject("NickName").addComponent<engine::TextLabel>();
        field.text = c.input;
        gm_->SetUser_NickName(field);
        EXPECT_EQ(GameManager::mUser_NickName, c.kept);
        // Called directly because no match starts here, and a launch or a typed name does not
        // store the nickname by itself.
        GameManager::SaveData_LastNickName();
        Launch();
        EXPECT_EQ(GameManager::mUser_NickName, c.kept);

        // Stored as it is by someone else: cleaned on the way in.
        Store().setString("LastNickName", c.input);
        Launch();
        EXPECT_EQ(GameManager::mUser_NickName, c.kept);
    }
}
