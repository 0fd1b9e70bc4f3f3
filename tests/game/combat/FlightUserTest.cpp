// The player's fighter: EXP and levels, the continue, steering and the border, the skill button
// and the window its death opens.
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/render/Camera.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "game/combat/BoomSkill.h"
#include "game/combat/SubFlightControl.h"
#include "game/core/ResourceNames.h"
#include "game/presentation/CameraFollowObject.h"
#include "game/presentation/JoystickController.h"
#include "game/ui/UIWindowInGame.h"
#include "game/ui/UIWindowManager.h"
#include "tests/game/combat/CombatFixture.h"

namespace {

// The fixture's thresholds are 10 k (k + 1): level L begins at 10 (L - 1) L EXP.
constexpr int32_t ExpOfLevel(int32_t tLevel) { return 10 * (tLevel - 1) * tLevel; }

// A window that says which class it stands for and remembers how it was driven.
class StandInWindow : public UIWindow {
public:
    StandInWindow(engine::SceneObject& owner, const char* tClassName) : UIWindow(owner, tClassName) {}
    // The two hooks only raise flags, so a test can tell a window that was prepared from one that
    // was merely opened, without any real window content.
    void InitWindow() override { mInitialised = true; }
    void OnBeforeOpen() override { mOpened = true; }

    bool mInitialised = false;
    bool mOpened = false;
};

// Member initialisers run in declaration order after the CombatFixture base is built, so the
// objects below can use its scene, and the constructor body can take the addresses of camera and
// joystick. The constructor fills the shared cached references before a test calls Player(),
// because starting a fighter already writes to the labels and images behind them.
struct PlayerFixture : CombatFixture {
    engine::SceneObject& joystickObject = scene.createObject("Joystick");
    JoystickController& joystick = joystickObject.addComponent<JoystickController>();
    const std::string& Text(const engine::Ref<engine::TextLabel>& tLabel) const { return tLabel->text; }

    engine::SceneObject& rig = scene.createObject("CameraRig");
    CameraFollowObject& follow = rig.addComponent<CameraFollowObject>();
    // The camera is a child of the rig, so moving the rig carries it along. The tests therefore
    // check the rig's position to learn where the view is.
    engine::SceneObject& cameraObject = scene.createObject("Camera", &rig.transform());
    engine::Camera& camera = cameraObject.addComponent<engine::Camera>();

    // Makes a new scene object for each call and returns the component on it. Names need not be
    // unique: the skill gauges all share one.
    template <class T>
    T& Widget(const char* tName) {
        return scene.createObject(tName).addComponent<T>();
    }

    PlayerFixture() {
        cached.mUserLevel_Text = &Widget<engine::TextLabel>("LevelText");
        cached.mUserLevel_ShadowText = &Widget<engine::TextLabel>("LevelShadowText");
        cached.mUserSkillPoint_Text = &Widget<engine::TextLabel>("SkillPointText");
        cached.mKilledNickName = &Widget<engine::TextLabel>("KilledNickName");
        cached.mUserExp_Gauge = &Widget<engine::Image>("ExpGauge");
        cached.mSkillBtn_Img = &Widget<engine::Image>("SkillReady");
        cached.mSkillBtn_CoolImg = &Widget<engine::Image>("SkillCooldown");
        for (auto& gauge : cached.mUserSkill_Gauge) gauge = &Widget<engine::Image>("SkillGauge");
        // The rig keeps this depth while it follows, which is why the camera checks expect the
        // fighter's x and y together with z = -10.
        rig.transform().setLocalPosition({0, 0, -10});
        cached.IngameCamera = &camera;
        cached.mJoystickController = &joystick;
        cached.mSkillUP_Menu = &scene.createObject("SkillUpMenu");
        cached.mRankingBtn = &scene.createObject("RankingBtn");
        cached.mExpFrame = &scene.createObject("ExpFrame");
        // The shot-down banner as the HUD has it: faded by its group, played by its animator.
        cached.mKilledAniObject = &scene.createObject("KilledBanner");
        cached.mKilledAniObject->addComponent<engine::CanvasGroup>();
        cached.mKilledAnimator = &cached.mKilledAniObject->addComponent<engine::Animator>();
        UIWindowInGame::AddKilledAni(*cached.mKilledAnimator);
        // Hidden from the start, so a banner found active later must have been brought up by a
        // kill.
        cached.mKilledAniObject->setActive(false);
    }

    // A started fighter of the given type: a body that turns, a nose one unit ahead of it and
    // the contact area.
    Flight_User& Player(int32_t tType = 0) {
        // InitFlight comes last on purpose: the collider, the body and head, the contact area, the
        // camera marker, the nickname and the profile labels are all attached first, since the
        // start tests read results from them as soon as it returns.
        engine::SceneObject& o = scene.createObject("Player");
        o.setTag("Flight");
        Flight_User& p = o.addComponent<Flight_User>();
        p.mCollider = &o.addComponent<engine::CircleCollider>(1.0f);
        engine::SceneObject& body = scene.createObject("Body", &o.transform());
        engine::SceneObject& head = scene.createObject("Head", &body.transform());
        // At rotation 0 the nose points along +y. The head is a child of the body, so turning the
        // body swings the nose round with it, and this offset is what the steering tests rely on
        // when they subtract 90 degrees.
        head.transform().setLocalPosition({0, 1, 0});
        p.mpFlightTrans = &body.transform();
        p.mpFlightHeadTrans = &head.transform();
        p.mAI_ContactArea = &scene.createObject("UserArea", &o.transform());
        p.mCameraFollowObject = &scene.createObject("CameraMarker", &o.transform()).transform();
        p.mObject_NickName = "Ace";
        p.mFlight_Profile_NickName = &Widget<engine::TextLabel>("ProfileName");
        p.mFlight_Profile_Exp = &Widget<engine::TextLabel>("ProfileExp");
        // Set before InitFlight, so the fighter is already the registered player while it starts.
        // A later call to Player() replaces the pointer, so a test that builds several fighters
        // works with the newest one.
        GameManager::mPlayerData = &p;
        p.InitFlight(tType, 7);
        return p;
    }

