#include "content/QuickMatch.h"

#include "engine/app/Random.h"
#include "engine/scene/Scene.h"
#include "game/core/ResourceNames.h"
#include "game/match/GameManager.h"
#include "game/ui/GameSceneManager.h"
#include "game/ui/LanguageScript.h"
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
