// The match controller and the game's shared class-wide state. This file holds the clock of the
// game logic and the score text; the match fields arrive with the match flow.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/core/Singleton.h"

class FlightObjectControl;
class Flight_User;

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

    // Saved totals over all matches.
    static inline int32_t mUser_TotalKill = 0;
    static inline int32_t mUser_TotalScore = 0;
    // Signed in to the games service; achievements are reported only then.
    static inline bool mIsGoogleLogin = false;

    // --- Saved player state ---
    // Adds tCoin (negative to spend) to the saved coin balance, shows it and saves it.
    static void SetChangeUser_Coin(int32_t tCoin);
    // Store the two all-time totals under "User_TotalKill" and "User_TotalScore".
    static void SaveData_TotalKill();
    static void SaveData_TotalScore();

    // Scores up to 1000 in full, larger ones in thousands with "K" ("1.01K", "1234.57K").
    std::string ScoreToString(int32_t tScore) const;

private:
    static void UpdateGameDeltaTime(engine::Scene& scene);
};
