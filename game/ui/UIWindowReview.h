// The request to rate the game, which the result window makes at most once a run. Its first
// page asks; the rate button opens the game's store page and, once the player is back from it,
// the second page thanks them. A player who has been to the store is never asked again.
#pragma once

#include <span>

#include "engine/scene/Object.h"
#include "game/core/ResourceNames.h"
#include "game/ui/HandlerTable.h"
#include "game/ui/UIWindowManager.h"

namespace engine {
class TextLabel;
}  // namespace engine

class UIWindowReview final : public UIWindowOf<UIWindowReview> {
public:
    static constexpr const char* kClassName = WindowName::kReview;

    // The back key and the close button count as declining (NonCloseBack).
    explicit UIWindowReview(engine::SceneObject& tOwner);

    // The question page with its texts; no further request in this run.
    void OnBeforeOpen() override;
    // Declines while the question is up, then closes: the back key, the close button and the
    // decline button.
    void NonCloseBack() override;
    // Back from the store: the thanks page.
    void onAppPause(bool tPaused) override;

    // Saves that the player went to rate the game and opens the store page; the window stays.
    void Btn_GoToReview();
    // The decline's event.
    void Cancle_Review();
    static std::span<const HandlerRow<UIWindowReview>> Handlers();

    engine::Ref<engine::SceneObject> mReview_Window_0;  // the question
    engine::Ref<engine::SceneObject> mReview_Window_1;  // the thanks
    engine::Ref<engine::TextLabel> mReviewText_0;
    engine::Ref<engine::TextLabel> mReviewText_1;

private:
    void ShowPage(int tPage);
};
