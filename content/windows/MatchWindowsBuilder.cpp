/*
 * Assembles the scene objects of four match windows and connects each window component to its
 * widgets and buttons. Builder makes a canvas and panel per window, places the labels, pictures
 * and buttons by hand-set coordinates measured from the panel's middle, and ends each window by
 * binding its handler table. Captions that stay the same go through Say with both languages, while
 * labels filled during play start empty and their addresses are left in the window's fields or in
 * CachedManager. Three windows share the Window template; the review is put together from uikit's
 * dialog frame on a higher canvas.
 */
#include "content/windows/MatchWindowsBuilder.h"

#include <string>

#include "content/art/SpriteBook.h"
#include "content/windows/UiKit.h"
#include "content/windows/WindowAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "game/ui/CachedManager.h"
#include "game/ui/UIWindowContinueMsg.h"
#include "game/ui/UIWindowGiveUp.h"
#include "game/ui/UIWindowResult.h"
#include "game/ui/UIWindowReview.h"

using namespace engine;
using uikit::Centered;
using uikit::kGold;
using uikit::kMuted;
using uikit::kText;
using uikit::Picture;
using uikit::Say;

namespace {

// Above the HUD (10), below the menu's dialogs, the screen notice and the fade cover.
constexpr int kSortOrder = 20;
// The review request comes over the result window.
constexpr int kReviewSortOrder = 25;
// Distance from the panel's top edge down to the title's middle. Positions count from the panel's
// centre with y upwards, so Window subtracts it from half the height.
constexpr float kTitleBarMiddle = uikit::kTitleBarMiddle;
// The dialog table's labels these windows show.
constexpr size_t kGiveUpDialog = 4;
// Slots in CachedManager::mUIDialog. The menu's dialogs take 0 and 3 of the same table, so a new
// value must avoid those as well, or one label's address replaces another's.
constexpr size_t kContinueDialog = 5;

// For labels whose words arrive later: the text starts empty, where Say would set a fixed Korean
// and English pair.
TextLabel& Text(RectTransform& tRect, int tSize, Color tColor, TextAnchor tAlign = TextAnchor::MiddleCenter) {
    return uikit::Text(tRect, "", tSize, tColor, tAlign);
}

// Exists for one Build call only, so its references need to stay valid just that long.
class Builder {
public:
    Builder(Transform& tParent, const SpriteBook& tBook, CachedManager& tCached)
        : mParent(tParent), mBook(tBook), mCached(tCached) {}

    // The four steps are independent: none reads what another has stored, and each returns a
    // reference to the component it added.
    MatchWindows Build() {
        MatchWindows out;
        out.continueMsg = &BuildContinue();
        out.giveUp = &BuildGiveUp();
        out.result = &BuildResult();
        out.review = &BuildReview();
        return out;
    }

private:
    // A window's canvas with the dimming cover and the dialog panel of tSize, titled; the panel
    // pops as the window opens and closes.
    template <class T>
    T& Window(const char* tName, Vec2 tSize, const char* tKorean, const char* tEnglish, RectTransform*& tPanel) {
        // The canvas root carries the window component too, so window.sceneObject() in the callers
        // is this root, with the cover and the panel below it.
        SceneObject& root = *uikit::MakeCanvas(mParent, tName, kSortOrder).root;
        RectTransform& cover = root.scene().createObject("Cover", &root.transform()).addComponent<RectTransform>();
        cover.stretchToParent();
        // Catches the touches meant for the match behind.
        Picture(cover, mBook, "ui/cover", true);
        // Hands the panel back through tPanel. Callers pass a null pointer and may use it only
        // after Window has returned.
        tPanel = &Centered(root.transform(), "Panel", {}, tSize);
        Picture(*tPanel, mBook, "ui/panel/dialog", true);
        // The title leaves 40 units free at each side: a 760 wide panel gets a 680 wide title.
        RectTransform& title = Centered(tPanel->transform(), "Title", {0, tSize.y * 0.5f - kTitleBarMiddle}, {tSize.x - 80, 52});
        Say(title, tKorean, tEnglish, 34, kText);
        // The name must stay equal to the one given to the panel object above, since the animation
        // is told its target by name.
        AddWindowAnimation(root, "Panel");
        return root.addComponent<T>();
    }

