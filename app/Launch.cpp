#include "app/Launch.h"

#include <cstdio>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <future>
#include <memory>
#include <optional>
#include <random>
#include <string>

#include <unistd.h>

#include "app/ArenaReport.h"
#include "app/DrawBench.h"
#include "app/Script.h"
#ifdef __EMSCRIPTEN__
#include "app/web/PagePlay.h"
#endif
#include "content/ContentFolder.h"
#include "content/GameSceneBuilder.h"
#include "content/QuickMatch.h"
#include "content/art/ArtContactSheet.h"
#include "engine/app/App.h"
#include "engine/app/Application.h"
#include "engine/app/HeadlessBackend.h"
#include "engine/app/Memory.h"
#include "engine/app/ProcessClock.h"
#include "engine/app/Random.h"
#include "engine/app/Threads.h"
#include "engine/audio/AudioSystem.h"
#include "engine/sdl/SdlAudio.h"
#include "engine/sdl/SdlBackend.h"
#include "engine/store/KeyValueStore.h"
#include "game/match/GameManager.h"
#include "platform/Services.h"

namespace app {
namespace {

// A folder of its own under the system's temporary folder, removed again when the run ends.
struct ScratchFolder {
    std::filesystem::path path;
    ScratchFolder() {
        std::error_code ec;
        path = std::filesystem::temp_directory_path(ec) / ("skyraid-bench-" + std::to_string(getpid()));
    }
    ~ScratchFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
};

// --data-dir, else the store's default folder. The benchmark plays matches of its own: unless
// told where, it keeps them out of the player's data.
std::filesystem::path dataFolder(const Options& options, const ScratchFolder* scratch) {
    if (!options.dataDir.empty()) return options.dataDir;
    if (scratch) return scratch->path;
    return engine::KeyValueStore::defaultDataFolder();
}

// The data folder, created, with the log in it; empty when there is none (nothing is saved).
std::string prepareDataFolder(const Options& options, const ScratchFolder* scratch) {
    const std::filesystem::path folder = dataFolder(options, scratch);
    if (folder.empty()) {
        engine::logLine("no data folder: no home folder is known; nothing is saved (--data-dir DIR chooses one)");
        return {};
    }
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        engine::logLine("data folder " + folder.string() + " cannot be created: " + ec.message());
        return folder.string();
    }
    engine::setLogFile((folder / "skyraid.log").string());
    return folder.string();
}

platform::ServiceSettings serviceSettings(const Options& options, const std::string& dataFolder, uint64_t seed) {
    platform::ServiceSettings settings;
    settings.dataFolder = dataFolder;
    settings.country = options.country;
    settings.adNetworkSeed = seed;
    settings.adNetwork.mode = platform::adNetworkModeFromName(options.ads).value_or(platform::AdNetworkMode::Normal);
    return settings;
}

engine::SdlOptions windowOptions(const Options& options) {
    engine::SdlOptions sdl;
    sdl.width = options.windowWidth;
    sdl.height = options.windowHeight;
    sdl.fullscreen = options.fullscreen;
    sdl.fixedStep = !options.script.empty();
    sdl.renderer = options.renderer == "opengl"     ? engine::RendererChoice::OpenGl
                   : options.renderer == "software" ? engine::RendererChoice::Software
                                                    : engine::RendererChoice::Automatic;
    return sdl;
}

std::unique_ptr<engine::Backend> makeBackend(const Options& options, std::string& error) {
    const engine::Vec2 size{float(options.windowWidth), float(options.windowHeight)};
    if (options.headless) return std::make_unique<engine::HeadlessBackend>(size);
    return engine::SdlBackend::create(windowOptions(options), error);
}

// What takes long at start-up and needs no window: the art's pictures and the sounds, made on
// worker threads once the window shows its first frame (kept up until they are done). Started
// before the window opens, they slow its opening (the graphics driver's loading) by 30 ms and more.
struct Preparing {
    std::future<ArtPictures> art;
    std::future<sound::SoundBank> sounds;
};

Preparing startPreparing(const Options& options) {
    Preparing out;
    if (options.headless) return out;  // nothing is seen or heard: no pictures, the silent bank
    out.art = std::async(std::launch::async, [] {
        engine::lowerThisThreadPriority();
        return DrawArtPictures();
    });
    out.sounds = std::async(std::launch::async, [] {
        engine::lowerThisThreadPriority();
        return sound::RenderSoundBank();
    });
    return out;
}

// Black, as the intro begins (its blind is opaque at first): what the player sees while the art
// is still drawn, so the first frames lead into the intro without a flash.
void showFirstFrame(engine::Backend& backend) {
    engine::Renderer& renderer = backend.renderer();
    renderer.beginFrame(engine::colors::black);
    renderer.endFrame();
    backend.present();
}

// The mixer on the device the window's backend opened; none (silence) headless or without one.
std::unique_ptr<engine::SdlAudio> openAudio(const Options& options) {
    if (options.headless) return nullptr;
    std::string error;
    std::unique_ptr<engine::SdlAudio> audio = engine::SdlAudio::create(error);
    if (!audio) engine::logLine("no sound: " + error);
    return audio;
}

// Keeps the first frame on the window (moved, resized, closed) while work started before it is
// still running. False when the player closed the window meanwhile.
template <class T>
bool keepFirstFrameAlive(engine::Backend& backend, const std::future<T>& work) {
    constexpr auto kPollEvery = std::chrono::milliseconds(16);
    if (!work.valid()) return true;
    engine::Input ignored;
    while (work.wait_for(kPollEvery) != std::future_status::ready) {
        if (backend.poll(ignored).quit) return false;
        showFirstFrame(backend);
    }
    return true;
}

}  // namespace

