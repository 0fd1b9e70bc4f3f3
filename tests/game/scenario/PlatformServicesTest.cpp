// The game scene's managers talk to the one set of platform services they were handed, made from
// settings before the scene: the device's country, the games service's sign-in, the analytics
// events and the return reminder all go through that set, and a set that keeps nothing on disk
// writes nothing.
#include <gtest/gtest.h>

#include <string>

#include "content/GameSceneBuilder.h"
#include "engine/app/Application.h"
#include "engine/app/HeadlessBackend.h"
#include "engine/store/KeyValueStore.h"
#include "game/match/GameManager.h"
#include "game/services/GoogleManager.h"
#include "platform/Services.h"
#include "support/TestServices.h"

namespace {

TEST(PlatformServices, TheGameSceneTalksToTheSetItWasHanded) {
    const bool savedHeadless = engine::Application::headless;
    engine::Application::headless = true;
    GameManager::UseSaveStore(engine::KeyValueStore::openInMemory());

    platform::ServiceSettings settings = TestServiceSettings();
    settings.country = "KR";
    settings.gamesService.signInFails = true;
    platform::Services services(settings);
    {
        engine::HeadlessBackend backend;
        engine::Scene scene("Game");
        scene.setScreenSize(backend.renderer().outputSize());
        GameSceneOptions options;
        options.drawArt = options.makeSounds = false;
        GameScene game;
        std::string error;
        ASSERT_TRUE(GameSceneBuilder::Build(scene, backend.renderer(), services, options, game, error)) << error;
        scene.frame(engine::HeadlessBackend::kFrameSeconds);

        EXPECT_TRUE(GameManager::mIsKorean) << "the country of the set's device bridge";
        ASSERT_EQ(services.notifications.pending().size(), 1u) << "the reminder went to the set's notifications";
        EXPECT_EQ(services.notifications.pending()[0].request.id, 1);
        ASSERT_FALSE(services.analytics.keptLines().empty());
        EXPECT_NE(services.analytics.keptLines().front().find("AppStart"), std::string::npos)
            << services.analytics.keptLines().front();

        GoogleManager* google = GoogleManager::instance();
        ASSERT_NE(google, nullptr);
        EXPECT_EQ(&google->Service(), &services.gamesService);
        google->GoogleLogin();
        scene.frame(engine::HeadlessBackend::kFrameSeconds);
        EXPECT_FALSE(GameManager::mIsGoogleLogin) << "the set's games service refuses the sign-in";
        services.gamesService.settings().signInFails = false;
        google->GoogleLogin();
        scene.frame(engine::HeadlessBackend::kFrameSeconds);
        EXPECT_TRUE(GameManager::mIsGoogleLogin);
    }
    EXPECT_EQ(services.analytics.filePath(), "");
    EXPECT_EQ(services.gamesService.filePath(), "");

    GameManager::mIsGoogleLogin = false;
    GameManager::mIsKorean = false;
    GameManager::UseSaveStore(nullptr);
    engine::Application::headless = savedHeadless;
}

}  // namespace
