// GameManager's saved player state: the keys of the store, loading at start-up, the full and the
// single-key saves, what the player is told when progress is not being saved, the coin
// operations, the app pause and quit handlers; the language choice, the return reminder and the
// device bridge.
//
// Keys of the store, with their encoding and the default a missing key reads as:
//   "First"                        int    1 once the first launch has run          0
//   "UserData_Coin"                int    coins                                     250
//   "UserData_FlightOpen_0".."_5"  int    1 open, 0 locked (read for types 1..3)     0
//   "Option_Sound"                 int    1 on, 0 off                                1
//   "Option_Control"               int    1 joystick left, 0 joystick right          1
//   "Option_MiniMap"               int    1 on, 0 off                                1
//   "LastNickName"                 string the nickname                               absent: field kept
//   "User_BestScore", "User_BestKill", "User_TotalKill", "User_TotalScore"   int     0
//   "User_Review"                  int    1 after the rate button                    0
//   "User_ExitDataTime"            string "YYYY-MM-DD HH:MM:SS" of the last full save  now
//   "User_FreeCoinTimer"           float  seconds of free-coin cooldown left         0
//   "User_ReadyFreeCoin"           int    1 a free coin is ready                     1
// 32-bit game values are kept as the store's 64-bit integers; a stored value outside the 32-bit
// range reads as the nearest 32-bit one.
#include <algorithm>
#include <cassert>
#include <cctype>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/app/Application.h"
#include "engine/app/DateTime.h"
#include "engine/audio/AudioListener.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/Utf8.h"
#include "game/core/Saturating.h"
#include "game/match/FreeCoinTimerManager.h"
#include "game/match/GameManager.h"
#include "game/presentation/ScreenNotice.h"
#include "game/services/AnalyticsManager.h"
#include "game/ui/CachedManager.h"
#include "game/ui/LanguageScript.h"
#include "platform/DeviceBridge.h"
#include "platform/LocalNotifications.h"
#include "platform/Services.h"

namespace {

constexpr const char* kFirst = "First";
constexpr const char* kCoin = "UserData_Coin";
constexpr const char* kFlightOpenPrefix = "UserData_FlightOpen_";
constexpr const char* kOptionSound = "Option_Sound";
constexpr const char* kOptionControl = "Option_Control";
constexpr const char* kOptionMiniMap = "Option_MiniMap";
constexpr const char* kLastNickName = "LastNickName";
constexpr const char* kBestScore = "User_BestScore";
constexpr const char* kBestKill = "User_BestKill";
constexpr const char* kTotalKill = "User_TotalKill";
constexpr const char* kTotalScore = "User_TotalScore";
constexpr const char* kReview = "User_Review";
constexpr const char* kExitDataTime = "User_ExitDataTime";
constexpr const char* kFreeCoinTimer = "User_FreeCoinTimer";
constexpr const char* kReadyFreeCoin = "User_ReadyFreeCoin";

constexpr int32_t kFirstLaunchCoins = 250;
// The player's ranking place until a first match has been ranked.
constexpr int32_t kFirstLaunchRanking = 25;
constexpr int kReminderId = 1;
constexpr int kReminderDays = 3;
constexpr int kReminderHour = 18;
constexpr size_t kReminderDialog = 6;

std::unique_ptr<engine::KeyValueStore> gStore;
std::string gUnreadableExitTimeLogged;
// Why the data folder could not be used; the store then lives in memory.
std::string gFolderProblem;
// The save problem the player was last told about.
std::string gToldSaveProblem;

// What the player is told, with the reason under it, when progress stops being saved: nothing of
// the run when the data folder cannot be used, or not yet while the store's file refuses writes.
constexpr const char* kNotSavedEnglish = "Progress will not be saved";
constexpr const char* kNotSavedKorean = "진행 상황이 저장되지 않습니다";
constexpr const char* kNotSavedYetEnglish = "Progress not saved yet: it is kept until it can be";
constexpr const char* kNotSavedYetKorean = "아직 저장하지 못했습니다: 저장할 수 있을 때 저장합니다";
constexpr float kNotSavedSeconds = 10.0f;
// How long the quit waits for a store file that another program keeps locked.
constexpr int kQuitWaitMilliseconds = 5000;

engine::KeyValueStore& store() { return GameManager::SaveStore(); }

std::string FlightOpenKey(int tType) { return kFlightOpenPrefix + std::to_string(tType); }

int32_t ReadInt32(const char* tKey, int32_t tDefault) { return ClampToInt32(store().getInt(tKey, tDefault)); }

float ReadSeconds(const char* tKey) {
    const float value = store().getFloat(tKey, 0.0f);
    return std::isfinite(value) ? value : 0.0f;
}

std::string NowText() { return engine::DateTime::now().toString(); }

// A name is one line shown beside others' scores: the bidirectional marks, embeddings, overrides
// and isolates would reorder it or what follows it on the row (a right-to-left override turns
// the score after it backwards). Line breaks and other controls go as from any typed line.
bool Reorders(char32_t code) {
    return code == 0x200E || code == 0x200F || (code >= 0x202A && code <= 0x202E) || (code >= 0x2066 && code <= 0x2069);
}

}  // namespace

