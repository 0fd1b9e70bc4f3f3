// The match controller and the game's shared class-wide state: the clock of the game logic,
// the arena's population, the start and end of each match, the live ranking, the in-match skill
// upgrades, the saved player state and the score text.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/routine/Routine.h"
#include "game/core/Singleton.h"
#include "game/services/StoreLinks.h"
#include "game/ui/HandlerTable.h"

class FlightObjectControl;
class Flight_User;
namespace engine {
class KeyValueStore;
class TextLabel;
}  // namespace engine
namespace platform {
class DeviceBridge;
struct Services;
}  // namespace platform

class GameManager : public Singleton<GameManager> {
public:
    // The device bridge and the notifications are those of tServices.
    GameManager(engine::SceneObject& owner, platform::Services& tServices);
    ~GameManager() override;

    // --- Class-wide state ---
    // Every class-wide field back to its class default, in declaration order, and a fresh
    // in-memory store: the state of a new process before the app opens its store.
    static void ResetClassState();

private:
    // Every class-wide field with its class default, in declaration order. The values live in
    // one struct so that one assignment puts them all back; the game reads and writes them under
    // their own names, GameManager::mUser_Coin and so on (below).
    struct ClassState {
        // Game-speed factor; 1 for the whole run.
        float mTimeScale = 1.0f;
        bool mIsPause = false;
        // The frame's delta time x mTimeScale: what movements, cooldowns, bullets, the camera
        // and the joystick advance by. Fades, timers shown to the player and the FPS use the raw
        // delta.
        float mGameDeltaTime = 0.0f;

        // The player's fighter during a match; empty before the first match and after one is
        // left.
        engine::Ref<Flight_User> mPlayerData;
        // Special skills used in the current match.
        int32_t mActor_UseSpecialCount = 0;
        // The joystick steers the player's fighter: on at its start and continue, off while the
        // continue or result window is up.
        bool mUse_Joystick = false;

        // Signed in to the games service; achievements are reported only then.
        bool mIsGoogleLogin = false;

        // Match controller.
        // True while the in-game scene is current (set by the scene flow); the mini-map needs it.
        bool mIsInGamePlaying = false;
        // The fighter type picked in the main menu, 0..5: the next match's player fighter.
        int32_t mActor_FlightType = 0;
        // The main menu's carousel position, 0..5; it moves together with mActor_FlightType.
        int32_t mMainFlightType = 0;
        // Openings of the main menu in this run.
        int32_t mOpenCount_Main = 0;
        // Every fighter of the arena: the AI fighters in spawn order, then the player's fighter
        // while a match runs. The ranking re-orders it by score, leader first.
        std::vector<engine::Ref<FlightObjectControl>> mUserList;
        // Continues bought in the current match.
        int32_t mContinueCount = 0;
        // The continue and the give-up windows are up.
        bool mIsActive_Continue = false;
        bool mIsActive_GiveUpPopUp = false;
        // The review window has been shown in this run (not saved).
        int32_t mThisTimeReviewPop = 0;
        // Seconds counted by the play-time routine: a match, and any give-up and menu time
        // before it.
        float mUserGamePlayTime = 0.0f;
        engine::RoutineHandle mUserGamePlayTimer;
        // Down until StartUp_AfterWindowInit arms it, after the windows took their first state;
        // the main menu's house-ad window consumes it.
        bool mIsFirstOpen_HouseAD = false;

        // Live ranking.
        // Places 1 to 5 after the last refresh, leader first.
        std::array<engine::Ref<FlightObjectControl>, 5> Rank;
        // 0-based place of the player's fighter at the last refresh that found it.
        int32_t mMyRanking = 0;
        int32_t mRankTopScore = 0;

        // Saved player state: the fields hold the truth while the app runs; the store keeps
        // them between runs. Keys, encodings and defaults are in GameManagerSaveData.cpp.
        int32_t mUser_Coin = 0;
        std::array<bool, 6> mUser_FlightOpen{};  // by fighter type: selectable
        bool mIsSound_On = true;
        bool mIsControl_Right = false;  // joystick on the right, skill button on the left
        bool mIsMiniMap_On = true;
        std::string mUser_NickName;
        int32_t mUser_BestScore = 0;
        int32_t mUser_BestKill = 0;
        int32_t mUser_TotalKill = 0;
        int32_t mUser_TotalScore = 0;
        int32_t mReviewClear = 0;  // 1 once the player went to rate the game
        // Free-coin cooldown: reference time (date-time text), seconds left, 1 when a coin is
        // ready.
        std::string mExitDataTime;
        float mFreeCoinExtraTimer = 0.0f;
        int32_t mIsReadyFreeCoin = 0;

