// The match controller and the game's shared class-wide state. This file holds the clock of the
// game logic and the score text; the match fields arrive with the match flow.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/Singleton.h"

class FlightObjectControl;
class Flight_User;
namespace engine {
class KeyValueStore;
class TextLabel;
}  // namespace engine
namespace platform {
class DeviceBridge;
}  // namespace platform

class GameManager : public Singleton<GameManager> {
public:
    explicit GameManager(engine::SceneObject& owner);
    ~GameManager() override;

    // Game-speed factor; 1 for the whole run.
    static inline float mTimeScale = 1.0f;
    static inline bool mIsPause = false;
    // True while the in-game scene is current; the mini-map draws only then.
    static inline bool mIsInGamePlaying = false;
    // The frame's delta time x mTimeScale: what movements, cooldowns, bullets, the camera and
    // the joystick advance by. Fades, timers shown to the player and the FPS use the raw delta.
    static inline float mGameDeltaTime = 0.0f;

    // Every fighter of the arena: the AI fighters in spawn order, then the player's fighter while
    // a match runs; the ranking keeps it sorted by score, the leader first.
    static inline std::vector<engine::Ref<FlightObjectControl>> mUserList;
    // The player's fighter during a match; empty before the first match and after one is left.
    static inline engine::Ref<Flight_User> mPlayerData;
    // Special skills used in the current match.
    static inline int32_t mActor_UseSpecialCount = 0;
    // The joystick steers the player's fighter: on at its start and continue, off while the
    // continue or result window is up.
    static inline bool mUse_Joystick = false;

    // Signed in to the games service; achievements are reported only then.
    static inline bool mIsGoogleLogin = false;

    // --- Saved player state, language, device bridge (GameManagerSaveData.cpp) ---
    // The fields hold the truth while the app runs; the store keeps them between runs. Keys,
    // encodings and defaults are in GameManagerSaveData.cpp.
    static inline int32_t mUser_Coin = 0;
    static inline std::array<bool, 6> mUser_FlightOpen{};  // by fighter type: selectable
    static inline bool mIsSound_On = true;
    static inline bool mIsControl_Right = false;  // joystick on the right, skill button on the left
    static inline bool mIsMiniMap_On = true;
    static inline std::string mUser_NickName;
    static inline int32_t mUser_BestScore = 0;
    static inline int32_t mUser_BestKill = 0;
    static inline int32_t mUser_TotalKill = 0;
    static inline int32_t mUser_TotalScore = 0;
    static inline int32_t mReviewClear = 0;  // 1 once the player went to rate the game
    // Free-coin cooldown: reference time (date-time text), seconds left, 1 when a coin is ready.
    static inline std::string mExitDataTime;
    static inline float mFreeCoinExtraTimer = 0.0f;
    static inline int32_t mIsReadyFreeCoin = 0;
    // Ranking values the first launch sets (the ranking owns them).
    static inline int32_t mMyRanking = 0;
    static inline int32_t mRankTopScore = 0;
    // Texts in Korean when the device's country is exactly "KR", else English.
    static inline bool mIsKorean = false;

    // The one store of the saved state. The app opens it in the data folder at start; until then
    // (and when that folder cannot be used) it is an in-memory store: the game runs on defaults
    // and nothing outlives the run.
    static engine::KeyValueStore& SaveStore();
    // Opens prefs.sqlite in `folder`; on failure one log line and an in-memory store.
    static void OpenSaveStore(const std::string& folder);
    // Replaces the store (tests); nullptr = a fresh in-memory one.
    static void UseSaveStore(std::unique_ptr<engine::KeyValueStore> store);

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

    // The language and the text tables: mIsKorean from the device's country, then the nickname
    // words, the dialog table and the six dialog labels.
    void AndroidCheck();
    // The return reminder: notification 1, due at 18:00 three days from now, replacing any other.
    static void SetNotification();
    // The device plug-in, made on first use and kept for the process.
    static platform::DeviceBridge& GetDeviceObject();
    static void Call_SetHostActivity();
    static void ToastMessage(const std::string& tString);
    // --- end of saved player state ---

    // Scores up to 1000 in full, larger ones in thousands with "K" ("1.01K", "1234.57K").
    std::string ScoreToString(int32_t tScore) const;

private:
    static void UpdateGameDeltaTime(engine::Scene& scene);
};
