// The in-match HUD: the registry members the gameplay code writes to, a layout
// that keeps every widget on screen and clear of the others from 4:3 to ultra-wide, and the
// HUD's own input (upgrade keys, ranking toggle).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/windows/HudBuilder.h"
#include "content/art/SpriteBook.h"
#include "engine/anim/Animator.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "game/presentation/JoystickController.h"
#include "game/ui/CachedManager.h"
#include "game/ui/CanvasManager.h"
#include "game/ui/UIWindowInGame.h"

namespace {

// Builds the in-match HUD in a bare scene and checks its registry entries, handler names, layout
// and input. Build sets the screen size, creates the registry, lets HudBuilder fill it and then
// scales the canvas, so it has to run before a test reads cached or hud. From there a test either
// inspects those two directly or feeds input to the scene and advances it by a frame. The layout
// test makes its own HudScene for each screen, while the others inherit one through the fixture.
struct HudScene {
    engine::Scene scene{"Hud"};
    // Null until Build runs; it then points at a component that belongs to the scene, so it is
    // valid only as long as the scene is.
    CachedManager* cached = nullptr;
    Hud hud;

    void Build(engine::Vec2 tScreen, bool tControlRight = false) {
        scene.setScreenSize(tScreen);
        engine::SceneObject& managers = scene.createObject("Managers");
        cached = &managers.addComponent<CachedManager>();
        engine::SceneObject& ui = scene.createObject("UI");
        HudOptions options;
        options.controlRight = tControlRight;
        // The registry has to exist by now, as the builder takes it by reference and fills its
        // members. An empty SpriteBook is enough for these tests.
        hud = HudBuilder::Build(ui.transform(), SpriteBook{}, *cached, options);
        // As in the game, the canvas manager scales the HUD to the screen.
        CanvasManager& canvases = managers.addComponent<CanvasManager>();
        // The scaler comes out of the HUD build, and the list must hold it before ApplyScreenRatio
        // runs, or the HUD would be measured unscaled.
        canvases.mpCanvas = {hud.scaler};
        canvases.ApplyScreenRatio();
    }