// --- The store ---

engine::KeyValueStore& GameManager::SaveStore() {
    if (!gStore) gStore = engine::KeyValueStore::openInMemory();
    assert(gStore && "SQLite could not allocate an in-memory store");
    return *gStore;
}

bool GameManager::OpenSaveStore(const std::string& folder) {
    gStore.reset();  // a store reopened lets go of the folder first
    std::string error;
    gStore = engine::KeyValueStore::open(folder, error);
    gFolderProblem = error;
    gToldSaveProblem.clear();
    if (gStore) return true;
    engine::logLine("saved state: " + error + "; playing on defaults, nothing will be saved");
    gStore = engine::KeyValueStore::openInMemory();
    return false;
}

void GameManager::UseSaveStore(std::unique_ptr<engine::KeyValueStore> tStore) {
    gStore = std::move(tStore);
    gFolderProblem.clear();
    gToldSaveProblem.clear();
}

const std::string& GameManager::SaveProblem() {
    return gFolderProblem.empty() ? store().writeProblem() : gFolderProblem;
}

void GameManager::KeepSaving(engine::Scene&) {
    store().retryPending();
    const std::string& problem = SaveProblem();
    if (problem == gToldSaveProblem) return;
    gToldSaveProblem = problem;
    if (problem.empty()) return;
    std::string reason = problem;
    reason[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(reason[0])));
    const bool never = !gFolderProblem.empty();
    const char* title = never ? (mIsKorean ? kNotSavedKorean : kNotSavedEnglish)
                              : (mIsKorean ? kNotSavedYetKorean : kNotSavedYetEnglish);
    ScreenNotice::Show(title, reason, kNotSavedSeconds);
}

void GameManager::ResetSaveStore() {
    gStore.reset();
    gUnreadableExitTimeLogged.clear();
    gFolderProblem.clear();
    gToldSaveProblem.clear();
}

// --- Loading ---

void GameManager::LoadData() {
    if (store().getInt(kFirst, 0) == 0) {
        mMyRanking = kFirstLaunchRanking;
        mRankTopScore = 0;
        store().setInt(kFirst, 1);
    }
    LoadData_FlightOpen();
    LoadData_Option();
    LoadData_UserCoin();
    LoadData_LastNickName();
    LoadData_BestKill();
    LoadData_BestScore();
    LoadData_TotalKill();
    LoadData_Review();
    FirstLoadData_ExitDataTime();
    // Read back after the timer's first step: the stored remainder and ready flag replace what
    // that step computed, so a cooldown that ran out while the app was closed is ready and one
    // that did not resumes from the stored remainder.
    LoadData_FreeCoinTimer();
    LoadData_ReadyFreeCoin();
    LoadData_TotalScore();
    SaveData();
}

void GameManager::FirstLoadData_ExitDataTime() {
    mExitDataTime = store().getString(kExitDataTime, NowText());
    mFreeCoinExtraTimer = ReadSeconds(kFreeCoinTimer);
    if (ElapsedSinceExitDataTime() >= mFreeCoinExtraTimer) {
        store().setFloat(kFreeCoinTimer, 0.0f);
        store().setInt(kReadyFreeCoin, 1);
    }
    if (FreeCoinTimerManager* timer = FreeCoinTimerManager::instance()) timer->LoadSetTimer();
}

void GameManager::LoadData_FlightOpen() {
    // Types 0, 4 and 5 need no unlocking, whatever the store holds.
    mUser_FlightOpen[0] = mUser_FlightOpen[4] = mUser_FlightOpen[5] = true;
    for (int i = 1; i <= 3; ++i) mUser_FlightOpen[i] = store().getInt(FlightOpenKey(i), 0) != 0;
}