    void Frame() { Frames(1); }

    StandInWindow& Window(const char* tClassName) {
        engine::SceneObject& o = scene.createObject(tClassName);
        StandInWindow& w = o.addComponent<StandInWindow>(tClassName);
        UIWindowManager::AddTotalWindow(&w);
        // Closed right after it is registered, so the window starts out not open and mOpened stays
        // false until something really opens it.
        w.Close(true);
        return w;
    }
};

// ---------------------------------------------------------------------------------------------
// Start

TEST_F(PlayerFixture, StartsAFreshFighterOfTheTypeOnSideZeroWithItsSkillReady) {
    cached.mUserExp_Gauge->fillAmount = 0.75f;  // as the last match left it
    Flight_User& p = Player(3);
    EXPECT_EQ(p.mFlightType_Category, 3);
    // The number is 4 * type + grade, the same form as in the grade test further down: type 3 at
    // grade 0 gives 12.
    EXPECT_EQ(p.mFlightType_Num, 12);
    EXPECT_EQ(p.mAllyNum, 0);
    EXPECT_EQ(p.mFlight_Level, 1);
    EXPECT_EQ(p.mGetTotalExp, 0);
    EXPECT_EQ(p.mCurrentHP, p.mMaxHP);
    EXPECT_GT(p.mMaxHP, 0);
    EXPECT_TRUE(p.mIsAntiDamage);
    EXPECT_TRUE(p.mAI_ContactArea->activeSelf());
    EXPECT_TRUE(GameManager::mUse_Joystick);
    EXPECT_EQ(p.mMoveJoystick.get(), &joystick);
    EXPECT_FALSE(cached.mSkillUP_Menu->activeSelf());
    EXPECT_TRUE(cached.mRankingBtn->activeSelf());
    const engine::Vec3 at = p.transform().localPosition();
    // The borders used in the steering tests lie at 148.5, so a start position is held at least 2
    // units inside them on both axes.
    EXPECT_LE(std::abs(at.x), 146.5f);
    EXPECT_LE(std::abs(at.y), 146.5f);
    // The camera follows the marker and starts right over the fighter.
    EXPECT_EQ(follow.mTargetTransform, p.mCameraFollowObject);
    EXPECT_EQ(rig.transform().localPosition(), (engine::Vec3{at.x, at.y, -10}));

    EXPECT_EQ(Text(cached.mUserLevel_Text), "Lv. 1");
    EXPECT_EQ(Text(cached.mUserLevel_ShadowText), "Lv. 1");
    EXPECT_EQ(Text(cached.mUserSkillPoint_Text), "SKILL POINT : 0");
    EXPECT_EQ(Text(p.mFlight_Profile_NickName), "Ace");
    EXPECT_EQ(Text(p.mFlight_Profile_Exp), "0");
    // At level 1 with no EXP the expected fill is 0, so the 0.75 set above has to be overwritten
    // during the start.
    EXPECT_FLOAT_EQ(cached.mUserExp_Gauge->fillAmount, ExpGaugeFill(stat.LevelUp_EXP, 1, 0));
    // Starting the fighter leaves the ready image off. The first frame's update turns it on, so
    // code that reads the image before a frame has run sees it disabled.
    EXPECT_FALSE(cached.mSkillBtn_Img->enabled);

    Frame();
    EXPECT_TRUE(p.mIsActiveSkillBtn);
    EXPECT_TRUE(cached.mSkillBtn_Img->enabled);
    EXPECT_FLOAT_EQ(cached.mSkillBtn_CoolImg->fillAmount, 1);
}

// ---------------------------------------------------------------------------------------------
// EXP and levels

struct Gain {
    int32_t exp;
    // True marks a shot-down fighter: half of exp goes to the player's EXP, while the full amount
    // goes to the total score.
    bool isFlight;
};

struct LevelCase {
    const char* name;
    std::vector<Gain> gains;
    // EXP expected once the kills have been halved, so it can be lower than totalScore.
    int32_t exp;
    int32_t totalScore;
    int32_t level;
    bool maxLevel;
};

class PlayerLevels : public PlayerFixture, public testing::WithParamInterface<LevelCase> {};

TEST_P(PlayerLevels, FollowTheThresholds) {
    const LevelCase& c = GetParam();
    Flight_User& p = Player();
    // The gains go in one after another through the same call the game makes, so a case can check
    // both several levels from one gain and a level reached in small steps.
    for (const Gain& g : c.gains) p.GetScore(g.exp, g.isFlight, "Bandit");
    EXPECT_EQ(p.mGetTotalExp, c.exp);
    EXPECT_EQ(GameManager::mUser_TotalScore, c.totalScore);
    EXPECT_EQ(p.mFlight_Level, c.level);
    EXPECT_EQ(p.mSkill_Point, c.level - 1);  // one point per level gained
    EXPECT_EQ(p.mIsMaxLevel, c.maxLevel);
    EXPECT_EQ(p.mFlight_Grade, FlightGradeOfLevel(c.level));
    // Gaining a level leaves skill points to spend, which opens the skill-up menu and hides the
    // ranking button and the EXP frame in its place. At level 1 it is the other way round.
    const bool levelled = c.level > 1;
    EXPECT_EQ(p.mIsExtra_Point, levelled);
    EXPECT_EQ(cached.mSkillUP_Menu->activeSelf(), levelled);
    EXPECT_EQ(cached.mRankingBtn->activeSelf(), !levelled);
    EXPECT_EQ(cached.mExpFrame->activeSelf(), !levelled);
    EXPECT_EQ(Text(cached.mUserLevel_Text), "Lv. " + std::to_string(c.level));
    EXPECT_EQ(Text(cached.mUserSkillPoint_Text), "SKILL POINT : " + std::to_string(c.level - 1));
    // The top level has no next threshold to measure against, so its gauge is simply full.
    const float fill = c.maxLevel ? 1.0f : ExpGaugeFill(stat.LevelUp_EXP, c.level, c.exp);
    EXPECT_FLOAT_EQ(cached.mUserExp_Gauge->fillAmount, fill);
}

// Levels 2, 3 and 4 begin at 20, 60 and 120 EXP, so 65 at once passes two thresholds and gives
// level 3. A kill worth 120 gives 60 EXP, exactly level 3, but 120 score. Two kills worth 15 give
// 7 + 7 = 14 and not 15, because each is halved before it is added. Level 45 begins at 19800;
// beyond it EXP still grows, by 5000 + 200 in the last case, while the score grows by 5000 + 400.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlayerLevels,
    testing::Values(
        LevelCase{"OneBelowTheThreshold", {{19, false}}, 19, 19, 1, false},
        LevelCase{"ExactlyTheThreshold", {{20, false}}, 20, 20, 2, false},
        LevelCase{"TwoThresholdsAtOnce", {{65, false}}, 65, 65, 3, false},
        LevelCase{"ManyLevelsAtOnce", {{ExpOfLevel(20), false}}, ExpOfLevel(20), ExpOfLevel(20), 20, false},
        LevelCase{"StepByStep", {{10, false}, {10, false}, {39, false}, {1, false}}, 60, 60, 3, false},
        LevelCase{"KillOfALevelTwelveFighter", {{120, true}}, 60, 120, 3, false},
        LevelCase{"KillHalfIsTruncated", {{15, true}, {15, true}}, 14, 30, 1, false},
        LevelCase{"JustBelowTheLast", {{ExpOfLevel(45) - 1, false}}, ExpOfLevel(45) - 1, ExpOfLevel(45) - 1, 44, false},
        LevelCase{"TheLastLevel", {{ExpOfLevel(45), false}}, ExpOfLevel(45), ExpOfLevel(45), 45, true},
        LevelCase{"BeyondTheLastLevel", {{ExpOfLevel(45), false}, {5000, false}, {400, true}},
                  ExpOfLevel(45) + 5200, ExpOfLevel(45) + 5400, 45, true}),
    [](const testing::TestParamInfo<LevelCase>& info) { return info.param.name; });

