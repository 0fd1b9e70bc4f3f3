#include "content/windows/MenuDialogsBuilder.h"

#include <string>

#include "content/art/ArtForge.h"
#include "content/art/SpriteBook.h"
#include "content/windows/HudBuilder.h"
#include "content/windows/UiKit.h"
#include "content/windows/WindowAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "game/core/ResourceNames.h"
#include "game/match/GameManager.h"
#include "game/ui/CachedManager.h"
#include "game/ui/PlaceholderWindow.h"
#include "game/ui/UIWindowExit.h"
#include "game/ui/UIWindowFreeCoin.h"
#include "game/ui/UIWindowGamesService.h"
#include "game/ui/UIWindowHouseAD.h"
#include "game/ui/UIWindowTrialQuestion.h"

using namespace engine;
using uikit::Box;
using uikit::Centered;
using uikit::kGold;
using uikit::kMuted;
using uikit::kText;
using uikit::Picture;
using uikit::PictureButton;
using uikit::Say;
using uikit::Stretched;
using uikit::Text;

namespace {

// Above the menu (20), under the scene change's cover.
constexpr int kDialogSortOrder = 30;
// The dialog picture's title bar: 60 tall, its middle 45 below the top edge.
constexpr float kTitleBarMiddle = 45;
// The video button's emblem fills its left 96 x 96, so the buttons keep that height.
constexpr Vec2 kButtonSize{224, 96};
// Dialog label 0 is the quit question, 3 the trial offer.
constexpr size_t kExitDialog = 0;
constexpr size_t kTrialDialog = 3;

// A dialog window: the screen dimmed behind it (and kept from presses), the panel with its
// title, and the close button in the title bar; the panel pops as the window opens and closes.
struct Dialog {
    SceneObject* window;
    RectTransform* panel;
    TextLabel* title;
};

class Builder {
public:
    Builder(const SpriteBook& tBook, CachedManager& tCached) : mBook(tBook), mCached(tCached) {}

    MenuDialogs Build(Transform& tParent) {
        SceneObject& root = tParent.sceneObject().scene().createObject("MenuDialogs", &tParent);
        root.addComponent<Canvas>().sortOrder = kDialogSortOrder;
        CanvasScaler& scaler = root.addComponent<CanvasScaler>();
        scaler.referenceResolution = HudBuilder::kReference;
        mOut.root = &root;
        mOut.scaler = &scaler;
        Transform& top = root.transform();

        BuildOption(top);
        BuildHelp(top);
        BuildFreeCoin(top);
        BuildHouseAd(top);
        BuildGamesService(top);
        BuildTrialQuestion(top);
        BuildExit(top);
        return mOut;
    }

private:
    Dialog Frame(Transform& tTop, const char* tName, Vec2 tSize, const char* tKorean, const char* tEnglish,
                 const char* tCloseHandler) {
        RectTransform& window = Stretched(tTop, tName);
        Picture(Stretched(window.transform(), "Dim"), mBook, "ui/cover", true).color = Color(1, 1, 1, 0.8f);
        RectTransform& panel = Centered(window.transform(), "Panel", {}, tSize);
        Picture(panel, mBook, "ui/panel/dialog", true);
        RectTransform& title = Box(panel.transform(), "Title", {0.5f, 1}, {0.5f, 0.5f}, {0, -kTitleBarMiddle + 2},
                                   {tSize.x - 140, 44});
        // Without a Korean title the window writes its own.
        TextLabel& label = tKorean ? Say(title, tKorean, tEnglish, 30, kText)
                                   : Text(title, tEnglish, 30, kText, TextAnchor::MiddleCenter);
        label.bold = true;
        RectTransform& close = Box(panel.transform(), "Close", {1, 1}, {0.5f, 0.5f}, {-44, -kTitleBarMiddle}, {58, 58});
        PictureButton(close, mBook, "ui/button/close", tCloseHandler);
        AddWindowAnimation(window.sceneObject(), "Panel");
        window.sceneObject().setActive(false);
        return {&window.sceneObject(), &panel, &label};
    }

    // A labelled button near the bottom of the panel, tX from its middle; tLabelX moves the label
    // off a picture's emblem.
    Button& LabelButton(RectTransform& tPanel, const char* tSprite, const char* tHandler, float tX, const char* tKorean,
                        const char* tEnglish, float tLabelX = 0) {
        RectTransform& box = Box(tPanel.transform(), tHandler, {0.5f, 0}, {0.5f, 0}, {tX, 30}, kButtonSize);
        Button& button = PictureButton(box, mBook, tSprite, tHandler);
        RectTransform& label = Centered(box.transform(), "Label", {tLabelX, 3}, {kButtonSize.x - 24 - 2 * tLabelX, 48});
        Say(label, tKorean, tEnglish, 28, kText).bold = true;
        return button;
    }

    // A line or two of the dialog's question, between the title bar and the buttons.
    TextLabel& Question(RectTransform& tPanel, size_t tDialog, float tY = 14) {
        RectTransform& text = Centered(tPanel.transform(), "Question", {0, tY}, {tPanel.sizeDelta.x - 80, 120});
        TextLabel& label = Text(text, "", 28, kText, TextAnchor::MiddleCenter);
        mCached.mUIDialog[tDialog] = &label;
        return label;
    }

