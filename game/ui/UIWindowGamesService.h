// The games service's own screen on the desktop: its achievements with the earned ones checked,
// or the best-score leaderboard with the player's best. The service is asked for a screen
// (GoogleManager.Show_Achievements, Show_Leaderboard_ID) and this window follows it: it opens when
// the service shows one, and closing it (its button, the back key) closes the service's screen.
#pragma once

#include <array>
#include <span>

#include "engine/render/Sprite.h"
#include "game/core/ResourceNames.h"
#include "game/match/AchievementTable.h"
#include "game/ui/HandlerTable.h"
#include "game/ui/UIWindowManager.h"

namespace engine {
class Image;
class TextLabel;
}  // namespace engine

class UIWindowGamesService final : public UIWindowOf<UIWindowGamesService> {
public:
    static constexpr const char* kClassName = WindowName::kGamesService;
    static constexpr size_t kRows = AchievementTable::kAchievementCount;

    using UIWindowOf::UIWindowOf;

    // Fills the page of the screen the service shows.
    void OnBeforeOpen() override;
    void OnBeforeClose() override;
    // Opens or closes the window to match the service's screen (GoogleManager, every frame).
    void FollowService();

    void Btn_WindowClose();
    static std::span<const HandlerRow<UIWindowGamesService>> Handlers();

    engine::Ref<engine::TextLabel> mTitle;
    engine::Ref<engine::SceneObject> mAchievementPage;
    std::array<engine::Ref<engine::TextLabel>, kRows> mAchievementNames;
    std::array<engine::Ref<engine::Image>, kRows> mAchievementChecks;
    engine::Sprite mChecked, mUnchecked;
    engine::Ref<engine::SceneObject> mLeaderboardPage;
    engine::Ref<engine::TextLabel> mBoardPlayer;
    engine::Ref<engine::TextLabel> mBoardScore;

private:
    void ShowAchievements();
    void ShowLeaderboard();
};
