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
    CachedManager* cached = CachedManager::instance();
    FadeUI* cover = cached ? cached->AllCoveredFadeUI.get() : nullptr;
    if (!cover) {
        if (flow->SwitchTo(tSceneType) && tAfterFadeOutAction) tAfterFadeOutAction();
        return;
    }
    // A request for the scene that is already current (a double press) clears the cover again
    // without its action, so the cover never stays opaque.
    engine::Ref<GameSceneManager> self = flow;
    engine::Ref<FadeUI> fade = cover;
    cover->FadeIn(
        [self, fade, tSceneType, action = std::move(tAfterFadeOutAction)]() mutable {
            const bool switched = self && self->SwitchTo(tSceneType);
            if (FadeUI* c = fade.get()) c->FadeOut(switched ? std::move(action) : Util::Action{}, kCoverFadeSpeed);
        },
        kCoverFadeSpeed);
}

bool GameSceneManager::SwitchTo(SceneType tSceneType) {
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
        SetActive(mInGameSceneObject, true);
        GameManager::mIsInGamePlaying = false;
        OpenWindow(UIWindowManager::FindByClassName(WindowName::kMain));
        SoundManager::BGM_Title();
        break;
    case SceneType::Intro:
        SetActive(mIntroSceneObject, true);
        break;
    default:
        break;
    }
    return true;
}

engine::Ref<engine::Transform> GameSceneManager::InGameRoot() {
    GameSceneManager* scenes = instance();
    engine::SceneObject* root = scenes ? scenes->mInGameSceneObject.get() : nullptr;
    return root ? &root->transform() : nullptr;
}

void GameSceneManager::ResetObjectActive() {
    SetActive(mIntroSceneObject, false);
    SetActive(mLoadingSceneObject, false);
    SetActive(mMainSceneObject, false);
    SetActive(mInGameSceneObject, false);
    SetActive(mIntroSceneObject, true);
    SetActive(mInGameSceneObject, true);
    GameManager::StartGame();
}
