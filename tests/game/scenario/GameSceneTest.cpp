// The whole game scene as the app builds it, headless, over a fresh data folder: a quick match
// of fighter type 0 flown with the stick for a few seconds, then the app quits. Checks the
// arena's population, the player's fighter and what the store kept. Also a quick match played
// on through several deaths, the default launch through the intro into the main scene and a
// quick match past it, scripted play: presses that reach what the HUD's buttons do, and a script
// that goes on while the app is in the background; and that the player is told on the screen
// when progress is not being saved.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/Script.h"
#include "content/GameSceneBuilder.h"
#include "content/QuickMatch.h"
#include "engine/app/App.h"
#include "engine/app/Application.h"
#include "engine/app/HeadlessBackend.h"
#include "engine/app/Random.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/EffectPlayer.h"
#include "engine/audio/NullAudioOutput.h"
#include "engine/render/Camera.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiWorld.h"
#include "game/combat/FlightObjectControl.h"
#include "game/combat/Flight_User.h"
#include "game/combat/StatData.h"
#include "engine/ui/RectTransform.h"
#include "game/match/GameManager.h"
#include "game/presentation/FadeUI.h"
#include "game/presentation/JoystickController.h"
#include "game/presentation/SoundManager.h"
#include "engine/audio/AudioSource.h"
#include "game/presentation/ScreenNotice.h"
#include "game/presentation/SoundManager.h"
#include "game/ui/CachedManager.h"
#include "game/ui/CanvasManager.h"
#include "game/ui/GameSceneManager.h"
#include "game/ui/LanguageScript.h"
#include "game/ui/UIWindowContinueMsg.h"
#include "game/ui/UIWindowGiveUp.h"
#include "game/ui/UIWindowInGame.h"
#include "game/ui/UIWindowLoading.h"
#include "game/ui/UIWindowResult.h"
#include "support/AnalyticsLog.h"
#include "support/FreshClassState.h"
#include "support/TempFolder.h"
#include "support/TestServices.h"

namespace fs = std::filesystem;

namespace {

// Runs frames until tDone holds, at most tSeconds; false when it never did.
template <class Done>
bool RunUntil(engine::App& tLoop, float tSeconds, Done tDone) {
    const int frames = static_cast<int>(std::lround(tSeconds / engine::HeadlessBackend::kFrameSeconds));
    for (int i = 0; i < frames; ++i) {
        if (tDone()) return true;
        if (!tLoop.step()) return false;
    }
    return tDone();
}

// The player's fighter while it flies and can be hit; none otherwise.
Flight_User* FlyingPlayer() {
    Flight_User* user = GameManager::mPlayerData.get();
    if (!user || user->mIsDestroy || user->mIsDead() || user->mIsAntiDamage) return nullptr;
    return user;
}

// A match is under way: the player's fighter flies and the scene change's cover has cleared.
bool MatchUnderWay() {
    const CachedManager* cached = CachedManager::instance();
    const FadeUI* cover = cached ? cached->AllCoveredFadeUI.get() : nullptr;
    return FlyingPlayer() && cover && !cover->sceneObject().activeSelf();
}

class GameSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        savedHeadless_ = engine::Application::headless;
        engine::Application::headless = true;
        GameManager::OpenSaveStore(folder_.string());
        engine::random().seed(5);
    }
    void TearDown() override {
        engine::Application::quitRequested = false;
        engine::Application::pauseRequested = engine::Application::PauseRequest::None;
        GameManager::UseSaveStore(nullptr);
        engine::Application::headless = savedHeadless_;
    }

    // The scene as the app builds it headless.
    void Build(engine::Scene& tScene, engine::HeadlessBackend& tBackend, GameScene& tGame) {
        GameSceneManager::mCurrentSceneType = GameSceneManager::SceneType::None;  // a launch starts on none
        tScene.setScreenSize(tBackend.renderer().outputSize());
        GameSceneOptions options;
        options.drawArt = false;
        options.makeSounds = false;
        std::string error;
        ASSERT_TRUE(GameSceneBuilder::Build(tScene, tBackend.renderer(), services_, options, tGame, error)) << error;
    }

    // Runs tSeconds of frames with the stick held at tStick (zero: let go).
    void Fly(engine::App& tLoop, engine::Scene& tScene, float tSeconds, engine::Vec2 tStick) {
        const int frames = static_cast<int>(std::lround(tSeconds / engine::HeadlessBackend::kFrameSeconds));
        for (int i = 0; i < frames; ++i) {
            tScene.input().setPad(tStick.x != 0 || tStick.y != 0, tStick);
            ASSERT_TRUE(tLoop.step());
        }
    }

    // A match of fighter type 0 under way, as --quick-match starts one.
    void StartMatch(engine::Scene& tScene, engine::App& tLoop) {
        tScene.createObject("Play").addComponent<QuickMatch>(0);
        ASSERT_TRUE(RunUntil(tLoop, 5.0f, &MatchUnderWay));
    }

    // The test's own launch: scene_ built as the app builds it headless, and its frame loop.
    // tPlay, when given, starts the "Play" object as the app does (a type: --quick-match).
    void Launch(std::optional<std::optional<int>> tPlay = std::nullopt) {
        ASSERT_NO_FATAL_FAILURE(Build(scene_, backend_, game_));
        if (tPlay) scene_.createObject("Play").addComponent<QuickMatch>(*tPlay);
        loop_.emplace(scene_, backend_);
    }
    // Launch() and a match of fighter type 0 under way.
    void LaunchMatch() {
        ASSERT_NO_FATAL_FAILURE(Launch());
        ASSERT_NO_FATAL_FAILURE(StartMatch(scene_, *loop_));
    }

    // Plays tText as a script from the next frame on, for tFrames frames.
    static const app::ScriptRunner& RunScript(engine::Scene& tScene, engine::App& tLoop, const char* tText,
                                              int tFrames = 2) {
        app::Script script;
        std::string error;
        EXPECT_TRUE(app::ParseScript(tText, "test.script", script, error)) << error;
        const auto& runner = tScene.createObject("Script").addComponent<app::ScriptRunner>(std::move(script));
        for (int i = 0; i < tFrames && tLoop.step(); ++i) {
        }
        return runner;
    }

    FreshClassState classState_;
    TempFolder temp_{"scene"};
    const fs::path folder_ = temp_.path();
    TestServices services_{folder_.string()};
    bool savedHeadless_ = false;
    // Launch()'s; made after the services and gone before them.
    engine::HeadlessBackend backend_;
    engine::Scene scene_{"Game"};
    GameScene game_;
    std::optional<engine::App> loop_;
};

