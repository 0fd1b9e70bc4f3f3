// The main menu, shown over the arena that keeps running behind it. The player browses the six
// fighter types (the carousel wraps both ways), sees each one's picture, special skill and
// bullet preview, unlocks a locked type by total score (type 1) or with coins (types 2 and 3),
// rolls or types a nickname and starts a match; a locked type can be played for one match after
// a rewarded video. The round buttons lead to the options, help, free coins, the house
// advertisement, the games service's screens, sharing and the maker's other games. Every change
// to the main-menu scene opens it; the back key asks whether to quit, since the menu itself
// never closes on it.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "engine/render/Sprite.h"
#include "engine/routine/Routine.h"
#include "game/combat/FlightStat.h"
#include "game/core/ResourceNames.h"
#include "game/ui/HandlerTable.h"
#include "game/ui/UIWindowManager.h"

namespace engine {
class AnimationPlayer;
class Image;
class InputField;
class RectTransform;
class TextLabel;
}  // namespace engine

class UIWindowMain final : public UIWindowOf<UIWindowMain> {
public:
    static constexpr const char* kClassName = WindowName::kMain;

    // Type 1 opens for free once the total score reaches this.
    static constexpr int32_t kOpenTotalScore = 5000;
    // Coins that open a type; 0 for the types that do not open with coins.
    static constexpr std::array<int32_t, 6> kFlightPrice = {0, 0, 1000, 2000, 0, 0};
    // The nickname a match is played with when the field is left empty.
    static constexpr const char* kUnNamed = "<UnNamed>";
    // The coin-gain effect: its frames, each shown this long, in this many passes.
    static constexpr float kCoinEffectFrameSeconds = 0.1f;
    static constexpr int kCoinEffectPasses = 2;

    explicit UIWindowMain(engine::SceneObject& tOwner);

    // Unforced, also replays the arrow hint.
    void Open(bool tForce = false) override;
    // The selected fighter's profile, the coins, and the stored nickname (or a rolled one).
    void OnBeforeOpen() override;
    // The first opening of a run signs in to the games service; the house advertisement shows
    // while it is still due in this run.
    void OnAfterOpen() override;
    void OnAfterClose() override;
    // The quit question, unless the menu's intro overlay is up or the scene is changing.
    void NonCloseBack() override;

    // Picture, skill icon and name, bullet preview and lock state of fighter type tTypeNum.
    void SetFlightProfile(int32_t tTypeNum);
    // Shows the lock overlay and the condition panel of a locked type; hides them for an open one.
    void CheckFlight_Open(int32_t tTypeNum);
    // A trial video has paid out: one match with the selected (locked) type, which stays locked.
    void Trial_RewardStart();
    // The start itself, with the selected type whether it is locked or not: the HUD's controls
    // and mini-map from the options, the nickname ("<UnNamed>" for an empty field), the event
    // "menu" with tStartParameter = the type, and the change to the match. Btn_GameStart and
    // Trial_RewardStart end with it; so do the starts of scripts and quick matches.
    void StartMatch(const char* tStartParameter);
    // The nickname field's end of editing.
    void Set_NickName_End();
    // The nickname field's text changed: it becomes the player's nickname (cleaned).
    void NickName_Changed();
    // Starts the coin-gain effect (after a free-coin reward); its handle is mCoinEffectRoutine.
    void GetCoinEffect();
    engine::Routine CoinEffectRootine();

    // Buttons.
    void Btn_LeftChange();
    void Btn_RightChage();
    void Btn_FlightOpen();
    void Btn_GameStart();
    void Btn_NickNameDice();
    void Btn_Option();
    void Btn_Help();
    void Btn_FreeCoin();
    void Btn_HouseAD_Open();
    void Btn_Achieve();
    void Btn_LeaderBoard();
    void Btn_Share();
    void Btn_MoreGame();
    // Every button above by its name, for the builder to bind.
    static std::span<const HandlerRow<UIWindowMain>> Handlers();

    // Scene data.
    engine::Ref<engine::SceneObject> mUIIntro;  // while active, the back key does nothing here
    engine::Ref<engine::RectTransform> mJoystick_Transform;  // the HUD's joystick and skill button,
    engine::Ref<engine::RectTransform> mSkill_Transform;     // placed at each match start
    engine::Ref<engine::RectTransform> mJoystick_LeftTransPos;
    engine::Ref<engine::RectTransform> mJoystick_RightTransPos;
    engine::Ref<engine::RectTransform> mSkill_LeftTransPos;
    engine::Ref<engine::RectTransform> mSkill_RightTransPos;
    engine::Ref<engine::TextLabel> mUserCoin_Text;
    engine::Ref<engine::InputField> mInputField;       // the nickname; scripts type into it
    engine::Ref<engine::AnimationPlayer> mOpenEffect_Ani;   // the unlock effect
    engine::Ref<engine::AnimationPlayer> mArrowEffect_Ani;  // the arrows' hint
    engine::Ref<engine::SceneObject> mLockImg_0;  // lock decorations of every locked type
    engine::Ref<engine::SceneObject> mLockImg_2;
    std::array<engine::Ref<engine::SceneObject>, 2> mLockImg_1;      // the score panel, the price panel
    std::array<engine::Ref<engine::TextLabel>, 2> mLockImg_1_Price;  // the score progress, the price
    std::array<engine::Ref<engine::SceneObject>, 2> mLockScore_TextObject;  // the progress; "reached"
    std::array<engine::Ref<engine::SceneObject>, 2> mLockScore_Lang;        // Korean, English caption
    engine::Ref<engine::SceneObject> mCoinGetEffect;
    engine::Ref<engine::Image> mCoinGetEffect_Img;
    std::array<engine::Sprite, 8> mCoinEffect_Sprite;

    // Run state.
    engine::RoutineHandle mCoinEffectRoutine;
    int32_t mNum_0 = 0;  // the two word indexes of the last rolled nickname
    int32_t mNum_1 = 0;

private:
    void PlaceHudControls();
    void SetNickNameField(const std::string& tNickName);
    void ShowUserCoin();
    void HideLockDecorations();
    // The unlock's end: effect, sound, trial icon, achievement and event.
    void FinishFlightOpen(int32_t tTypeNum);
    void StopCoinEffect();
};