    // tHandler is used twice, as the object's name and as the Button's handler name, so it has to
    // be spelled as in the window's handler table.
    Button& ButtonAt(Transform& tParent, const char* tHandler, const char* tSprite, Vec2 tPosition,
                     const char* tKorean, const char* tEnglish) {
        RectTransform& rect = Centered(tParent, tHandler, tPosition, {300, 96});
        Picture(rect, mBook, tSprite, true);
        Button& button = rect.sceneObject().addComponent<Button>(tHandler);
        RectTransform& caption = Centered(rect.transform(), "Caption", {0, 3}, {280, 80});
        Say(caption, tKorean, tEnglish, 34, kText);
        return button;
    }

    // A faint plate with a name at its left and a value at its right; returns the value.
    TextLabel& Row(Transform& tParent, const char* tName, Vec2 tPosition, float tWidth, const char* tKorean,
                   const char* tEnglish) {
        // Each text gets half the plate less 20 units. At a width of 460 the name spans -210 to 0
        // and the value 0 to 210, which leaves 20 units free at both ends of the plate.
        RectTransform& row = Centered(tParent, tName, tPosition, {tWidth, 60});
        Picture(row, mBook, "ui/panel/row");
        RectTransform& name = Centered(row.transform(), "Name", {-tWidth * 0.25f + 10, 0}, {tWidth * 0.5f - 20, 50});
        Say(name, tKorean, tEnglish, 28, kMuted, TextAnchor::MiddleLeft);
        RectTransform& value = Centered(row.transform(), "Value", {tWidth * 0.25f - 10, 0}, {tWidth * 0.5f - 20, 50});
        return Text(value, 30, kGold, TextAnchor::MiddleRight);
    }

    // Starts hidden; whoever holds the returned image has to activate its object. The object is
    // named after its sprite, so the two record badges share a name and are told apart by their
    // fields.
    Image& Badge(Transform& tParent, const char* tSprite, Vec2 tPosition, Vec2 tSize) {
        RectTransform& rect = Centered(tParent, tSprite, tPosition, tSize);
        Image& image = Picture(rect, mBook, tSprite);
        rect.sceneObject().setActive(false);
        return image;
    }

    UIWindowContinueMsg& BuildContinue() {
        RectTransform* panel = nullptr;
        auto& window = Window<UIWindowContinueMsg>("ContinueMsg", {760, 520}, "이어하기", "CONTINUE?", panel);
        Transform& p = panel->transform();
        RectTransform& question = Centered(p, "Question", {0, 110}, {680, 110});
        mCached.mUIDialog[kContinueDialog] = &Text(question, 30, kText);

        RectTransform& frame = Centered(p, "Countdown", {0, 10}, {560, 64});
        Picture(frame, mBook, "ui/bar/countdown_frame");
        // The fill sits in the frame's trough, x 76..544 of its 560.
        RectTransform& fill = Centered(frame.transform(), "Fill", {30, 0}, {468, 28});
        Image& gauge = Picture(fill, mBook, "ui/bar/countdown");
        // Filling from the left keeps that end in place: at half, the left 234 of the 468 units
        // show.
        gauge.fillMethod = FillMethod::Horizontal;
        gauge.fillOrigin = FillOrigin::Left;
        window.mContinueGuage_Img = &gauge;

        // Two plates of 320 centred at -165 and 165 span -325 to -5 and 5 to 325, so 10 units stay
        // between them.
        window.mContinueCost_Text = &Row(p, "Price", {-165, -75}, 320, "가격", "PRICE");
        window.mContinue_UserCoinText = &Row(p, "Coins", {165, -75}, 320, "보유 코인", "MY COINS");
        ButtonAt(p, "Btn_DoContinue_Coin", "ui/button/orange", {-165, -180}, "이어하기", "CONTINUE");
        ButtonAt(p, "Btn_CancleContinue", "ui/button/grey", {165, -180}, "아니오", "NO");
        // Comes after the buttons have been created, so the root already holds everything the
        // table refers to.
        BindHandlers(window.sceneObject(), window, UIWindowContinueMsg::Handlers());
        return window;
    }