engine::Vec3 PlayerPosition() {
    const Flight_User* user = GameManager::mPlayerData.get();
    return user ? user->transform().position() : engine::Vec3{};
}

TEST_F(GameSceneTest, QuickMatchFlownWithTheStickThenQuit) {
    engine::HeadlessBackend backend;
    {
        engine::Scene scene("Game");
        GameScene game;
        ASSERT_NO_FATAL_FAILURE(Build(scene, backend, game));
        scene.createObject("Play").addComponent<QuickMatch>(0);
        engine::App loop(scene, backend);
        loop.setDrawer(&GameSceneBuilder::Draw);
        // The HUD is a registered window, closed until a match opens it; its upgrade buttons
        // call the match controller.
        const UIWindowInGame* hud = UIWindowInGame::instance();
        ASSERT_TRUE(hud);
        EXPECT_EQ(hud, game.hud.window);
        EXPECT_EQ(hud->mIsOpen, false);
        for (const auto& button : game.hud.upgradeButtons) EXPECT_FALSE(button->onClick.empty());

        // The cover's fade in and out, and the AI fighters' spawning, 0.1 s apart.
        Fly(loop, scene, 3.0f, {});
        EXPECT_EQ(hud->mIsOpen, true);
        EXPECT_TRUE(hud->sceneObject().activeInHierarchy());
        const Flight_User* user = GameManager::mPlayerData.get();
        ASSERT_NE(user, nullptr) << "the quick match spawned the player's fighter";
        EXPECT_EQ(user->mFlightType_Category, 0);
        EXPECT_FALSE(user->mIsDestroy);
        EXPECT_EQ(GameManager::mUserList.size(), size_t(GameManager::kAIFlightCount) + 1);
        EXPECT_FALSE(GameManager::mUser_NickName.empty());

        // The stick turns the fighter: held one way, it ends up flying that way.
        const struct {
            engine::Vec2 stick;
        } headings[] = {{{1, 0}}, {{0, 1}}, {{-1, 0}}, {{0, -1}}};
        for (const auto& h : headings) {
            SCOPED_TRACE(testing::Message() << "stick " << h.stick.x << "," << h.stick.y);
            Fly(loop, scene, 1.5f, h.stick);
            const engine::Vec3 from = PlayerPosition();
            Fly(loop, scene, 0.5f, h.stick);
            const engine::Vec3 to = PlayerPosition();
            const float along = (to.x - from.x) * h.stick.x + (to.y - from.y) * h.stick.y;
            const float across = (to.x - from.x) * h.stick.y - (to.y - from.y) * h.stick.x;
            EXPECT_GT(along, 0.5f);
            EXPECT_LT(std::abs(across), along);
        }
        ASSERT_TRUE(GameManager::mPlayerData) << "a calm flight of a few seconds survives";
        // The camera trails the fighter it flies with.
        const engine::Vec3 camera = game.cameraRig.camera->transform().position();
        const engine::Vec3 player = PlayerPosition();
        EXPECT_NEAR(camera.x, player.x, 3.0f);
        EXPECT_NEAR(camera.y, player.y, 3.0f);
        scene.appQuit();
    }

    const std::string nickName = GameManager::mUser_NickName;
    GameManager::UseSaveStore(nullptr);
    std::string error;
    auto store = engine::KeyValueStore::open(folder_.string(), error);
    ASSERT_TRUE(store) << error;
    const struct {
        const char* key;
        int64_t value;
    } firstLaunch[] = {
        {"First", 1},           {"UserData_Coin", 250},   {"Option_Sound", 1},     {"Option_Control", 1},
        {"Option_MiniMap", 1},  {"User_BestScore", 0},    {"User_BestKill", 0},    {"User_Review", 0},
        {"UserData_FlightOpen_0", 1},
    };
    for (const auto& c : firstLaunch) EXPECT_EQ(store->getInt(c.key, -1), c.value) << c.key;
    EXPECT_EQ(store->getString("LastNickName"), nickName);
}

