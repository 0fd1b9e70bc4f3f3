/*
 * Drives the match HUD: it resets the display on opening, routes buttons and number keys, and
 * builds the shot-down banner's animation. Most of the widgets it resets belong to CachedManager,
 * so without that manager the reset and the number keys do nothing. The ranking rows, the intro
 * overlay and the upgrade buttons are its own references.
 */
#include "game/ui/UIWindowInGame.h"

#include "engine/anim/AnimProperties.h"
#include "engine/anim/Animator.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "game/combat/Flight_User.h"
#include "game/match/GameManager.h"
#include "game/ui/CachedManager.h"

namespace {

// The banner's pop: it comes in a little large and clear, and fades out over its last moments.
constexpr float kKilledAniIn = 0.15f;
constexpr float kKilledAniOut = 0.3f;
constexpr float kKilledAniPopScale = 1.15f;

void SetText(const engine::Ref<engine::TextLabel>& tLabel, const char* tText) {
    if (engine::TextLabel* label = tLabel.get()) label->text = tText;
}

}  // namespace

UIWindowInGame::UIWindowInGame(engine::SceneObject& tOwner) : UIWindowOf(tOwner) {
    // The HUD stays up through a back press, which asks about giving up instead.
    mIsCanCloseESC = false;
}

void UIWindowInGame::OnBeforeOpen() {
    CachedManager* cached = CachedManager::instance();
    if (!cached) return;
    // The widgets outlive a match, so a banner or level left from the last one would otherwise
    // still be seen.
    if (engine::SceneObject* banner = cached->mKilledAniObject.get()) banner->setActive(false);
    if (engine::Image* gauge = cached->mUserExp_Gauge.get()) gauge->fillAmount = 0;
    SetText(cached->mUserLevel_Text, "Lv. 1");
    SetText(cached->mUserLevel_ShadowText, "Lv. 1");
    SetText(cached->mUserSkillPoint_Text, "SKILL POINT : 0");
}

// Each test rules out a moment when the question would be out of place; the window opened here
// does the rest, and the HUD itself stays open.
void UIWindowInGame::NonCloseBack() {
    if (mIsOpen != true) return;
    const UIWindow* main = UIWindowManager::FindByClassName(WindowName::kMain);
    if (main && main->mIsOpen == true) return;
    if (const engine::SceneObject* intro = mUIIntro.get(); intro && intro->activeSelf()) return;
    if (UIWindow* giveUp = UIWindowManager::FindByClassName(WindowName::kGiveUp)) giveUp->Open(false);
}

void UIWindowInGame::Btn_Skill() {
    if (Flight_User* user = GameManager::mPlayerData.get()) user->Btn_UseSkill();
}

void UIWindowInGame::Btn_RankClose() {
    // A toggle on the object's own flag, so a second press brings the rows back.
    if (engine::SceneObject* rows = mRankObject.get()) rows->setActive(!rows->activeSelf());
}

std::span<const HandlerRow<UIWindowInGame>> UIWindowInGame::Handlers() {
    static constexpr HandlerRow<UIWindowInGame> kRows[] = {
        Handler<&UIWindowInGame::Btn_Skill>("Btn_Skill"),
        Handler<&UIWindowInGame::Btn_RankClose>("Btn_RankClose"),
    };
    return kRows;
}

void UIWindowInGame::onUpdate() {
    const CachedManager* cached = CachedManager::instance();
    const engine::SceneObject* panel = cached ? cached->mSkillUP_Menu.get() : nullptr;
    // activeInHierarchy also counts the parents, so a panel left on under a hidden parent takes no
    // keys.
    if (!panel || !panel->activeInHierarchy()) return;
    const engine::Input& input = scene().input();
    for (size_t i = 0; i < mSkillUpButtons.size(); ++i) {
        // Relies on the engine's number keys being consecutive: i = 0 gives Num1 and i = 7 gives
        // the key seven places after it.
        const auto key = static_cast<engine::Key>(static_cast<int>(engine::Key::Num1) + static_cast<int>(i));
        engine::Button* button = mSkillUpButtons[i].get();
        // onClick is invoked directly rather than through a pointer press, so interactable has to
        // be tested here or a disabled upgrade could be bought by key.
        if (button && button->interactable && input.keyPressed(key)) button->onClick.invoke();
    }
}

void UIWindowInGame::AddKilledAni(engine::Animator& tAnimator) {
    namespace anim = engine::anim;
    constexpr float end = kKilledAniSeconds;
    tAnimator.unscaledTime = true;
    engine::AnimationClip& clip = tAnimator.addState("KilledAni", end).clip;
    // With 2.5 s in all, alpha rises from 0 to 1 by 0.15 s, holds until 2.5 - 0.3 = 2.2 s and is
    // back at 0 at 2.5 s. The scale settles from 1.15 to 1 in the same first 0.15 s.
    clip.track(anim::groupAlpha()).key(0, 0.0f).key(kKilledAniIn, 1.0f).key(end - kKilledAniOut, 1.0f).key(end, 0.0f);
    clip.track(anim::localScale())
        .key(0, engine::Vec3{kKilledAniPopScale, kKilledAniPopScale, 1})
        .key(kKilledAniIn, engine::Vec3{1, 1, 1});
    // The last key switches the banner off just as its alpha reaches 0.
    clip.track(anim::active()).key(0, 1.0f).key(end, 0.0f);
}
