// Pictures of the main menu in a real window: each of the six fighter types, the locked ones
// with their condition panels and again once unlocked, type 1 with its score reached, at 1280 x
// 720 and 1024 x 768, and the menu in Korean. Each picture is kept in build/screenshots/ and must
// have content. It needs a display and runs with the window tests, under Xvfb
// (SKYRAID_WINDOW_TESTS set); run anywhere else, it is skipped.
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "engine/sdl/SdlBackend.h"
#include "game/core/ResourceNames.h"
#include "game/ui/UIWindowMain.h"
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
        ASSERT_NO_FATAL_FAILURE(Run(1.2f));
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

}  // namespace
