/*
 * Builds the match HUD as a tree of UI objects under one canvas and hands out pointers to the
 * parts that change during play. A short-lived Builder makes the canvas and the window component,
 * then adds one panel or control per step. Each step leaves its pointers in the returned Hud, in
 * the CachedManager or in the window, so the game can update labels, gauges and icons without
 * searching the tree. Buttons carry only a handler name while they are built. Binding those names
 * to the window and the match controller therefore comes last, once every button exists.
 */
#include "content/windows/HudBuilder.h"

#include <string>

#include "content/art/ArtForge.h"
#include "content/art/SpriteBook.h"
#include "content/windows/UiKit.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/CachedGroup.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "game/match/GameManager.h"
#include "game/presentation/JoystickController.h"
#include "game/presentation/MiniMap.h"
#include "game/ui/CachedManager.h"
#include "game/ui/UIWindowInGame.h"

using namespace engine;

namespace {

using uikit::Box;
using uikit::Caption;
using uikit::Centered;
using uikit::Fill;
using uikit::kGold;
using uikit::kMuted;
using uikit::kText;
using uikit::Picture;
using uikit::Say;
using uikit::SayShadowed;
using uikit::ShadowedText;
using uikit::Text;

// The recharge sweep: a warm light over the dimmed icon, so the button brightens as it fills.
constexpr Color kCooldownSweep = Color::rgb(0xfff1b8, 0.5f);

// Under the match windows (20) and the menu (20).
constexpr int kHudSortOrder = 10;
// Also the number of entries that BuildRankRow fills in each of the mRanking_ arrays of
// CachedManager, so those arrays must hold at least this many.
constexpr int kRows = 5;
// Canvas units. BuildMiniMap places itself from these as well, so a change here moves the mini-map
// along with the ranking.
constexpr float kRankWidth = 330, kRankHeader = 40, kRankRow = 38;
constexpr float kUpgradeWidth = 370, kUpgradeHeader = 50, kUpgradeRow = 44;
constexpr float kMiniMapSize = 166;  // the arena at the mini-map's scale, plus the frame

// Serves a single Build call: mWindow and mHud start empty and are filled as the steps run. A
// second call on the same object would add a second HUD and overwrite the pointers to the first.
class Builder {
public:
    Builder(Transform& tParent, const SpriteBook& tBook, CachedManager& tCached, const HudOptions& tOptions)
        : mBook(tBook), mCached(tCached), mOptions(tOptions), mParent(tParent) {}

    // Creates the canvas, runs the steps and binds the buttons. tGameManager may be null: the
    // upgrade buttons are still built, and only the binding to the match controller is skipped.
    Hud Build(GameManager* tGameManager) {
        const uikit::CanvasRoot canvas = uikit::MakeCanvas(mParent, "HUD", kHudSortOrder);
        SceneObject& root = *canvas.root;
        mHud.root = &root;
        mHud.scaler = canvas.scaler;
        // Has to come before the steps below, because BuildRanking and BuildUpgradeRow write their
        // objects into the window through mWindow.
        mWindow = &root.addComponent<UIWindowInGame>();
        mHud.window = mWindow;
        Transform& top = root.transform();

        // No step reads what another one stored. Their order only settles the order of the
        // children under the root.
        BuildMiniMap(top);
        BuildExpBar(top);
        BuildRanking(top);
        BuildBanner(top);
        BuildUpgradePanel(top);
        BuildControlPlaces(top);
        BuildJoystick(top);
        BuildSkillButton(top);
        // Every button to the handler of its name: the window's, and the match controller's
        // upgrade buttons.
        BindHandlers(root, *mWindow, UIWindowInGame::Handlers());
        if (tGameManager) BindHandlers(root, *tGameManager, GameManager::Handlers());
        // Returned by value, so it outlives the Builder. Its pointers lead into the scene and are
        // good only as long as the HUD's objects exist.
        return mHud;
    }

private:
    // The lower corners the joystick and the skill button sit in; tRight: the right corner.
    static RectTransform& JoystickPlace(Transform& tTop, const char* tName, bool tRight) {
        // Anchored to a lower corner with a centred pivot, and the x offset changes sign with the
        // side. At 230 wide and 170 in from the edge, the square leaves 170 - 115 = 55 units free
        // beside it.
        return Box(tTop, tName, {tRight ? 1.0f : 0.0f, 0}, {0.5f, 0.5f}, {tRight ? -170.0f : 170.0f, 160}, {230, 230});
    }
    static RectTransform& SkillPlace(Transform& tTop, const char* tName, bool tRight) {
        // Smaller than the joystick's place but with the same side margin: 150 - 95 = 55 units.
        return Box(tTop, tName, {tRight ? 1.0f : 0.0f, 0}, {0.5f, 0.5f}, {tRight ? -150.0f : 150.0f, 150}, {190, 190});
    }

