#include "content/QuickMatch.h"

#include "engine/app/Random.h"
#include "engine/scene/Scene.h"
#include "game/combat/Flight_User.h"
#include "game/core/ResourceNames.h"
#include "game/match/GameManager.h"
#include "game/ui/GameSceneManager.h"
#include "game/ui/LanguageScript.h"
#include "game/ui/UIWindowInGame.h"
#include "game/ui/UIWindowIntro.h"
#include "game/ui/UIWindowManager.h"

QuickMatch::QuickMatch(engine::SceneObject& tOwner, std::optional<int32_t> tStartType)
    : Behaviour(tOwner), mStartType(tStartType) {}

void QuickMatch::onStart() {
    // Standing in for the main menu's opening while there is none.
    if (!UIWindowManager::FindByClassName(WindowName::kMain) && GameManager::mUser_NickName.empty()) RollNickName();
    if (!mStartType) return;
    // Straight into the match: the intro stays black under the cover until the change hides it.
    if (UIWindowIntro* intro = scene().findFirstActive<UIWindowIntro>()) intro->StopOnBlack();
    GameManager::mActor_FlightType = *mStartType;
    StartMatch();
}

// As the main menu does when it opens without a stored nickname: two words of the language's
// half of the list, joined.
void QuickMatch::RollNickName() {
    const std::vector<std::string>& words = LanguageScript::mNickName;
    const int32_t half = static_cast<int32_t>(words.size()) / 2;
    if (half == 0) return;
    const int32_t from = GameManager::mIsKorean ? 0 : half;
    const int32_t a = engine::random().range(from, from + half);
    const int32_t b = engine::random().range(from, from + half);
    GameManager::mUser_NickName = words[static_cast<size_t>(a)] + words[static_cast<size_t>(b)];
}

void QuickMatch::StartMatch() { GameSceneManager::ChangeScene(GameSceneManager::SceneType::InGame, {}); }

void QuickMatch::onUpdate() {
    if (mLeaving && isRoutineRunning(mLeaving)) return;
    const Flight_User* user = GameManager::mPlayerData.get();
    if (!user || !user->mIsDestroy) return;
    // The rules open one of these two; while they exist the match goes on through them.
    if (UIWindowManager::FindByClassName(WindowName::kContinueMsg) || UIWindowManager::FindByClassName(WindowName::kResult))
        return;
    mLeaving = startRoutine(LeaveAndStartAgain());
}

// What the result window does on its way out, then the menu's start once more.
engine::Routine QuickMatch::LeaveAndStartAgain() {
    co_await engine::Wait(kLeaveDelay);
    GameManager* gm = GameManager::instance();
    if (!gm || !GameManager::mPlayerData) co_return;
    gm->StopUserGamePlayTimer();
    gm->DeleteUser_InGame();
    GameSceneManager::ChangeScene(GameSceneManager::SceneType::Main, &QuickMatch::CloseHudAndStartMatch);
}

// The result window's after-fade action closes the HUD; the menu's start follows.
void QuickMatch::CloseHudAndStartMatch() {
    if (UIWindowInGame* hud = UIWindowInGame::instance()) hud->Close(false);
    StartMatch();
}