        // Texts in Korean when the device's country is exactly "KR", else English.
        bool mIsKorean = false;
    };
    static ClassState mClassState;  // defined after the class

public:
    static inline auto& mTimeScale = mClassState.mTimeScale;
    static inline auto& mIsPause = mClassState.mIsPause;
    static inline auto& mGameDeltaTime = mClassState.mGameDeltaTime;
    static inline auto& mPlayerData = mClassState.mPlayerData;
    static inline auto& mActor_UseSpecialCount = mClassState.mActor_UseSpecialCount;
    static inline auto& mUse_Joystick = mClassState.mUse_Joystick;
    static inline auto& mIsGoogleLogin = mClassState.mIsGoogleLogin;
    static inline auto& mIsInGamePlaying = mClassState.mIsInGamePlaying;
    static inline auto& mActor_FlightType = mClassState.mActor_FlightType;
    static inline auto& mMainFlightType = mClassState.mMainFlightType;
    static inline auto& mOpenCount_Main = mClassState.mOpenCount_Main;
    static inline auto& mUserList = mClassState.mUserList;
    static inline auto& mContinueCount = mClassState.mContinueCount;
    static inline auto& mIsActive_Continue = mClassState.mIsActive_Continue;
    static inline auto& mIsActive_GiveUpPopUp = mClassState.mIsActive_GiveUpPopUp;
    static inline auto& mThisTimeReviewPop = mClassState.mThisTimeReviewPop;
    static inline auto& mUserGamePlayTime = mClassState.mUserGamePlayTime;
    static inline auto& mUserGamePlayTimer = mClassState.mUserGamePlayTimer;
    static inline auto& mIsFirstOpen_HouseAD = mClassState.mIsFirstOpen_HouseAD;
    static inline auto& Rank = mClassState.Rank;
    static inline auto& mMyRanking = mClassState.mMyRanking;
    static inline auto& mRankTopScore = mClassState.mRankTopScore;
    static inline auto& mUser_Coin = mClassState.mUser_Coin;
    static inline auto& mUser_FlightOpen = mClassState.mUser_FlightOpen;
    static inline auto& mIsSound_On = mClassState.mIsSound_On;
    static inline auto& mIsControl_Right = mClassState.mIsControl_Right;
    static inline auto& mIsMiniMap_On = mClassState.mIsMiniMap_On;
    static inline auto& mUser_NickName = mClassState.mUser_NickName;
    static inline auto& mUser_BestScore = mClassState.mUser_BestScore;
    static inline auto& mUser_BestKill = mClassState.mUser_BestKill;
    static inline auto& mUser_TotalKill = mClassState.mUser_TotalKill;
    static inline auto& mUser_TotalScore = mClassState.mUser_TotalScore;
    static inline auto& mReviewClear = mClassState.mReviewClear;
    static inline auto& mExitDataTime = mClassState.mExitDataTime;
    static inline auto& mFreeCoinExtraTimer = mClassState.mFreeCoinExtraTimer;
    static inline auto& mIsReadyFreeCoin = mClassState.mIsReadyFreeCoin;
    static inline auto& mIsKorean = mClassState.mIsKorean;
    // --- end of class-wide state ---

    // --- Match controller (GameManager.cpp) ---
    // Launch: the start-up runs in two steps around the window initialisation, which already
    // saves options and would consume the house-ad flag (the scene builder orders the three).
    // Frame rate and vertical sync, then the saved state.
    void onCreate() override;
    // Arms the house-ad flag, then the audio listener from the sound option, the return reminder.
    void StartUp_AfterWindowInit();

