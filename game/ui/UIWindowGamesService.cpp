/*
 * Mirrors the state of the platform games service in a window. FollowService compares the screen
 * the service shows with the window's own open state and opens or closes the window to match;
 * opening fills one of two pages from the service's data. Closing runs the other way and tells the
 * service to drop its screen, so the two sides agree again by the next FollowService call.
 */
#include "game/ui/UIWindowGamesService.h"

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "game/match/GameManager.h"
#include "game/services/GoogleManager.h"

namespace {

using Screen = platform::GamesService::Screen;

// Null while no GoogleManager exists, so callers test the pointer before using it.
platform::GamesService* Service() {
    GoogleManager* google = GoogleManager::instance();
    return google ? &google->Service() : nullptr;
}

void SetText(const engine::Ref<engine::TextLabel>& tLabel, const std::string& tText) {
    if (engine::TextLabel* label = tLabel.get()) label->text = tText;
}

void SetActive(const engine::Ref<engine::SceneObject>& tObject, bool tActive) {
    if (engine::SceneObject* o = tObject.get()) o->setActive(tActive);
}

}  // namespace

void UIWindowGamesService::FollowService() {
    const platform::GamesService* service = Service();
    const bool shown = service && service->shownScreen() != Screen::None;
    // Acting only on a difference keeps repeated calls from reopening, and refilling, a window
    // that already matches.
    if (shown && mIsOpen == false) Open(false);
    if (!shown && mIsOpen == true) Close(false);
}

void UIWindowGamesService::OnBeforeOpen() {
    const platform::GamesService* service = Service();
    const bool achievements = service && service->shownScreen() == Screen::Achievements;
    SetActive(mAchievementPage, achievements);
    // Exactly one page is active; any screen other than Achievements, or no service, falls to the
    // leaderboard.
    SetActive(mLeaderboardPage, !achievements);
    if (achievements) ShowAchievements();
    else ShowLeaderboard();
}

void UIWindowGamesService::ShowAchievements() {
    // Service() is used untested here: the caller comes this way only after finding a service that
    // shows Achievements.
    const std::vector<platform::GamesService::AchievementView> list = Service()->achievementList();
    size_t earned = 0;
    for (size_t i = 0; i < kRows; ++i) {
        // Rows past the end of the list get an empty name and a disabled check image, and never
        // read list[i].
        const bool listed = i < list.size();
        const bool unlocked = listed && list[i].unlocked;
        earned += unlocked;
        SetText(mAchievementNames[i], listed ? list[i].entry->title : std::string());
        if (engine::Image* check = mAchievementChecks[i].get()) {
            check->sprite = unlocked ? mChecked : mUnchecked;
            check->enabled = listed;
        }
    }
    const std::string count = std::to_string(earned) + "/" + std::to_string(list.size());
    SetText(mTitle, (GameManager::mIsKorean ? "업적  " : "ACHIEVEMENTS  ") + count);
}

void UIWindowGamesService::ShowLeaderboard() {
    const platform::GamesService* service = Service();
    const std::string& board = service ? service->shownLeaderboard() : std::string();
    // The entry is null without a service, and the title then falls back to a fixed text in the
    // current language.
    const platform::GamesServiceEntry* entry = service ? service->leaderboard(board) : nullptr;
    SetText(mTitle, entry ? entry->title : std::string(GameManager::mIsKorean ? "순위표" : "LEADERBOARD"));
    SetText(mBoardPlayer, service ? service->localUserName() : std::string());
    // An empty optional means no score, which keeps a real best of 0 apart from "No score yet".
    const std::optional<int64_t> best = service ? service->bestScore(board) : std::nullopt;
    const char* none = GameManager::mIsKorean ? "기록 없음" : "No score yet";
    SetText(mBoardScore, best ? std::to_string(*best) : std::string(none));
}

void UIWindowGamesService::OnBeforeClose() {
    // Without this the service would still show its screen, and the next FollowService would open
    // the window again.
    if (platform::GamesService* service = Service()) service->closeScreen();
}

void UIWindowGamesService::Btn_WindowClose() { Close(false); }

std::span<const HandlerRow<UIWindowGamesService>> UIWindowGamesService::Handlers() {
    static constexpr HandlerRow<UIWindowGamesService> kRows[] = {
        Handler<&UIWindowGamesService::Btn_WindowClose>("Btn_WindowClose"),
    };
    return kRows;
}
