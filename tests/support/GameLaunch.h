// The whole game as the app launches it, over a data folder of the test's own and a fixed seed,
// driven frame by frame: the services, the scene, the stand-in that leads the launch to the menu,
// and the frame loop on a backend the test gives (headless, or a real window for pictures). Each
// Launch() starts from the class-wide state a new process has and the store of the same folder.
// Buttons are pressed the way a click presses them.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/GameSceneBuilder.h"
#include "content/QuickMatch.h"
#include "content/windows/WindowAnimation.h"
#include "engine/app/App.h"
#include "engine/app/Application.h"
#include "engine/app/HeadlessBackend.h"
#include "engine/app/Random.h"
#include "engine/input/Input.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiWorld.h"
#include "game/combat/Flight_User.h"
#include "game/match/GameManager.h"
#include "game/ui/GameSceneManager.h"
#include "game/ui/LanguageScript.h"
#include "game/ui/UIWindowManager.h"
#include "platform/AdNetwork.h"
#include "platform/Services.h"
#include "support/FreshClassState.h"
#include "support/TempFolder.h"
#include "support/TestServices.h"

class GameLaunch : public ::testing::Test {
protected:
    void TearDown() override {
        loop_.reset();
        scene_.reset();
        services_.reset();
        GameManager::UseSaveStore(nullptr);
        engine::Application::quitRequested = false;
        engine::Application::pauseRequested = engine::Application::PauseRequest::None;
    }

    // A new launch on tBackend (kept by the caller) in a device of country tCountry: the class
    // state of a new process, the store of the data folder, a fresh set of services, and the scene
    // built as the app builds it, its pictures drawn only when tDrawArt. No frame has run yet.
    void Launch(engine::Backend& tBackend, bool tDrawArt, const char* tCountry = "US", uint64_t tSeed = 5) {
        loop_.reset();
        scene_.reset();
        services_.reset();
        FreshClassState::Reset();
        ASSERT_TRUE(GameManager::OpenSaveStore(folder_.string()));
        platform::ServiceSettings settings = TestServiceSettings(folder_.string());
        settings.country = tCountry;
        services_ = std::make_unique<platform::Services>(settings);
        engine::random().seed(tSeed);
        scene_ = std::make_unique<engine::Scene>("Game");
        engine::Scene& scene = *scene_;
        scene.setScreenSize(tBackend.renderer().outputSize());
        GameSceneOptions options;
        options.drawArt = tDrawArt;
        options.makeSounds = false;
        game_ = GameScene{};
        std::string error;
        ASSERT_TRUE(GameSceneBuilder::Build(scene, tBackend.renderer(), *services_, options, game_, error)) << error;
        scene.createObject("Play").addComponent<QuickMatch>(std::nullopt);
        loop_ = std::make_unique<engine::App>(scene, tBackend);
        loop_->setDrawer(&GameSceneBuilder::Draw);
        // Frames as fast as they come: the clock is the backend's fixed step.
        engine::Application::targetFrameRate = 0;
    }

    // Frames for tSeconds of game time at 60 a second.
    void Run(float tSeconds) {
        const int frames = static_cast<int>(std::lround(tSeconds * 60));
        for (int i = 0; i < frames; ++i) ASSERT_TRUE(loop_->step());
    }
    // Frames until tHolds, at most tSeconds; false when it never held.
    bool RunUntil(const std::function<bool()>& tHolds, float tSeconds) {
        const int frames = static_cast<int>(std::lround(tSeconds * 60));
        for (int i = 0; i < frames; ++i) {
            if (tHolds()) return true;
            if (!loop_->step()) return false;
        }
        return tHolds();
    }

    // The pops of the windows that opened or closed just now play out (their close hooks run).
    void Settle() { Run(window_animation::kCloseSeconds + 0.05f); }

    // The interstitial a plain free-coin pickup shows, closed by the player with its close button
    // once it shows (none may have been loaded).
    void DismissInterstitial() {
        platform::AdNetwork& network = services_->adNetwork;
        ASSERT_TRUE(RunUntil([&] {
            const auto shown = network.fullScreenAd();
            return !shown || shown->closeButtonShown;
        }, 5));
        if (network.fullScreenAd()) {
            ASSERT_TRUE(Press("Btn_CloseAd"));
        }
        ASSERT_FALSE(network.fullScreenAd());
    }

    // Taps the button of that handler name as a finger would, when a player could press it now
    // (shown, enabled and on top); false when there is none.
    bool Press(const char* tHandler) { return scene_->service<engine::UiWorld>().tapButton(tHandler); }

    // The back key down for one frame, as a player's press of Esc.
    void PressBack() {
        engine::Input& input = scene_->input();
        input.beginFrame();
        input.keyDown(engine::Key::Escape);
        scene_->frame(1.0f / 60);
        input.keyUp(engine::Key::Escape);
    }

    static bool IsOpen(const char* tClassName) {
        const UIWindow* window = UIWindowManager::FindByClassName(tClassName);
        return window && window->mIsOpen == true;
    }
    static const UIWindow* TopWindow() {
        const auto& open = UIWindowManager::mTotalOpenWindowList;
        return open.empty() ? nullptr : open.back().get();
    }
    static bool InScene(GameSceneManager::SceneType tScene) { return GameSceneManager::mCurrentSceneType == tScene; }

    // From now on the links the game opens go to links_, in order (opened when browserWorks_,
    // refused otherwise), and what it shares to clipboard_, as a window's browser and clipboard
    // would take them. Call after Launch(): every launch makes its services anew.
    void RecordLinks() {
        services_->deviceBridge.attachSystem(&clipboard_, [this](const std::string& tUrl) {
            links_.push_back(tUrl);
            return browserWorks_;
        });
    }

    FreshClassState classState_;
    TempFolder temp_{"launch"};
    const std::filesystem::path folder_ = temp_.path();
    std::unique_ptr<platform::Services> services_;
    std::unique_ptr<engine::Scene> scene_;
    std::unique_ptr<engine::App> loop_;
    GameScene game_;
    std::vector<std::string> links_;
    engine::MemoryClipboard clipboard_;
    bool browserWorks_ = true;
};