    // Once per launch, from the scene flow's first-frame handler: populates the arena.
    static void StartGame();
    // The 25 AI fighters one per 0.1 s, the first coins, the ranking refresh every 2 s.
    void InGame_Spawn();
    engine::Routine AI_SpawnTimer();
    // On the way into the in-game scene, under the opaque cover: all AI fighters restart as fresh
    // fighters, the player's fighter is spawned, the ranking shown, the match counters reset.
    void InitInGame();
    void User_InGameSpawn();
    // Adds the raw frame delta time to mUserGamePlayTime every frame; never ends by itself.
    static engine::Routine GamePlayTimer();
    // When the result window opens: stops the play-time routine and reports the play time.
    void StopUserGamePlayTimer();
    // Leaving a match: the player's fighter leaves the list, hides, and is destroyed 5 s later.
    void DeleteUser_InGame();
    // SetUser_NickName (the main menu's nickname) is with the saved state below.

    static constexpr int32_t kAIFlightCount = 25;
    // AI fighters are first placed within this of the centre, each way.
    static constexpr float kAISpawnRange = 148.0f;
    // The player's fighter is destroyed this long after a match is left.
    static constexpr float kUserDestroyDelay = 5.0f;

    engine::Wait mSpawnDelay{0.1f};
    engine::Wait mRankRefresh_Delay{2.0f};

    // --- Live ranking (GameManagerRanking.cpp) ---
    // Waits mRankRefresh_Delay, then RankRefresh, which starts the next one: a refresh every 2 s
    // for the whole launch, with or without a match.
    engine::Routine RankRefresh_Timer();
    // Sorts the fighters by score, marks the leader and the player's destroyer in the arena,
    // fills the ranking panel, and starts the next refresh routine.
    void RankRefresh();
    // At match start: the same without the arena marks and without a new routine.
    void InitRankRefresh();
    // Fills row tNum (0..4) of the panel; mIsMyRank: the row shows the player's fighter.
    void RankSetDisplay(int32_t tNum, bool mIsMyRank);
    // -1 when tX scores higher than tY, +1 when lower, 0 when equal.
    static int32_t ScoreCompare(const FlightObjectControl& tX, const FlightObjectControl& tY);

    // --- In-match skill upgrades (GameManagerSkillUpgrade.cpp) ---
    // The skill-up panel's buttons: each spends one point on one stat, up to level 7.
    void SkillUP_Btn_0();  // missile damage
    void SkillUP_Btn_1();  // body damage
    void SkillUP_Btn_2();  // maximum HP
    void SkillUP_Btn_3();  // HP regeneration
    void SkillUP_Btn_4();  // missile cool time
    void SkillUP_Btn_5();  // movement speed
    void SkillUP_Btn_6();  // critical
    void SkillUP_Btn_7();  // special-skill cool time; also shortens the running cooldown
    // "SkillUP_Btn_0" .. "SkillUP_Btn_7", for the HUD's builder to bind.
    static std::span<const HandlerRow<GameManager>> Handlers();
    // Where the skill-up panel rests, and where closing it puts it back: its anchored position
    // in the HUD, whose anchors and pivot are the screen's upper-left corner.
    static constexpr engine::Vec2 kSkillUpPanelRest{14, -14};
    // --- end of match controller ---


    // --- Saved player state, language, device bridge (GameManagerSaveData.cpp) ---
    // The one store of the saved state. The app opens it in the data folder at start; until then
    // (and when that folder cannot be used) it is an in-memory store: the game runs on defaults
    // and nothing outlives the run.
    static engine::KeyValueStore& SaveStore();
    // Opens prefs.sqlite in `folder`; true when the store lives there. False when the folder
    // cannot be used (not a folder, not writable, the database read-only, another running copy of
    // the game owns it): one log line and an in-memory store, and nothing else of the run may be
    // kept in that folder either.
    static bool OpenSaveStore(const std::string& folder);
    // Replaces the store (tests); nullptr = a fresh in-memory one.
    static void UseSaveStore(std::unique_ptr<engine::KeyValueStore> store);
    // Why the player's progress is not being saved, in one line; empty while it is. Either the
    // data folder could not be used (nothing of the run is kept), or the store's file refuses
    // writes just now (the saves are kept and written when it takes them again).
    static const std::string& SaveProblem();
    // At the start of each frame: saves the file refused are tried again, and the player is told
    // on the screen as soon as progress stops being saved.
    static void KeepSaving(engine::Scene& scene);