// Shot down by one of the AI fighters.
void ShootDown(Flight_User& tUser) {
    FlightObjectControl* killer = nullptr;
    for (const engine::Ref<FlightObjectControl>& f : GameManager::mUserList)
        if (f && f->mAllyNum != 0) killer = f.get();
    ASSERT_NE(killer, nullptr);
    tUser.HitDamage(tUser.mCurrentHP + 1000, killer->mAllyNum, killer);
    ASSERT_TRUE(tUser.mIsDestroy);
}

bool IsOpen(const UIWindow* tWindow) { return tWindow && tWindow->mIsOpen == true; }

// A death below level 6 ends in the result window, and its exit button leads to the menu with
// the HUD closed under the cover.
TEST_F(GameSceneTest, ADeathBelowLevelSixEndsInTheResultAndTheMenu) {
    ASSERT_NO_FATAL_FAILURE(LaunchMatch());
    ASSERT_NO_FATAL_FAILURE(ShootDown(*FlyingPlayer()));
    ASSERT_TRUE(RunUntil(*loop_, 1.0f, [] { return IsOpen(UIWindowResult::instance()); }));
    EXPECT_FALSE(IsOpen(UIWindowContinueMsg::instance()));

    UIWindowResult::instance()->GoToMainScene();
    ASSERT_TRUE(RunUntil(*loop_, 4.0f, [] {
        return GameSceneManager::mCurrentSceneType == GameSceneManager::SceneType::Main &&
               !IsOpen(UIWindowInGame::instance()) && !CachedManager::instance()->AllCoveredFadeUI->sceneObject().activeSelf();
    }));
    EXPECT_EQ(GameManager::mPlayerData.get(), nullptr);
    scene_.appQuit();
}

// Every button plays the button effect on its click, the HUD's too, without any window wiring
// it, heard from the side of the screen the button sits on; a press that clicks nothing (a
// finger slid off) plays nothing.
TEST_F(GameSceneTest, AHudButtonClickPlaysTheButtonEffect) {
    engine::NullAudioOutput out;
    ASSERT_NO_FATAL_FAILURE(LaunchMatch());
    scene_.service<engine::AudioSystem>().setOutput(&out);
    const engine::EffectPlayer* buttonEffect = SoundManager::instance()->mEffectList.at(0).get();
    ASSERT_TRUE(buttonEffect && buttonEffect->sound());
    const std::string clip = buttonEffect->sound()->name();
    auto isButtonEffect = [&](const engine::NullAudioOutput::Event& e) {
        return e.kind == engine::NullAudioOutput::Kind::PlayEffect && e.clip == clip;
    };
    auto buttonEffects = [&] { return std::count_if(out.events().begin(), out.events().end(), isButtonEffect); };
    out.clearEvents();
    ASSERT_TRUE(scene_.service<engine::UiWorld>().tapButton("Btn_RankClose"));
    loop_->step();
    EXPECT_EQ(buttonEffects(), 1);
    const auto played = std::find_if(out.events().begin(), out.events().end(), isButtonEffect);
    ASSERT_NE(played, out.events().end());
    EXPECT_GT(played->pan, 0.2f) << "the ranking's header sits at the upper right";
    scene_.service<engine::AudioSystem>().setOutput(nullptr);
}