void GameManager::LoadData_Option() {
    mIsSound_On = store().getInt(kOptionSound, 1) != 0;
    mIsControl_Right = store().getInt(kOptionControl, 1) == 0;
    mIsMiniMap_On = store().getInt(kOptionMiniMap, 1) != 0;
}

void GameManager::LoadData_UserCoin() { mUser_Coin = ReadInt32(kCoin, kFirstLaunchCoins); }

void GameManager::LoadData_LastNickName() {
    if (!store().hasKey(kLastNickName)) return;
    mUser_NickName = CleanNickName(store().getString(kLastNickName));
}

void GameManager::LoadData_BestKill() { mUser_BestKill = ReadInt32(kBestKill, 0); }
void GameManager::LoadData_BestScore() { mUser_BestScore = ReadInt32(kBestScore, 0); }
void GameManager::LoadData_TotalKill() { mUser_TotalKill = ReadInt32(kTotalKill, 0); }
void GameManager::LoadData_TotalScore() { mUser_TotalScore = ReadInt32(kTotalScore, 0); }
void GameManager::LoadData_Review() { mReviewClear = ReadInt32(kReview, 0); }
void GameManager::LoadData_ExitDataTime() { mExitDataTime = store().getString(kExitDataTime, NowText()); }
void GameManager::LoadData_FreeCoinTimer() { mFreeCoinExtraTimer = ReadSeconds(kFreeCoinTimer); }
void GameManager::LoadData_ReadyFreeCoin() { mIsReadyFreeCoin = ReadInt32(kReadyFreeCoin, 1); }

double GameManager::ElapsedSinceExitDataTime() {
    const engine::DateTime now = engine::DateTime::now();
    if (std::optional<engine::DateTime> exit = engine::DateTime::parse(mExitDataTime)) return now.secondsSince(*exit);
    if (gUnreadableExitTimeLogged != mExitDataTime) {
        gUnreadableExitTimeLogged = mExitDataTime;
        engine::logLine("saved state: \"" + std::string(kExitDataTime) + "\" holds \"" + mExitDataTime +
                        "\", not a date-time YYYY-MM-DD HH:MM:SS; counted as now");
    }
    return 0.0;
}

// --- Saving ---

void GameManager::SaveData() {
    SaveData_Coin();
    SaveData_FlightOpen();
    SaveData_Option();
    SaveData_BestScore();
    SaveData_BestKill();
    SaveData_UserReview();
    SaveData_TotalKill();
    SaveData_ExitDataTime();
    SaveData_FreeCoinTimer();
    SaveData_ReadyFreeCoin();
    SaveData_TotalScore();
}

void GameManager::SaveData_Coin() { store().setInt(kCoin, mUser_Coin); }

void GameManager::SaveData_FlightOpen() {
    for (int i = 0; i < 6; ++i) store().setInt(FlightOpenKey(i), mUser_FlightOpen[i] ? 1 : 0);
}

void GameManager::SaveData_Option() {
    store().setInt(kOptionSound, mIsSound_On ? 1 : 0);
    store().setInt(kOptionControl, mIsControl_Right ? 0 : 1);
    store().setInt(kOptionMiniMap, mIsMiniMap_On ? 1 : 0);
}

void GameManager::SaveData_LastNickName() {
    mUser_NickName = CleanNickName(mUser_NickName);
    store().setString(kLastNickName, mUser_NickName);
}

void GameManager::SaveData_BestScore() { store().setInt(kBestScore, mUser_BestScore); }
void GameManager::SaveData_BestKill() { store().setInt(kBestKill, mUser_BestKill); }
void GameManager::SaveData_TotalKill() { store().setInt(kTotalKill, mUser_TotalKill); }
void GameManager::SaveData_TotalScore() { store().setInt(kTotalScore, mUser_TotalScore); }
void GameManager::SaveData_UserReview() { store().setInt(kReview, mReviewClear); }
void GameManager::SaveData_ExitDataTime() { store().setString(kExitDataTime, NowText()); }
void GameManager::SaveData_FreeCoinTimer() { store().setFloat(kFreeCoinTimer, mFreeCoinExtraTimer); }
void GameManager::SaveData_ReadyFreeCoin() { store().setInt(kReadyFreeCoin, mIsReadyFreeCoin); }

// --- Coins ---