    static void LoadData();
    static void SaveData();
    static void SaveData_Coin();
    static void SaveData_FlightOpen();
    static void SaveData_Option();
    static void SaveData_LastNickName();
    static void SaveData_BestScore();
    static void SaveData_BestKill();
    static void SaveData_TotalKill();
    static void SaveData_TotalScore();
    static void SaveData_UserReview();
    static void SaveData_ExitDataTime();  // the current time, not mExitDataTime
    static void SaveData_FreeCoinTimer();
    static void SaveData_ReadyFreeCoin();
    static void LoadData_FlightOpen();
    static void LoadData_Option();
    static void LoadData_UserCoin();
    static void LoadData_LastNickName();  // only when a nickname is stored
    static void LoadData_BestKill();
    static void LoadData_BestScore();
    static void LoadData_TotalKill();
    static void LoadData_TotalScore();
    static void LoadData_Review();
    static void LoadData_ExitDataTime();
    static void LoadData_FreeCoinTimer();
    static void LoadData_ReadyFreeCoin();
    static void FirstLoadData_ExitDataTime();
    // Adds tCoin (negative to spend) to the saved coin balance, shows it and saves it.
    static void SetChangeUser_Coin(int32_t tCoin);
    static bool IsCheckCoin(int32_t tCoin);
    static int32_t GetUser_Coin();
    // Seconds from mExitDataTime to now; a text that does not read as a date-time counts as now.
    static double ElapsedSinceExitDataTime();

    // The nickname of the player: the text of `tText`, made a valid nickname.
    void SetUser_NickName(const engine::TextLabel& tText);
    // Longest nickname kept, in characters.
    static constexpr size_t kNickNameMaxLength = 24;
    // A nickname is one line of valid UTF-8 of at most kNickNameMaxLength characters: invalid
    // bytes and control characters are dropped, the rest cut after the limit.
    static std::string CleanNickName(std::string_view tText);

    // Background (true): full save, the free-coin countdown stops, silence. Back (false): the
    // listener follows the sound option and the free-coin state is reloaded from the store.
    void onAppPause(bool paused) override;
    // Full save, then the "AppExit" progress event.
    void onAppQuit() override;
    // Enables the camera's audio listener exactly when `tOn`; the sound option acts only here.
    static void SetAudioListener(bool tOn);
    // The button effect. Every button of the scene plays it on its click: the constructor hooks
    // it to the scene's UI once, so no window wires it by hand.
    void Btn_SoundPlay();

    // The language and the text tables: mIsKorean from the device's country, then the nickname
    // words, the dialog table and the six dialog labels.
    void AndroidCheck();
    // The return reminder: notification 1, due at 18:00 three days from now, replacing any other.
    void SetNotification();
    // The device plug-in: the one of the app's platform services, made before the scene.
    platform::DeviceBridge& GetDeviceObject();
    void Call_SetHostActivity();
    void ToastMessage(const std::string& tString);
    // Opens tUrl in the device's browser; a link that cannot be opened is a toast, never more.
    bool OpenLink(const std::string& tUrl);
    // The share sheet: tText goes to the clipboard, and a toast says so.
    void ShareText(const std::string& tText);
    // The store links of the content folder (configuration); empty ones are not opened.
    StoreLinks mStoreLinks;
    // --- end of saved player state ---

    // Scores up to 1000 in full, larger ones in thousands with "K" ("1.01K", "1234.57K").
    std::string ScoreToString(int32_t tScore) const;

private:
    platform::Services& mServices;

    static void UpdateGameDeltaTime(engine::Scene& scene);
    engine::Callback ButtonSound();
    // ResetClassState's part for the saved state: no store (the next use opens an in-memory
    // one), no unreadable exit time logged yet and no problem with saving known or told.
    static void ResetSaveStore();
    // The ranking's shared steps; tMarks: set the arena's leader and destroyer marks.
    void SortAndShowRanking(bool tMarks);
    // One upgrade press on stat tStat.
    void SkillUP(int32_t tStat);
};

inline GameManager::ClassState GameManager::mClassState;