    // Both places of both controls, for the match start to move them by the control side.
    void BuildControlPlaces(Transform& tTop) {
        // These four rectangles carry no picture. They come from the same functions as the
        // controls themselves, so a control moved onto one lands exactly where it would have been
        // built on that side.
        mHud.joystickLeft = &JoystickPlace(tTop, "JoystickLeftPos", false);
        mHud.joystickRight = &JoystickPlace(tTop, "JoystickRightPos", true);
        mHud.skillLeft = &SkillPlace(tTop, "SkillLeftPos", false);
        mHud.skillRight = &SkillPlace(tTop, "SkillRightPos", true);
    }

    // Lower left (or right): the base catches the finger, the knob follows it.
    void BuildJoystick(Transform& tTop) {
        RectTransform& base = JoystickPlace(tTop, "Joystick", mOptions.controlRight);
        mHud.joystick = &base;
        // The ring catches the finger for the base (pointer events reach the base's controller)
        // and is drawn from one picture: only the knob moves.
        RectTransform& ring = Centered(base.transform(), "Ring", {}, {230, 230});
        Picture(ring, mBook, "joystick/base", true).color = Color(1, 1, 1, 0.85f);
        ring.sceneObject().addComponent<CachedGroup>();
        // A child of the base and not of the ring, so it stays outside the ring's cached group and
        // can move without the ring being redrawn.
        RectTransform& knob = Centered(base.transform(), "Knob", {}, {112, 112});
        Picture(knob, mBook, "joystick/knob");
        // Sits on the base, which covers the same square as the ring, and needs the knob's
        // transform to have something to move.
        JoystickController& joystick = base.sceneObject().addComponent<JoystickController>();
        joystick.joystickImageRectTransform = &knob;
        mCached.mJoystickController = &joystick;
    }

    // The other lower corner: the dimmed not-ready icon, a bright sweep over it that grows as
    // the skill recharges, and the ready icon over both once the sweep is full.
    void BuildSkillButton(Transform& tTop) {
        // The negation keeps the two controls apart: with controlRight set, the joystick is built
        // on the right and this button on the left.
        RectTransform& button = SkillPlace(tTop, "SkillBtn", !mOptions.controlRight);
        mHud.skill = &button;
        Picture(button, mBook, "ui/button/round", true);
        // Drawn from one picture while the skill is ready; the cooldown sweep draws directly.
        button.sceneObject().addComponent<CachedGroup>();
        RectTransform& wait = Centered(button.transform(), "SkillWait", {}, {160, 160});
        mCached.mSkillBtn_Img_UnActive = &Picture(wait, mBook, SkillSpriteName(0, false));
        // The same centre and size as the dimmed icon, so the sweep lies exactly over it.
        RectTransform& cool = Centered(button.transform(), "SkillCool", {}, {160, 160});
        Image& sweep = Picture(cool, mBook, "ui/cooldown");
        sweep.color = kCooldownSweep;
        // Fills as a circle sector starting at the top: an amount of 0.25 lights a quarter of the
        // icon, and the starting 0 lights nothing.
        sweep.fillMethod = FillMethod::Radial360;
        sweep.fillOrigin = FillOrigin::Top;
        sweep.fillAmount = 0;
        mCached.mSkillBtn_CoolImg = &sweep;
        RectTransform& ready = Centered(button.transform(), "SkillReady", {}, {160, 160});
        Image& readyImage = Picture(ready, mBook, SkillSpriteName(0, true));
        // The button opens in the not-ready state, in step with the empty sweep. Only the image is
        // switched off, the object stays active.
        readyImage.enabled = false;
        mCached.mSkillBtn_Img = &readyImage;
        // Anchored to the button's bottom edge with the pivot at its own top, so the key's name
        // hangs 2 units below the button and not inside it.
        ShadowedText(button.transform(), "SkillKey", {0.5f, 0}, {0.5f, 1}, {0, -2}, {190, 26}, "SPACE", 18, kMuted,
                     TextAnchor::UpperCenter);
        mHud.skillButton = &button.sceneObject().addComponent<Button>("Btn_Skill");
    }