// At level 6 a death offers the continue; paid, the fighter flies on and can be shot down
// again; the second offer left to run out ends in the result.
TEST_F(GameSceneTest, AContinuePaidThenOneLeftToRunOutEndsInTheResult) {
    ASSERT_NO_FATAL_FAILURE(LaunchMatch());
    Flight_User& user = *FlyingPlayer();
    user.GetScore(StatData::instance()->LevelUp_EXP[5], false, "");
    ASSERT_GE(user.mFlight_Level, 6);
    GameManager::mUser_Coin = 120;

    ASSERT_NO_FATAL_FAILURE(ShootDown(user));
    ASSERT_TRUE(RunUntil(*loop_, 1.0f, [] { return IsOpen(UIWindowContinueMsg::instance()); }));
    UIWindowContinueMsg::instance()->Btn_DoContinue_Coin();
    EXPECT_EQ(GameManager::mUser_Coin, 70);
    EXPECT_FALSE(IsOpen(UIWindowContinueMsg::instance()));
    ASSERT_TRUE(RunUntil(*loop_, 3.0f, [] { return FlyingPlayer() != nullptr; })) << "flies again after its protection";

    user.GetScore(StatData::instance()->LevelUp_EXP[5], false, "");
    ASSERT_NO_FATAL_FAILURE(ShootDown(user));
    ASSERT_TRUE(RunUntil(*loop_, 1.0f, [] { return IsOpen(UIWindowContinueMsg::instance()); }));
    EXPECT_EQ(UIWindowContinueMsg::ContinuePrice(), 100);
    ASSERT_TRUE(RunUntil(*loop_, 7.5f, [] { return IsOpen(UIWindowResult::instance()); }));
    EXPECT_FALSE(IsOpen(UIWindowContinueMsg::instance()));
    scene_.appQuit();
}

// The match windows in the game's scene, each case from a match of fighter type 0 under way.
class MatchWindowsTest : public GameSceneTest {
protected:
    void SetUp() override {
        GameSceneTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(LaunchMatch());
        user = FlyingPlayer();
    }
    void TearDown() override {
        scene_.appQuit();
        GameSceneTest::TearDown();
    }
    // Shot down at tLevel or above; runs until the window the level calls for is open.
    void DieAt(int32_t tLevel) {
        if (tLevel > 1) user->GetScore(StatData::instance()->LevelUp_EXP[size_t(tLevel - 1)] - user->mGetTotalExp, false, "");
        ASSERT_NO_FATAL_FAILURE(ShootDown(*user));
        UIWindow* expected = tLevel >= 6 ? static_cast<UIWindow*>(UIWindowContinueMsg::instance()) : UIWindowResult::instance();
        ASSERT_TRUE(RunUntil(loop(), 1.0f, [expected] { return IsOpen(expected); }));
    }
    bool Sent(const std::string& tEvent) const { return EventSent(folder_, tEvent); }
    static bool MusicPlaying() {
        const engine::AudioSource* music = SoundManager::instance()->sceneObject().getComponent<engine::AudioSource>();
        return music && music->isPlaying();
    }

    engine::App& loop() { return *loop_; }
    Flight_User* user = nullptr;
};

TEST_F(MatchWindowsTest, TheCountdownHandsOverToTheResultAfterSixPointSixSeconds) {
    ASSERT_NO_FATAL_FAILURE(DieAt(6));
    UIWindowContinueMsg& window = *UIWindowContinueMsg::instance();
    EXPECT_FALSE(MusicPlaying());
    EXPECT_EQ(window.mContinueCost_Text->text, "50");
    RunUntil(loop(), 6.45f, [] { return false; });
    EXPECT_TRUE(IsOpen(&window)) << "still up at 6.5 s";
    EXPECT_GT(window.mContinueGuage_Img->fillAmount, 0);
    ASSERT_TRUE(RunUntil(loop(), 0.2f, [] { return IsOpen(UIWindowResult::instance()); }));
    EXPECT_FALSE(IsOpen(&window));
    EXPECT_EQ(window.mContinueGuage_Img->fillAmount, 0);
    EXPECT_TRUE(Sent("retry/retry_cancle=0"));
}

