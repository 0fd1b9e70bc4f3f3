// Pictures of the main menu in a real window: each of the six fighter types, the locked ones
// with their condition panels and again once unlocked, type 1 with its score reached, at 1280 x
// 720 and 1024 x 768, and the menu in Korean; and every window of the game in both languages, some
// also at 1024 x 768 and 2560 x 1440. Each picture is kept in build/screenshots/ and must
// have content. It needs a display and runs with the window tests, under Xvfb
// (SKYRAID_WINDOW_TESTS set); run anywhere else, it is skipped.
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "engine/sdl/SdlBackend.h"
#include "game/combat/FlightObjectControl.h"
#include "game/combat/StatData.h"
#include "game/core/ResourceNames.h"
#include "game/ui/UIWindowContinueMsg.h"
#include "game/ui/UIWindowFreeCoin.h"
#include "game/ui/UIWindowHelp.h"
#include "game/ui/UIWindowHouseAD.h"
#include "game/ui/UIWindowInGame.h"
#include "game/ui/UIWindowMain.h"
#include "game/ui/UIWindowOption.h"
#include "game/ui/UIWindowResult.h"
#include "game/ui/UIWindowReview.h"
#include "game/ui/UIWindowTrialQuestion.h"
#include "support/GameLaunch.h"

namespace fs = std::filesystem;

namespace {

// Next to the game binary, where the smoke tests keep theirs.
fs::path ScreenshotFolder() { return fs::path(SKYRAID_BINARY).parent_path() / "screenshots"; }

// Distinct colours over a coarse grid of the picture: a blank or flat frame has a handful.
size_t SampledColours(const fs::path& tPng) {
    SDL_Surface* loaded = IMG_Load(tPng.c_str());
    if (!loaded) return 0;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return 0;
    std::set<uint32_t> colours;
    for (int y = 0; y < rgba->h; y += 7) {
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch);
        for (int x = 0; x < rgba->w; x += 7) colours.insert(row[x]);
    }
    SDL_FreeSurface(rgba);
    return colours.size();
}

class MenuScreensTest : public GameLaunch {
protected:
    void SetUp() override {
        if (!std::getenv("SKYRAID_WINDOW_TESTS") || !std::getenv("DISPLAY")) GTEST_SKIP() << "a window test";
        fs::create_directories(ScreenshotFolder());
    }

    // The launch as far as the plain menu: the house advertisement of the first opening and the
    // free coin it hands over to are taken, and the coin fountain has played.
    void OpenMenu(int tWidth, int tHeight, const char* tCountry = "US") {
        engine::SdlOptions options;
        options.width = tWidth;
        options.height = tHeight;
        options.audio = false;
        options.fixedStep = true;
        std::string error;
        backend_ = engine::SdlBackend::create(options, error);
        ASSERT_TRUE(backend_) << error;
        ASSERT_NO_FATAL_FAILURE(Launch(*backend_, true, tCountry));
        ASSERT_TRUE(RunUntil([] { return IsOpen(WindowName::kHouseAD); }, 10)) << "the menu opens with the house ad";
        ASSERT_NO_FATAL_FAILURE(Run(0.6f));  // the scene change's cover clears
        ASSERT_TRUE(Press("Btn_HouseAD_Close"));
        ASSERT_NO_FATAL_FAILURE(Settle());
        ASSERT_TRUE(Press("Btn_GetCoin")) << "a first launch has a free coin ready";
        ASSERT_NO_FATAL_FAILURE(DismissInterstitial());
        ASSERT_NO_FATAL_FAILURE(Run(2.0f));
        menu_ = UIWindowMain::instance();
        ASSERT_TRUE(menu_);
    }

    // Presses the right arrow until tType is on the scope.
    void Pick(int tType) {
        for (int i = 0; i < 6 && GameManager::mMainFlightType != tType; ++i) ASSERT_TRUE(Press("Btn_RightChage"));
        ASSERT_EQ(GameManager::mMainFlightType, tType);
    }

    // Shows the profile again after the saved state was changed under it, settles, and keeps
    // the frame as tName.png.
    void Shoot(const std::string& tName) {
        menu_->SetFlightProfile(GameManager::mMainFlightType);
        ASSERT_NO_FATAL_FAILURE(Snap(tName, 1.2f));
    }
    // Keeps the frame as tName.png once the windows have had tSeconds to settle.
    void Snap(const std::string& tName, float tSeconds = 0.4f) {
        ASSERT_NO_FATAL_FAILURE(Run(tSeconds));
        const fs::path path = ScreenshotFolder() / (tName + ".png");
        ASSERT_TRUE(backend_->renderer().saveScreenshot(path.string())) << path;
        backend_->present();
        EXPECT_GE(SampledColours(path), 64u) << path << " is blank or flat";
    }