    // Top centre: the bar of EXP toward the next level, the level under it.
    void BuildExpBar(Transform& tTop) {
        // Hangs 18 units below the top edge and is 34 tall, so it ends at 52, where the level text
        // begins. That text ends at 90, which leaves 10 units before the banner at 100.
        RectTransform& frame = Box(tTop, "ExpFrame", {0.5f, 1}, {0.5f, 1}, {0, -18}, {440, 34});
        mCached.mExpFrame = &frame.sceneObject();
        Picture(frame, mBook, "ui/bar/frame");
        frame.sceneObject().addComponent<CachedGroup>();  // changes as EXP comes in
        RectTransform& fill = Box(frame.transform(), "ExpFill", {0, 0}, {0, 0}, {}, {});
        // Stretched to the frame's corners, the fill takes its size from the frame plus sizeDelta:
        // 440 - 12 = 428 by 34 - 12 = 22. The centred pivot splits the difference into an even
        // margin of 6 on each side.
        fill.setAnchors({0, 0}, {1, 1});
        fill.sizeDelta = {-12, -12};
        fill.pivot = {0.5f, 0.5f};
        mCached.mUserExp_Gauge = &Fill(fill, mBook, "ui/bar/exp", 0);
        Caption level = ShadowedText(tTop, "UserLevel", {0.5f, 1}, {0.5f, 1}, {0, -52}, {160, 38}, "Lv. 1", 30,
                                     kGold, TextAnchor::MiddleCenter);
        mCached.mUserLevel_Text = level.text;
        mCached.mUserLevel_ShadowText = level.shadow;
    }

    // Top right: a header that toggles the rows; five rows of place, fighter, name, score and a
    // bar of the score against the leader's. The player's row is lit.
    void BuildRanking(Transform& tTop) {
        // 40 + 5 * 38 + 10 = 240 units. BuildMiniMap repeats this sum to find the ranking's lower
        // edge, so the two have to change together.
        const float height = kRankHeader + kRows * kRankRow + 10;
        RectTransform& panel = Box(tTop, "Ranking", {1, 1}, {1, 1}, {-14, -14}, {kRankWidth, height});
        mCached.mRankingBtn = &panel.sceneObject();
        panel.sceneObject().addComponent<CachedGroup>();  // the places change every few seconds

        RectTransform& header = Box(panel.transform(), "RankHeader", {0.5f, 1}, {0.5f, 1}, {}, {kRankWidth, kRankHeader});
        Picture(header, mBook, "ui/panel/header", true);
        RectTransform& crown = Box(header.transform(), "RankIcon", {0, 0.5f}, {0.5f, 0.5f}, {30, 2}, {30, 30});
        Picture(crown, mBook, "icon/trophy");
        SayShadowed(header.transform(), "RankTitle", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 2}, {200, 30}, "순위", "RANKING", 22, kText,
                     TextAnchor::MiddleCenter);
        mHud.rankToggleButton = &header.sceneObject().addComponent<Button>("Btn_RankClose");

        // Starts at -36, 4 units up under the 40-unit header, so no gap shows between them. With a
        // height of 5 * 38 + 14 = 204 it ends at 240, the panel's lower edge.
        RectTransform& rows = Box(panel.transform(), "RankRows", {0.5f, 1}, {0.5f, 1}, {0, -kRankHeader + 4},
                                  {kRankWidth - 10, kRows * kRankRow + 14});
        Picture(rows, mBook, "ui/panel/solid");
        // The rows hang from their own object beside the header. Hiding it folds the list away and
        // leaves the header to be pressed again.
        mHud.rankRows = &rows.sceneObject();
        mWindow->mRankObject = &rows.sceneObject();
        for (int i = 0; i < kRows; ++i) BuildRankRow(rows.transform(), i);
    }