TEST_F(MatchWindowsTest, PayingExactlyThePriceLeavesNoCoinsAndTheMusicPlaysAgain) {
    GameManager::mUser_Coin = 50;
    ASSERT_NO_FATAL_FAILURE(DieAt(6));
    EXPECT_TRUE(Sent("retry/level=6"));
    UIWindowContinueMsg::instance()->Btn_DoContinue_Coin();
    EXPECT_EQ(GameManager::mUser_Coin, 0);
    EXPECT_EQ(GameManager::mContinueCount, 1);
    EXPECT_TRUE(Sent("retry/retry_ok=1"));
    EXPECT_TRUE(MusicPlaying());
    EXPECT_FALSE(user->mIsDestroy);

    // Without the 100 of the second continue nothing happens and the countdown goes on.
    ASSERT_TRUE(RunUntil(loop(), 3.0f, [] { return FlyingPlayer() != nullptr; }));
    ASSERT_NO_FATAL_FAILURE(DieAt(6));
    EXPECT_EQ(UIWindowContinueMsg::instance()->mContinueCost_Text->text, "100");
    UIWindowContinueMsg::instance()->Btn_DoContinue_Coin();
    EXPECT_TRUE(IsOpen(UIWindowContinueMsg::instance()));
    GameManager::mContinueCount = 2;
    EXPECT_EQ(UIWindowContinueMsg::ContinuePrice(), 150);
}

// Paid in the countdown's last tenth of a second, the continue holds: the countdown ends with the
// window's close, not when its close clip has played.
TEST_F(MatchWindowsTest, AContinuePaidAtTheLastMomentIsNoDecline) {
    GameManager::mUser_Coin = 50;
    ASSERT_NO_FATAL_FAILURE(DieAt(6));
    RunUntil(loop(), 6.55f, [] { return false; });
    ASSERT_TRUE(IsOpen(UIWindowContinueMsg::instance()));
    UIWindowContinueMsg::instance()->Btn_DoContinue_Coin();
    RunUntil(loop(), 0.5f, [] { return false; });
    EXPECT_FALSE(IsOpen(UIWindowResult::instance()));
    EXPECT_FALSE(Sent("retry/retry_cancle=0"));
    EXPECT_FALSE(user->mIsDestroy);
}

TEST_F(MatchWindowsTest, AScoreEqualToTheBestIsNoNewBest) {
    user->GetScore(30, false, "");
    GameManager::mUser_BestScore = user->mGetTotalExp;
    GameManager::mUser_BestKill = 0;
    ASSERT_NO_FATAL_FAILURE(DieAt(1));
    UIWindowResult& result = *UIWindowResult::instance();
    EXPECT_FALSE(result.mUser_BestScore_Img->sceneObject().activeSelf());
    EXPECT_FALSE(result.mUser_BestKill_Img->sceneObject().activeSelf());
    EXPECT_EQ(GameManager::mUser_BestScore, 30);
    EXPECT_TRUE(Sent("game over/score=30"));
}

TEST_F(MatchWindowsTest, TheBonusPaysFiftyMovesTheExitAndLeavingSendsNoExit) {
    user->mGetTotalCoin = 7;
    GameManager::mUser_Coin = 100;
    ASSERT_NO_FATAL_FAILURE(DieAt(1));
    UIWindowResult& result = *UIWindowResult::instance();
    EXPECT_EQ(result.mResult_ExitBtn_Trans->anchoredPosition.x, -183);
    EXPECT_EQ(CachedManager::instance()->mResult_Coin_Text->text, "7");
    result.GetCoinReward();
    EXPECT_EQ(CachedManager::instance()->mResult_Coin_Text->text, "57");
    EXPECT_EQ(GameManager::mUser_Coin, 150);
    EXPECT_EQ(result.mResult_ExitBtn_Trans->anchoredPosition.x, 0);
    EXPECT_FALSE(result.mCoinAd_Btn->activeSelf());
    EXPECT_TRUE(Sent("game over/ad_bonus=0"));
    result.GoToMainScene();
    EXPECT_FALSE(Sent("game over/exit=0"));
}