int launch(const Options& options) {
    if (!options.sheet.empty()) return WriteArtContactSheet(options.sheet, options.sheetFilter, options.sheetScale);
    if (!options.icon.empty()) return WriteAppIcon(options.icon);
    std::string error;
    std::string contentFolder;
    if (!FindContentFolder(contentFolder, error)) {
        std::fprintf(stderr, "skyraid: %s\n", error.c_str());
        return 2;
    }
    UseContentFolder(contentFolder);
    // A bad script stops the game before anything of it has run or been saved.
    Script script;
    if (!options.script.empty() && !LoadScript(options.script, script, error)) {
        std::fprintf(stderr, "skyraid: %s\n", error.c_str());
        return 2;
    }
    engine::Application::headless = options.headless;
    // Before the first worker thread: the graphics driver's settings go through the environment.
    if (!options.headless) engine::SdlBackend::prepareProcess(windowOptions(options));
    std::optional<ScratchFolder> scratch;
    if (!options.bench.empty() && options.dataDir.empty()) scratch.emplace();
    const std::string data = prepareDataFolder(options, scratch ? &*scratch : nullptr);
    // A folder the store cannot have keeps nothing of this run: the services keep theirs in memory.
    const bool saving = !data.empty() && GameManager::OpenSaveStore(data);
    // Headless nobody could be told: a run whose progress cannot be kept stops before it starts.
    if (options.headless && !GameManager::SaveProblem().empty()) {
        std::fprintf(stderr, "skyraid: progress cannot be saved: %s\n", GameManager::SaveProblem().c_str());
        return 4;
    }
    // The game's draws and the ad network's fills start from the same seed.
    const uint64_t seed = options.seed ? *options.seed : std::random_device{}();
    engine::random().seed(seed);
#ifdef __EMSCRIPTEN__
    // In a browser page the page's frames run the rest: start-up and play (app/web/PagePlay.h).
    PlayInPage(options, serviceSettings(options, saving ? data : std::string(), seed), std::move(script));
#endif
    // The one set of outside services, made before the scene and outliving it.
    platform::Services services(serviceSettings(options, saving ? data : std::string(), seed));
    if (options.arenaReport) return runArenaReport(options, services);
    if (options.bench == "draw" || options.bench == "menu") return runDrawBench(options, services);

    std::unique_ptr<engine::Backend> backend = makeBackend(options, error);
    if (!backend) {
        std::fprintf(stderr, "skyraid: %s\n", error.c_str());
        return 2;
    }
    if (!options.headless) showFirstFrame(*backend);
    const double firstFrameMs = engine::millisecondsSinceProcessStart();
    Preparing preparing = startPreparing(options);
    // With a window, links open in the system's browser and shared text goes to its clipboard.
    if (!options.headless)
        services.deviceBridge.attachSystem(&engine::SdlBackend::systemClipboard(), engine::SdlBackend::openUrl);
    if (!keepFirstFrameAlive(*backend, preparing.art) || !keepFirstFrameAlive(*backend, preparing.sounds)) return 0;
    // Declared between the backend and the scene: the scene lets go of the mixer first, the
    // mixer closes before the backend closes the device.
    std::unique_ptr<engine::SdlAudio> audio = openAudio(options);
    engine::Scene scene("Game");
    scene.service<engine::AudioSystem>().setOutput(audio.get());
    scene.setScreenSize(backend->renderer().outputSize());
    // The scripted input is made first, so its commands reach every reader of the frame's input.
    engine::SceneObject& play = scene.createObject("Play");
    ScriptRunner* runner = options.script.empty() ? nullptr : &play.addComponent<ScriptRunner>(std::move(script));
    // Headless, nobody is left to play once the script has ended: the run ends with it, unless
    // --seconds says how long it lasts.
    if (runner) runner->QuitWhenDone(options.headless && options.seconds < 0);

    GameSceneOptions game;
    game.drawArt = !options.headless;
    game.makeSounds = !options.headless;
    ArtPictures pictures;
    sound::SoundBank sounds;
    if (preparing.art.valid()) game.pictures = &(pictures = preparing.art.get());
    if (preparing.sounds.valid()) game.sounds = &(sounds = preparing.sounds.get());
    const double artMs = pictures.drawMilliseconds;
    GameScene built;
    if (!GameSceneBuilder::Build(scene, backend->renderer(), services, game, built, error)) {
        std::fprintf(stderr, "skyraid: %s\n", error.c_str());
        return 2;
    }
    engine::releaseFreeMemory();
    if (!options.headless)
        engine::logLine("start-up: first frame " + std::to_string(int(firstFrameMs)) + " ms after launch, game ready after " +
                        std::to_string(int(engine::millisecondsSinceProcessStart())) + " ms (art drawn in " +
                        std::to_string(int(artMs)) + " ms)");
    // The intro leads to the main menu; --quick-match goes straight into a match instead.
    play.addComponent<QuickMatch>(options.quickMatch);

    engine::App loop(scene, *backend);
    loop.setDrawer(&GameSceneBuilder::Draw);
    engine::RunOptions run;
    run.seconds = options.seconds;
    run.screenshotPath = options.screenshot;
    const int code = loop.run(run);
    scene.service<engine::AudioSystem>().setOutput(nullptr);
    return playedRunExitCode(code, runner && runner->failed());
}

int playedRunExitCode(int loopCode, bool scriptFailed) {
    // The quit handlers have saved by now; the failure itself was logged when it happened.
    if (!GameManager::SaveProblem().empty()) {
        std::fprintf(stderr, "skyraid: progress was not saved: %s\n", GameManager::SaveProblem().c_str());
        return 4;
    }
    return scriptFailed ? 3 : loopCode;
}

}  // namespace app