    // Builds one place of the list; tRow counts from 0 and is also the index into the mRanking_
    // arrays. Row 0 starts 8 units below the top of the rows' panel and row 4 at 8 + 4 * 38 = 160.
    // Being 36 tall, the last one ends at 196 of 204.
    void BuildRankRow(Transform& tRows, int tRow) {
        const auto row = static_cast<size_t>(tRow);
        const float width = kRankWidth - 22;
        RectTransform& line = Box(tRows, "RankRow", {0.5f, 1}, {0.5f, 1}, {0, -8 - tRow * kRankRow}, {width, kRankRow - 2});
        // The first child of the row, so the number, plane, name and score are drawn over the
        // highlight. It stays inactive until the row is the player's.
        RectTransform& mine = Box(line.transform(), "MyFrame", {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {width, kRankRow - 2});
        Picture(mine, mBook, "ui/panel/slot").color = HudBuilder::kOwnRow;
        mine.sceneObject().setActive(false);
        mCached.mRanking_MyFrame[row] = &mine.sceneObject();

        RectTransform& place = Box(line.transform(), "Place", {0, 0.5f}, {0.5f, 0.5f}, {16, 0}, {30, 34});
        TextLabel& number = Text(place, std::to_string(tRow + 1), 22, tRow == 0 ? kGold : kText, TextAnchor::MiddleCenter);
        // Of the place numbers only the last row's is handed out, so it can be changed later. The
        // others keep no pointer and stay at 1 to 4.
        if (tRow == kRows - 1) mCached.mRanking_5_Number = &number;
        if (tRow == 0) {
            // Centred 15 units above the middle of the row and 22 tall, it rises to 26, which is 8
            // past the row's upper edge at 18. That is just the margin left above row 0.
            RectTransform& crown = Box(line.transform(), "Leader", {0, 0.5f}, {0.5f, 0.5f}, {16, 15}, {22, 22});
            Picture(crown, mBook, "icon/crown");
        }
        RectTransform& plane = Box(line.transform(), "Flight", {0, 0.5f}, {0.5f, 0.5f}, {50, 0}, {34, 34});
        Image& planeImage = Picture(plane, mBook, FlightSpriteName(false, 0, 0));
        // The picture is a placeholder until a fighter takes the place. Keeping its proportions
        // stops a long or wide plane from being stretched to the square box.
        planeImage.preserveAspect = true;
        mCached.mRanking_FlightImg[row] = &planeImage;

        RectTransform& name = Box(line.transform(), "NickName", {0, 0.5f}, {0, 0.5f}, {74, 6}, {150, 24});
        TextLabel& nickName = Text(name, "-", 19, kText, TextAnchor::MiddleLeft);
        nickName.ellipsis = true;  // a long name stops short of the score
        mCached.mRanking_NickName[row] = &nickName;
        RectTransform& score = Box(line.transform(), "Score", {1, 0.5f}, {1, 0.5f}, {-8, 6}, {80, 24});
        TextLabel& points = Text(score, "0", 19, kGold, TextAnchor::MiddleRight);
        points.byCharacter = true;  // it climbs with every kill and pickup: from the digits' own pictures
        mCached.mRanking_Score[row] = &points;

        RectTransform& bar = Box(line.transform(), "Gauge", {0, 0.5f}, {0, 0.5f}, {74, -12}, {width - 84, 7});
        // Without slice borders the frame picture is scaled as a whole to the bar, which is only 7
        // units tall.
        Picture(bar, mBook, "ui/bar/frame").sliceBorder = {};
        RectTransform& fill = Box(bar.transform(), "Fill", {0, 0}, {0, 0}, {}, {});
        // Stretched over the whole bar with no margin, unlike the EXP bar, where a border of the
        // frame stays visible.
        fill.setAnchors({0, 0}, {1, 1});
        fill.pivot = {0.5f, 0.5f};
        fill.sizeDelta = {};
        mCached.mRanking_Gauge[row] = &Fill(fill, mBook, "ui/bar/timer", 0);
    }

    // Below the EXP bar: who the player has just shot down.
    void BuildBanner(Transform& tTop) {
        RectTransform& banner = Box(tTop, "KilledBanner", {0.5f, 1}, {0.5f, 1}, {0, -100}, {440, 76});
        Picture(banner, mBook, "ui/panel/header");
        banner.sceneObject().addComponent<CachedGroup>();
        RectTransform& skull = Box(banner.transform(), "Skull", {0, 0.5f}, {0.5f, 0.5f}, {46, 3}, {42, 42});
        Picture(skull, mBook, "icon/skull");
        SayShadowed(banner.transform(), "ShotDown", {0.5f, 0.5f}, {0.5f, 0.5f}, {16, 15}, {300, 22}, "격추", "SHOT DOWN",
                    17, kGold, TextAnchor::MiddleCenter);
        Caption name = ShadowedText(banner.transform(), "KilledName", {0.5f, 0.5f}, {0.5f, 0.5f}, {16, -9}, {320, 32},
                                    "", 28, kText, TextAnchor::MiddleCenter);
        name.text->ellipsis = name.shadow->ellipsis = true;
        mCached.mKilledNickName = name.text;
        mCached.mKilledAniObject = &banner.sceneObject();
        banner.sceneObject().addComponent<CanvasGroup>();  // the animation fades it
        Animator& animator = banner.sceneObject().addComponent<Animator>();
        // The window class defines the animation, while the HUD only supplies the object and its
        // animator. The object names and components made here are what that animation has to work
        // with.
        UIWindowInGame::AddKilledAni(animator);
        mCached.mKilledAnimator = &animator;
        // Switched off last, once its parts and animation are in place. It must be activated
        // before it can show a kill.
        banner.sceneObject().setActive(false);
    }

    // Left, while skill points wait: one row per stat with its key, icon, name, level gauge and
    // the button that spends a point on it.
    void BuildUpgradePanel(Transform& tTop) {
        // 50 + 8 * 44 + 14 = 416 units. The 8 matches the loop below and the length of
        // StatNames().
        const float height = kUpgradeHeader + 8 * kUpgradeRow + 14;
        // The position is the match controller's own constant, so the panel is built exactly where
        // that class takes it to rest.
        RectTransform& panel = Box(tTop, "SkillUpMenu", {0, 1}, {0, 1}, GameManager::kSkillUpPanelRest, {kUpgradeWidth, height});
        Picture(panel, mBook, "ui/panel/solid", true);
        mCached.mSkillUP_Menu = &panel.sceneObject();
        panel.sceneObject().addComponent<CachedGroup>();  // changes only when a point is spent
        RectTransform& header = Box(panel.transform(), "Header", {0.5f, 1}, {0.5f, 1}, {0, -6}, {kUpgradeWidth - 16, 42});
        Picture(header, mBook, "ui/panel/header");
        Caption points = ShadowedText(header.transform(), "SkillPoint", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 2},
                                      {kUpgradeWidth - 40, 30}, "SKILL POINT : 0", 22, kGold, TextAnchor::MiddleCenter);
        mCached.mUserSkillPoint_Text = points.text;
        for (int i = 0; i < 8; ++i) BuildUpgradeRow(panel.transform(), i);
        panel.sceneObject().setActive(false);
    }

