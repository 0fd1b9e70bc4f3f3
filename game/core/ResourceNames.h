// The names the game finds its things by, each written once: the object templates (a pool
// carries its template's name, and so does every object it hands out) and the windows (the
// window registry files each window under its class name).
#pragma once

#include <array>

namespace TemplateName {

inline constexpr const char* kBullet = "@Bullet";
inline constexpr const char* kLaserBullet = "@LaserBullet";
// By score-object kind 0..4.
inline constexpr std::array<const char*, 5> kScoreObject = {"@ScoreObject_0", "@ScoreObject_1", "@ScoreObject_2",
                                                            "@ScoreObject_3", "@ScoreObject_4"};
// By fighter type 0..5, one set per side.
inline constexpr std::array<const char*, 6> kFlightUser = {"@FlightUser_Base",   "@FlightUser_Lazer",
                                                           "@FlightUser_Support", "@FlightUser_Shield",
                                                           "@FlightUser_Dash",   "@FlightUser_Boom"};
inline constexpr std::array<const char*, 6> kFlightAI = {"@FlightAI_Base",   "@FlightAI_Lazer", "@FlightAI_Support",
                                                         "@FlightAI_Shield", "@FlightAI_Dash",  "@FlightAI_Boom"};
// The one-shot player of a sound effect.
inline constexpr const char* kAudioObject = "@AudioObject";
inline constexpr const char* kCoinObject = "@CoinObject";

}  // namespace TemplateName

// A window class names itself with its entry here (its kClassName). Windows whose class is still
// to come are found by these names through the registry until then.
namespace WindowName {

inline constexpr const char* kMain = "UIWindowMain";
inline constexpr const char* kInGame = "UIWindowInGame";
inline constexpr const char* kContinueMsg = "UIWindowContinueMsg";
inline constexpr const char* kResult = "UIWindowResult";
inline constexpr const char* kGiveUp = "UIWindowGiveUp";
inline constexpr const char* kLoading = "UIWindowLoading";
inline constexpr const char* kReview = "UIWindowReview";
inline constexpr const char* kOption = "UIWindowOption";
inline constexpr const char* kExit = "UIWindowExit";
inline constexpr const char* kHelp = "UIWindowHelp";
inline constexpr const char* kFreeCoin = "UIWindowFreeCoin";
inline constexpr const char* kHouseAD = "UIWindowHouseAD";
inline constexpr const char* kTrialQuestion = "UIWindowTrialQuestion";
inline constexpr const char* kGamesService = "UIWindowGamesService";

}  // namespace WindowName