    std::unique_ptr<engine::SdlBackend> backend_;
    UIWindowMain* menu_ = nullptr;
};

TEST_F(MenuScreensTest, EveryFighterLockedAndUnlocked) {
    const struct {
        int width, height;
        const char* suffix;
    } sizes[] = {{1280, 720, ""}, {1024, 768, "-4x3"}};
    for (const auto& size : sizes) {
        SCOPED_TRACE(size.width);
        ASSERT_NO_FATAL_FAILURE(OpenMenu(size.width, size.height));
        const std::string suffix = size.suffix;
        GameManager::mUser_TotalScore = 1234;
        for (int type = 0; type < 6; ++type) {
            ASSERT_NO_FATAL_FAILURE(Pick(type));
            const std::string name = "menu-type" + std::to_string(type);
            const bool locks = !GameManager::mUser_FlightOpen[static_cast<size_t>(type)];
            ASSERT_NO_FATAL_FAILURE(Shoot(name + (locks ? "-locked" : "") + suffix));
            if (type == 1) {
                GameManager::mUser_TotalScore = 5000;
                ASSERT_NO_FATAL_FAILURE(Shoot(name + "-reached" + suffix));
            }
            if (!locks) continue;
            GameManager::mUser_FlightOpen[static_cast<size_t>(type)] = true;
            ASSERT_NO_FATAL_FAILURE(Shoot(name + "-unlocked" + suffix));
        }
        loop_.reset();
        scene_.reset();
        backend_.reset();
    }
}

TEST_F(MenuScreensTest, TheMenuInKorean) {
    ASSERT_NO_FATAL_FAILURE(OpenMenu(1280, 720, "KR"));
    ASSERT_TRUE(GameManager::mIsKorean);
    ASSERT_NO_FATAL_FAILURE(Shoot("menu-korean"));
    GameManager::mUser_TotalScore = 1234;
    ASSERT_NO_FATAL_FAILURE(Pick(1));
    ASSERT_NO_FATAL_FAILURE(Shoot("menu-korean-type1-locked"));
    ASSERT_NO_FATAL_FAILURE(Pick(3));
    ASSERT_TRUE(Press("Btn_GameStart"));
    ASSERT_NO_FATAL_FAILURE(Shoot("menu-korean-trial-question"));
}

TEST_F(MenuScreensTest, TheMenuDialogs) {
    ASSERT_NO_FATAL_FAILURE(OpenMenu(1280, 720));
    const struct {
        const char* opens;
        const char* closes;
        const char* name;
    } dialogs[] = {
        {"Btn_Option", "Btn_WindowClose", "menu-options"},
        {"Btn_Help", "Btn_WindowClose", "menu-help"},
        {"Btn_HouseAD_Open", "Btn_HouseAD_Close", "menu-house-ad"},
        {"Btn_Achieve", "Btn_WindowClose", "menu-achievements"},
        {"Btn_LeaderBoard", "Btn_WindowClose", "menu-leaderboard"},
    };
    for (const auto& d : dialogs) {
        ASSERT_TRUE(Press(d.opens)) << d.opens;
        ASSERT_NO_FATAL_FAILURE(Shoot(d.name));
        ASSERT_NE(TopWindow(), menu_) << d.name;
        ASSERT_TRUE(Press(d.closes)) << d.closes;
        ASSERT_NO_FATAL_FAILURE(Settle());
    }
    ASSERT_NO_FATAL_FAILURE(Pick(2));
    ASSERT_TRUE(Press("Btn_GameStart"));
    ASSERT_NO_FATAL_FAILURE(Shoot("menu-trial-question"));
    ASSERT_TRUE(Press("Btn_WindowClose"));
    ASSERT_NO_FATAL_FAILURE(Settle());
    PressBack();
    ASSERT_TRUE(IsOpen(WindowName::kExit));
    ASSERT_NO_FATAL_FAILURE(Shoot("menu-exit"));
}