TEST_F(PlayerFixture, GradeFollowsTheLevelThroughSetStat) {
    Flight_User& p = Player(2);
    // Level 30 begins at 10 * 29 * 30 = 8700 EXP. One gain crosses all the levels up to it, and
    // the grade, the type number and the maximum health must all have followed by the time the
    // call returns.
    p.GetScore(ExpOfLevel(30), false, "");
    EXPECT_EQ(p.mFlight_Grade, 2);
    EXPECT_EQ(p.mFlightType_Num, 2 + 4 * 2);
    EXPECT_EQ(p.mMaxHP, stat.FlightStats[2].MaxHP[0] + stat.FlightStats[2].UP_MaxHP[2]);
}

TEST_F(PlayerFixture, AKillCountsTowardTheBannerAndTheTotals) {
    Flight_User& p = Player();
    // Starting from 24 shows that the kill is added to the running total, whereas mKillCount
    // counts from 0 for this fighter.
    GameManager::mUser_TotalKill = 24;
    p.GetScore(30, true, "Red Baron");
    EXPECT_EQ(p.mKillCount, 1);
    EXPECT_EQ(GameManager::mUser_TotalKill, 25);
    EXPECT_TRUE(cached.mKilledAniObject->activeSelf());
    EXPECT_EQ(Text(cached.mKilledNickName), "Red Baron");
    // The profile shows EXP and not score, so a kill worth 30 reads as 15.
    EXPECT_EQ(Text(p.mFlight_Profile_Exp), "15");
}

