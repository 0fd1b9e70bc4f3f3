/*
 * Changes scenes behind a full-screen cover. ChangeScene stores the target and an action, then
 * fades the cover in; OnCovered switches the scene and fades it out; OnUncovered runs the action.
 * The pending target and action are single members, so one change is held at a time.
 */
#include "game/ui/GameSceneManager.h"

#include "game/core/ResourceNames.h"
#include "game/match/GameManager.h"
#include "game/presentation/FadeUI.h"
#include "game/presentation/SoundManager.h"
#include "game/ui/CachedManager.h"
#include "game/ui/UIWindowInGame.h"
#include "game/ui/WidgetSetters.h"

namespace {

void OpenWindow(UIWindow* tWindow) {
    if (tWindow) tWindow->Open(false);
}
void CloseWindow(UIWindow* tWindow) {
    if (tWindow) tWindow->Close(false);
}

}  // namespace

void GameSceneManager::ChangeScene(SceneType tSceneType, Util::Action tAfterFadeOutAction) {
    GameSceneManager* flow = instance();
    if (!flow) return;
    // The change whose cover is still clearing is done as far as its scene goes: its action
    // runs now, before this request takes over the cover.
    if (flow->mIsUncovering) {
        // Cleared, and the action taken out, before it runs: an action that calls ChangeScene
        // itself then does not run a second time.
        flow->mIsUncovering = false;
        if (Util::Action earlier = flow->TakeAfterFadeOutAction()) earlier();
    }
    // There is no queue: a request made while the cover is still fading in replaces the target and
    // action stored before it.
    flow->mRequestedSceneType = tSceneType;
    flow->mAfterFadeOutAction = std::move(tAfterFadeOutAction);
    CachedManager* cached = CachedManager::instance();
    FadeUI* cover = cached ? cached->AllCoveredFadeUI.get() : nullptr;
    // Without a cover the same steps run at once, in the same order.
    if (!cover) {
        flow->SwitchTo(tSceneType);
        if (Util::Action action = flow->TakeAfterFadeOutAction()) action();
        return;
    }
    // The fade ends later, so the manager is looked up again then and nothing runs if it is gone.
    engine::Ref<GameSceneManager> self = flow;
    cover->FadeIn(
        [self] {
            if (GameSceneManager* f = self.get()) f->OnCovered();
        },
        kCoverFadeSpeed);
}

void GameSceneManager::OnCovered() {
    // The result is ignored: asking for the current scene switches nothing, but the cover still
    // clears and the action still runs.
    SwitchTo(mRequestedSceneType);
    // Set before the fade-out starts, because without a cover uncovered() runs immediately and has
    // to be the last to write the flag.
    mIsUncovering = true;
    CachedManager* cached = CachedManager::instance();
    FadeUI* cover = cached ? cached->AllCoveredFadeUI.get() : nullptr;
    engine::Ref<GameSceneManager> self = this;
    auto uncovered = [self] {
        if (GameSceneManager* f = self.get()) f->OnUncovered();
    };
    if (cover) cover->FadeOut(uncovered, kCoverFadeSpeed);
    else uncovered();
}

void GameSceneManager::OnUncovered() {
    mIsUncovering = false;
    if (Util::Action action = TakeAfterFadeOutAction()) action();
}

Util::Action GameSceneManager::TakeAfterFadeOutAction() {
    Util::Action action = std::move(mAfterFadeOutAction);
    // A move alone does not promise an empty member, and a leftover action could run again after
    // the next change.
    mAfterFadeOutAction = nullptr;
    return action;
}

bool GameSceneManager::SwitchTo(SceneType tSceneType) {
    // Prevents a repeated request from initialising the match or restarting the music again.
    if (tSceneType == mCurrentSceneType) return false;
    mCurrentSceneType = tSceneType;
    switch (tSceneType) {
    case SceneType::InGame:
        SetActive(mIntroSceneObject, false);
        SetActive(mLoadingSceneObject, false);
        SetActive(mMainSceneObject, false);
        SetActive(mInGameSceneObject, true);
        if (GameManager* gm = GameManager::instance()) gm->InitInGame();
        GameManager::mIsInGamePlaying = true;
        OpenWindow(UIWindowInGame::instance());
        CloseWindow(UIWindowManager::FindByClassName(WindowName::kMain));
        SoundManager::BGM_Game();
        break;
    case SceneType::Main:
        SetActive(mIntroSceneObject, false);
        SetActive(mLoadingSceneObject, false);
        SetActive(mMainSceneObject, true);
        // The in-game objects stay active behind the main menu; mIsInGamePlaying tells the two
        // states apart.
        SetActive(mInGameSceneObject, true);
        GameManager::mIsInGamePlaying = false;
        OpenWindow(UIWindowManager::FindByClassName(WindowName::kMain));
        SoundManager::BGM_Title();
        break;
    case SceneType::Intro:
        // Only the intro root is touched; the others stay as they were.
        SetActive(mIntroSceneObject, true);
        break;
    default:
        break;
    }
    return true;
}

// Gives an empty reference when there is no manager or no in-game root, so callers must test it.
engine::Ref<engine::Transform> GameSceneManager::InGameRoot() {
    GameSceneManager* scenes = instance();
    engine::SceneObject* root = scenes ? scenes->mInGameSceneObject.get() : nullptr;
    return root ? &root->transform() : nullptr;
}

// Ends with the intro and in-game roots active and the other two off, before the game is started.
void GameSceneManager::ResetObjectActive() {
    SetActive(mIntroSceneObject, false);
    SetActive(mLoadingSceneObject, false);
    SetActive(mMainSceneObject, false);
    SetActive(mInGameSceneObject, false);
    SetActive(mIntroSceneObject, true);
    SetActive(mInGameSceneObject, true);
    GameManager::StartGame();
}