TEST_F(MatchWindowsTest, GivingUpClosesTheHudOnlyUnderTheCover) {
    UIWindowInGame::instance()->NonCloseBack();
    UIWindowGiveUp& giveUp = *UIWindowGiveUp::instance();
    ASSERT_TRUE(IsOpen(&giveUp));
    EXPECT_TRUE(GameManager::mIsActive_GiveUpPopUp);
    giveUp.DoGiveUp_Btn();
    EXPECT_FALSE(IsOpen(&giveUp));
    EXPECT_EQ(GameManager::mPlayerData.get(), nullptr);
    ASSERT_TRUE(loop().step());
    EXPECT_TRUE(IsOpen(UIWindowInGame::instance())) << "open while the cover fades in";
    ASSERT_TRUE(RunUntil(loop(), 4.0f, [] { return !IsOpen(UIWindowInGame::instance()); }));
    EXPECT_EQ(GameSceneManager::mCurrentSceneType, GameSceneManager::SceneType::Main);
    EXPECT_FALSE(Sent("game over/exit=0"));
}

// A scripted press taps the HUD's buttons as a finger would, and does what the tap does.
TEST_F(GameSceneTest, ScriptedPressesUseTheSkillAndSpendASkillPoint) {
    ASSERT_NO_FATAL_FAILURE(LaunchMatch());
    Flight_User& user = *FlyingPlayer();

    // The skill, once it has recharged: used, and the cooldown starts again.
    user.mCurrentSkillCoolTimer = 0;
    const int32_t used = GameManager::mActor_UseSpecialCount;
    EXPECT_FALSE(RunScript(scene_, *loop_, "skill\n").failed());
    EXPECT_EQ(GameManager::mActor_UseSpecialCount, used + 1);
    EXPECT_GT(user.mCurrentSkillCoolTimer, 0);

    // A level-up opens the upgrade panel with a point; button 2 spends it on the HP.
    user.GetScore(StatData::instance()->LevelUp_EXP[size_t(user.mFlight_Level)] - user.mGetTotalExp, false, "");
    ASSERT_EQ(user.mSkill_Point, 1);
    const int32_t maxHP = user.mMaxHP;
    const int32_t hpLevel = user.mSkillLevel[2];
    engine::SceneObject& panel = *CachedManager::instance()->mSkillUP_Menu;
    const engine::RectTransform& panelRect = *engine::RectTransform::of(panel);
    const engine::Vec2 opened = panelRect.anchoredPosition;
    EXPECT_FALSE(RunScript(scene_, *loop_, "wait 1\nupgrade 2\n", 90).failed());
    EXPECT_EQ(user.mSkillLevel[2], hpLevel + 1);
    EXPECT_EQ(user.mSkill_Point, 0);
    EXPECT_GT(user.mMaxHP, maxHP);

    // Spending the last point closes the panel where the HUD laid it out: the next level-up
    // opens it in the same place, wholly on the screen.
    EXPECT_FALSE(panel.activeSelf());
    user.GetScore(StatData::instance()->LevelUp_EXP[size_t(user.mFlight_Level)] - user.mGetTotalExp, false, "");
    ASSERT_TRUE(loop_->step());
    ASSERT_TRUE(panel.activeSelf());
    EXPECT_EQ(panelRect.anchoredPosition.x, opened.x);
    EXPECT_EQ(panelRect.anchoredPosition.y, opened.y);
    const engine::Rect onScreen = panelRect.screenRect();
    EXPECT_GE(onScreen.x, 0);
    EXPECT_GE(onScreen.y, 0);
    EXPECT_LE(onScreen.x + onScreen.w, scene_.screenSize().x);
    EXPECT_LE(onScreen.y + onScreen.h, scene_.screenSize().y);
}

