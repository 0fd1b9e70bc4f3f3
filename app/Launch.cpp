#include "app/Launch.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>

#include "app/ArenaReport.h"
#include "app/QuickMatch.h"
#include "app/Script.h"
#include "app/DrawBench.h"
#include "content/GameSceneBuilder.h"
#include "content/art/ArtContactSheet.h"
#include "engine/app/App.h"
#include "engine/app/Application.h"
#include "engine/app/HeadlessBackend.h"
#include "engine/app/Random.h"
#include "engine/sdl/SdlBackend.h"
#include "game/match/GameManager.h"
#include "game/ui/UIWindowManager.h"
#include "platform/DeviceBridge.h"

namespace app {
namespace {

// $XDG_DATA_HOME/skyraid, else ~/.local/share/skyraid, unless --data-dir says otherwise.
std::filesystem::path dataFolder(const Options& options) {
    if (!options.dataDir.empty()) return options.dataDir;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "skyraid";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "skyraid";
    return "skyraid-data";
}

void prepareDataFolder(const Options& options) {
    std::filesystem::path folder = dataFolder(options);
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    engine::Application::dataPath = folder.string();
    if (ec) {
        engine::logLine("data folder " + folder.string() + " cannot be created: " + ec.message());
        return;
    }
    engine::setLogFile((folder / "skyraid.log").string());
}

std::unique_ptr<engine::Backend> makeBackend(const Options& options, std::string& error) {
    const engine::Vec2 size{float(options.windowWidth), float(options.windowHeight)};
    if (options.headless) return std::make_unique<engine::HeadlessBackend>(size);
    engine::SdlOptions sdl;
    sdl.width = options.windowWidth;
    sdl.height = options.windowHeight;
    sdl.fullscreen = options.fullscreen;
    return engine::SdlBackend::create(sdl, error);
}

}  // namespace

int launch(const Options& options) {
    if (!options.sheet.empty()) return WriteArtContactSheet(options.sheet, options.sheetFilter, options.sheetScale);
    // A bad script stops the game before anything of it has run or been saved.
    std::string error;
    Script script;
    if (!options.script.empty() && !LoadScript(options.script, script, error)) {
        std::fprintf(stderr, "skyraid: %s\n", error.c_str());
        return 2;
    }
    engine::Application::headless = options.headless;
    prepareDataFolder(options);
    GameManager::OpenSaveStore(engine::Application::dataPath);
    platform::DeviceBridge::setCountryOverride(options.country);
    engine::random().seed(options.seed ? *options.seed : std::random_device{}());
    if (options.arenaReport) return runArenaReport(options);
    if (options.bench == "draw") return runDrawBench(options);

    std::unique_ptr<engine::Backend> backend = makeBackend(options, error);
    if (!backend) {
        std::fprintf(stderr, "skyraid: %s\n", error.c_str());
        return 2;
    }
    engine::Scene scene("Game");
    scene.setScreenSize(backend->renderer().outputSize());
    // The scripted input is made first, so its commands reach every reader of the frame's input.
    engine::SceneObject& play = scene.createObject("Play");
    if (!options.script.empty()) play.addComponent<ScriptRunner>(std::move(script));

    GameSceneOptions game;
    game.screenSize = scene.screenSize();
    game.drawArt = !options.headless;
    game.makeSounds = !options.headless;
    GameScene built;
    if (!GameSceneBuilder::Build(scene, backend->renderer(), game, built, error)) {
        std::fprintf(stderr, "skyraid: %s\n", error.c_str());
        return 2;
    }
    // While there is no main menu to start from, an unscripted launch goes straight into a match.
    std::optional<int32_t> startType = options.quickMatch;
    if (!startType && options.script.empty() && !UIWindowManager::GetInstance("UIWindowMain"))
        startType = GameManager::mActor_FlightType;
    play.addComponent<QuickMatch>(startType);

    engine::App loop(scene, *backend);
    loop.setDrawer(&GameSceneBuilder::Draw);
    engine::RunOptions run;
    run.seconds = options.seconds;
    run.screenshotPath = options.screenshot;
    return loop.run(run);
}

}  // namespace app
