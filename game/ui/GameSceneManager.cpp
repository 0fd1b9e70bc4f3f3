#include "game/ui/GameSceneManager.h"

#include "game/match/GameManager.h"
#include "game/presentation/SoundManager.h"
#include "game/ui/UIWindowManager.h"

namespace {

void OpenWindow(const char* tClassName) {
    if (UIWindow* window = UIWindowManager::GetInstance(tClassName)) window->Open(false);
}
void CloseWindow(const char* tClassName) {
    if (UIWindow* window = UIWindowManager::GetInstance(tClassName)) window->Close(false);
}

}  // namespace

void GameSceneManager::ChangeScene(SceneType tSceneType, Util::Action tAfterFadeOutAction) {
    GameSceneManager* flow = instance();
    if (!flow) return;
    // A second request (a double press) replaces the first, whose switch then never happens,
    // just as a new fade of the cover replaces the running one.
    if (flow->mChangeSceneRoutine) flow->stopRoutine(flow->mChangeSceneRoutine);
    flow->mChangeSceneRoutine = flow->startRoutine(flow->ChangeSceneRoutine(tSceneType, std::move(tAfterFadeOutAction)));
}

// A request for the scene that is already current still clears the cover again, so it never
// stays opaque; only the switch and the action are left out.
engine::Routine GameSceneManager::ChangeSceneRoutine(SceneType tSceneType, Util::Action tAfterFadeOutAction) {
    co_await engine::Wait(kCoverFadeSeconds);
    const bool switched = SwitchTo(tSceneType);
    co_await engine::Wait(kCoverFadeSeconds);
    mChangeSceneRoutine.reset();
    if (switched && tAfterFadeOutAction) tAfterFadeOutAction();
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
        OpenWindow("UIWindowInGame");
        CloseWindow("UIWindowMain");
        SoundManager::BGM_Game();
        break;
    case SceneType::Main:
        SetActive(mIntroSceneObject, false);
        SetActive(mLoadingSceneObject, false);
        SetActive(mMainSceneObject, true);
        SetActive(mInGameSceneObject, true);
        GameManager::mIsInGamePlaying = false;
        OpenWindow("UIWindowMain");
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

void GameSceneManager::ResetObjectActive() {
    SetActive(mIntroSceneObject, false);
    SetActive(mLoadingSceneObject, false);
    SetActive(mMainSceneObject, false);
    SetActive(mInGameSceneObject, false);
    SetActive(mIntroSceneObject, true);
    SetActive(mInGameSceneObject, true);
    GameManager::StartGame();
}

void GameSceneManager::SetActive(const engine::Ref<engine::SceneObject>& tObject, bool tActive) {
    if (engine::SceneObject* o = tObject.get()) o->setActive(tActive);
}