    void BuildExit(Transform& tTop) {
        Dialog d = Frame(tTop, "Exit", {600, 360}, "게임 종료", "EXIT", "Btn_WindowClose");
        UIWindowExit& window = d.window->addComponent<UIWindowExit>();
        mOut.exit = &window;
        Question(*d.panel, kExitDialog, 20);
        LabelButton(*d.panel, "ui/button/red", "Btn_GameExit", -112, "예", "YES");
        LabelButton(*d.panel, "ui/button/blue", "Btn_WindowClose", 112, "아니오", "NO");
        RectTransform& more = Box(d.panel->transform(), "MoreGames", {0, 1}, {0.5f, 0.5f}, {44, -kTitleBarMiddle}, {58, 58});
        PictureButton(more, mBook, "ui/button/more_games", "Btn_MoreGame");
        BindHandlers(*d.window, window, UIWindowExit::Handlers());
    }

    void BuildTrialQuestion(Transform& tTop) {
        Dialog d = Frame(tTop, "TrialQuestion", {620, 380}, "체험 비행", "TRIAL FLIGHT", "Btn_WindowClose");
        UIWindowTrialQuestion& window = d.window->addComponent<UIWindowTrialQuestion>();
        mOut.trialQuestion = &window;
        Question(*d.panel, kTrialDialog, 24);
        LabelButton(*d.panel, "ui/button/video", "Btn_WatchAd", -116, "광고 보기", "WATCH", 46);
        LabelButton(*d.panel, "ui/button/grey", "Btn_WindowClose", 116, "다음에", "NOT NOW");
        BindHandlers(*d.window, window, UIWindowTrialQuestion::Handlers());
    }

    // Page 0 offers 50 coins, or 100 after a video; page 1 thanks for the video. Closing takes
    // the coins, so the close button is the take button too.
    void BuildFreeCoin(Transform& tTop) {
        Dialog d = Frame(tTop, "FreeCoin", {620, 400}, "무료 코인", "FREE COINS", "Btn_GetCoin");
        UIWindowFreeCoin& window = d.window->addComponent<UIWindowFreeCoin>();
        mOut.freeCoin = &window;
        Transform& panel = d.panel->transform();
        for (size_t page = 0; page < 2; ++page) {
            RectTransform& body = Stretched(panel, page == 0 ? "Offer" : "Thanks");
            window.mFreeCoinWindow[page] = &body.sceneObject();
            RectTransform& coin = Centered(body.transform(), "Coin", {-96, 40}, {96, 96});
            Picture(coin, mBook, "icon/coin");
            RectTransform& amount = Centered(body.transform(), "Amount", {40, 40}, {200, 70});
            Text(amount, page == 0 ? "+50" : "+100", 60, kGold, TextAnchor::MiddleLeft).bold = true;
            RectTransform& note = Centered(body.transform(), "Note", {0, -28}, {540, 40});
            if (page == 0) Say(note, "광고를 보면 100 코인!", "Watch a video for 100 coins!", 24, kMuted);
            else Say(note, "시청해 주셔서 감사합니다!", "Thanks for watching!", 24, kMuted);
        }
        RectTransform& offer = *RectTransform::of(*window.mFreeCoinWindow[0]);
        LabelButton(offer, "ui/button/green", "Btn_GetCoin", -116, "받기", "TAKE 50");
        LabelButton(offer, "ui/button/video", "Btn_PlayRewardAD", 116, "100 받기", "GET 100", 46);
        RectTransform& thanks = *RectTransform::of(*window.mFreeCoinWindow[1]);
        LabelButton(thanks, "ui/button/green", "Btn_GetCoin", 0, "받기", "TAKE 100");
        window.mFreeCoinWindow[1]->setActive(false);
        BindHandlers(*d.window, window, UIWindowFreeCoin::Handlers());
    }

    void BuildHouseAd(Transform& tTop) {
        Dialog d = Frame(tTop, "HouseAD", {640, 470}, "추천 게임", "MORE FROM US", "Btn_HouseAD_Close");
        UIWindowHouseAD& window = d.window->addComponent<UIWindowHouseAD>();
        mOut.houseAd = &window;
        RectTransform& picture = Centered(d.panel->transform(), "Picture", {0, -30}, {544, 306});
        Image& image = Picture(picture, mBook, FrameSpriteName("ui/housead", 0));
        image.preserveAspect = true;
        window.mpHouseAD_Window_Img = &image;
        for (int i = 0; i < 3; ++i)
            window.mpHouseAD_Window_Spr[static_cast<size_t>(i)] = mBook.Sprite(FrameSpriteName("ui/housead", i));
        BindHandlers(*d.window, window, UIWindowHouseAD::Handlers());
    }

