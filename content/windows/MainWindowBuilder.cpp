#include "content/windows/MainWindowBuilder.h"

#include <array>
#include <cmath>
#include <string>

#include "content/art/ArtForge.h"
#include "content/art/SpriteBook.h"
#include "content/templates/Templates.h"
#include "content/windows/HudBuilder.h"
#include "content/windows/UiKit.h"
#include "engine/anim/AnimProperties.h"
#include "engine/anim/AnimationPlayer.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/CachedGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/TextLabel.h"
#include "game/match/FreeCoinTimerManager.h"
#include "game/match/GameManager.h"
#include "game/ui/CachedManager.h"
#include "game/ui/UIWindowMain.h"

using namespace engine;
using uikit::Box;
using uikit::Centered;
using uikit::kGold;
using uikit::kMuted;
using uikit::kText;
using uikit::Picture;
using uikit::PictureButton;
using uikit::Say;
using uikit::ShadowedText;
using uikit::Stretched;
using uikit::Text;

namespace {

// Over the HUD (10), under the menu's dialogs (30).
constexpr int kMenuSortOrder = 20;

constexpr Color kInk = Color::rgb(0x263041);        // text on the cream name field
constexpr Color kReached = Color::rgb(0x7ee081);    // the score condition met
constexpr Color kPanel = Color(1, 1, 1, 0.9f);
// The special skill of each fighter type, in Korean and in English.
constexpr std::array<const char*, 6> kSkillNameKorean = {"체력 회복", "레이저", "지원 전투기", "보호막", "대시", "폭탄"};
constexpr std::array<const char*, 6> kSkillNameEnglish = {"HEAL", "LASER", "WINGMEN", "SHIELD", "DASH", "BOMB"};

// The layout, in canvas units from the centre of the 1280 x 720 reference: the scope a little
// left of centre, the title over it, a column on the right for the skill, the nickname and start,
// the round buttons along the bottom under the scope.
constexpr float kStageX = -150, kStageY = -8;
constexpr Vec2 kStageSize{440, 400};
constexpr float kArrowX = 278;                  // from the scope's centre
constexpr float kColumnX = -200;                // the right column's centre, from the right edge
constexpr float kColumnWidth = 360;
constexpr float kPadlockY = 48;                 // in the scope
constexpr float kPadlockSize = 128;
constexpr float kRoundSize = 84, kRoundGap = 14;
// The title over the scope and the round buttons under it keep with the scope on taller screens.
constexpr float kTitleY = 268, kRoundY = -302;

// The bullet preview: three volleys flying up from the muzzle, each type's aim opened up so the
// pattern reads at this size. Bullets a volley fires, by type; the shield's pair flies parallel
// from both wings.
constexpr float kPreviewSpread = 4;
constexpr std::array<int, 6> kPreviewGuns = {1, 2, 2, 2, 3, 3};
constexpr float kShieldGunApart = 12;

// The registry's skill names follow the start-up's language too; written once, at creation,
// after the language is chosen.
class SkillNamesByLanguage final : public Behaviour {
public:
    SkillNamesByLanguage(SceneObject& tOwner, CachedManager& tCached) : Behaviour(tOwner), mCached(&tCached) {}

    void onCreate() override {
        CachedManager* cached = mCached.get();
        if (!cached) return;
        for (size_t i = 0; i < cached->mMainSkillName.size(); ++i)
            cached->mMainSkillName[i] = GameManager::mIsKorean ? kSkillNameKorean[i] : kSkillNameEnglish[i];
    }

private:
    Ref<CachedManager> mCached;
};

class Builder {
public:
    Builder(Transform& tParent, const SpriteBook& tBook, CachedManager& tCached, const MainMenuOptions& tOptions)
        : mBook(tBook), mCached(tCached), mOptions(tOptions), mParent(tParent) {}