// The banner comes in at every kill, from the start of its clip, and goes away on its own.
TEST_F(PlayerFixture, TheShotDownBannerStartsOverAtEachKillThenGoesAway) {
    Flight_User& p = Player();
    const engine::SceneObject& banner = *cached.mKilledAniObject;
    const engine::CanvasGroup& fade = *banner.getComponent<engine::CanvasGroup>();
    p.GetScore(10, true, "Red Baron");
    // After one second the banner has faded in fully. The low alpha after the second kill can then
    // only come from the clip having started over.
    Seconds(1);
    EXPECT_TRUE(banner.activeSelf());
    EXPECT_FLOAT_EQ(fade.alpha, 1);

    p.GetScore(10, true, "Blue Max");
    EXPECT_TRUE(cached.mKilledAnimator->isInState("KilledAni"));
    EXPECT_LT(fade.alpha, 0.1f);
    // Counted from the second kill, this stops 0.2 s short of the clip's length. Had the first
    // kill's run simply gone on, it would have ended about a second earlier and the banner would
    // be gone by now.
    Seconds(UIWindowInGame::kKilledAniSeconds - 0.2f);
    EXPECT_TRUE(banner.activeSelf());
    EXPECT_EQ(Text(cached.mKilledNickName), "Blue Max");
    // Now 0.1 s past the length of the restarted clip, so the banner has hidden itself without
    // another call.
    Seconds(0.3f);
    EXPECT_FALSE(banner.activeSelf());
}

// A kill worth 120 on top of kTop - 50 would pass the int32_t limit by 70, and signed overflow is
// undefined behaviour in C++. The all-time totals must stop at kTop instead, both in memory and in
// the save store, while the fighter's own kill count and EXP rise as usual.
TEST_F(PlayerFixture, TheAllTimeTotalsStopAtTheTopOfTheirRange) {
    constexpr int32_t kTop = std::numeric_limits<int32_t>::max();
    Flight_User& p = Player();
    GameManager::mUser_TotalKill = kTop;
    GameManager::mUser_TotalScore = kTop - 50;
    p.GetScore(120, true, "Bandit");
    EXPECT_EQ(GameManager::mUser_TotalKill, kTop);
    EXPECT_EQ(GameManager::mUser_TotalScore, kTop);
    EXPECT_EQ(GameManager::SaveStore().getInt("User_TotalKill"), kTop);
    EXPECT_EQ(GameManager::SaveStore().getInt("User_TotalScore"), kTop);
    EXPECT_EQ(p.mKillCount, 1);
    EXPECT_EQ(p.mGetTotalExp, 60);
}

TEST_F(PlayerFixture, SkillGaugesShowTheSkillLevels) {
    Flight_User& p = Player();
    // Gauge i gets level i, so each gauge must show its own skill: level 0 leaves a sliver of
    // 0.015 and level 7 fills 7 * 0.14 + 0.015 = 0.995.
    p.mSkillLevel = {0, 1, 2, 3, 4, 5, 6, 7};
    p.SetStat();
    for (size_t i = 0; i < cached.mUserSkill_Gauge.size(); ++i)
        EXPECT_FLOAT_EQ(cached.mUserSkill_Gauge[i]->fillAmount, static_cast<float>(i) * 0.14f + 0.015f) << i;
}

TEST_F(PlayerFixture, ADestroyedFighterEarnsNothing) {
    Flight_User& p = Player();
    // A newly started fighter has mIsAntiDamage set. The tests that need a death clear it before
    // the hit.
    p.mIsAntiDamage = false;
    p.HitDamage(10000, 3, nullptr);
    ASSERT_TRUE(p.mIsDestroy);
    // The destroyed state has to be checked before any counting, since neither the EXP, nor the
    // kill count, nor the total score may move.
    p.GetScore(500, true, "Bandit");
    EXPECT_EQ(p.mGetTotalExp, 0);
    EXPECT_EQ(p.mKillCount, 0);
    EXPECT_EQ(GameManager::mUser_TotalScore, 0);
}

// The fill is the EXP gained since the level began, divided by the distance to the next threshold.
// Level 1 runs from 0 to 20, so 5 gives 0.25; level 3 runs from 60 to 120, so 90 gives 0.5; level
// 44 runs from 18920 to 19800, so 44 short of the end gives 836 / 880 = 0.95.
TEST(ExpGauge, FillsFromTheLevelsThresholdToTheNext) {
    std::array<int32_t, kMaxFlightLevel> t{};
    // Entry k is the EXP at which level k + 1 begins, so a level L lies between entries L - 1 and
    // L.
    for (int k = 0; k < kMaxFlightLevel; ++k) t[static_cast<size_t>(k)] = 10 * k * (k + 1);
    EXPECT_FLOAT_EQ(ExpGaugeFill(t, 1, 0), 0.0f);
    EXPECT_FLOAT_EQ(ExpGaugeFill(t, 1, 5), 0.25f);
    EXPECT_FLOAT_EQ(ExpGaugeFill(t, 3, 90), 0.5f);
    EXPECT_FLOAT_EQ(ExpGaugeFill(t, 44, ExpOfLevel(45) - 44), 1.0f - 44.0f / 880.0f);
}

// ---------------------------------------------------------------------------------------------
// Continue

struct ContinueCase {
    const char* name;
    // Percentage of the EXP that survives the continue, written to the stat table before the
    // fighter is started.
    int32_t rate;
    int32_t expBefore;
    // Equals (expBefore + 20) * rate / 100 in integers. With 15 before, 35 * 70 / 100 = 24.5
    // becomes 24, which is past 20 and so level 2. With 980 before, 1000 becomes 700, between 560
    // and 720 and so level 8. The top case keeps 31696, well above the 19800 where level 45
    // begins.
    int32_t expAfter;
    int32_t level;
    bool maxLevel;
};

