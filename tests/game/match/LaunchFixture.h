// Launches of the game as far as the saved state reaches: each Launch() is a new process (class
// state back to its defaults, a new set of platform services from settings_, a new scene with
// GameManager, the registry's coin and dialog labels, analytics and the free-coin timer with its
// widgets) over the same data folder, then the start-up steps that read and write the saved
// state. The clock is frozen, moved by hand.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/app/DateTime.h"
#include "engine/scene/Scene.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/TextLabel.h"
#include "game/match/FreeCoinTimerManager.h"
#include "game/match/GameManager.h"
#include "game/services/AnalyticsManager.h"
#include "game/ui/CachedManager.h"
#include "game/ui/LanguageScript.h"
#include "platform/Services.h"
#include "support/FreshClassState.h"
#include "support/TempFolder.h"
#include "support/TestServices.h"

class LaunchFixture : public ::testing::Test {
protected:
    static constexpr float kCoolTime = 600.0f;

    void SetUp() override { SetClock(2024, 5, 1, 12, 0, 0); }

    void TearDown() override {
        scene_.reset();
        services_.reset();
        GameManager::UseSaveStore(nullptr);
        engine::DateTime::clearNow();
    }

    // A new process: defaults, the services made again, a fresh scene, the store reopened;
    // GameManager's creation handler, run when the scene is built, loads the language and the
    // saved state.
    void Launch() {
        scene_.reset();
        services_.reset();
        FreshClassState::Reset();
        services_ = std::make_unique<platform::Services>(settings_);
        GameManager::OpenSaveStore(folder_.string());
        scene_ = std::make_unique<engine::Scene>("Game");
        engine::Scene::BuildScope build(*scene_);
        BuildScene();
    }

    static void SetClock(int year, int month, int day, int hour, int minute, int second) {
        engine::DateTime::setNow(*engine::DateTime::fromParts(year, month, day, hour, minute, second));
    }
    static void AdvanceClock(int64_t seconds) { engine::DateTime::setNow(engine::DateTime::now().addSeconds(seconds)); }

    // `seconds` of play in one-second frames, the wall clock moving along after each.
    void Play(int seconds) {
        for (int i = 0; i < seconds; ++i) {
            scene_->frame(1.0f);
            AdvanceClock(1);
        }
    }

    engine::KeyValueStore& Store() { return GameManager::SaveStore(); }
    bool ButtonShown() const { return timer_->mFreeCoinBtn_Object->activeSelf(); }
    bool CountdownShown() const { return timer_->mFreeCoinTimer_Object->activeSelf(); }
    const std::string& CountdownText() const { return timer_->mFreeCoinTimer_Txt->text; }

    FreshClassState classState_;
    TempFolder temp_{"launch"};
    const std::filesystem::path folder_ = temp_.path();
    // What the next Launch() makes its services from: the country is a test's to change.
    platform::ServiceSettings settings_ = TestServiceSettings(folder_.string());
    std::unique_ptr<platform::Services> services_;
    std::unique_ptr<engine::Scene> scene_;
    GameManager* gm_ = nullptr;
    CachedManager* cached_ = nullptr;
    FreeCoinTimerManager* timer_ = nullptr;

private:
    void BuildScene() {
        engine::Scene& scene = *scene_;
        gm_ = &scene.createObject("GameManager").addComponent<GameManager>(*services_);
        cached_ = &scene.createObject("CachedManager").addComponent<CachedManager>();
        scene.createObject("AnalyticsManager").addComponent<AnalyticsManager>(*services_);
        for (auto& label : cached_->mUserCoin_Text) label = &scene.createObject("Coin").addComponent<engine::TextLabel>();
        for (auto& label : cached_->mUIDialog) label = &scene.createObject("Dialog").addComponent<engine::TextLabel>();

        engine::SceneObject& menu = scene.createObject("FreeCoin");
        timer_ = &menu.addComponent<FreeCoinTimerManager>();
        timer_->mFreeCoinCoolTime = kCoolTime;
        timer_->mFreeCoinBtn_Object = &scene.createObject("Button", &menu.transform());
        engine::SceneObject& countdown = scene.createObject("Timer", &menu.transform());
        timer_->mFreeCoinTimer_Object = &countdown;
        timer_->mFreeCoinTimer_Txt = &countdown.addComponent<engine::TextLabel>();
    }
};