    MainMenu Build(const Hud& tHud, FreeCoinTimerManager* tFreeCoin) {
        const uikit::CanvasRoot canvas = uikit::MakeCanvas(mParent, "MainMenu", kMenuSortOrder);
        SceneObject& root = *canvas.root;
        mMenu.root = &root;
        mMenu.scaler = canvas.scaler;
        mWindow = &root.addComponent<UIWindowMain>();
        mMenu.window = mWindow;
        mWindow->mUIIntro = mOptions.intro;
        // On the registry's own object, which is active: the names are there before the menu
        // first opens, which happens before the menu's object is active.
        mCached.sceneObject().addComponent<SkillNamesByLanguage>(mCached);
        Transform& top = root.transform();

        BuildTitle(top);
        BuildStage(top);
        BuildSkillPanel(top);
        BuildNickName(top);
        BuildStart(top);
        BuildCoins(top, tFreeCoin);
        BuildRoundButtons(top);
        TakeHudControls(tHud);

        BindHandlers(root, *mWindow, UIWindowMain::Handlers());
        return mMenu;
    }

private:
    void BuildTitle(Transform& tTop) {
        RectTransform& title = Centered(tTop, "Title", {kStageX, kTitleY}, {430, 172});
        Picture(title, mBook, "ui/title").preserveAspect = true;
    }

    // The scope with the fighter on it, the lock over a locked one, the unlock burst, the arrows.
    void BuildStage(Transform& tTop) {
        RectTransform& stage = Centered(tTop, "Stage", {kStageX, kStageY}, kStageSize);
        Picture(stage, mBook, "ui/menu/stage");
        // Drawn from one picture while the carousel rests: the scope is the menu's largest part.
        stage.sceneObject().addComponent<CachedGroup>();
        Transform& scope = stage.transform();

        RectTransform& flight = Centered(scope, "Flight", {0, 6}, {250, 250});
        Image& flightImage = Picture(flight, mBook, FlightSpriteName(true, 0, 0));
        flightImage.preserveAspect = true;
        mCached.mMainFlight_Image = &flightImage;

        BuildLock(scope);
        BuildUnlockEffect(stage);
        BuildArrows(tTop);
    }

    // The lock overlay: the dark glass and padlock, the condition panel of the type, the unlock
    // button. Everything of it sits under mMainLockFlight, which an open type hides at once.
    void BuildLock(Transform& tScope) {
        RectTransform& overlay = Stretched(tScope, "LockOverlay");
        mCached.mMainLockFlight = &overlay.sceneObject();
        Transform& lock = overlay.transform();

        RectTransform& veil = Centered(lock, "LockVeil", {0, 2}, {400, 360});
        Picture(veil, mBook, "ui/menu/lock_veil").color = Color(1, 1, 1, 0.92f);
        RectTransform& padlock = Centered(veil.transform(), "Padlock", {0, kPadlockY - 2}, {kPadlockSize, kPadlockSize});
        Picture(padlock, mBook, "ui/lock");
        mWindow->mLockImg_0 = &veil.sceneObject();

        BuildScorePanel(lock);
        BuildPricePanel(lock);

        RectTransform& unlock = Centered(lock, "UnlockButton", {0, -140}, {220, 66});
        PictureButton(unlock, mBook, "ui/button/green", "Btn_FlightOpen");
        RectTransform& icon = Box(unlock.transform(), "Icon", {0, 0.5f}, {0.5f, 0.5f}, {38, 3}, {34, 34});
        Picture(icon, mBook, "icon/lock");
        RectTransform& caption = Box(unlock.transform(), "Caption", {0.5f, 0.5f}, {0.5f, 0.5f}, {18, 3}, {160, 40});
        Say(caption, "잠금 해제", "UNLOCK", 26, kText).bold = true;
        mWindow->mLockImg_2 = &unlock.sceneObject();
    }

