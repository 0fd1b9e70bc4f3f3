/*
 * Runs a rating prompt of two pages, a question and a thanks, of which one is shown at a time.
 * Opening fills both texts and starts on the question; the rate button marks and saves the choice
 * in GameManager and then opens the store link. The thanks page is reached through the app's
 * resume, which reads that same mark. Declining reports its event and closes the window.
 */
#include "game/ui/UIWindowReview.h"

#include "engine/ui/TextLabel.h"
#include "game/match/GameManager.h"
#include "game/services/AnalyticsCode.h"
#include "game/services/AnalyticsManager.h"
#include "game/ui/LanguageScript.h"

namespace {

// The dialog table's question and thanks.
constexpr size_t kQuestionDialog = 1;
constexpr size_t kThanksDialog = 2;

void ReviewEvent(const char* tParameter) {
    if (AnalyticsManager* analytics = AnalyticsManager::instance())
        analytics->CustomEvent(AnalyticsCode::Review, tParameter, 0);
}

void SetDialogText(const engine::Ref<engine::TextLabel>& tLabel, size_t tDialog) {
    engine::TextLabel* label = tLabel.get();
    // An index past the end of the dialog table leaves the label's text as it was.
    if (label && tDialog < LanguageScript::mDialog.size()) label->text = LanguageScript::mDialog[tDialog];
}

}  // namespace

UIWindowReview::UIWindowReview(engine::SceneObject& tOwner) : UIWindowOf(tOwner) { mIsCanCloseESC = false; }

void UIWindowReview::OnBeforeOpen() {
    SetDialogText(mReviewText_0, kQuestionDialog);
    SetDialogText(mReviewText_1, kThanksDialog);
    ShowPage(0);
    GameManager::mThisTimeReviewPop = 1;
}

void UIWindowReview::NonCloseBack() {
    const engine::SceneObject* question = mReview_Window_0.get();
    // The question page being up is what makes a close count as declining; from the thanks page
    // the window closes without that event.
    if (question && question->activeSelf()) Cancle_Review();
    Close(false);
}

void UIWindowReview::onAppPause(bool tPaused) {
    // A resume can come without a visit to the store, so the mark set by Btn_GoToReview decides;
    // while it is not 1 the question stays up.
    if (!tPaused && GameManager::mReviewClear == 1) ShowPage(1);
}

void UIWindowReview::Btn_GoToReview() {
    ReviewEvent(AnalyticsCode::Review_OK);
    // Set before the link opens, because onAppPause reads it when the player comes back.
    GameManager::mReviewClear = 1;
    GameManager::SaveData_UserReview();
    if (GameManager* gm = GameManager::instance()) gm->OpenLink(gm->mStoreLinks.app);
}

void UIWindowReview::Cancle_Review() { ReviewEvent(AnalyticsCode::Review_Cancle); }

void UIWindowReview::ShowPage(int tPage) {
    if (engine::SceneObject* question = mReview_Window_0.get()) question->setActive(tPage == 0);
    if (engine::SceneObject* thanks = mReview_Window_1.get()) thanks->setActive(tPage == 1);
}

std::span<const HandlerRow<UIWindowReview>> UIWindowReview::Handlers() {
    static constexpr HandlerRow<UIWindowReview> kRows[] = {
        Handler<&UIWindowReview::Btn_GoToReview>("Btn_GoToReview"),
        // The decline button declines and closes, as the close button and the back key do.
        Handler<&UIWindowReview::NonCloseBack>("Cancle_Review"),
    };
    return kRows;
}