    UIWindowGiveUp& BuildGiveUp() {
        RectTransform* panel = nullptr;
        auto& window = Window<UIWindowGiveUp>("GiveUp", {660, 400}, "게임 포기", "GIVE UP", panel);
        Transform& p = panel->transform();
        RectTransform& question = Centered(p, "Question", {0, 40}, {600, 140});
        // The window keeps no pointer to its question; the label is reached through the dialog
        // table alone.
        mCached.mUIDialog[kGiveUpDialog] = &Text(question, 32, kText);
        ButtonAt(p, "DoGiveUp_Btn", "ui/button/red", {-160, -120}, "예", "YES");
        ButtonAt(p, "Btn_Close", "ui/button/grey", {160, -120}, "아니오", "NO");
        BindHandlers(window.sceneObject(), window, UIWindowGiveUp::Handlers());
        return window;
    }

    UIWindowResult& BuildResult() {
        RectTransform* panel = nullptr;
        auto& window = Window<UIWindowResult>("Result", {920, 640}, "게임 결과", "GAME OVER", panel);
        Transform& p = panel->transform();

        RectTransform& killedBy = Centered(p, "KilledBy", {0, 210}, {820, 44});
        Say(killedBy, "격추한 상대", "SHOT DOWN BY", 24, kMuted, TextAnchor::MiddleLeft);
        // Shares the line with the caption before it. The caption's text starts at -410 and this
        // box at -210, so the caption has 200 units before the name begins.
        RectTransform& name = Centered(p, "KilledByName", {100, 210}, {620, 44});
        mCached.mResult_KiledByName_Text = &Text(name, 28, kText, TextAnchor::MiddleLeft);

        RectTransform& flight = Centered(p, "Flight", {-290, 70}, {180, 180});
        // The row plate is only a starting picture here and below; the stored images let the
        // window put in the fighter and its skill. Keeping the aspect stops sprites that are not
        // square from being stretched.
        window.mFlight_Img = &Picture(flight, mBook, "ui/panel/row");
        window.mFlight_Img->preserveAspect = true;
        RectTransform& skill = Centered(p, "Skill", {-330, -100}, {96, 96});
        window.mFlightSkill_Img = &Picture(skill, mBook, "ui/panel/row");
        window.mFlightSkill_Img->preserveAspect = true;
        RectTransform& skillName = Centered(p, "SkillName", {-190, -100}, {160, 60});
        window.mFlightSkill_Text = &Text(skillName, 24, kText, TextAnchor::MiddleLeft);

        // The match's figures go to CachedManager, the badges and the wallet to the window. Rows
        // are 60 high and 70 apart, leaving 10 units between plates.
        mCached.mResult_Score_Text = &Row(p, "Score", {140, 130}, 460, "점수", "SCORE");
        mCached.mResult_Kill_Text = &Row(p, "Kill", {140, 60}, 460, "격추", "KILLS");
        mCached.mResult_Level_Text = &Row(p, "Level", {140, -10}, 460, "레벨", "LEVEL");
        mCached.mResult_Coin_Text = &Row(p, "Coin", {140, -80}, 460, "코인", "COINS");
        // The badge's left edge is at 355 and the row's value ends at 350, so it overlaps the
        // plate without touching the number.
        window.mUser_BestScore_Img = &Badge(p, "ui/badge/record", {405, 140}, {100, 80});
        window.mUser_BestKill_Img = &Badge(p, "ui/badge/record", {405, 70}, {100, 80});
        window.mUser_Bonus_Img = &Badge(p, "ui/badge/bonus", {410, -80}, {90, 90});

        RectTransform& wallet = Centered(p, "Wallet", {140, -155}, {240, 64});
        Picture(wallet, mBook, "ui/menu/coin_counter");
        RectTransform& coins = Centered(wallet.transform(), "UserCoin", {20, 0}, {170, 50});
        window.mResult_UserCoinText = &Text(coins, 28, kGold, TextAnchor::MiddleRight);

        // The place is a constant of UIWindowResult, the class that also receives the button's
        // RectTransform, so the layout beside the bonus button is defined there and not here.
        Button& exit = ButtonAt(p, "GoToMainScene", "ui/button/orange", UIWindowResult::kExitBesideBonus, "메뉴로", "MENU");
        window.mResult_ExitBtn_Trans = exit.sceneObject().getComponent<RectTransform>();
        Button& video = ButtonAt(p, "Btn_CoinBonusAd", "ui/button/video", {183, -253}, "+50 코인", "+50 COINS");
        // The caption clears the camera in the picture's left 96 pixels.
        RectTransform& caption = *video.transform().find("Caption")->sceneObject().getComponent<RectTransform>();
        // Centred at 45 and 190 wide, the caption spans -50 to 140, while the camera ends at -54.
        // The lookup depends on the child name "Caption" that ButtonAt gives.
        caption.anchoredPosition.x = 45;
        caption.sizeDelta.x = 190;
        // The whole object is stored, not the Button, so switching it off takes the picture and
        // caption along.
        window.mCoinAd_Btn = &video.sceneObject();
        BindHandlers(window.sceneObject(), window, UIWindowResult::Handlers());
        return window;
    }