    // Type 1: the total score toward 5000 under a caption in the player's language, or the
    // reached mark.
    void BuildScorePanel(Transform& tLock) {
        RectTransform& panel = Centered(tLock, "ScorePanel", {0, -62}, {300, 78});
        Picture(panel, mBook, "ui/menu/score_panel").color = kPanel;
        mWindow->mLockImg_1[0] = &panel.sceneObject();
        Transform& inside = panel.transform();
        RectTransform& korean = Box(inside, "CaptionKorean", {0, 0.5f}, {0, 0.5f}, {92, 17}, {196, 24});
        Text(korean, "누적 점수", 17, kMuted, TextAnchor::MiddleLeft);
        RectTransform& english = Box(inside, "CaptionEnglish", {0, 0.5f}, {0, 0.5f}, {92, 17}, {196, 24});
        Text(english, "TOTAL SCORE", 17, kMuted, TextAnchor::MiddleLeft);
        mWindow->mLockScore_Lang = {&korean.sceneObject(), &english.sceneObject()};

        RectTransform& progress = Box(inside, "Progress", {0, 0.5f}, {0, 0.5f}, {92, -11}, {196, 34});
        TextLabel& score = Text(progress, "0/5000", 28, kGold, TextAnchor::MiddleLeft);
        score.bold = true;
        mWindow->mLockImg_1_Price[0] = &score;
        RectTransform& reached = Box(inside, "Reached", {0, 0.5f}, {0, 0.5f}, {92, -11}, {196, 34});
        Text(reached, "5000/5000", 28, kReached, TextAnchor::MiddleLeft).bold = true;
        mWindow->mLockScore_TextObject = {&progress.sceneObject(), &reached.sceneObject()};
    }

    // Types 2 and 3: the price in coins.
    void BuildPricePanel(Transform& tLock) {
        RectTransform& panel = Centered(tLock, "PricePanel", {0, -62}, {300, 78});
        Picture(panel, mBook, "ui/menu/price_panel").color = kPanel;
        mWindow->mLockImg_1[1] = &panel.sceneObject();
        RectTransform& price = Box(panel.transform(), "Price", {0, 0.5f}, {0, 0.5f}, {96, 0}, {180, 44});
        TextLabel& label = Text(price, "1000", 36, kGold, TextAnchor::MiddleLeft);
        label.bold = true;
        mWindow->mLockImg_1_Price[1] = &label;
    }

    // The padlock springing open where the padlock was, over the fighter.
    void BuildUnlockEffect(RectTransform& tStage) {
        // The burst is drawn at 192 for a padlock of 160: the same scale here.
        const float size = kPadlockSize * 192.0f / 160.0f;
        RectTransform& burst = Centered(tStage.transform(), "UnlockFx", {0, kPadlockY}, {size, size});
        Picture(burst, mBook, FrameSpriteName("fx/unlock", 0));
        burst.sceneObject().setActive(false);
        AnimationPlayer& player = tStage.sceneObject().addComponent<AnimationPlayer>();
        const std::vector<Sprite> frames = mBook.Frames("fx/unlock", ArtFrames::kUnlock);
        constexpr float kFrame = 0.1f;
        const float end = kFrame * static_cast<float>(frames.size());
        AnimationClip& clip = player.addClip("Unlock", end);
        clip.unscaledTime = true;
        clip.track(anim::active(), "UnlockFx").key(0, 1.0f).key(end, 0.0f);
        clip.track(anim::imageSprite(), "UnlockFx").frames(frames, kFrame);
        mWindow->mOpenEffect_Ani = &player;
    }

    // Left and right of the scope; they nudge outward as a hint each time the menu opens.
    void BuildArrows(Transform& tTop) {
        RectTransform& arrows = Centered(tTop, "Arrows", {kStageX, kStageY}, {2 * kArrowX + 96, 96});
        PictureButton(Centered(arrows.transform(), "Left", {-kArrowX, 0}, {96, 96}), mBook, "ui/button/left",
                      "Btn_LeftChange");
        PictureButton(Centered(arrows.transform(), "Right", {kArrowX, 0}, {96, 96}), mBook, "ui/button/right",
                      "Btn_RightChage");
        AnimationPlayer& player = arrows.sceneObject().addComponent<AnimationPlayer>();
        AnimationClip& hint = player.addClip("Hint", 1.0f);
        hint.unscaledTime = true;
        constexpr float kNudge = 14;
        AnimationTrack& left = hint.track(anim::anchoredPosition(), "Left");
        AnimationTrack& right = hint.track(anim::anchoredPosition(), "Right");
        for (int i = 0; i <= 4; ++i) {
            const float t = 0.2f + 0.15f * static_cast<float>(i);
            const float out = i % 2 == 1 ? kNudge : 0;
            left.key(t, Vec2{-kArrowX - out, 0});
            right.key(t, Vec2{kArrowX + out, 0});
        }
        mWindow->mArrowEffect_Ani = &player;
    }