    // tStat counts from 0 and ties the row together: it picks the icon, the name, the gauge slot,
    // the button slot and the handler. Only the key shown is one higher. Index 2, for example,
    // shows "3" and Max HP and calls SkillUP_Btn_2. Its row starts at 50 + 6 + 2 * 44 = 144 units
    // below the panel's top.
    void BuildUpgradeRow(Transform& tPanel, int tStat) {
        const auto stat = static_cast<size_t>(tStat);
        RectTransform& line = Box(tPanel, "StatRow", {0.5f, 1}, {0.5f, 1}, {0, -kUpgradeHeader - 6 - tStat * kUpgradeRow},
                                  {kUpgradeWidth - 20, kUpgradeRow - 4});
        Picture(line, mBook, "ui/panel/slot").color = Color(1, 1, 1, 0.35f);
        RectTransform& key = Box(line.transform(), "Key", {0, 0.5f}, {0.5f, 0.5f}, {14, 0}, {20, 30});
        Text(key, std::to_string(tStat + 1), 16, kMuted, TextAnchor::MiddleCenter);
        RectTransform& icon = Box(line.transform(), "Icon", {0, 0.5f}, {0.5f, 0.5f}, {44, 0}, {34, 34});
        Picture(icon, mBook, FrameSpriteName("icon/stat", tStat));
        RectTransform& name = Box(line.transform(), "Name", {0, 0.5f}, {0, 0.5f}, {68, 8}, {180, 22});
        Say(name, HudBuilder::StatNames()[stat].korean, HudBuilder::StatNames()[stat].english, 17, kText,
            TextAnchor::MiddleLeft);
        RectTransform& bar = Box(line.transform(), "Gauge", {0, 0.5f}, {0, 0.5f}, {68, -10}, {200, 14});
        Picture(bar, mBook, "ui/bar/frame");
        RectTransform& fill = Box(bar.transform(), "Fill", {0, 0}, {0, 0}, {}, {});
        fill.setAnchors({0, 0}, {1, 1});
        fill.pivot = {0.5f, 0.5f};
        // Leaves 3 units of the frame visible on each side, so a full gauge measures 194 by 8.
        fill.sizeDelta = {-6, -6};
        mCached.mUserSkill_Gauge[stat] = &Fill(fill, mBook, "ui/bar/stat", 0);

        RectTransform& plus = Box(line.transform(), "Plus", {1, 0.5f}, {1, 0.5f}, {-4, 0}, {58, 38});
        Picture(plus, mBook, "ui/button/green", true);
        RectTransform& plusIcon = Centered(plus.transform(), "PlusIcon", {0, 1}, {26, 26});
        Picture(plusIcon, mBook, "icon/plus");
        // The name has to match an entry of GameManager::Handlers(), since BindHandlers pairs
        // buttons and methods by it. Renaming one side alone leaves the button without its
        // handler.
        std::string handler = "SkillUP_Btn_" + std::to_string(tStat);
        Button& button = plus.sceneObject().addComponent<Button>(std::move(handler));
        // Kept twice: for the caller through the Hud, and for the window.
        mHud.upgradeButtons[stat] = &button;
        mWindow->mSkillUpButtons[stat] = &button;
    }

