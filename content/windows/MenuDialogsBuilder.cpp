/*
 * Builds seven menu dialogs on one shared canvas and returns references to them. Build creates the
 * canvas, then calls one function per dialog; each frames a panel, adds the window component to
 * the frame's object, records it in mOut, fills the panel and binds the handlers last. Widgets
 * that change at run time are handed over through the window's fields, or through CachedManager's
 * dialog table for the question labels. Say sets a Korean and English pair, Text a single string
 * that is the same in both languages. A button is tied to its code by the handler name it is
 * created with, so those names must match the window's table.
 */
#include "content/windows/MenuDialogsBuilder.h"

#include <array>
#include <string>

#include "content/art/ArtForge.h"
#include "content/art/SpriteBook.h"
#include "content/windows/UiKit.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "game/core/ResourceNames.h"
#include "game/match/GameManager.h"
#include "game/ui/CachedManager.h"
#include "game/ui/UIWindowExit.h"
#include "game/ui/UIWindowFreeCoin.h"
#include "game/ui/UIWindowGamesService.h"
#include "game/ui/UIWindowHelp.h"
#include "game/ui/UIWindowHouseAD.h"
#include "game/ui/UIWindowOption.h"
#include "game/ui/UIWindowTrialQuestion.h"

using namespace engine;
using uikit::Box;
using uikit::Centered;
using uikit::Dialog;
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
// Depth of the title bar's middle below the panel's top edge; the exit dialog uses it to set an
// extra button level with the title.
constexpr float kTitleBarMiddle = uikit::kTitleBarMiddle;
// Dialog label 0 is the quit question, 3 the trial offer.
constexpr size_t kExitDialog = 0;
// Index into CachedManager::mUIDialog, a table shared with the match windows, which use 4 and 5.
constexpr size_t kTrialDialog = 3;
// Only printed as the total in "1 / 3". It has to be changed by hand when BuildHelp gains or loses
// a page.
constexpr size_t kHelpPages = 3;

// Gathers its result in mOut as the dialogs are built, so one object serves one Build call.
class Builder {
public:
    Builder(const SpriteBook& tBook, CachedManager& tCached) : mBook(tBook), mCached(tCached) {}