    // Upper right: the special skill's icon and name, and under them the bullet preview.
    void BuildSkillPanel(Transform& tTop) {
        RectTransform& panel = Box(tTop, "SkillPanel", {1, 0.5f}, {0.5f, 0.5f}, {kColumnX, 118}, {kColumnWidth, 220});
        Picture(panel, mBook, "ui/panel/dark").color = kPanel;
        panel.sceneObject().addComponent<CachedGroup>();  // changes only with the carousel
        Transform& inside = panel.transform();

        RectTransform& header = Box(inside, "SkillHeader", {0, 1}, {0, 1}, {22, -12}, {300, 26});
        Say(header, "특수 스킬", "SPECIAL SKILL", 18, kMuted, TextAnchor::MiddleLeft);
        RectTransform& icon = Box(inside, "SkillIcon", {0, 1}, {0.5f, 0.5f}, {70, -88}, {92, 92});
        mCached.mMainSkill_Image = &Picture(icon, mBook, SkillSpriteName(0, true));
        uikit::Caption name = ShadowedText(inside, "SkillName", {0, 1}, {0, 0.5f}, {132, -88}, {210, 44},
                                           kSkillNameEnglish[0], 34, kText, TextAnchor::MiddleLeft);
        name.text->bold = name.shadow->bold = true;
        mCached.mMainSkillName_Text = name.text;

        RectTransform& rule = Box(inside, "Rule", {0.5f, 1}, {0.5f, 0.5f}, {0, -144}, {kColumnWidth - 40, 2});
        Picture(rule, mBook, "bg/shade").color = Color(1, 1, 1, 0.12f);
        RectTransform& fire = Box(inside, "FireHeader", {0, 0}, {0, 0.5f}, {22, 38}, {170, 26});
        Say(fire, "기본 공격", "GUNS", 18, kMuted, TextAnchor::MiddleLeft);
        RectTransform& preview = Box(inside, "BulletPreview", {1, 0}, {0.5f, 0.5f}, {-100, 40}, {160, 80});
        for (int type = 0; type < 6; ++type) BuildBulletPreview(preview.transform(), type);
    }

    void BuildBulletPreview(Transform& tArea, int tType) {
        const auto type = static_cast<size_t>(tType);
        SceneObject& volley = Stretched(tArea, "Volley").sceneObject();
        mCached.mMainFlight_Bullet[type] = &volley;
        constexpr int kRanks = 3;
        constexpr float kFirst = 12, kStep = 24;   // from the muzzle, along the shot
        constexpr float kMuzzleY = -40;
        const int guns = kPreviewGuns[type];
        for (int gun = 0; gun < guns; ++gun) {
            const bool parallel = tType == 3;
            const float degrees = TemplateAim::kAimAngles[type][static_cast<size_t>(gun)] * kPreviewSpread;
            const float radians = degrees * 3.14159265f / 180;
            const float startX = parallel ? (gun == 0 ? -kShieldGunApart : kShieldGunApart) : 0;
            for (int rank = 0; rank < kRanks; ++rank) {
                const float along = kFirst + kStep * static_cast<float>(rank);
                // Positive angles aim left, as the fighters' markers do.
                const Vec2 at{startX - along * std::sin(radians), kMuzzleY + along * std::cos(radians)};
                RectTransform& bullet = Centered(volley.transform(), "Bullet", at, {18, 27});
                Picture(bullet, mBook, "bullet/ally");
                bullet.transform().setLocalRotation(degrees);
            }
        }
        volley.setActive(tType == 0);
    }