void GameManager::SetChangeUser_Coin(int32_t tCoin) {
    // No balance check: spenders ask IsCheckCoin first.
    mUser_Coin = SaturatingAdd(mUser_Coin, tCoin);
    if (CachedManager* cached = CachedManager::instance()) {
        const std::string text = std::to_string(mUser_Coin);
        for (const engine::Ref<engine::TextLabel>& label : cached->mUserCoin_Text)
            if (engine::TextLabel* l = label.get()) l->text = text;
    }
    SaveData_Coin();
}

bool GameManager::IsCheckCoin(int32_t tCoin) { return mUser_Coin >= tCoin; }

int32_t GameManager::GetUser_Coin() { return mUser_Coin; }

// --- Nickname ---

void GameManager::SetUser_NickName(const engine::TextLabel& tText) { mUser_NickName = CleanNickName(tText.text); }

std::string GameManager::CleanNickName(std::string_view tText) {
    std::string out;
    out.reserve(std::min(tText.size(), kNickNameMaxLength * 4));
    size_t characters = 0;
    for (size_t i = 0; i < tText.size() && characters < kNickNameMaxLength;) {
        const size_t start = i;
        const char32_t code = engine::utf8::decode(tText, i);
        if (!engine::utf8::isPrintable(code) || Reorders(code)) continue;
        out.append(tText.substr(start, i - start));
        ++characters;
    }
    return out;
}

// --- App pause and quit ---

void GameManager::onAppPause(bool paused) {
    if (paused) {
        SaveData();
        if (FreeCoinTimerManager* timer = FreeCoinTimerManager::instance()) timer->mIsRunTimer = false;
        SetAudioListener(false);
        return;
    }
    SetAudioListener(mIsSound_On);
    // The free-coin countdown then catches up with the time spent in the background, measured
    // from the exit time the pause saved.
    LoadData_ExitDataTime();
    LoadData_FreeCoinTimer();
    LoadData_ReadyFreeCoin();
}

void GameManager::onAppQuit() {
    SaveData();
    store().flush(kQuitWaitMilliseconds);
    if (AnalyticsManager* analytics = AnalyticsManager::instance()) analytics->OnEventString_Progress("AppExit");
}

void GameManager::SetAudioListener(bool tOn) {
    CachedManager* cached = CachedManager::instance();
    if (!cached) return;
    if (engine::AudioListener* listener = cached->Camera_AudioListener.get()) listener->setEnabled(tOn);
}

// --- Language ---

void GameManager::AndroidCheck() {
    mIsKorean = GetDeviceObject().getLocale() == "KR";
    LanguageScript::Set_NickName();
    LanguageScript::Set_Dialog();
    LanguageScript::UIChange();
}

// --- Return reminder ---

void GameManager::SetNotification() {
    // A reminder that fell due since the last launch was shown when the app opened the list.
    platform::LocalNotifications& notifications = mServices.notifications;
    notifications.cancel(kReminderId);

    const engine::DateTime now = engine::DateTime::now();
    const engine::DateTime due = now.addDays(kReminderDays).atTime(kReminderHour, 0, 0);
    platform::NotificationRequest reminder;
    reminder.id = kReminderId;
    reminder.delayMilliseconds = static_cast<int64_t>(due.secondsSince(now)) * 1000;
    reminder.title = "Skyraid";
    if (LanguageScript::mDialog.size() > kReminderDialog) reminder.message = LanguageScript::mDialog[kReminderDialog];
    reminder.color = {96, 126, 140, 255};
    reminder.sound = reminder.vibrate = reminder.lights = true;
    reminder.bigIcon = "app_icon";
    reminder.channel = "default";
    notifications.schedule(reminder);
}

// --- Device bridge ---

platform::DeviceBridge& GameManager::GetDeviceObject() { return mServices.deviceBridge; }

void GameManager::Call_SetHostActivity() { GetDeviceObject().setHostActivity(); }

void GameManager::ToastMessage(const std::string& tString) { GetDeviceObject().showToast(tString); }

bool GameManager::OpenLink(const std::string& tUrl) {
    if (GetDeviceObject().openLink(tUrl)) return true;
    ToastMessage(mIsKorean ? "- 링크를 열 수 없습니다 -" : "- Could not open the link -");
    return false;
}

void GameManager::ShareText(const std::string& tText) {
    GetDeviceObject().shareText("", tText);
    ToastMessage(mIsKorean ? "- 링크를 복사했습니다 -" : "- Link copied -");
}
