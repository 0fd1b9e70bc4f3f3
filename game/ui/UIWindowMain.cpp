/*
 * Runs the main menu, where the player picks, unlocks and launches a fighter, edits a nickname and
 * reaches the other windows. Nearly all lasting state sits in static members of GameManager; this
 * class changes it and then redraws the widgets, many of them held by CachedManager. A change of
 * selection passes through SetFlightProfile, which ends in CheckFlight_Open to set the lock
 * display. Both ways into a match, the start button and the rewarded trial, meet in StartMatch,
 * which prepares the HUD and the name before asking for the scene change.
 */
#include "game/ui/UIWindowMain.h"

#include <cassert>
#include <string>
#include <vector>

#include "engine/anim/AnimationPlayer.h"
#include "engine/app/Application.h"
#include "engine/app/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "game/match/AchievementTable.h"
#include "game/match/GameManager.h"
#include "game/presentation/FadeUI.h"
#include "game/presentation/SoundManager.h"
#include "game/services/AnalyticsCode.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/GoogleManager.h"
#include "game/ui/CachedManager.h"
#include "game/ui/GameSceneManager.h"
#include "game/ui/LanguageScript.h"
#include "game/ui/UIWindowExit.h"
#include "game/ui/UIWindowFreeCoin.h"
#include "game/ui/UIWindowHelp.h"
#include "game/ui/UIWindowHouseAD.h"
#include "game/ui/UIWindowOption.h"
#include "game/ui/UIWindowTrialQuestion.h"

namespace {

void SetActive(const engine::Ref<engine::SceneObject>& tObject, bool tActive) {
    if (engine::SceneObject* o = tObject.get()) o->setActive(tActive);
}

// Reports one menu action to analytics, and drops it silently when there is no manager.
void MenuEvent(const char* tParameter, int32_t tValue) {
    if (AnalyticsManager* analytics = AnalyticsManager::instance())
        analytics->CustomEvent(AnalyticsCode::Menu, tParameter, tValue);
}

// Opens a window through its class's static instance(), unforced; a window that does not exist is
// skipped.
template <class T>
void OpenWindow() {
    if (T* window = T::instance()) window->Open(false);
}

// The cast turns a negative type into a huge index, so callers must pass a valid fighter type.
bool IsUnlocked(int32_t tTypeNum) { return GameManager::mUser_FlightOpen[static_cast<size_t>(tTypeNum)]; }

// Where tMoved sits in its canvas: at tPlace, which shares its parent. Anchors and all are
// copied, so the place holds when the screen changes size.
void PlaceAt(const engine::Ref<engine::RectTransform>& tMoved, const engine::Ref<engine::RectTransform>& tPlace) {
    engine::RectTransform* moved = tMoved.get();
    const engine::RectTransform* place = tPlace.get();
    if (!moved || !place) return;
    moved->setAnchors(place->anchorMin, place->anchorMax);
    moved->pivot = place->pivot;
    moved->anchoredPosition = place->anchoredPosition;
}

}  // namespace

UIWindowMain::UIWindowMain(engine::SceneObject& tOwner) : UIWindowOf(tOwner) {
    // The menu stays up through a back press, which asks about quitting instead.
    mIsCanCloseESC = false;
}

// ---------------------------------------------------------------------------------------------
// Opening and closing

void UIWindowMain::Open(bool tForce) {
    // Read before the base Open, which may change mIsOpen.
    const bool wasClosed = mIsOpen == false;
    UIWindow::Open(tForce);
    // The arrows play only when an unforced call opens a closed menu, not on a forced opening or a
    // repeated call.
    if (tForce || !wasClosed) return;
    if (engine::AnimationPlayer* arrows = mArrowEffect_Ani.get()) arrows->play();
}

// Everything the menu shows is refreshed before it appears. The saved name is loaded before the
// emptiness test, so the dice roll a name only for a player who has none stored.
void UIWindowMain::OnBeforeOpen() {
    SetFlightProfile(GameManager::mActor_FlightType);
    ShowUserCoin();
    GameManager::LoadData_LastNickName();
    if (GameManager::mUser_NickName.empty()) {
        Btn_NickNameDice();
        return;
    }
    SetNickNameField(GameManager::mUser_NickName);
}