// A press that finds nothing to press fails the run as an unmet until does: one line naming the
// handler, and the app asked to quit.
TEST_F(GameSceneTest, AScriptedPressWithNothingToPressFailsTheRun) {
    const struct {
        const char* script;
        int line;  // of the failed press
        const char* handler;
    } cases[] = {
        {"press Btn_NoSuchThing\n", 1, "Btn_NoSuchThing"},
        {"upgrade 5\n", 1, "SkillUP_Btn_5"},  // the panel is closed: no point to spend
        // A scene change's cover lies over the HUD from its first frame on.
        {"press Btn_RankClose\nstart 0\npress Btn_Skill\n", 3, "Btn_Skill"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        engine::HeadlessBackend backend;
        engine::Scene scene("Game");
        GameScene game;
        ASSERT_NO_FATAL_FAILURE(Build(scene, backend, game));
        engine::App loop(scene, backend);
        ASSERT_NO_FATAL_FAILURE(StartMatch(scene, loop));
        testing::internal::CaptureStderr();
        const app::ScriptRunner& runner = RunScript(scene, loop, c.script, 30);
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_TRUE(runner.failed());
        EXPECT_TRUE(engine::Application::quitRequested);
        const std::string where = "test.script:" + std::to_string(c.line) + ": ";
        EXPECT_NE(log.find(where + "nothing to press for '" + c.handler + "'"), std::string::npos) << log;
        engine::Application::quitRequested = false;
        engine::Application::pauseRequested = engine::Application::PauseRequest::None;
    }
}

// The script goes on while the app is in the background, its waits counting the app's frames;
// the game meanwhile holds, and takes up where it was when the app comes back.
TEST_F(GameSceneTest, AScriptedMinuteInTheBackgroundHoldsTheGame) {
    ASSERT_NO_FATAL_FAILURE(LaunchMatch());
    const Flight_User& user = *FlyingPlayer();

    // The script's first frame asks for the background, the next one is spent there.
    RunScript(scene_, *loop_, "pause\nwait 60\nresume\n", 2);
    ASSERT_TRUE(scene_.inBackground());
    const double gameTime = scene_.time();
    const engine::Vec3 position = PlayerPosition();
    int framesAway = 1;
    bool held = true;
    for (; framesAway < 10000; ++framesAway) {
        ASSERT_TRUE(loop_->step());
        if (!scene_.inBackground()) break;  // back, and this frame was played
        held = held && scene_.time() == gameTime && PlayerPosition() == position;
    }
    EXPECT_EQ(framesAway, 60 * 60) << "a minute of frames at 60 a second";
    EXPECT_TRUE(held) << "the game's clock and the fighter stood still";
    EXPECT_FALSE(PlayerPosition() == position) << "flying again";
    EXPECT_FALSE(user.mIsDestroy);
}

// The HUD is laid out for the control side the player chose last time.
TEST_F(GameSceneTest, TheJoystickSitsOnTheStoredControlSide) {
    const struct {
        int64_t stored;  // "Option_Control"; -1: a first launch
        float anchorX;   // of the joystick: 0 lower left, 1 lower right
    } cases[] = {{-1, 0}, {1, 0}, {0, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        auto store = engine::KeyValueStore::openInMemory();
        if (c.stored >= 0) store->setInt("Option_Control", c.stored);
        GameManager::UseSaveStore(std::move(store));
        engine::HeadlessBackend backend;
        engine::Scene scene("Game");
        GameScene game;
        ASSERT_NO_FATAL_FAILURE(Build(scene, backend, game));
        const CachedManager* cached = CachedManager::instance();
        ASSERT_TRUE(cached && cached->mJoystickController);
        const auto* rect = cached->mJoystickController->sceneObject().getComponent<engine::RectTransform>();
        ASSERT_NE(rect, nullptr);
        EXPECT_EQ(rect->anchorMin.x, c.anchorX);
    }
}

// Told at once: at the first frame when another copy of the game owns the data folder, and in
// the frame after the store's file first refuses a save; once for each problem.
TEST_F(GameSceneTest, ThePlayerIsToldAtOnceWhenProgressIsNotSaved) {
    engine::HeadlessBackend backend;
    {
        GameManager::UseSaveStore(nullptr);
        std::string error;
        auto otherCopy = engine::KeyValueStore::open(folder_.string(), error);
        ASSERT_TRUE(otherCopy) << error;
        EXPECT_FALSE(GameManager::OpenSaveStore(folder_.string())) << "nothing is kept in another copy's folder";

        engine::Scene scene("Game");
        GameScene game;
        ASSERT_NO_FATAL_FAILURE(Build(scene, backend, game));
        engine::App loop(scene, backend);
        ASSERT_TRUE(loop.step());
        ScreenNotice* notice = game.notice.get();
        ASSERT_TRUE(notice);
        EXPECT_TRUE(notice->IsShown());
        EXPECT_EQ(notice->mTitle->text, "Progress will not be saved");
        EXPECT_NE(notice->mText->text.find("Another copy of the game is using the data folder"), std::string::npos)
            << notice->mText->text;
        notice->Btn_CloseNotice();
        ASSERT_TRUE(loop.step());
        EXPECT_FALSE(notice->IsShown());
    }

    ASSERT_TRUE(GameManager::OpenSaveStore(folder_.string()));
    ASSERT_EQ(GameManager::SaveProblem(), "");
    engine::Scene scene("Game");
    GameScene game;
    ASSERT_NO_FATAL_FAILURE(Build(scene, backend, game));
    engine::App loop(scene, backend);
    ASSERT_TRUE(loop.step());
    ScreenNotice* notice = game.notice.get();
    ASSERT_TRUE(notice);
    EXPECT_FALSE(notice->IsShown());

    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open((folder_ / "prefs.sqlite").c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    GameManager::SetChangeUser_Coin(5);
    ASSERT_TRUE(loop.step());
    EXPECT_TRUE(notice->IsShown());
    EXPECT_EQ(notice->mTitle->text, "Progress not saved yet: it is kept until it can be");
    for (const char* said : {"Cannot write", "writing to it"})
        EXPECT_NE(notice->mText->text.find(said), std::string::npos) << notice->mText->text;
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);

    // Quitting writes what was kept.
    const int32_t coins = GameManager::mUser_Coin;
    scene.appQuit();
    EXPECT_EQ(GameManager::SaveProblem(), "");
    GameManager::UseSaveStore(nullptr);
    std::string error;
    auto store = engine::KeyValueStore::open(folder_.string(), error);
    ASSERT_TRUE(store) << error;
    EXPECT_EQ(store->getInt("UserData_Coin"), coins);
}

// An unscripted launch: the intro over the arena, then the main scene with the arena running on.
// Every UI canvas, the intro's, the loading screen's and the notice's among them, has the
// screen-ratio rule.
TEST_F(GameSceneTest, TheLaunchPlaysTheIntroIntoTheMainScene) {
    ASSERT_NO_FATAL_FAILURE(Launch(std::optional<int>()));
    const CanvasManager* canvases = CanvasManager::instance();
    ASSERT_TRUE(canvases);
    const auto ruled = [canvases](const engine::CanvasScaler* tScaler) {
        return std::find(canvases->mpCanvas.begin(), canvases->mpCanvas.end(), tScaler) != canvases->mpCanvas.end();
    };
    EXPECT_TRUE(ruled(game_.hud.scaler.get()));
    EXPECT_TRUE(ruled(game_.intro.scaler.get()));
    EXPECT_TRUE(ruled(game_.loading.scaler.get()));
    EXPECT_TRUE(ruled(game_.cover->sceneObject().getComponent<engine::CanvasScaler>()));
    EXPECT_TRUE(ruled(game_.notice->sceneObject().getComponent<engine::CanvasScaler>()));
    const UIWindowLoading* loading = UIWindowLoading::instance();
    ASSERT_TRUE(loading);
    EXPECT_EQ(loading->mIsOpen, false);

    Fly(*loop_, scene_, 1.5f, {});
    EXPECT_EQ(game_.intro.blind->color.a, 0.0f) << "the logo is out";
    EXPECT_EQ(GameSceneManager::mCurrentSceneType, GameSceneManager::SceneType::None);
    Fly(*loop_, scene_, 5.0f, {});
    EXPECT_EQ(GameSceneManager::mCurrentSceneType, GameSceneManager::SceneType::Main);
    EXPECT_FALSE(game_.sceneFlow->mIntroSceneObject->activeSelf());
    EXPECT_FALSE(game_.cover->sceneObject().activeSelf());
    EXPECT_EQ(UIWindowInGame::instance()->mIsOpen, false);
    EXPECT_FALSE(GameManager::mPlayerData);
    EXPECT_EQ(GameManager::mUserList.size(), size_t(GameManager::kAIFlightCount)) << "the arena runs behind";
}

// Straight into a match: the intro holds its black until the change hides it, so the logo never
// shows.
TEST_F(GameSceneTest, AQuickMatchGoesPastTheIntroOnBlack) {
    ASSERT_NO_FATAL_FAILURE(Launch(std::optional<int>(4)));
    for (int frame = 0; frame < 40; ++frame) {
        ASSERT_TRUE(loop_->step());
        if (game_.sceneFlow->mIntroSceneObject->activeSelf()) {
            EXPECT_EQ(game_.intro.blind->color.a, 1.0f);
        }
    }
    EXPECT_EQ(GameSceneManager::mCurrentSceneType, GameSceneManager::SceneType::InGame);
    EXPECT_FALSE(game_.sceneFlow->mIntroSceneObject->activeSelf());
    ASSERT_TRUE(GameManager::mPlayerData);
    EXPECT_EQ(GameManager::mPlayerData->mFlightType_Category, 4);
}

}  // namespace