    // The four ways to play, each with the keys or touches that matter.
    void BuildHelp(Transform& tTop) {
        Dialog d = Frame(tTop, "Help", {800, 560}, "조작 방법", "HOW TO PLAY", "Btn_WindowClose");
        PlaceholderWindow& window = d.window->addComponent<PlaceholderWindow>(WindowName::kHelp);
        mOut.help = &window;
        struct Way {
            const char* picture;
            const char* korean;
            const char* english;
        };
        static constexpr Way kWays[] = {
            {"ui/help/keyboard", "방향키·WASD: 조종\n스페이스: 스킬  1-8: 강화", "Arrows or WASD steer\nSpace: skill  1-8: upgrades"},
            {"ui/help/mouse", "스틱을 끌어 조종\n스킬 버튼 클릭", "Drag the stick to steer\nclick the skill button"},
            {"ui/help/gamepad", "왼쪽 스틱: 조종\nA: 스킬  B: 뒤로", "Left stick steers\nA: skill  B: back"},
            {"ui/help/touch", "끌어서 조종\n스킬 버튼 탭", "Drag to steer\ntap the skill button"},
        };
        for (size_t i = 0; i < std::size(kWays); ++i) {
            const float x = i % 2 == 0 ? -185.0f : 185.0f;
            const float y = i < 2 ? 104.0f : -120.0f;
            RectTransform& picture = Centered(d.panel->transform(), "Way", {x, y}, {240, 150});
            Picture(picture, mBook, kWays[i].picture).preserveAspect = true;
            RectTransform& caption = Centered(d.panel->transform(), "WayText", {x, y - 100}, {340, 56});
            Say(caption, kWays[i].korean, kWays[i].english, 20, kText);
        }
        BindHandlers(*d.window, window, PlaceholderWindow::Handlers());
    }

    // The games service's screen: its achievements in two columns with the earned ones checked,
    // or the player's best on the leaderboard.
    void BuildGamesService(Transform& tTop) {
        Dialog d = Frame(tTop, "GamesService", {900, 620}, nullptr, "", "Btn_WindowClose");
        UIWindowGamesService& window = d.window->addComponent<UIWindowGamesService>();
        mOut.gamesService = &window;
        window.mTitle = d.title;
        window.mChecked = mBook.Sprite("ui/check/on");
        window.mUnchecked = mBook.Sprite("ui/check/off");
        constexpr size_t kPerColumn = (UIWindowGamesService::kRows + 1) / 2;
        constexpr float kRow = 32, kTop = 196;
        RectTransform& list = Stretched(d.panel->transform(), "Achievements");
        window.mAchievementPage = &list.sceneObject();
        for (size_t i = 0; i < UIWindowGamesService::kRows; ++i) {
            const float x = i < kPerColumn ? -400.0f : 20.0f;
            const float y = kTop - kRow * static_cast<float>(i % kPerColumn);
            RectTransform& check = Centered(list.transform(), "Check", {x + 14, y}, {26, 26});
            window.mAchievementChecks[i] = &Picture(check, mBook, "ui/check/off");
            RectTransform& name = Box(list.transform(), "Name", {0.5f, 0.5f}, {0, 0.5f}, {x + 38, y}, {340, 30});
            window.mAchievementNames[i] = &Text(name, "", 19, kText, TextAnchor::MiddleLeft);
        }
        RectTransform& board = Stretched(d.panel->transform(), "Leaderboard");
        window.mLeaderboardPage = &board.sceneObject();
        Picture(Centered(board.transform(), "Icon", {0, 80}, {128, 128}), mBook, "ui/button/leaderboard");
        RectTransform& player = Centered(board.transform(), "Player", {0, -30}, {600, 44});
        window.mBoardPlayer = &Text(player, "", 30, kMuted, TextAnchor::MiddleCenter);
        RectTransform& score = Centered(board.transform(), "Best", {0, -100}, {600, 80});
        TextLabel& best = Text(score, "-", 64, kGold, TextAnchor::MiddleCenter);
        best.bold = true;
        window.mBoardScore = &best;
        BindHandlers(*d.window, window, UIWindowGamesService::Handlers());
    }

    // The options come with a window of their own; until then the panel says so.
    void BuildOption(Transform& tTop) {
        Dialog d = Frame(tTop, "Option", {560, 320}, "설정", "OPTIONS", "Btn_WindowClose");
        PlaceholderWindow& window = d.window->addComponent<PlaceholderWindow>(WindowName::kOption);
        mOut.option = &window;
        RectTransform& gear = Centered(d.panel->transform(), "Gear", {0, 10}, {84, 84});
        Picture(gear, mBook, "icon/gear");
        RectTransform& note = Centered(d.panel->transform(), "Note", {0, -74}, {480, 40});
        Say(note, "설정은 곧 준비됩니다", "Settings are on their way", 24, kMuted);
        BindHandlers(*d.window, window, PlaceholderWindow::Handlers());
    }

    const SpriteBook& mBook;
    CachedManager& mCached;
    MenuDialogs mOut;
};

}  // namespace

MenuDialogs MenuDialogsBuilder::Build(Transform& tParent, const SpriteBook& tBook, CachedManager& tCached) {
    return Builder(tBook, tCached).Build(tParent);
}