void UIWindowMain::OnAfterOpen() {
    ++GameManager::mOpenCount_Main;
    // The counter was just raised, so only the first opening of the run asks for a sign-in.
    if (GameManager::mOpenCount_Main <= 1)
        if (GoogleManager* google = GoogleManager::instance()) google->GoogleLogin();
    // The flag is not cleared here: UIWindowHouseAD clears it when a visible showing closes, so
    // until then another opening of the menu shows the advertisement again.
    if (GameManager::mIsFirstOpen_HouseAD) OpenWindow<UIWindowHouseAD>();
}

// The effect is stopped with the menu, or its routine could go on changing frames behind a closed
// window.
void UIWindowMain::OnAfterClose() { StopCoinEffect(); }

void UIWindowMain::NonCloseBack() {
    // Back is ignored while the intro overlay is active.
    if (const engine::SceneObject* intro = mUIIntro.get(); intro && intro->activeSelf()) return;
    // While the cover is up the scene is changing: the menu is on its way out.
    const CachedManager* cached = CachedManager::instance();
    const FadeUI* cover = cached ? cached->AllCoveredFadeUI.get() : nullptr;
    if (cover && cover->sceneObject().activeSelf()) return;
    OpenWindow<UIWindowExit>();
}

// ---------------------------------------------------------------------------------------------
// The profile and the carousel

void UIWindowMain::SetFlightProfile(int32_t tTypeNum) {
    // The type indexes several arrays below, and the assert guards that range only in builds that
    // keep asserts.
    assert(tTypeNum >= 0 && tTypeNum < kFlightTypeCount);
    CachedManager* cached = CachedManager::instance();
    if (!cached) return;
    const auto type = static_cast<size_t>(tTypeNum);
    // The sprites lie four to a fighter and the menu uses the first of each group, so type 2 reads
    // index 8.
    if (engine::Image* flight = cached->mMainFlight_Image.get()) flight->sprite = cached->mUserFlight_Sprite[type * 4];
    if (engine::Image* skill = cached->mMainSkill_Image.get()) skill->sprite = cached->mUserSkill_Sprite[type];
    if (engine::TextLabel* name = cached->mMainSkillName_Text.get()) name->text = cached->mMainSkillName[type];
    // One bullet object per fighter, with only the chosen one left active.
    for (size_t i = 0; i < cached->mMainFlight_Bullet.size(); ++i) SetActive(cached->mMainFlight_Bullet[i], i == type);
    CheckFlight_Open(tTypeNum);
}

// Sets the lock display for one fighter from its saved unlock flag. An unlocked fighter needs just
// the lock and the trial icon hidden, since the remaining lock widgets are set again when a locked
// one is shown.
void UIWindowMain::CheckFlight_Open(int32_t tTypeNum) {
    CachedManager* cached = CachedManager::instance();
    if (!cached) return;
    if (IsUnlocked(tTypeNum)) {
        SetActive(cached->mMainLockFlight, false);
        SetActive(cached->mMainTrialAd_Icon, false);
        return;
    }
    SetActive(cached->mMainLockFlight, true);
    SetActive(mLockImg_0, true);
    // Fighter 1 is earned by total score. Below kOpenTotalScore the progress text shows as
    // "score/goal"; from the goal upwards, equality included, the other text object replaces it.
    if (tTypeNum == 1) {
        SetActive(mLockImg_1[0], true);
        SetActive(mLockImg_1[1], false);
        const bool below = GameManager::mUser_TotalScore < kOpenTotalScore;
        SetActive(mLockScore_TextObject[0], below);
        SetActive(mLockScore_TextObject[1], !below);
        if (engine::TextLabel* progress = mLockImg_1_Price[0].get(); progress && below)
            progress->text = std::to_string(GameManager::mUser_TotalScore) + "/" + std::to_string(kOpenTotalScore);
        SetActive(mLockScore_Lang[0], GameManager::mIsKorean);
        // Fighters 2 and 3 are bought, so the price panel takes the place of the score panel.
        SetActive(mLockScore_Lang[1], !GameManager::mIsKorean);
    } else if (tTypeNum == 2 || tTypeNum == 3) {
        SetActive(mLockImg_1[1], true);
        SetActive(mLockImg_1[0], false);
        if (engine::TextLabel* price = mLockImg_1_Price[1].get())
            price->text = std::to_string(kFlightPrice[static_cast<size_t>(tTypeNum)]);
    }
    SetActive(mLockImg_2, true);
    SetActive(cached->mMainTrialAd_Icon, true);
}