    // The nickname as a text field on its cream plate, the dice beside it.
    void BuildNickName(Transform& tTop) {
        RectTransform& plate = Box(tTop, "NickName", {1, 0.5f}, {0.5f, 0.5f}, {kColumnX - 40, -50}, {280, 66});
        Picture(plate, mBook, "ui/menu/name_field", true);
        InputField& field = plate.sceneObject().addComponent<InputField>();
        field.characterLimit = static_cast<int>(GameManager::kNickNameMaxLength);
        field.colors.pressed = field.colors.normal;
        RectTransform& text = Stretched(plate.transform(), "Text");
        text.anchoredPosition = {26, 1};
        text.sizeDelta = {-84, -20};
        field.textLabel = &Text(text, "", 25, kInk, TextAnchor::MiddleLeft);
        RectTransform& hint = Stretched(plate.transform(), "Placeholder");
        hint.anchoredPosition = {26, 1};
        hint.sizeDelta = {-84, -20};
        field.placeholderLabel = &Say(hint, "닉네임을 입력하세요", "Your nickname", 22, Color::rgb(0x8a8f99),
                                      TextAnchor::MiddleLeft);
        mWindow->mInputField = &field;
        mCached.mNickName_InputField = &field;
        mMenu.nickName = &field;
        field.onValueChanged.add(Callback::member<&UIWindowMain::NickName_Changed>(*mWindow));
        field.onEndEdit.add(Callback::member<&UIWindowMain::Set_NickName_End>(*mWindow));

        RectTransform& dice = Box(tTop, "Dice", {1, 0.5f}, {0.5f, 0.5f}, {kColumnX + 148, -50}, {66, 66});
        PictureButton(dice, mBook, "ui/button/dice", "Btn_NickNameDice");
    }

    // The big start button; the video mark on it while the selected fighter is locked.
    void BuildStart(Transform& tTop) {
        RectTransform& start = Box(tTop, "Start", {1, 0.5f}, {0.5f, 0.5f}, {kColumnX, -168}, {kColumnWidth, 120});
        mMenu.startButton = &PictureButton(start, mBook, "ui/button/start", "Btn_GameStart");
        AddBeat(start.sceneObject());
        // The label area of the picture is x 124..364 of its 384.
        RectTransform& label = Box(start.transform(), "Label", {0, 0.5f}, {0.5f, 0.5f}, {229 * kColumnWidth / 384, 4},
                                   {220, 60});
        Say(label, "출격", "START", 44, kText).bold = true;
        RectTransform& badge = Box(start.transform(), "TrialAd", {1, 1}, {0.5f, 0.5f}, {-22, -14}, {66, 66});
        Picture(badge, mBook, "ui/menu/trial_badge");
        badge.sceneObject().setActive(false);
        mCached.mMainTrialAd_Icon = &badge.sceneObject();
    }

    // Every two seconds the start button beats: it swells a little and is back a moment later.
    // Resting at its own size, it shows its picture texel for pixel, crisp and cheap to draw.
    static void AddBeat(SceneObject& tButton) {
        constexpr float kEvery = 2.0f, kPeak = 0.16f, kBack = 0.4f, kSwell = 1.045f;
        Animator& animator = tButton.addComponent<Animator>();
        animator.unscaledTime = true;
        AnimationClip& clip = animator.addState("Beat", kEvery, WrapMode::Loop).clip;
        clip.track(anim::localScale())
            .key(0, Vec3{1, 1, 1})
            .key(kPeak, Vec3{kSwell, kSwell, 1})
            .key(kBack, Vec3{1, 1, 1})
            .key(kEvery, Vec3{1, 1, 1});
    }