    // Neither the pointer nor the RectTransform found for it is checked, so pass only existing
    // objects that have one.
    engine::Rect ScreenRectOf(const engine::SceneObject* tObject) const {
        return engine::RectTransform::of(*tObject)->screenRect();
    }
};

// Build is left to each test instead of a SetUp, so the test chooses its own screen.
struct HudTest : ::testing::Test, HudScene {};

// The comparisons are strict, so rectangles that merely touch do not overlap: with a from x 0 to
// 10 and b starting at 10, 10 < 10 is false.
bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

TEST_F(HudTest, FillsEveryHudMemberOfTheRegistry) {
    Build({1280, 720});
    EXPECT_TRUE(cached->mJoystickController);
    EXPECT_TRUE(cached->mSkillBtn_Img);
    EXPECT_TRUE(cached->mSkillBtn_Img_UnActive);
    EXPECT_TRUE(cached->mSkillBtn_CoolImg);
    EXPECT_TRUE(cached->mpMiniMap);
    EXPECT_TRUE(cached->mSkillUP_Menu);
    EXPECT_TRUE(cached->mUserExp_Gauge);
    EXPECT_TRUE(cached->mUserLevel_Text);
    EXPECT_TRUE(cached->mUserLevel_ShadowText);
    EXPECT_TRUE(cached->mUserSkillPoint_Text);
    EXPECT_TRUE(cached->mExpFrame);
    EXPECT_TRUE(cached->mRankingBtn);
    EXPECT_TRUE(cached->mRanking_5_Number);
    // ASSERT rather than EXPECT, because the next check dereferences the pointer.
    ASSERT_TRUE(cached->mKilledNickName);
    EXPECT_TRUE(cached->mKilledNickName->ellipsis) << "any nickname fits the banner";
    EXPECT_TRUE(cached->mKilledAniObject);
    ASSERT_TRUE(cached->mKilledAnimator);
    EXPECT_NE(cached->mKilledAnimator->state("KilledAni"), nullptr);
    for (size_t i = 0; i < 8; ++i) EXPECT_TRUE(cached->mUserSkill_Gauge[i]) << "stat " << i;
    for (size_t row = 0; row < 5; ++row) {
        SCOPED_TRACE("ranking row " + std::to_string(row));
        EXPECT_TRUE(cached->mRanking_MyFrame[row]);
        EXPECT_TRUE(cached->mRanking_FlightImg[row]);
        EXPECT_TRUE(cached->mRanking_Gauge[row]);
        ASSERT_TRUE(cached->mRanking_NickName[row]);
        EXPECT_TRUE(cached->mRanking_NickName[row]->ellipsis) << "any nickname stops short of the score";
        EXPECT_TRUE(cached->mRanking_Score[row]);
    }
    // The fills the game drives are fill images, and start where a new match starts.
    EXPECT_EQ(cached->mSkillBtn_CoolImg->fillMethod, engine::FillMethod::Radial360);
    EXPECT_EQ(cached->mUserExp_Gauge->fillMethod, engine::FillMethod::Horizontal);
    EXPECT_EQ(cached->mUserExp_Gauge->fillAmount, 0);
    EXPECT_FALSE(cached->mSkillUP_Menu->activeSelf());
    EXPECT_FALSE(cached->mKilledAniObject->activeSelf());
    EXPECT_EQ(cached->mUserLevel_Text->text, "Lv. 1");
}

TEST_F(HudTest, ButtonsCarryTheGameHandlerNamesAndTheWindowsOnesAreBound) {
    Build({1280, 720});
    ASSERT_TRUE(hud.window);
    EXPECT_EQ(hud.window->mRankObject, hud.rankRows);
    EXPECT_EQ(hud.skillButton->handlerName, "Btn_Skill");
    EXPECT_EQ(hud.rankToggleButton->handlerName, "Btn_RankClose");
    // This only shows that something is bound; what a click on the ranking header does is checked
    // in the last test.
    EXPECT_FALSE(hud.skillButton->onClick.empty());
    EXPECT_FALSE(hud.rankToggleButton->onClick.empty());
    // The number in the name is the zero-based position, so the first button must be
    // SkillUP_Btn_0.
    for (size_t i = 0; i < hud.upgradeButtons.size(); ++i)
        EXPECT_EQ(hud.upgradeButtons[i]->handlerName, "SkillUP_Btn_" + std::to_string(i));
}

// Every widget lies inside the screen and clear of the others, the upgrade panel open.
TEST(HudLayout, FitsFromFourByThreeToUltraWide) {
    struct Case {
        engine::Vec2 screen;
        bool controlRight;
    };
    // The aspect ratios run from 1.33 (1024 x 768) to 2.37 (2560 x 1080), with the controls on the
    // right in two of the cases.
    const Case cases[] = {
        {{1024, 768}, false}, {{1280, 720}, false}, {{1920, 1080}, true}, {{2560, 1440}, false}, {{2560, 1080}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(int(c.screen.x)) + "x" + std::to_string(int(c.screen.y)) +
                     (c.controlRight ? " right" : " left"));
        HudScene h;
        h.Build(c.screen, c.controlRight);
        CachedManager* cached = h.cached;
        // The panel starts inactive. The banner does too, but it is measured without being
        // switched on.
        cached->mSkillUP_Menu->setActive(true);
        auto ScreenRectOf = [&h](const engine::SceneObject* tObject) { return h.ScreenRectOf(tObject); };
        const Hud& hud = h.hud;
        const std::vector<std::pair<const char*, engine::Rect>> widgets = {
            {"joystick", ScreenRectOf(&cached->mJoystickController->sceneObject())},
            {"skill", ScreenRectOf(&hud.skillButton->sceneObject())},
            {"exp", ScreenRectOf(cached->mExpFrame.get())},
            {"level", ScreenRectOf(&cached->mUserLevel_Text->sceneObject())},
            {"ranking", ScreenRectOf(cached->mRankingBtn.get())},
            {"minimap", ScreenRectOf(cached->mpMiniMap.get())},
            {"upgrade", ScreenRectOf(cached->mSkillUP_Menu.get())},
            {"banner", ScreenRectOf(cached->mKilledAniObject.get())},
        };
        // Starting j at i + 1 compares each pair once: 28 pairs for the 8 widgets.
        for (size_t i = 0; i < widgets.size(); ++i) {
            const engine::Rect& r = widgets[i].second;
            // Touching the screen's edge is allowed, so a right edge at exactly 1280 passes on a
            // 1280 wide screen.
            EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.w <= c.screen.x && r.y + r.h <= c.screen.y) << widgets[i].first;
            for (size_t j = i + 1; j < widgets.size(); ++j)
                EXPECT_FALSE(Overlap(r, widgets[j].second)) << widgets[i].first << " / " << widgets[j].first;
        }
    }
}

