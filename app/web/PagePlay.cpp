#include "app/web/PagePlay.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include <emscripten.h>

#include "app/Launch.h"
#include "content/GameSceneBuilder.h"
#include "content/QuickMatch.h"
#include "content/art/ArtForge.h"
#include "content/sound/SoundBank.h"
#include "engine/app/App.h"
#include "engine/app/Application.h"
#include "engine/app/Memory.h"
#include "engine/audio/AudioSystem.h"
#include "engine/sdl/SdlAudio.h"
#include "engine/sdl/SdlBackend.h"
#include "engine/web/Page.h"
#include "game/match/GameManager.h"
#include "platform/Services.h"

namespace app {
namespace {

// The work of start-up done in one browser frame before it is shown: enough to finish quickly,
// little enough that the page stays responsive (one part may take longer on its own).
constexpr double kPrepareBudgetMs = 24;

struct PageGame {
    Options options;
    platform::Services services;
    Script script;
    std::unique_ptr<engine::SdlBackend> backend;
    ArtPictures pictures;
    sound::SoundBankRendering soundRendering;
    sound::SoundBank sounds;
    int artPart = 0;
    bool prepared = false;
    // Declared between the backend and the scene: the scene lets go of the mixer first, the mixer
    // closes before the backend closes the device.
    std::unique_ptr<engine::SdlAudio> audio;
    std::unique_ptr<engine::Scene> scene;
    ScriptRunner* runner = nullptr;
    GameScene built;
    std::unique_ptr<engine::App> loop;
    engine::RunOptions run;
    double startedMs = 0;

    PageGame(const Options& o, const platform::ServiceSettings& s, Script sc)
        : options(o), services(s), script(std::move(sc)) {}
};

void showBlack(engine::Backend& backend) {
    engine::Renderer& renderer = backend.renderer();
    renderer.beginFrame(engine::colors::black);
    renderer.endFrame();
    backend.present();
}

// Draws the next parts of the art, then renders the next sounds, for about one frame's budget.
// True once everything is made.
bool prepareSome(PageGame& g) {
    const int artParts = ArtPartCount(), soundParts = g.soundRendering.PartCount();
    const double start = engine::web::pageMilliseconds();
    do {
        if (g.artPart < artParts) {
            DrawArtPart(g.artPart++, g.pictures);
        } else if (!g.soundRendering.Done()) {
            g.soundRendering.RenderNextPart();
        } else {
            g.sounds = g.soundRendering.Take();
            return true;
        }
    } while (engine::web::pageMilliseconds() - start < kPrepareBudgetMs);
    const float done = float(g.artPart + g.soundRendering.PartsDone()) / float(artParts + soundParts);
    engine::web::showProgress(std::min(done, 0.99f), g.artPart < artParts ? "Drawing the art" : "Making the sounds");
    return false;
}

// The scene from the made art and sounds, as launch() builds it; false when the game cannot start
// (the reason is logged).
bool buildScene(PageGame& g) {
    std::string error;
    std::unique_ptr<engine::SdlAudio> audio = engine::SdlAudio::create(error);
    if (!audio) engine::logLine("no sound: " + error);
    g.audio = std::move(audio);
    g.scene = std::make_unique<engine::Scene>("Game");
    engine::Scene& scene = *g.scene;
    scene.service<engine::AudioSystem>().setOutput(g.audio.get());
    scene.setScreenSize(g.backend->renderer().outputSize());
    engine::SceneObject& play = scene.createObject("Play");
    if (!g.options.script.empty()) g.runner = &play.addComponent<ScriptRunner>(std::move(g.script));

    GameSceneOptions game;
    game.drawArt = true;
    game.makeSounds = true;
    game.pictures = &g.pictures;
    game.sounds = &g.sounds;
    const double artMs = g.pictures.drawMilliseconds;
    if (!GameSceneBuilder::Build(scene, g.backend->renderer(), g.services, game, g.built, error)) {
        std::fprintf(stderr, "skyraid: %s\n", error.c_str());
        return false;
    }
    g.pictures = {};
    engine::releaseFreeMemory();
    engine::logLine("start-up: game ready after " + std::to_string(int(engine::web::pageMilliseconds() - g.startedMs)) +
                    " ms in the page (art drawn in " + std::to_string(int(artMs)) + " ms)");
    play.addComponent<QuickMatch>(g.options.quickMatch);
    g.loop = std::make_unique<engine::App>(scene, *g.backend);
    g.loop->setDrawer(&GameSceneBuilder::Draw);
    g.run.seconds = g.options.seconds;
    g.run.screenshotPath = g.options.screenshot;
    g.loop->begin();
    return true;
}

// The exit code launch() would return once the loop has ended.
int finish(PageGame& g) {
    const int code = g.loop->finish(g.run);
    g.scene->service<engine::AudioSystem>().setOutput(nullptr);
    return playedRunExitCode(code, g.runner && g.runner->failed());
}

bool pageFrame(void* context) {
    PageGame& g = *static_cast<PageGame*>(context);
    if (!g.prepared) {
        showBlack(*g.backend);
        if (!prepareSome(g)) return true;
        g.prepared = true;
        if (!buildScene(g)) {
            engine::web::gameEnded(2);
            return false;
        }
        engine::web::showProgress(1, "");
        return true;
    }
    const double start = engine::web::pageMilliseconds();
    const bool going = g.loop->runFrame(g.run);
    engine::web::frameDrawn(engine::web::pageMilliseconds() - start);
    if (going) return true;
    engine::web::gameEnded(finish(g));
    return false;
}

}  // namespace

// The coins the player has (saved with every change): the page's console helper reads them.
extern "C" EMSCRIPTEN_KEEPALIVE int skyraid_page_coins() { return GameManager::mUser_Coin; }

void PlayInPage(const Options& options, const platform::ServiceSettings& settings, Script script) {
    engine::SdlOptions sdl;
    sdl.width = options.windowWidth;
    sdl.height = options.windowHeight;
    sdl.fixedStep = !options.script.empty();
    std::string error;
    // Lives as long as the page: the frames below use it until the game ends, and nothing after.
    static std::unique_ptr<PageGame> game;
    game = std::make_unique<PageGame>(options, settings, std::move(script));
    game->startedMs = engine::web::pageMilliseconds();
    game->backend = engine::SdlBackend::create(sdl, error);
    if (!game->backend) {
        std::fprintf(stderr, "skyraid: %s\n", error.c_str());
        engine::web::gameEnded(2);
        engine::web::runFrames([](void*) { return false; }, nullptr, false);
    }
    showBlack(*game->backend);
    // Links open in a new tab of the browser, shared text goes to its clipboard.
    game->services.deviceBridge.attachSystem(&engine::SdlBackend::systemClipboard(), engine::web::openInNewTab);
    engine::web::showProgress(0, "Drawing the art");
    // SKYRAID_UNCAPPED (the page's ?uncapped=1): frames as fast as the page can draw them, to
    // measure; otherwise at the display's rate, as the game's frame cap wants.
    const char* uncapped = std::getenv("SKYRAID_UNCAPPED");
    engine::web::runFrames(&pageFrame, game.get(), uncapped && *uncapped == '1');
}

}  // namespace app