    // Upper right: the coins, the coin-gain fountain over them, and left of them the free-coin
    // button while a free coin is ready or the time until the next one.
    void BuildCoins(Transform& tTop, FreeCoinTimerManager* tFreeCoin) {
        RectTransform& counter = Box(tTop, "Coins", {1, 1}, {1, 1}, {-24, -20}, {240, 64});
        Picture(counter, mBook, "ui/menu/coin_counter");
        RectTransform& amount = Box(counter.transform(), "Amount", {1, 0.5f}, {1, 0.5f}, {-24, 2}, {140, 40});
        TextLabel& coins = Text(amount, "0", 30, kGold, TextAnchor::MiddleRight);
        coins.bold = true;
        mWindow->mUserCoin_Text = &coins;
        mCached.mUserCoin_Text[0] = &coins;

        RectTransform& effect = Box(tTop, "CoinGet", {1, 1}, {0.5f, 0.5f}, {-218, -40}, {150, 150});
        Image& frames = Picture(effect, mBook, FrameSpriteName("fx/coin_get", 0));
        const std::vector<Sprite> sprites = mBook.Frames("fx/coin_get", ArtFrames::kCoinGet);
        for (size_t i = 0; i < sprites.size() && i < mWindow->mCoinEffect_Sprite.size(); ++i)
            mWindow->mCoinEffect_Sprite[i] = sprites[i];
        mWindow->mCoinGetEffect = &effect.sceneObject();
        mWindow->mCoinGetEffect_Img = &frames;
        effect.sceneObject().setActive(false);

        RectTransform& free = Box(tTop, "FreeCoin", {1, 1}, {0.5f, 0.5f}, {-300, -51}, {76, 76});
        PictureButton(free, mBook, "ui/button/free_coin", "Btn_FreeCoin");
        RectTransform& wait = Box(tTop, "FreeCoinTimer", {1, 1}, {1, 0.5f}, {-266, -51}, {112, 44});
        Picture(wait, mBook, "ui/menu/free_coin_wait");
        RectTransform& clock = Stretched(wait.transform(), "Time");
        TextLabel& time = Text(clock, "10:00", 22, kText, TextAnchor::MiddleCenter);
        time.byCharacter = true;  // a new second every second: from the digits' own pictures
        wait.sceneObject().setActive(false);
        if (!tFreeCoin) return;
        tFreeCoin->mFreeCoinBtn_Object = &free.sceneObject();
        tFreeCoin->mFreeCoinTimer_Object = &wait.sceneObject();
        tFreeCoin->mFreeCoinTimer_Txt = &time;
    }

    // Along the bottom under the scope: options, help, house advertisement, achievements,
    // leaderboard, share, more games.
    void BuildRoundButtons(Transform& tTop) {
        struct Round {
            const char* sprite;
            const char* handler;
        };
        static constexpr Round kRounds[] = {
            {"ui/button/options", "Btn_Option"},       {"ui/button/help", "Btn_Help"},
            {"ui/button/house_ad", "Btn_HouseAD_Open"}, {"ui/button/achievements", "Btn_Achieve"},
            {"ui/button/leaderboard", "Btn_LeaderBoard"}, {"ui/button/share", "Btn_Share"},
            {"ui/button/more_games", "Btn_MoreGame"},
        };
        constexpr float count = std::size(kRounds);
        const float step = kRoundSize + kRoundGap;
        // Not drawn from a kept picture: the picture would cover the gaps too, and the buttons come
        // from one atlas page anyway.
        RectTransform& row = Centered(tTop, "Rounds", {kStageX, kRoundY}, {count * step, kRoundSize});
        for (size_t i = 0; i < std::size(kRounds); ++i) {
            const float x = (static_cast<float>(i) - (count - 1) / 2) * step;
            RectTransform& round = Centered(row.transform(), "Round", {x, 0}, {kRoundSize, kRoundSize});
            PictureButton(round, mBook, kRounds[i].sprite, kRounds[i].handler);
        }
    }

    void TakeHudControls(const Hud& tHud) {
        mWindow->mJoystick_Transform = tHud.joystick;
        mWindow->mSkill_Transform = tHud.skill;
        mWindow->mJoystick_LeftTransPos = tHud.joystickLeft;
        mWindow->mJoystick_RightTransPos = tHud.joystickRight;
        mWindow->mSkill_LeftTransPos = tHud.skillLeft;
        mWindow->mSkill_RightTransPos = tHud.skillRight;
    }

    const SpriteBook& mBook;
    CachedManager& mCached;
    const MainMenuOptions& mOptions;
    Transform& mParent;
    UIWindowMain* mWindow = nullptr;
    MainMenu mMenu;
};

}  // namespace

MainMenu MainWindowBuilder::Build(Transform& tParent, const SpriteBook& tBook, CachedManager& tCached, const Hud& tHud,
                                  const MainMenuOptions& tOptions, FreeCoinTimerManager* tFreeCoin) {
    return Builder(tParent, tBook, tCached, tOptions).Build(tHud, tFreeCoin);
}