    // The dialogs share a canvas, and with it one scaler and one sort order, unlike the match
    // windows with a canvas each.
    MenuDialogs Build(Transform& tParent) {
        const uikit::CanvasRoot canvas = uikit::MakeCanvas(tParent, "MenuDialogs", kDialogSortOrder);
        mOut.root = canvas.root;
        mOut.scaler = canvas.scaler;
        Transform& top = canvas.root->transform();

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
    // Adds the sprite book to uikit's frame. tCloseHandler names what the frame's close button
    // calls, which need not be a plain close: the free-coin dialog passes its take handler.
    Dialog Frame(Transform& tTop, const char* tName, Vec2 tSize, const char* tKorean, const char* tEnglish,
                 const char* tCloseHandler) {
        return uikit::DialogFrame(tTop, mBook, tName, tSize, tKorean, tEnglish, tCloseHandler);
    }

    // tX is measured from the panel's middle. tLabelX moves only the caption: the video buttons
    // pass 46 to keep the text off the camera at the left of that picture.
    Button& LabelButton(RectTransform& tPanel, const char* tSprite, const char* tHandler, float tX, const char* tKorean,
                        const char* tEnglish, float tLabelX = 0) {
        return uikit::LabelButton(tPanel, mBook, tSprite, tHandler, tX, tKorean, tEnglish, tLabelX);
    }

    // A line or two of the dialog's question, between the title bar and the buttons.
    TextLabel& Question(RectTransform& tPanel, size_t tDialog, float tY = 14) {
        // The width follows the panel's own size, 40 units in from each side: the 600 wide exit
        // dialog gets a 520 wide question. This needs a panel with a fixed size, since a stretched
        // one does not hold its width in sizeDelta.
        RectTransform& text = Centered(tPanel.transform(), "Question", {0, tY}, {tPanel.sizeDelta.x - 80, 120});
        TextLabel& label = Text(text, "", 28, kText, TextAnchor::MiddleCenter);
        // The label is empty until its text is set through this table. A second question with the
        // same index would take over the slot.
        mCached.mUIDialog[tDialog] = &label;
        return label;
    }

    void BuildExit(Transform& tTop) {
        Dialog d = Frame(tTop, "Exit", {600, 360}, "게임 종료", "EXIT", "Btn_WindowClose");
        UIWindowExit& window = d.window->addComponent<UIWindowExit>();
        mOut.exit = &window;
        // Raised a little from the default 14: 120 high around 20, the text box spans -40 to 80.
        Question(*d.panel, kExitDialog, 20);
        LabelButton(*d.panel, "ui/button/red", "Btn_GameExit", -112, "예", "YES");
        LabelButton(*d.panel, "ui/button/blue", "Btn_WindowClose", 112, "아니오", "NO");
        // Anchored to the panel's top left corner, so it keeps its place there if the panel's size
        // changes. Centred 44 from the edge and 58 wide, it covers 15 to 73.
        RectTransform& more = Box(d.panel->transform(), "MoreGames", {0, 1}, {0.5f, 0.5f}, {44, -kTitleBarMiddle}, {58, 58});
        PictureButton(more, mBook, "ui/button/more_games", "Btn_MoreGame");
        BindHandlers(*d.window, window, UIWindowExit::Handlers());
    }

    void BuildTrialQuestion(Transform& tTop) {
        Dialog d = Frame(tTop, "TrialQuestion", {620, 380}, "체험 비행", "TRIAL FLIGHT", "Btn_WindowClose");
        UIWindowTrialQuestion& window = d.window->addComponent<UIWindowTrialQuestion>();
        mOut.trialQuestion = &window;
        Question(*d.panel, kTrialDialog, 24);
        // The last argument shifts the caption right, clear of the camera drawn on the video
        // button.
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
        // Both pages have the same layout and differ only in name, amount and note. The page
        // number is also the index in mFreeCoinWindow, so 0 must stay the offer and 1 the thanks.
        for (size_t page = 0; page < 2; ++page) {
            RectTransform& body = Stretched(panel, page == 0 ? "Offer" : "Thanks");
            window.mFreeCoinWindow[page] = &body.sceneObject();
            RectTransform& coin = Centered(body.transform(), "Coin", {-96, 40}, {96, 96});
            Picture(coin, mBook, "icon/coin");
            RectTransform& amount = Centered(body.transform(), "Amount", {64, 40}, {200, 70});
            // These amounts are plain text, as are the 50 and 100 in the button captions and the
            // note. Changing the gift means changing them all by hand, along with the code that
            // pays it out.
            Text(amount, page == 0 ? "+50" : "+100", 60, kGold, TextAnchor::MiddleLeft).bold = true;
            RectTransform& note = Centered(body.transform(), "Note", {0, -28}, {540, 40});
            if (page == 0) Say(note, "광고를 보면 100 코인!", "Watch a video for 100 coins!", 24, kMuted);
            else Say(note, "시청해 주셔서 감사합니다!", "Thanks for watching!", 24, kMuted);
        }
        // The pages were local to the loop, so their rectangles are fetched again from the stored
        // objects; the loop has to run first.
        RectTransform& offer = *RectTransform::of(*window.mFreeCoinWindow[0]);
        LabelButton(offer, "ui/button/green", "Btn_GetCoin", -116, "받기", "TAKE 50");
        LabelButton(offer, "ui/button/video", "Btn_PlayRewardAD", 116, "100 받기", "GET 100", 46);
        RectTransform& thanks = *RectTransform::of(*window.mFreeCoinWindow[1]);
        LabelButton(thanks, "ui/button/green", "Btn_GetCoin", 0, "받기", "TAKE 100");
        // The offer is the page that shows first; left active, the thanks would lie over it.
        window.mFreeCoinWindow[1]->setActive(false);
        BindHandlers(*d.window, window, UIWindowFreeCoin::Handlers());
    }

    // The picture of one of the maker's games and, under it, the tiles of the two apps it
    // advertises; each tile opens its app's store page.
    void BuildHouseAd(Transform& tTop) {
        Dialog d = Frame(tTop, "HouseAD", {640, 590}, "추천 게임", "MORE FROM US", "Btn_HouseAD_Close");
        UIWindowHouseAD& window = d.window->addComponent<UIWindowHouseAD>();
        mOut.houseAd = &window;
        RectTransform& picture = Centered(d.panel->transform(), "Picture", {0, 62}, {512, 288});
        // Frame 0 is only the starting picture; the stored image lets the window show another.
        Image& image = Picture(picture, mBook, FrameSpriteName("ui/housead", 0));
        image.preserveAspect = true;
        window.mpHouseAD_Window_Img = &image;
        // Pictures and tiles are loaded with the same index, so entry i of both arrays belongs
        // together. Three are kept although two tiles fit, which leaves two to advertise beside
        // whichever picture is shown.
        for (int i = 0; i < 3; ++i) {
            window.mpHouseAD_Window_Spr[static_cast<size_t>(i)] = mBook.Sprite(FrameSpriteName("ui/housead", i));
            window.mpHouseAD_App_Spr[static_cast<size_t>(i)] = mBook.Sprite(FrameSpriteName("ui/housead/tile", i));
        }
        for (int app = 0; app < 2; ++app) {
            const float x = app == 0 ? -130.0f : 130.0f;
            RectTransform& tile = Box(d.panel->transform(), "App", {0.5f, 0}, {0.5f, 0}, {x, 74}, {96, 96});
            Button& button = PictureButton(tile, mBook, FrameSpriteName("ui/housead/tile", app), "Btn_HouseAD_GoToApp");
            // Both tiles carry the same handler name, so the callback is added by hand with an
            // argument to tell them apart. The argument is the tile's position, 0 for the left and
            // 1 for the right, and not the number of the app shown in it.
            button.onClick.add(Callback::member<&UIWindowHouseAD::Btn_HouseAD_GoToApp>(window, app));
            // Kept so the window can change the tile's picture; the index agrees with the argument
            // passed to the callback.
            window.mpHouseAD_App_Img[static_cast<size_t>(app)] = button.sceneObject().getComponent<Image>();
            // Measured from the panel's bottom edge: the caption covers 35 to 65 and the tile
            // starts at 74, so 9 units lie between them.
            RectTransform& caption = Box(d.panel->transform(), "AppCaption", {0.5f, 0}, {0.5f, 0.5f}, {x, 50}, {200, 30});
            Say(caption, "설치하기", "GET IT", 22, kGold).bold = true;
        }
        BindHandlers(*d.window, window, UIWindowHouseAD::Handlers());
    }

    // A page of the help: its heading under the title bar and its number at the bottom.
    RectTransform& HelpPage(UIWindowHelp& tWindow, RectTransform& tPanel, const char* tKorean, const char* tEnglish) {
        // Each call adds one page, so the order of the calls in BuildHelp is the order of the
        // pages.
        RectTransform& page = Stretched(tPanel.transform(), "Page");
        tWindow.mPages.push_back(&page.sceneObject());
        RectTransform& heading = Box(page.transform(), "Heading", {0.5f, 1}, {0.5f, 0.5f}, {0, -104}, {700, 40});
        Say(heading, tKorean, tEnglish, 26, kGold).bold = true;
        RectTransform& number = Box(page.transform(), "PageNumber", {0.5f, 0}, {0.5f, 0.5f}, {0, 58}, {200, 40});
        // Reads the size after the push above, so the first page is numbered 1 and not 0. Moving
        // the push below this line would make every number one too low.
        Text(number, std::to_string(tWindow.mPages.size()) + " / " + std::to_string(kHelpPages), 24, kMuted,
             TextAnchor::MiddleCenter);
        return page;
    }

    // The four ways to play, each with the keys or touches that matter.
    void BuildHelpControls(UIWindowHelp& tWindow, RectTransform& tPanel) {
        RectTransform& page = HelpPage(tWindow, tPanel, "조작 방법", "CONTROLS");
        struct Way {
            const char* picture;
            const char* korean;
            const char* english;
        };
        // The position in the table decides the place on the page: the first two entries form the
        // upper row, the next two the lower.
        static constexpr Way kWays[] = {
            {"ui/help/keyboard", "방향키·WASD: 조종\n스페이스: 스킬  1-8: 강화", "Arrows or WASD steer\nSpace: skill  1-8: upgrades"},
            {"ui/help/mouse", "스틱을 끌어 조종\n스킬 버튼 클릭", "Drag the stick to steer\nclick the skill button"},
            {"ui/help/gamepad", "왼쪽 스틱: 조종\nA: 스킬  B: 뒤로", "Left stick steers\nA: skill  B: back"},
            {"ui/help/touch", "끌어서 조종\n스킬 버튼 탭", "Drag to steer\ntap the skill button"},
        };
        for (size_t i = 0; i < std::size(kWays); ++i) {
            // Even entries go left and odd ones right. Entry 2, the gamepad, lands at (-200, -82),
            // below the keyboard at (-200, 108).
            const float x = i % 2 == 0 ? -200.0f : 200.0f;
            const float y = i < 2 ? 108.0f : -82.0f;
            RectTransform& picture = Centered(page.transform(), "Way", {x, y}, {208, 130});
            Picture(picture, mBook, kWays[i].picture).preserveAspect = true;
            // The picture reaches 65 below its middle and the caption starts 66 below it. In the
            // lower row the caption ends at -204, just above the page number's box, whose top is
            // at -222.
            RectTransform& caption = Centered(page.transform(), "WayText", {x, y - 94}, {360, 56});
            Say(caption, kWays[i].korean, kWays[i].english, 20, kText);
        }
    }

    // The six fighters, each with its special skill and what the skill does.
    void BuildHelpFighters(UIWindowHelp& tWindow, RectTransform& tPanel) {
        RectTransform& page = HelpPage(tWindow, tPanel, "전투기와 스킬", "FIGHTERS AND THEIR SKILLS");
        struct Skill {
            const char* korean;
            const char* english;
        };
        // Indexed by the fighter's type, the same number that picks its pictures below. Reordering
        // the entries would put a text under the wrong fighter.
        static constexpr Skill kSkills[] = {
            {"체력 회복\n체력을 되찾습니다", "HEAL\nwins back health"},
            {"레이저\n앞을 꿰뚫는 광선", "LASER\na beam through all ahead"},
            {"지원 전투기\n함께 싸우는 호위기", "WINGMEN\nescorts fight beside you"},
            {"보호막\n잠시 피해를 막습니다", "SHIELD\nstops damage for a while"},
            {"대시\n순간 가속으로 돌파", "DASH\na burst of speed"},
            {"폭탄\n주위를 한 번에 폭격", "BOMB\nhits everything around"},
        };
        for (int type = 0; type < 6; ++type) {
            // Turns the type into a column of -1, 0 or 1 and a row of three. Type 5 gives 2 - 1 =
            // 1, so x is 260 in the lower row. Slots are 244 wide and 260 apart, leaving 16 units
            // between them.
            const float x = static_cast<float>(type % 3 - 1) * 260.0f;
            const float y = type < 3 ? 84.0f : -100.0f;
            RectTransform& slot = Centered(page.transform(), "Fighter", {x, y}, {244, 168});
            Picture(slot, mBook, "ui/panel/row");
            RectTransform& flight = Centered(slot.transform(), "Flight", {-58, 30}, {96, 96});
            // Type numbers select both sprites, so the fighter and its skill stay paired without a
            // table of names.
            Picture(flight, mBook, FlightSpriteName(true, type, 0)).preserveAspect = true;
            RectTransform& skill = Centered(slot.transform(), "Skill", {58, 30}, {72, 72});
            Picture(skill, mBook, SkillSpriteName(type, true)).preserveAspect = true;
            RectTransform& text = Centered(slot.transform(), "SkillText", {0, -50}, {232, 60});
            Say(text, kSkills[type].korean, kSkills[type].english, 19, kText);
        }
    }

    // How a fighter grows, what coins are for, and the continue.
    void BuildHelpProgress(UIWindowHelp& tWindow, RectTransform& tPanel) {
        RectTransform& page = HelpPage(tWindow, tPanel, "등급 · 코인 · 이어하기", "GRADES, COINS AND CONTINUES");
        // One label per badge frame, in the same order. The ranges are written out here, not taken
        // from the game's grade rules, so a change to those needs an edit here too.
        static constexpr const char* kLevels[] = {"Lv. 1-14", "Lv. 15-29", "Lv. 30-44", "Lv. 45"};
        for (int grade = 0; grade < 4; ++grade) {
            // Four columns 180 apart, even about the middle: -270, -90, 90 and 270.
            const float x = -270.0f + 180.0f * static_cast<float>(grade);
            RectTransform& badge = Centered(page.transform(), "Grade", {x, 138}, {64, 64});
            Picture(badge, mBook, FrameSpriteName("badge", grade)).preserveAspect = true;
            RectTransform& level = Centered(page.transform(), "GradeLevel", {x, 90}, {170, 30});
            Text(level, kLevels[grade], 20, kGold, TextAnchor::MiddleCenter);
        }
        struct Line {
            const char* icon;
            const char* korean;
            const char* english;
        };
        // The level, prices and percentage are fixed words in both languages. A change to the
        // continue's rules has to be repeated in each of the two texts.
        static constexpr Line kLines[] = {
            {"icon/star", "물체와 전투기를 격추해 경험치를 얻으세요. 레벨마다\n스킬 포인트 1개로 여덟 능력 중 하나를 강화합니다.",
             "Shoot down objects and fighters for EXP. Every level gives a\nskill point for one of eight stats; grades add firepower."},
            {"icon/coin", "전장의 코인을 모으세요. 코인으로 전투기를 열고,\n무료 코인은 쿨타임마다 다시 받을 수 있습니다.",
             "Pick up the coins of the arena. Coins unlock fighters,\nand a free coin gift comes back after its cooldown."},
            {"icon/back", "레벨 6 이상에서 격추되면 코인으로 이어하기:\n50, 100, 150 코인, 경험치 70% 유지.",
             "Shot down at level 6 or above? Continue for 50, then\n100, then 150 coins, keeping 70% of your EXP."},
        };
        for (size_t i = 0; i < std::size(kLines); ++i) {
            // Gives 12, -66 and -144. The texts are 66 high, so a step of 78 leaves 12 units
            // between the lines.
            const float y = 12.0f - 78.0f * static_cast<float>(i);
            RectTransform& icon = Centered(page.transform(), "Icon", {-340, y}, {48, 48});
            Picture(icon, mBook, kLines[i].icon);
            // Left aligned from -296, which is 20 units past the icon's right edge at -316, so all
            // three texts start on one line.
            RectTransform& text = Centered(page.transform(), "Text", {34, y}, {660, 66});
            Say(text, kLines[i].korean, kLines[i].english, 20, kText, TextAnchor::MiddleLeft);
        }
    }

    // The arrows belong to the panel, not to a page, so they stay in place while pages are
    // switched.
    void BuildHelp(Transform& tTop) {
        Dialog d = Frame(tTop, "Help", {860, 600}, "도움말", "HOW TO PLAY", "Btn_WindowClose");
        UIWindowHelp& window = d.window->addComponent<UIWindowHelp>();
        mOut.help = &window;
        BuildHelpControls(window, *d.panel);
        BuildHelpFighters(window, *d.panel);
        BuildHelpProgress(window, *d.panel);
        for (const char* arrow : {"Btn_PrevPage", "Btn_NextPage"}) {
            // Wrapped in a string_view to compare the characters; two plain char pointers would be
            // compared by address.
            const bool next = std::string_view(arrow) == "Btn_NextPage";
            // One expression mirrors both arrows: the next arrow hangs 70 in from the right
            // corner, the previous one 70 in from the left. The height of 58 is that of the page
            // number, so the three stand in a line.
            RectTransform& box = Box(d.panel->transform(), arrow, {next ? 1.0f : 0.0f, 0}, {0.5f, 0.5f},
                                     {next ? -70.0f : 70.0f, 58}, {72, 72});
            PictureButton(box, mBook, next ? "ui/button/right" : "ui/button/left", arrow);
        }
        BindHandlers(*d.window, window, UIWindowHelp::Handlers());
    }

    // The games service's screen: its achievements in two columns with the earned ones checked,
    // or the player's best on the leaderboard.
    void BuildGamesService(Transform& tTop) {
        // Opened without a title of its own, because one window serves both the achievements and
        // the leaderboard. The title label is stored below for the window to fill.
        Dialog d = Frame(tTop, "GamesService", {900, 620}, nullptr, "", "Btn_WindowClose");
        UIWindowGamesService& window = d.window->addComponent<UIWindowGamesService>();
        mOut.gamesService = &window;
        window.mTitle = d.title;
        // Both pictures are loaded once and kept by the window, so a row's check can be changed
        // without the sprite book.
        window.mChecked = mBook.Sprite("ui/check/on");
        window.mUnchecked = mBook.Sprite("ui/check/off");
        // Rounds up, so an odd number of rows puts the extra one in the left column: nine rows
        // would give five and four.
        constexpr size_t kPerColumn = (UIWindowGamesService::kRows + 1) / 2;
        constexpr float kRow = 32, kTop = 196;
        RectTransform& list = Stretched(d.panel->transform(), "Achievements");
        window.mAchievementPage = &list.sceneObject();
        for (size_t i = 0; i < UIWindowGamesService::kRows; ++i) {
            const float x = i < kPerColumn ? -400.0f : 20.0f;
            // The remainder starts again at 0 for the right column, so its first row is level with
            // the left one at 196; each further row is 32 lower.
            const float y = kTop - kRow * static_cast<float>(i % kPerColumn);
            RectTransform& check = Centered(list.transform(), "Check", {x + 14, y}, {26, 26});
            window.mAchievementChecks[i] = &Picture(check, mBook, "ui/check/off");
            // The pivot is at the left edge, so the name starts at x + 38. In the left column that
            // is -362 to -22, clear of the right column, which begins at 20.
            RectTransform& name = Box(list.transform(), "Name", {0.5f, 0.5f}, {0, 0.5f}, {x + 38, y}, {340, 30});
            window.mAchievementNames[i] = &Text(name, "", 19, kText, TextAnchor::MiddleLeft);
        }
        // Covers the same area as the achievements page. Both objects are stored so the window can
        // show one and hide the other.
        RectTransform& board = Stretched(d.panel->transform(), "Leaderboard");
        window.mLeaderboardPage = &board.sceneObject();
        Picture(Centered(board.transform(), "Icon", {0, 80}, {128, 128}), mBook, "ui/button/leaderboard");
        RectTransform& player = Centered(board.transform(), "Player", {0, -30}, {600, 44});
        window.mBoardPlayer = &Text(player, "", 30, kMuted, TextAnchor::MiddleCenter);
        RectTransform& score = Centered(board.transform(), "Best", {0, -100}, {600, 80});
        // The dash stands in until a score is written to the label.
        TextLabel& best = Text(score, "-", 64, kGold, TextAnchor::MiddleCenter);
        best.bold = true;
        window.mBoardScore = &best;
        BindHandlers(*d.window, window, UIWindowGamesService::Handlers());
    }

    // One line of the options: a plate with the option's icon and name; returns the plate.
    RectTransform& OptionRow(RectTransform& tPanel, const char* tName, float tY, const char* tIcon,
                             const char* tKorean, const char* tEnglish) {
        // The name and icon are anchored to the plate's left edge and the controls to its right,
        // so a change of the plate's width moves only the gap between them.
        RectTransform& row = Centered(tPanel.transform(), tName, {0, tY}, {560, 72});
        Picture(row, mBook, "ui/panel/row");
        RectTransform& icon = Box(row.transform(), "Icon", {0, 0.5f}, {0.5f, 0.5f}, {40, 0}, {48, 48});
        Picture(icon, mBook, tIcon);
        RectTransform& name = Box(row.transform(), "Name", {0, 0.5f}, {0, 0.5f}, {76, 0}, {220, 50});
        Say(name, tKorean, tEnglish, 26, kText, TextAnchor::MiddleLeft).bold = true;
        return row;
    }

    // A slide switch at the right of tRow: its button shows the off picture, and its mark, the
    // on picture over it, is shown while the option is on.
    Image& Switch(RectTransform& tRow, const char* tHandler) {
        // Anchor and pivot are both at the right edge, so -20 is the distance from the plate's end
        // to the switch, whatever the switch's width.
        RectTransform& box = Box(tRow.transform(), tHandler, {1, 0.5f}, {1, 0.5f}, {-20, 0}, {112, 56});
        PictureButton(box, mBook, "ui/toggle/off", tHandler);
        // The mark is a child stretched over the whole button, so it follows the button's size.
        // Only the mark is returned, as the off picture below never has to change.
        return Picture(Stretched(box.transform(), "On"), mBook, "ui/toggle/on");
    }

    // A choice of the control side: its check box and caption; returns the mark.
    Image& SideChoice(RectTransform& tButton, float tX, const char* tKorean, const char* tEnglish) {
        // tX is a reference point inside the button, with the box to its left and the caption
        // starting 24 before it. For -66 the box covers -132 to -96 and the caption begins at -90.
        // Neither part is a button itself.
        RectTransform& box = Box(tButton.transform(), "Check", {0.5f, 0.5f}, {0.5f, 0.5f}, {tX - 48, 0}, {36, 36});
        Picture(box, mBook, "ui/check/off");
        RectTransform& label = Box(tButton.transform(), "Side", {0.5f, 0.5f}, {0, 0.5f}, {tX - 24, 0}, {96, 40});
        Say(label, tKorean, tEnglish, 22, kText, TextAnchor::MiddleLeft);
        return Picture(Stretched(box.transform(), "On"), mBook, "ui/check/on");
    }

    // Sound, the control side, the mini-map and the games service, a line each.
    void BuildOption(Transform& tTop) {
        Dialog d = Frame(tTop, "Option", {640, 440}, "설정", "OPTIONS", "Btn_WindowClose");
        UIWindowOption& window = d.window->addComponent<UIWindowOption>();
        mOut.option = &window;
        RectTransform& panel = *d.panel;

        // The four plates stand 80 apart, at 100, 20, -60 and -140. At 72 high they leave 8 units
        // between them.
        window.mSound_CheckImg = &Switch(OptionRow(panel, "Sound", 100, "icon/sound_on", "사운드", "SOUND"), "Btn_Sound");

        RectTransform& control = OptionRow(panel, "Control", 20, "icon/control_left", "조이스틱", "JOYSTICK");
        RectTransform& sides = Box(control.transform(), "Btn_Control", {1, 0.5f}, {1, 0.5f}, {-14, 0}, {268, 56});
        Picture(sides, mBook, "ui/panel/row", true);
        // A single button spans both choices, so a press on either side calls the same handler and
        // does not say which side was touched. The two marks only show the current choice.
        sides.sceneObject().addComponent<Button>("Btn_Control");
        // Both marks are created visible, so the window has to hide one before the pair shows a
        // choice.
        window.mControl_LeftCheckImg = &SideChoice(sides, -66, "왼쪽", "LEFT");
        window.mControl_RightCheckImg = &SideChoice(sides, 68, "오른쪽", "RIGHT");

        window.mMiniMap_CheckImg =
            &Switch(OptionRow(panel, "MiniMap", -60, "icon/minimap", "미니맵", "MINI-MAP"), "Btn_MiniMap");

        // Signed in, the button offers to sign out; signed out, the indicator covers it with the
        // offer to sign in.
        RectTransform& games = OptionRow(panel, "GamesService", -140, "icon/trophy", "게임 서비스", "GAMES");
        RectTransform& login = Box(games.transform(), "Btn_GoogleLogin", {1, 0.5f}, {1, 0.5f}, {-14, 0}, {200, 60});
        PictureButton(login, mBook, "ui/button/grey", "Btn_GoogleLogin");
        Say(Centered(login.transform(), "Label", {0, 2}, {180, 40}), "로그아웃", "SIGN OUT", 22, kText).bold = true;
        RectTransform& signedOut = Stretched(login.transform(), "SignedOut");
        // The stored image covers the grey button, and its own label is a child of it, so
        // switching the indicator's object off uncovers SIGN OUT and takes SIGN IN away together.
        // The same button and handler serve both states.
        window.mGoogleLogin_Img = &Picture(signedOut, mBook, "ui/button/green");
        Say(Centered(signedOut.transform(), "Label", {0, 2}, {180, 40}), "로그인", "SIGN IN", 22, kText).bold = true;

        BindHandlers(*d.window, window, UIWindowOption::Handlers());
    }

    const SpriteBook& mBook;
    CachedManager& mCached;
    // Each dialog's function writes its own member, and Build returns a copy at the end.
    MenuDialogs mOut;
};

}  // namespace

// The builder lives for this call only; the dialogs stay in the scene under tParent, and the
// caller gets the references to them.
MenuDialogs MenuDialogsBuilder::Build(Transform& tParent, const SpriteBook& tBook, CachedManager& tCached) {
    return Builder(tBook, tCached).Build(tParent);
}