    // Below the ranking: the arena at the mini-map's scale, with the markers of every fighter.
    void BuildMiniMap(Transform& tTop) {
        // The ranking's top margin of 14, its height of 240 and a gap of 12 put the map 266 units
        // below the top edge. In x it is centred under the ranking: 14 + (330 - 166) / 2 = 96
        // units from the right edge.
        const float top = -(14 + kRankHeader + kRows * kRankRow + 10 + 12);
        RectTransform& panel = Box(tTop, "MiniMap", {1, 1}, {1, 1}, {-14 - (kRankWidth - kMiniMapSize) / 2, top},
                                   {kMiniMapSize, kMiniMapSize});
        Image& frame = Picture(panel, mBook, "minimap/frame");
        frame.color = Color(1, 1, 1, 0.9f);
        mCached.mpMiniMap = &panel.sceneObject();
        MiniMap& map = panel.sceneObject().addComponent<MiniMap>();
        // Fills the whole array, however many cursors MiniMap declares. The crown, skull and
        // player marker are added afterwards, so they are drawn over the cursors.
        for (auto& cursor : map.mMiniMapCurser) cursor = &Marker(panel.transform(), "Cursor", "minimap/cursor", 9);
        map.mMiniMapCrown = &Marker(panel.transform(), "Crown", "icon/crown", 18);
        map.mMiniMapSkull = &Marker(panel.transform(), "Skull", "icon/skull", 18);
        map.mMiniMapPlayer = &Marker(panel.transform(), "Player", "minimap/player", 15);
        mHud.miniMap = &map;
    }

    // Makes a square marker at the parked position, where it stays until the map moves it. MiniMap
    // keeps the address of the returned transform, so the marker must not be destroyed before the
    // map.
    RectTransform& Marker(Transform& tPanel, const char* tName, std::string_view tSprite, float tSize) {
        RectTransform& marker = Centered(tPanel, tName, MiniMap::kParkedPosition, {tSize, tSize});
        Picture(marker, mBook, tSprite);
        return marker;
    }

    // The references are borrowed and must stay valid until Build returns. What is written into
    // mCached remains there after the Builder is gone.
    const SpriteBook& mBook;
    CachedManager& mCached;
    const HudOptions& mOptions;
    Transform& mParent;
    UIWindowInGame* mWindow = nullptr;
    Hud mHud;
};

}  // namespace

// The Builder is a temporary that ends with this statement, so nothing may keep a pointer to it;
// the scene objects it made live on.
Hud HudBuilder::Build(Transform& tParent, const SpriteBook& tBook, CachedManager& tCached, const HudOptions& tOptions,
                      GameManager* tGameManager) {
    return Builder(tParent, tBook, tCached, tOptions).Build(tGameManager);
}

// The order is the stat index used by BuildUpgradeRow, so moving an entry would put its name
// beside another stat's icon, gauge and button.
const std::array<HudBuilder::StatName, 8>& HudBuilder::StatNames() {
    static const std::array<StatName, 8> names = {{
        {"미사일 공격력", "Missile Damage"},
        {"충돌 공격력", "Body Damage"},
        {"최대 체력", "Max HP"},
        {"체력 회복", "HP Regen"},
        {"미사일 장전", "Missile Reload"},
        {"속도", "Speed"},
        {"치명타", "Critical Hit"},
        {"스킬 쿨타임", "Skill Cooldown"},
    }};
    // The table is made on the first call and lasts for the rest of the program, so callers may
    // hold on to the reference.
    return names;
}