class PlayerContinue : public PlayerFixture, public testing::WithParamInterface<ContinueCase> {};

TEST_P(PlayerContinue, KeepsTheShareAndTheLevelItGives) {
    const ContinueCase& c = GetParam();
    stat.Continue_Contain_EXPRate = c.rate;
    Flight_User& p = Player(1);
    p.GetScore(c.expBefore, false, "");
    p.GetScore(40, true, "Bandit");  // one kill, which a continue keeps
    // Raised by hand at the first and last skill, so the all-zero check after the continue proves
    // that the whole array is reset.
    p.mSkillLevel[0] = 3;
    p.mSkillLevel[7] = 2;
    p.mIsAntiDamage = false;
    p.HitDamage(100000, 3, nullptr);
    ASSERT_TRUE(p.mIsDestroy);
    // Turned off so that the check below shows the continue itself hands the controls back.
    GameManager::mUse_Joystick = false;

    p.Continue_InitFlight();

    EXPECT_EQ(p.mGetTotalExp, c.expAfter);
    EXPECT_EQ(p.mFlight_Level, c.level);
    // The level is worked out afresh from the kept EXP and its points come back in full, one per
    // level above 1. The skill levels are cleared at the same time, so the points can be spent
    // again.
    EXPECT_EQ(p.mSkill_Point, c.level - 1);
    EXPECT_EQ(p.mIsMaxLevel, c.maxLevel);
    EXPECT_EQ(p.mFlight_Grade, FlightGradeOfLevel(c.level));
    const bool points = c.level > 1;
    EXPECT_EQ(p.mIsExtra_Point, points);
    EXPECT_EQ(cached.mSkillUP_Menu->activeSelf(), points);
    EXPECT_EQ(cached.mRankingBtn->activeSelf(), !points);
    EXPECT_EQ(cached.mExpFrame->activeSelf(), !points);
    EXPECT_EQ(p.mSkillLevel, (std::array<int32_t, kSkillCount>{}));
    EXPECT_EQ(p.mKillCount, 1);
    EXPECT_FALSE(p.mIsDestroy);
    EXPECT_TRUE(p.mIsAntiDamage);
    EXPECT_EQ(p.mCurrentHP, p.mMaxHP);
    EXPECT_EQ(p.mAllyNum, 0);
    EXPECT_TRUE(p.mAI_ContactArea->activeSelf());
    EXPECT_TRUE(GameManager::mUse_Joystick);
    EXPECT_EQ(Text(cached.mUserLevel_Text), "Lv. " + std::to_string(c.level));
    EXPECT_EQ(Text(cached.mUserSkillPoint_Text), "SKILL POINT : " + std::to_string(c.level - 1));
    // The bar shows the kept EXP, not the fill before the death.
    const float fill = c.maxLevel ? 1.0f : ExpGaugeFill(stat.LevelUp_EXP, c.level, c.expAfter);
    EXPECT_FLOAT_EQ(cached.mUserExp_Gauge->fillAmount, fill);
    const engine::Vec3 at = p.transform().localPosition();
    EXPECT_EQ(rig.transform().localPosition(), (engine::Vec3{at.x, at.y, -10}));

    // A restored top level takes no further level, only score.
    const int32_t level = p.mFlight_Level;
    // Cases below the top add 0 EXP, which must change nothing. The top-level case adds 100000,
    // which would raise the level if mIsMaxLevel or the level had been restored wrongly.
    p.GetScore(c.maxLevel ? 100000 : 0, false, "");
    EXPECT_EQ(p.mFlight_Level, level);
}

// Before the continue the kill added 20 EXP.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlayerContinue,
    testing::Values(ContinueCase{"SeventyPercentOfAThousand", 70, 980, 700, 8, false},
                    ContinueCase{"TruncatedTowardZero", 70, 15, 24, 2, false},
                    ContinueCase{"BackToLevelOne", 50, 10, 15, 1, false},
                    ContinueCase{"NothingKept", 0, 500, 0, 1, false},
                    ContinueCase{"TopLevelRestored", 80, ExpOfLevel(45) * 2, (ExpOfLevel(45) * 2 + 20) * 80 / 100, 45,
                                 true}),
    [](const testing::TestParamInfo<ContinueCase>& info) { return info.param.name; });

// ---------------------------------------------------------------------------------------------
// Steering and the border

struct BorderCase {
    const char* name;
    engine::Vec2 start;
    engine::Vec2 nose;   // direction of travel, also the joystick's
    engine::Vec2 after;  // one frame at one world unit per frame
};

class PlayerBorder : public PlayerFixture, public testing::WithParamInterface<BorderCase> {};

