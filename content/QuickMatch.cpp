#include "content/QuickMatch.h"

#include "engine/app/Random.h"
#include "engine/scene/Scene.h"
#include "game/core/ResourceNames.h"
#include "game/match/GameManager.h"
#include "game/services/AnalyticsCode.h"
#include "game/ui/GameSceneManager.h"
#include "game/ui/LanguageScript.h"
#include "game/ui/UIWindowIntro.h"
#include "game/ui/UIWindowMain.h"
#include "game/ui/UIWindowManager.h"

QuickMatch::QuickMatch(engine::SceneObject& tOwner, std::optional<int32_t> tStartType)
    : Behaviour(tOwner), mStartType(tStartType) {}

void QuickMatch::onStart() {
    // Standing in for the main menu's opening while there is none.
    if (!UIWindowMain::instance() && GameManager::mUser_NickName.empty()) RollNickName();
    if (!mStartType) return;
    // Straight into the match: the intro stays black under the cover until the change hides it.
    if (UIWindowIntro* intro = scene().findFirstActive<UIWindowIntro>()) intro->StopOnBlack();
    StartWith(*mStartType);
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

void QuickMatch::StartWith(int32_t tFlightType) {
    GameManager::mActor_FlightType = GameManager::mMainFlightType = tFlightType;
    StartMatch();
}

// Through the menu's start, from a menu that may not have opened yet: with what its opening
// would show. A locked type skips the start button's trial question (there is no video to
// watch here) and starts as the trial does, staying locked.
void QuickMatch::StartMatch() {
    UIWindowMain* menu = UIWindowMain::instance();
    if (!menu) {
        GameSceneManager::ChangeScene(GameSceneManager::SceneType::InGame, {});
        return;
    }
    if (menu->mIsOpen != true) menu->OnBeforeOpen();
    if (GameManager::mUser_FlightOpen[static_cast<size_t>(GameManager::mActor_FlightType)])
        menu->Btn_GameStart();
    else
        menu->StartMatch(AnalyticsCode::Menu_GameStart);
}