// Every window of the game in both languages: the side windows over the menu, then a match's
// give-up question, continue, result with the review request over it, and the result after the
// bonus; the windows with the most text also on a 4:3 screen and a large one.
TEST_F(MenuScreensTest, EveryWindowInBothLanguages) {
    const struct {
        const char* country;
        int width, height;
        const char* suffix;
        bool all;  // every window, else those with the most text
    } runs[] = {{"US", 1280, 720, "-en", true}, {"KR", 1280, 720, "-ko", true},
                {"US", 1024, 768, "-en-4x3", false}, {"KR", 2560, 1440, "-ko-1440p", false}};
    for (const auto& r : runs) {
        SCOPED_TRACE(r.suffix);
        ASSERT_NO_FATAL_FAILURE(OpenMenu(r.width, r.height, r.country));
        const std::string suffix = r.suffix;
        auto shootOpen = [&](UIWindow& tWindow, const std::string& tName) {
            tWindow.Open(false);
            ASSERT_NO_FATAL_FAILURE(Snap("window-" + tName + suffix));
            ASSERT_EQ(TopWindow(), &tWindow) << tName;
        };
        auto closeTop = [&] {
            PressBack();
            ASSERT_NO_FATAL_FAILURE(Settle());
            ASSERT_NO_FATAL_FAILURE(DismissInterstitial());
        };

        ASSERT_NO_FATAL_FAILURE(shootOpen(*UIWindowOption::instance(), "options"));
        ASSERT_NO_FATAL_FAILURE(closeTop());
        UIWindowHelp& help = *UIWindowHelp::instance();
        ASSERT_NO_FATAL_FAILURE(shootOpen(help, "help-1"));
        for (size_t page = 2; page <= help.mPages.size(); ++page) {
            help.Btn_NextPage();
            ASSERT_NO_FATAL_FAILURE(Snap("window-help-" + std::to_string(page) + suffix));
        }
        ASSERT_NO_FATAL_FAILURE(closeTop());
        if (r.all) {
            ASSERT_NO_FATAL_FAILURE(shootOpen(*UIWindowHouseAD::instance(), "house-ad"));
            ASSERT_NO_FATAL_FAILURE(closeTop());
            UIWindowFreeCoin& freeCoin = *UIWindowFreeCoin::instance();
            ASSERT_NO_FATAL_FAILURE(shootOpen(freeCoin, "free-coin"));
            freeCoin.GetReward_VideoAD();
            ASSERT_NO_FATAL_FAILURE(Snap("window-free-coin-video" + suffix));
            ASSERT_NO_FATAL_FAILURE(closeTop());
            ASSERT_NO_FATAL_FAILURE(shootOpen(*UIWindowTrialQuestion::instance(), "trial-question"));
            ASSERT_NO_FATAL_FAILURE(closeTop());
            PressBack();
            ASSERT_NO_FATAL_FAILURE(Snap("window-exit" + suffix));
            ASSERT_NO_FATAL_FAILURE(closeTop());
        }

        // A match of type 0, and at level 6 a death for the continue question.
        ASSERT_NO_FATAL_FAILURE(Pick(0));
        ASSERT_TRUE(Press("Btn_GameStart"));
        ASSERT_TRUE(RunUntil([] { return InScene(GameSceneManager::SceneType::InGame); }, 2));
        ASSERT_NO_FATAL_FAILURE(Run(3));
        Flight_User& user = *GameManager::mPlayerData;
        if (r.all) {
            UIWindowInGame::instance()->NonCloseBack();
            ASSERT_NO_FATAL_FAILURE(Snap("window-give-up" + suffix));
            ASSERT_NO_FATAL_FAILURE(closeTop());
        }
        user.GetScore(StatData::instance()->LevelUp_EXP[5], false, "");
        user.mKillCount = 12;
        user.mGetTotalCoin = 23;
        FlightObjectControl* killer = nullptr;
        for (const engine::Ref<FlightObjectControl>& f : GameManager::mUserList)
            if (f && f->mAllyNum != 0) killer = f.get();
        ASSERT_TRUE(killer);
        user.HitDamage(user.mCurrentHP + 1000, killer->mAllyNum, killer);
        ASSERT_TRUE(RunUntil([] { return UIWindowContinueMsg::instance()->mIsOpen == true; }, 1));
        ASSERT_NO_FATAL_FAILURE(Snap("window-continue" + suffix, 1.0f));

        // Declined, with 50 kills in all: the result, and the review request over it.
        GameManager::mUser_TotalKill = 50;
        ASSERT_TRUE(Press("Btn_CancleContinue"));
        ASSERT_TRUE(RunUntil([] { return UIWindowReview::instance()->mIsOpen == true; }, 1));
        ASSERT_NO_FATAL_FAILURE(DismissInterstitial());
        ASSERT_NO_FATAL_FAILURE(Snap("window-review" + suffix));
        GameManager::mReviewClear = 1;
        scene_->appPause(false);
        ASSERT_NO_FATAL_FAILURE(Snap("window-review-thanks" + suffix));
        ASSERT_NO_FATAL_FAILURE(closeTop());
        ASSERT_NO_FATAL_FAILURE(Snap("window-result" + suffix));
        UIWindowResult::instance()->GetCoinReward();
        ASSERT_NO_FATAL_FAILURE(Snap("window-result-bonus" + suffix));
        loop_.reset();
        scene_.reset();
        backend_.reset();
    }
}

}  // namespace