TEST_P(PlayerBorder, HoldsTheFighterOnItAndLetsItSlide) {
    const BorderCase& c = GetParam();
    Flight_User& p = Player();
    // The nose points along +y at rotation 0, so the body's rotation is the direction's angle less
    // 90 degrees: a nose of {1, 0} has angle 0 and needs -90.
    p.mpFlightTrans->setRotation(engine::angleOf(c.nose) - 90);
    p.transform().setPosition({c.start, 0});
    p.mMaxMoveSpeed = 60;
    // Stick and nose agree, so the fighter does not turn during the step and the result depends on
    // the movement and the border alone.
    joystick.currentDirection = c.nose;
    // ActorMoveUpdate is called directly instead of through Frame(), so the frame time it works
    // with is set by hand.
    GameManager::mGameDeltaTime = kDt;

    p.ActorMoveUpdate();

    const engine::Vec3 at = p.transform().position();
    EXPECT_NEAR(at.x, c.after.x, 1e-3f);
    EXPECT_NEAR(at.y, c.after.y, 1e-3f);
}

// The border is at 148.5 on both axes, and each axis is held separately. From {149, 10} heading
// {0.6, 0.8}, x stays at 148.5 while y still moves to 10.8, which is the slide. From {149, 0}
// heading back, the result is 147.5 and not 148: the fighter is put on the border first and then
// moves, so the order of the two steps matters.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlayerBorder,
    testing::Values(BorderCase{"Inside", {0, 0}, {0, 1}, {0, 1}},
                    BorderCase{"PastTheRightBorderHeadingOut", {149, 0}, {1, 0}, {148.5f, 0}},
                    BorderCase{"PastTheRightBorderSlides", {149, 10}, {0.6f, 0.8f}, {148.5f, 10.8f}},
                    BorderCase{"OnTheRightBorderHeadingBack", {149, 0}, {-1, 0}, {147.5f, 0}},
                    BorderCase{"OnTheTopBorderSlides", {5, 148.5f}, {0.6f, 0.8f}, {5.6f, 148.5f}},
                    BorderCase{"InTheLowerLeftCorner", {-150, -150}, {-0.6f, -0.8f}, {-148.5f, -148.5f}},
                    BorderCase{"LeftBorderSlidesDown", {-148.5f, 0}, {-0.8f, -0.6f}, {-148.5f, -0.6f}}),
    [](const testing::TestParamInfo<BorderCase>& info) { return info.param.name; });

TEST_F(PlayerFixture, AReleasedJoystickKeepsTheHeadingAndTheFighterFlies) {
    Flight_User& p = Player();
    p.transform().setPosition({0, 0, 0});
    p.mpFlightTrans->setRotation(0);  // nose up
    joystick.currentDirection = {1, 0};
    // One frame lets the fighter read the stick before it is released.
    Frame();
    joystick.currentDirection = {};
    const engine::Vec3 before = p.transform().position();
    Seconds(5);
    // The turn is not finished in the single frame with the stick held. It goes on towards the
    // last direction, so the heading must be remembered and not taken from the now zero stick.
    EXPECT_NEAR(p.mpFlightTrans->rotation(), -90.0f, 1.0f);  // nose along +x
    EXPECT_NEAR(p.mLastDirectionVector.x, 1.0f, 1e-6f);
    const engine::Vec3 after = p.transform().position();
    // Half the top speed over the five seconds is a loose lower bound that leaves room for the
    // time spent turning, but fails if the fighter stops when the stick is released.
    EXPECT_GT(after.x - before.x, 0.5f * p.mMaxMoveSpeed * 5);
}

// ---------------------------------------------------------------------------------------------
// Skill button

enum class Skill { Heal, Laser, Summon, Shield, Dash, Bomb };

struct SkillCase {
    const char* name;
    int32_t type;
    Skill expected;
};

class PlayerSkill : public PlayerFixture, public testing::WithParamInterface<SkillCase> {};