// Both selection values always move together, 0 <- 5 and 5 -> 0.
void UIWindowMain::Btn_LeftChange() {
    if (GameManager::mMainFlightType <= 0) {
        GameManager::mMainFlightType = GameManager::mActor_FlightType = kFlightTypeCount - 1;
    } else {
        --GameManager::mMainFlightType;
        --GameManager::mActor_FlightType;
    }
    // This draws from mMainFlightType while OnBeforeOpen draws from mActor_FlightType, so the two
    // must stay equal for the menu to show the fighter that will be played.
    SetFlightProfile(GameManager::mMainFlightType);
}

void UIWindowMain::Btn_RightChage() {
    // True from the last type upwards: with six fighters, 5 > 4 wraps to 0.
    if (GameManager::mMainFlightType > kFlightTypeCount - 2) {
        GameManager::mMainFlightType = GameManager::mActor_FlightType = 0;
    } else {
        ++GameManager::mMainFlightType;
        ++GameManager::mActor_FlightType;
    }
    SetFlightProfile(GameManager::mMainFlightType);
}

// ---------------------------------------------------------------------------------------------
// Unlocking

void UIWindowMain::Btn_FlightOpen() {
    // Unlocks the selected fighter by one of three rules: type 0 at no cost, type 1 by total
    // score, the others for coins. Each path sets the flag before saving it.
    const int32_t type = GameManager::mActor_FlightType;
    const auto slot = static_cast<size_t>(type);
    // Type 0 does not go through FinishFlightOpen, so it plays the effect but makes no sound and
    // reports neither an achievement nor a menu event.
    if (type == 0) {
        HideLockDecorations();
        GameManager::mUser_FlightOpen[slot] = true;
        GameManager::SaveData_FlightOpen();
        if (engine::AnimationPlayer* effect = mOpenEffect_Ani.get()) effect->play();
        if (CachedManager* cached = CachedManager::instance()) SetActive(cached->mMainTrialAd_Icon, false);
        return;
    }
    if (type == 1) {
        // Too low a score, like too few coins, does nothing at all.
        if (GameManager::mUser_TotalScore < kOpenTotalScore) return;
        HideLockDecorations();
        GameManager::mUser_FlightOpen[slot] = true;
        GameManager::SaveData_FlightOpen();
        FinishFlightOpen(type);
        return;
    }
    const int32_t price = kFlightPrice[slot];
    // A price of zero or less means the fighter is not for sale. Both tests come before any
    // change, so a refusal leaves coins, flags and display as they were.
    if (price <= 0 || !GameManager::IsCheckCoin(price)) return;
    HideLockDecorations();
    // The coins go down by passing a negative change. The balance and the unlock flag are saved
    // separately, so both saves below are needed for the purchase to last.
    GameManager::SetChangeUser_Coin(-price);
    GameManager::mUser_FlightOpen[slot] = true;
    ShowUserCoin();
    GameManager::SaveData_FlightOpen();
    GameManager::SaveData_Coin();
    FinishFlightOpen(type);
}

void UIWindowMain::HideLockDecorations() {
    SetActive(mLockImg_0, false);
    SetActive(mLockImg_1[0], false);
    SetActive(mLockImg_1[1], false);
    SetActive(mLockImg_2, false);
}

// The common ending of an unlock by score or by coins. The achievement is sent only when signed in
// and when the table has a key for this type; the menu event is sent either way.
void UIWindowMain::FinishFlightOpen(int32_t tTypeNum) {
    if (engine::AnimationPlayer* effect = mOpenEffect_Ani.get()) effect->play();
    if (SoundManager* sound = SoundManager::instance()) sound->Effect_Flight_UnLock();
    if (CachedManager* cached = CachedManager::instance()) SetActive(cached->mMainTrialAd_Icon, false);
    if (GameManager::mIsGoogleLogin)
        if (const char* key = AchievementTable::OpenAchievementKey(tTypeNum))
            if (GoogleManager* google = GoogleManager::instance()) google->Active_Achievements(key);
    MenuEvent(AnalyticsCode::Menu_Get_Plane, tTypeNum);
}

// ---------------------------------------------------------------------------------------------
// Starting a match

void UIWindowMain::Btn_GameStart() {
    // A locked fighter leads to the trial question and nothing else happens here; the match may
    // still start later through Trial_RewardStart.
    if (!IsUnlocked(GameManager::mActor_FlightType)) {
        OpenWindow<UIWindowTrialQuestion>();
        return;
    }
    StartMatch(AnalyticsCode::Menu_GameStart);
}