TEST_F(HudTest, NumberKeysPressTheUpgradeButtonsOnlyWhileThePanelIsUp) {
    Build({1280, 720});
    struct Pressed {
        std::vector<int> presses;
        void On(int tStat) { presses.push_back(tStat); }
    };
    // The callbacks have to write into this very object, since the test reads its list afterwards;
    // no frame runs once it goes out of scope.
    Pressed log;
    // The log is no scene object; its callbacks stand for the match controller's handlers.
    for (size_t i = 0; i < hud.upgradeButtons.size(); ++i)
        hud.upgradeButtons[i]->onClick.add(engine::Callback::member<&Pressed::On>(log, int(i)));

    // The key goes down after beginFrame and comes up only after the frame has run, so that frame
    // sees it pressed and the next call starts with it released.
    auto pressKey = [this](engine::Key tKey) {
        scene.input().beginFrame();
        scene.input().keyDown(tKey);
        scene.frame(1.0f / 60);
        scene.input().keyUp(tKey);
    };
    // The panel is still closed here, so the key must leave the log empty.
    pressKey(engine::Key::Num3);
    EXPECT_TRUE(log.presses.empty());
    cached->mSkillUP_Menu->setActive(true);
    pressKey(engine::Key::Num3);
    pressKey(engine::Key::Num8);
    pressKey(engine::Key::Num1);
    // Keys count from 1 and stats from 0, so 3, 8 and 1 arrive as 2, 7 and 0, in the order
    // pressed.
    EXPECT_EQ(log.presses, (std::vector<int>{2, 7, 0}));
}

// The ring is drawn from a cached picture of its own, apart from the knob; a finger on it must
// still reach the base's controller.
TEST_F(HudTest, AFingerOnTheJoystickRingPressesTheJoystick) {
    Build({1280, 720});
    JoystickController& joystick = *cached->mJoystickController;
    const engine::Rect ring = ScreenRectOf(&joystick.sceneObject());
    // At 0.85 of the width the point is 0.35 of it right of the centre, or 70% of the way to the
    // edge: 70 units out on a ring 200 wide.
    const engine::Vec2 nearTheRim{ring.x + ring.w * 0.85f, ring.y + ring.h * 0.5f};

    scene.input().beginFrame();
    scene.input().touchDown(1, nearTheRim);
    scene.frame(1.0f / 60);
    EXPECT_TRUE(joystick.isPressed);

    // The release uses the same finger id, 1, as the touch, and is read after a frame of its own.
    scene.input().beginFrame();
    scene.input().touchUp(1, nearTheRim);
    scene.frame(1.0f / 60);
    EXPECT_FALSE(joystick.isPressed);
}

// Invokes onClick directly, without a pointer event, and twice, so that both hiding the rows and
// bringing them back are covered.
TEST_F(HudTest, RankingHeaderTogglesTheRows) {
    Build({1280, 720});
    ASSERT_TRUE(hud.rankRows->activeSelf());
    hud.rankToggleButton->onClick.invoke();
    EXPECT_FALSE(hud.rankRows->activeSelf());
    hud.rankToggleButton->onClick.invoke();
    EXPECT_TRUE(hud.rankRows->activeSelf());
}

}  // namespace