TEST_P(PlayerSkill, TheButtonRunsTheSkillOfTheType) {
    const SkillCase& c = GetParam();
    Flight_User& p = Player(c.type);
    engine::SceneObject& effect = scene.createObject("SkillEffect", &p.transform());
    // The effect, like the wingman below, starts inactive, so finding it active afterwards means
    // the skill switched it on.
    effect.setActive(false);
    p.mSkill_EffectObject = &effect;
    SubFlightControl& wingmen = scene.createObject("Wingmen", &p.transform()).addComponent<SubFlightControl>();
    engine::SceneObject& wingman = scene.createObject("Wingman", &wingmen.transform());
    wingman.setActive(false);
    wingmen.mSubFlight_Trans[0] = &wingman.transform();
    wingmen.mParentFlight = &p;
    p.mSubFlight_Skill = &wingmen;
    BoomSkill& boom = scene.createObject("Boom", &p.transform()).addComponent<BoomSkill>();
    p.mBoom_Skill = &boom;
    // Health of 1 leaves room below the maximum, so a heal shows as any value above 1.
    p.mCurrentHP = 1;
    p.mSpecial_HPRecovery = 10;

    // No frame has run since the start, so the press has to work before the first update.
    p.Btn_UseSkill();

    const bool heal = p.mCurrentHP > 1;
    const bool dash = p.mIsDash;
    const bool bomb = boom.mIsBoomActive;
    // Most skills leave a sign of their own. The laser is recognised by the effect object being
    // active with no sign of a heal, a dash or a bomb, so another skill that also lights the
    // effect is not taken for it.
    const std::vector<std::pair<Skill, bool>> seen = {
        {Skill::Heal, heal},
        {Skill::Laser, effect.activeSelf() && !heal && !dash && !bomb},
        {Skill::Summon, wingman.activeSelf()},
        {Skill::Shield, p.mIsShield},
        {Skill::Dash, dash},
        {Skill::Bomb, bomb},
    };
    // Each row is checked both ways: the expected skill must have fired and the other five must
    // not.
    for (const auto& [skill, fired] : seen) EXPECT_EQ(fired, skill == c.expected) << static_cast<int>(skill);
    // The timer starts at the full cooldown and counts down to 0, when the button is ready again.
    EXPECT_FLOAT_EQ(p.mCurrentSkillCoolTimer, p.mSpecialCoolTime);
    EXPECT_FALSE(p.mIsActiveSkillBtn);
    EXPECT_EQ(GameManager::mActor_UseSpecialCount, 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, PlayerSkill,
                         testing::Values(SkillCase{"Heal", 0, Skill::Heal}, SkillCase{"Laser", 1, Skill::Laser},
                                         SkillCase{"Summon", 2, Skill::Summon}, SkillCase{"Shield", 3, Skill::Shield},
                                         SkillCase{"Dash", 4, Skill::Dash}, SkillCase{"Bomb", 5, Skill::Bomb}),
                         [](const testing::TestParamInfo<SkillCase>& info) { return info.param.name; });

TEST_F(PlayerFixture, TheSkillButtonDoesNothingWhileCoolingDown) {
    Flight_User& p = Player(3);
    p.Btn_UseSkill();
    // Drops the shield of the first press, so a shield seen at the end could only come from the
    // second one.
    p.DeActiveShield();
    Frame();
    p.Btn_UseSkill();
    EXPECT_FALSE(p.mIsShield);
    EXPECT_EQ(GameManager::mActor_UseSpecialCount, 1);
}

TEST_F(PlayerFixture, TheSkillIsShownReadyOnceTheCooldownRunsOut) {
    Flight_User& p = Player(3);
    Frame();
    p.Btn_UseSkill();
    Frame();
    EXPECT_FALSE(p.mIsActiveSkillBtn);
    EXPECT_FALSE(cached.mSkillBtn_Img->enabled);
    // The gauge fills as the timer falls: with a quarter of the cooldown left it shows 1 - 0.25 =
    // 0.75.
    p.mCurrentSkillCoolTimer = p.mSpecialCoolTime * 0.25f;
    Frame();
    EXPECT_NEAR(cached.mSkillBtn_CoolImg->fillAmount, 0.75f, 1e-3f);
    // Setting the timer changes nothing on screen by itself. The image stays off until the next
    // frame's update, and the labels still read as they did at the start because using the skill
    // touches none of them.
    p.mCurrentSkillCoolTimer = 0;
    EXPECT_EQ(Text(cached.mUserLevel_Text), "Lv. 1");
    EXPECT_EQ(Text(cached.mUserLevel_ShadowText), "Lv. 1");
    EXPECT_EQ(Text(cached.mUserSkillPoint_Text), "SKILL POINT : 0");
    EXPECT_EQ(Text(p.mFlight_Profile_NickName), "Ace");
    EXPECT_EQ(Text(p.mFlight_Profile_Exp), "0");
    EXPECT_FALSE(cached.mSkillBtn_Img->enabled);

    Frame();
    EXPECT_TRUE(p.mIsActiveSkillBtn);
    EXPECT_TRUE(cached.mSkillBtn_Img->enabled);
    EXPECT_FLOAT_EQ(cached.mSkillBtn_CoolImg->fillAmount, 1);
}

TEST_F(PlayerFixture, SpaceAndPadAPressTheSkillButton) {
    // Both inputs get a fighter of their own, so the shield seen in the second round cannot be
    // left from the first.
    for (bool pad : {false, true}) {
        Flight_User& p = Player(3);
        Frame();
        if (pad) {
            scene.input().padDown(engine::PadButton::A);
        } else {
            scene.input().keyDown(engine::Key::Space);
        }
        Frame();
        EXPECT_TRUE(p.mIsShield) << (pad ? "pad A" : "space");
        // Clears the press before the next round, so that Space held over from the first one does
        // not set off the new fighter's skill.
        scene.input().beginFrame();
        scene.input().keyUp(engine::Key::Space);
        scene.destroy(p.sceneObject());
        Frame();
    }
}

// Whatever presses the skill button, a destroyed fighter fires nothing: no skill, no count in the
// match's tally, no cooldown spent.
TEST_F(PlayerFixture, ADestroyedFighterUsesNoSkillFromAnyInput) {
    engine::SceneObject& hudObject = scene.createObject("HUD");
    UIWindowInGame& hud = hudObject.addComponent<UIWindowInGame>();
    // The button sits under the HUD object and carries a handler name, which lets BindHandlers tie
    // its click to the HUD's own handler. The test thus goes through the same path as a real
    // click.
    engine::Button& skillButton =
        scene.createObject("SkillBtn", &hudObject.transform()).addComponent<engine::Button>("Btn_Skill");
    BindHandlers(hudObject, hud, UIWindowInGame::Handlers());
    const struct {
        const char* input;
        // Lambdas without captures convert to plain function pointers, so the fixture and the
        // button are passed in as arguments. A click acts at once, while the key and the pad are
        // read by an update and need a frame.
        void (*press)(PlayerFixture&, engine::Button&);
    } inputs[] = {
        {"HUD button", [](PlayerFixture&, engine::Button& b) { b.onClick.invoke(); }},
        {"Space", [](PlayerFixture& f, engine::Button&) { f.scene.input().keyDown(engine::Key::Space); f.Frame(); }},
        {"pad A", [](PlayerFixture& f, engine::Button&) { f.scene.input().padDown(engine::PadButton::A); f.Frame(); }},
    };
    for (const auto& c : inputs) {
        SCOPED_TRACE(c.input);
        Flight_User& p = Player(3);
        p.mIsAntiDamage = false;
        p.HitDamage(100000, 3, nullptr);
        ASSERT_TRUE(p.mIsDestroy);
        // Reset in each round, so a count left by one input cannot hide or imitate one from the
        // next.
        GameManager::mActor_UseSpecialCount = 0;
        c.press(*this, skillButton);
        EXPECT_FALSE(p.mIsShield);
        EXPECT_EQ(GameManager::mActor_UseSpecialCount, 0);
        // A timer still at 0 shows that the press was turned away before the cooldown was started,
        // and not just that the shield was missing.
        EXPECT_EQ(p.mCurrentSkillCoolTimer, 0);
        scene.input().beginFrame();
        scene.input().keyUp(engine::Key::Space);
        scene.destroy(p.sceneObject());
        Frame();
    }
}

// ---------------------------------------------------------------------------------------------
// Death

TEST_F(PlayerFixture, DeathWithNoWindowsRegisteredOpensNothing) {
    Flight_User& p = Player();
    p.mIsAntiDamage = false;
    p.HitDamage(100000, 3, nullptr);
    EXPECT_TRUE(p.mIsDestroy);
    EXPECT_FALSE(p.mAI_ContactArea->activeSelf());
    // Longer than the short delay before a death opens its window, so the delayed choice runs with
    // nothing registered. The direct call below then takes the same path once more.
    Seconds(0.5f);
    p.Dead_To_ReStart();
    EXPECT_TRUE(p.mIsDestroy);
}

struct DeathCase {
    const char* name;
    int32_t level;
    // True up to level 5; from level 6 on, the player is offered the continue instead.
    bool result;  // else the continue window
};

class PlayerDeath : public PlayerFixture, public testing::WithParamInterface<DeathCase> {};

TEST_P(PlayerDeath, OpensTheWindowOfTheLevelAfterAMoment) {
    const DeathCase& c = GetParam();
    // Both windows are registered, so a wrong choice shows up as the other one opening.
    StandInWindow& result = Window(WindowName::kResult);
    StandInWindow& continueMsg = Window(WindowName::kContinueMsg);
    Flight_User& p = Player();
    // ExpOfLevel(1) is 0, so the level-one case passes through the same call without gaining
    // anything.
    p.GetScore(ExpOfLevel(c.level), false, "");
    ASSERT_EQ(p.mFlight_Level, c.level);
    p.mIsAntiDamage = false;
    p.HitDamage(100000, 3, nullptr);

    Seconds(0.1f);
    EXPECT_FALSE(result.mOpened);
    EXPECT_FALSE(continueMsg.mOpened);

    // The two steps place the delay between 0.1 and 0.2 seconds after the death: nothing is open
    // after the first, and the chosen window is open after the second.
    Seconds(0.1f);
    StandInWindow& expected = c.result ? result : continueMsg;
    StandInWindow& other = c.result ? continueMsg : result;
    EXPECT_EQ(expected.mIsOpen, true);
    EXPECT_EQ(expected.mInitialised, c.result);  // the result window is prepared before it opens
    EXPECT_FALSE(other.mOpened);
}

INSTANTIATE_TEST_SUITE_P(Cases, PlayerDeath,
                         testing::Values(DeathCase{"LevelOne", 1, true}, DeathCase{"LevelFive", 5, true},
                                         DeathCase{"LevelSix", 6, false}, DeathCase{"LevelThirty", 30, false}),
                         [](const testing::TestParamInfo<DeathCase>& info) { return info.param.name; });

TEST_F(PlayerFixture, AWindowAlreadyUpIsNotOpenedAgain) {
    StandInWindow& result = Window(WindowName::kResult);
    Flight_User& p = Player();
    result.Open(false);
    // Opening the window by hand raised the flag. Both are cleared so that anything seen at the
    // end comes from the death, whether through the delayed choice or the direct call.
    result.mOpened = false;
    result.mInitialised = false;
    p.mIsAntiDamage = false;
    p.HitDamage(100000, 3, nullptr);
    Seconds(0.3f);
    p.Dead_To_ReStart();
    EXPECT_FALSE(result.mOpened);
    EXPECT_FALSE(result.mInitialised);
}

TEST_F(PlayerFixture, TheEndOfTheDestroyAnimationChoosesAtOnce) {
    StandInWindow& continueMsg = Window(WindowName::kContinueMsg);
    Flight_User& p = Player();
    p.GetScore(ExpOfLevel(6), false, "");
    // Switched on explicitly, so the last check shows that Dead_To_ReStart itself turns the area
    // off; no hit has been dealt in this test.
    p.mAI_ContactArea->setActive(true);
    // No time passes after this call, so the window must be open when it returns, without the
    // delay that follows a hit. Level 6 begins at 300 EXP and is the lowest that leads to the
    // continue window.
    p.Dead_To_ReStart();
    EXPECT_EQ(continueMsg.mIsOpen, true);
    EXPECT_FALSE(p.mAI_ContactArea->activeSelf());
}

}  // namespace