// Starts with the selected fighter without testing or setting its unlock flag, so a trial leaves
// it locked.
void UIWindowMain::Trial_RewardStart() {
    if (UIWindowTrialQuestion* question = UIWindowTrialQuestion::instance()) question->Close(false);
    StartMatch(AnalyticsCode::Menu_Ad_Start);
}

void UIWindowMain::StartMatch(const char* tStartParameter) {
    // The controls and the minimap are set from the current options at every start, so a change
    // made in the menu takes effect in the next match.
    PlaceHudControls();
    if (CachedManager* cached = CachedManager::instance()) SetActive(cached->mpMiniMap, GameManager::mIsMiniMap_On);
    // An empty field gets kUnNamed, which also goes through the usual path into GameManager. With
    // no field at all the stored name is left alone.
    if (const engine::InputField* field = mInputField.get(); field && field->text().empty()) {
        SetNickNameField(kUnNamed);
    }
    MenuEvent(tStartParameter, GameManager::mActor_FlightType);
    GameSceneManager::ChangeScene(GameSceneManager::SceneType::InGame, {});
}

// The joystick and the skill button always take opposite sides, so they cannot land on the same
// place.
void UIWindowMain::PlaceHudControls() {
    if (GameManager::mIsControl_Right) {
        PlaceAt(mJoystick_Transform, mJoystick_RightTransPos);
        PlaceAt(mSkill_Transform, mSkill_LeftTransPos);
    } else {
        PlaceAt(mJoystick_Transform, mJoystick_LeftTransPos);
        PlaceAt(mSkill_Transform, mSkill_RightTransPos);
    }
}

// ---------------------------------------------------------------------------------------------
// The nickname

// Both words from one language's half of the list; they may be the same word.
void UIWindowMain::Btn_NickNameDice() {
    const std::vector<std::string>& words = LanguageScript::mNickName;
    // The list holds two halves, the Korean words first. With 20 words half is 10: Korean draws
    // from 0 to 9, the other language from 10 to 19. The upper bound given to range must be
    // exclusive, or the second half would run past the end.
    const int32_t half = static_cast<int32_t>(words.size()) / 2;
    // Fewer than two words leave nothing to draw from, and the name stays as it is.
    if (half == 0) return;
    const int32_t from = GameManager::mIsKorean ? 0 : half;
    engine::Random& random = engine::random();
    mNum_0 = random.range(from, from + half);
    mNum_1 = random.range(from, from + half);
    SetNickNameField(words[static_cast<size_t>(mNum_0)] + words[static_cast<size_t>(mNum_1)]);
    MenuEvent(AnalyticsCode::Menu_Nick_Random, 0);
}

// The one way for code to set the name. Without an input field the cleaned text goes straight to
// GameManager; with one, the field is filled first and the name is then taken from it.
void UIWindowMain::SetNickNameField(const std::string& tNickName) {
    engine::InputField* field = mInputField.get();
    if (!field) {
        GameManager::mUser_NickName = GameManager::CleanNickName(tNickName);
        return;
    }
    // The field is filled without its change notification, so the explicit call below is what
    // passes the name on.
    field->setTextWithoutNotify(tNickName);
    NickName_Changed();
}

void UIWindowMain::NickName_Changed() {
    const engine::InputField* field = mInputField.get();
    const engine::TextLabel* label = field ? field->textLabel.get() : nullptr;
    GameManager* gm = GameManager::instance();
    // GameManager is given the field's label itself, not a copy of its text, so the name comes
    // from what the label holds.
    if (label && gm) gm->SetUser_NickName(*label);
}

void UIWindowMain::Set_NickName_End() { MenuEvent(AnalyticsCode::Menu_Nick_Write, 0); }

// ---------------------------------------------------------------------------------------------
// Coins

void UIWindowMain::ShowUserCoin() {
    if (engine::TextLabel* coins = mUserCoin_Text.get()) coins->text = std::to_string(GameManager::GetUser_Coin());
}

void UIWindowMain::GetCoinEffect() {
    // A running effect is ended first; two routines at once would both write frames to the same
    // image, and the earlier one would hide it too soon.
    StopCoinEffect();
    mCoinEffectRoutine = startRoutine(CoinEffectRootine());
}