    // Its own canvas over the result window's, the panel popping as the window opens and closes.
    // The question page, and the thanks page for a player back from the store.
    UIWindowReview& BuildReview() {
        const uikit::CanvasRoot canvas = uikit::MakeCanvas(mParent, "ReviewCanvas", kReviewSortOrder);
        uikit::Dialog d = uikit::DialogFrame(canvas.root->transform(), mBook, "Review", {700, 420}, "게임 평가",
                                             "RATE THE GAME", "Btn_Close");
        UIWindowReview& window = d.window->addComponent<UIWindowReview>();
        // Both pages cover the full panel, so just one may be active at a time.
        RectTransform& question = uikit::Stretched(d.panel->transform(), "Question");
        window.mReview_Window_0 = &question.sceneObject();
        window.mReviewText_0 = &Text(Centered(question.transform(), "Text", {0, 40}, {620, 150}), 28, kText);
        uikit::LabelButton(question, mBook, "ui/button/orange", "Btn_GoToReview", -124, "평가하기", "RATE NOW");
        uikit::LabelButton(question, mBook, "ui/button/grey", "Cancle_Review", 124, "다음에", "LATER");

        RectTransform& thanks = uikit::Stretched(d.panel->transform(), "Thanks");
        window.mReview_Window_1 = &thanks.sceneObject();
        window.mReviewText_1 = &Text(Centered(thanks.transform(), "Text", {0, 40}, {620, 150}), 28, kText);
        uikit::LabelButton(thanks, mBook, "ui/button/green", "Btn_Close", 0, "확인", "OK");
        thanks.sceneObject().setActive(false);
        BindHandlers(*d.window, window, UIWindowReview::Handlers());
        // The base class has a handler table of its own, which needs this second call; the
        // template argument makes the window count as a UIWindow.
        BindHandlers<UIWindow>(*d.window, window, UIWindow::Handlers());
        return window;
    }

    Transform& mParent;
    const SpriteBook& mBook;
    CachedManager& mCached;
};

}  // namespace

// The builder is gone when this returns; the objects it made stay in the scene under tParent.
MatchWindows MatchWindowsBuilder::Build(Transform& tParent, const SpriteBook& tBook, CachedManager& tCached) {
    return Builder(tParent, tBook, tCached).Build();
}