// Plays all the frames kCoinEffectPasses times over, so it lasts passes times frames times
// kCoinEffectFrameSeconds, and then hides the effect.
engine::Routine UIWindowMain::CoinEffectRootine() {
    SetActive(mCoinGetEffect, true);
    for (int pass = 0; pass < kCoinEffectPasses; ++pass) {
        for (const engine::Sprite& frame : mCoinEffect_Sprite) {
            // The image is looked up anew for every frame, since it may be gone after a wait.
            if (engine::Image* image = mCoinGetEffect_Img.get()) image->sprite = frame;
            co_await engine::Wait(kCoinEffectFrameSeconds);
        }
    }
    SetActive(mCoinGetEffect, false);
    // The routine drops its own handle as it ends, so StopCoinEffect does not try to stop one that
    // has finished.
    mCoinEffectRoutine.reset();
}

// A stopped effect is hidden too, so a later opening shows no frame left standing.
void UIWindowMain::StopCoinEffect() {
    if (mCoinEffectRoutine) stopRoutine(mCoinEffectRoutine);
    mCoinEffectRoutine.reset();
    SetActive(mCoinGetEffect, false);
}

// ---------------------------------------------------------------------------------------------
// The other buttons

void UIWindowMain::Btn_Option() { OpenWindow<UIWindowOption>(); }

void UIWindowMain::Btn_Help() { OpenWindow<UIWindowHelp>(); }

void UIWindowMain::Btn_FreeCoin() {
    OpenWindow<UIWindowFreeCoin>();
    // The ready mark is used up by opening the window, not by the payment. UIWindowHouseAD tests
    // the same mark before it calls this.
    GameManager::mIsReadyFreeCoin = 0;
}

void UIWindowMain::Btn_HouseAD_Open() { OpenWindow<UIWindowHouseAD>(); }

// Signed out, both only ask the games service to sign in.
void UIWindowMain::Btn_Achieve() {
    GoogleManager* google = GoogleManager::instance();
    if (!google) return;
    if (!GameManager::mIsGoogleLogin) {
        google->GoogleLogin();
        return;
    }
    // The event is sent only on this path, so a press that merely asks for a sign-in is not
    // counted as a look at the achievements.
    google->Show_Achievements();
    MenuEvent(AnalyticsCode::Menu_Achievements, 0);
}

void UIWindowMain::Btn_LeaderBoard() {
    GoogleManager* google = GoogleManager::instance();
    if (!google) return;
    if (!GameManager::mIsGoogleLogin) {
        google->GoogleLogin();
        return;
    }
    // The service is asked for the best-score board; UIWindowGamesService picks up the shown
    // screen in its FollowService.
    google->Show_Leaderboard_ID(AchievementTable::kBestScoreLeaderboard);
    MenuEvent(AnalyticsCode::Menu_LeaderBoard, 0);
}

void UIWindowMain::Btn_Share() {
    // Reported first, so the press counts even when there is no GameManager to share through.
    MenuEvent(AnalyticsCode::Menu_Share, 0);
    if (GameManager* gm = GameManager::instance()) gm->ShareText(gm->mStoreLinks.app);
}

void UIWindowMain::Btn_MoreGame() {
    if (GameManager* gm = GameManager::instance()) gm->OpenLink(gm->mStoreLinks.maker);
    MenuEvent(AnalyticsCode::Menu_MoreGame, 0);
}

std::span<const HandlerRow<UIWindowMain>> UIWindowMain::Handlers() {
    // Each string is the name its method is bound by, so the spelling in Btn_RightChage matters as
    // much as the method itself. The table is static because the returned span only points into
    // it.
    static constexpr HandlerRow<UIWindowMain> kRows[] = {
        Handler<&UIWindowMain::Btn_LeftChange>("Btn_LeftChange"),
        Handler<&UIWindowMain::Btn_RightChage>("Btn_RightChage"),
        Handler<&UIWindowMain::Btn_FlightOpen>("Btn_FlightOpen"),
        Handler<&UIWindowMain::Btn_GameStart>("Btn_GameStart"),
        Handler<&UIWindowMain::Btn_NickNameDice>("Btn_NickNameDice"),
        Handler<&UIWindowMain::Btn_Option>("Btn_Option"),
        Handler<&UIWindowMain::Btn_Help>("Btn_Help"),
        Handler<&UIWindowMain::Btn_FreeCoin>("Btn_FreeCoin"),
        Handler<&UIWindowMain::Btn_HouseAD_Open>("Btn_HouseAD_Open"),
        Handler<&UIWindowMain::Btn_Achieve>("Btn_Achieve"),
        Handler<&UIWindowMain::Btn_LeaderBoard>("Btn_LeaderBoard"),
        Handler<&UIWindowMain::Btn_Share>("Btn_Share"),
        Handler<&UIWindowMain::Btn_MoreGame>("Btn_MoreGame"),
    };
    return kRows;
}
