#include "app/DrawBench.h"

#include <sys/resource.h>

#include <chrono>
#include <ctime>
#include <cstdio>
#include <utility>

#include "app/AllocationCounter.h"
#include "app/Script.h"
#include "content/GameSceneBuilder.h"
#include "content/QuickMatch.h"
#include "engine/app/App.h"
#include "engine/app/Application.h"
#include "engine/app/Memory.h"
#include "engine/app/Random.h"
#include "engine/sdl/SdlBackend.h"
#include "engine/ui/UiWorld.h"
#include "game/combat/BulletManager.h"
#include "game/combat/CoinObjectManager.h"
#include "game/combat/ScoreObjectManager.h"
#include "game/match/GameManager.h"

namespace app {
namespace {

using Clock = std::chrono::steady_clock;

// The match is let run this long before measuring, so every fighter is up and shooting.
constexpr int kWarmFrames = 20 * 60;
// The player's side of the match: a fighter flown at the score objects, pass after pass, as a
// scripted run flies it; a shot-down player is back in a new match a moment later.
constexpr const char* kPlayerScript = "start 0\nautopilot on\n";
// The menu's side: nothing is started; the menu the launch opens is cleared of the first
// opening's house ad and free coin just before the measuring starts, so the frames show the
// menu over the arena, as a player browsing it sees it.
constexpr const char* kMenuScript = "wait 19\n";
constexpr double kDefaultPhaseSeconds = 8;
constexpr uint64_t kDefaultSeed = 1;

double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) * 1e-6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Seconds of CPU the calling thread has used: splits the main thread's frame into its parts.
double ThreadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// Main-thread CPU spent submitting the draw, summed over a phase.
double gDrawCpu = 0;

void Draw(engine::Scene& tScene, engine::Renderer& tRenderer) {
    const double begin = ThreadCpuSeconds();
    GameSceneBuilder::Draw(tScene, tRenderer);
    gDrawCpu += ThreadCpuSeconds() - begin;
}

struct Phase {
    double fps = 0, cpuPerSecond = 0, allocsPerFrame = 0;
    engine::ResidentMemory resident;
    // Main-thread CPU milliseconds per frame: the scene's update (with the frame cap's short spin),
    // the draw's submission and the present; the rest of cpu_per_s is the renderer's own threads.
    double updateMs = 0, drawMs = 0, presentMs = 0;
};

Phase Measure(engine::App& tLoop, engine::Backend& tBackend, double tSeconds) {
    const uint64_t allocsBefore = allocationCount();
    const double cpuBefore = CpuSeconds();
    const auto start = Clock::now();
    long frames = 0;
    double wall = 0, stepCpu = 0, presentCpu = 0;
    gDrawCpu = 0;
    while (wall < tSeconds) {
        const double t0 = ThreadCpuSeconds();
        if (!tLoop.step()) break;
        const double t1 = ThreadCpuSeconds();
        tBackend.present();
        presentCpu += ThreadCpuSeconds() - t1;
        stepCpu += t1 - t0;
        ++frames;
        wall = std::chrono::duration<double>(Clock::now() - start).count();
    }
    // Counted before the resident memory is read: reading it allocates.
    const uint64_t allocs = allocationCount() - allocsBefore;
    const double cpu = CpuSeconds() - cpuBefore;
    Phase p;
    if (frames == 0 || wall <= 0) return p;
    p.fps = double(frames) / wall;
    p.cpuPerSecond = cpu / wall;
    p.resident = engine::residentMemory();
    p.allocsPerFrame = double(allocs) / double(frames);
    p.drawMs = gDrawCpu * 1000 / double(frames);
    p.updateMs = (stepCpu - gDrawCpu) * 1000 / double(frames);
    p.presentMs = presentCpu * 1000 / double(frames);
    return p;
}

// What the frame shows, counted as the match holds it.
struct MatchCounts {
    size_t fighters = 0, bullets = 0;
    int scoreObjects = 0, coins = 0;
};

MatchCounts CountMatch(engine::Scene& tScene) {
    MatchCounts out;
    out.fighters = GameManager::mUserList.size();
    if (const BulletManager* bullets = tScene.findFirstActive<BulletManager>())
        out.bullets = bullets->mTotalBulletList.size();
    if (ScoreObjectManager* objects = tScene.findFirstActive<ScoreObjectManager>())
        for (int32_t k = 0; k < kScoreObjectKindCount; ++k)
            out.scoreObjects += static_cast<int>(objects->ScoreObjectListOf(k).size());
    if (const CoinObjectManager* coins = tScene.findFirstActive<CoinObjectManager>())
        out.coins = static_cast<int>(coins->mCoinList.size());
    return out;
}

// Whatever skill points the warm-up won, spent on the upgrade buttons as a player taps them, so
// that the panel is closed and the HUD shows the ranking while the frame is measured.
void SpendSkillPoints(engine::Scene& tScene) {
    engine::UiWorld& ui = tScene.service<engine::UiWorld>();
    for (int round = 0; round < 2; ++round)
        for (int stat : {0, 2, 4, 6, 1, 3, 5, 7}) ui.tapButton("SkillUP_Btn_" + std::to_string(stat));
}

// The menu as it stands once the player has dealt with the first opening's windows: the house
// ad closed, the free coin it hands over to taken, the ad that pays it closed once its close
// button shows, and every pop and the coin fountain played out.
void ClearMenu(engine::App& tLoop, engine::Scene& tScene) {
    constexpr int kSettleFrames = 2 * 60;
    constexpr int kAdFrames = 4 * 60;  // the card comes within a second; its close after 2 s more
    engine::UiWorld& ui = tScene.service<engine::UiWorld>();
    const std::pair<const char*, int> steps[] = {
        {"Btn_HouseAD_Close", kSettleFrames}, {"Btn_GetCoin", kAdFrames}, {"Btn_CloseAd", kSettleFrames}};
    for (const auto& [handler, frames] : steps) {
        ui.tapButton(handler);
        for (int i = 0; i < frames && tLoop.step(); ++i) {
        }
    }
}

}  // namespace

int runDrawBench(const Options& options, platform::Services& services) {
    const auto launched = Clock::now();
    const bool menu = options.bench == "menu";
    if (!options.seed) engine::random().seed(kDefaultSeed);  // the same match on every run
    std::string error;
    Script script;
    if (!ParseScript(menu ? kMenuScript : kPlayerScript, "draw-bench", script, error)) {
        std::fprintf(stderr, "skyraid: %s\n", error.c_str());
        return 2;
    }
    engine::SdlOptions sdl;
    sdl.width = options.windowWidth;
    sdl.height = options.windowHeight;
    sdl.audio = false;
    sdl.fixedStep = true;  // the same match on every run of a seed
    std::unique_ptr<engine::SdlBackend> backend = engine::SdlBackend::create(sdl, error);
    if (!backend) {
        std::fprintf(stderr, "skyraid: %s\n", error.c_str());
        return 2;
    }
    const double windowMb = engine::residentMemory().totalMb;
    engine::Renderer& renderer = backend->renderer();

    engine::Scene scene("Game");
    scene.setScreenSize(renderer.outputSize());
    // The player's input comes first, as in a scripted run of the game.
    engine::SceneObject& play = scene.createObject("Play");
    play.addComponent<ScriptRunner>(std::move(script));
    GameSceneOptions game;
    game.makeSounds = false;
    GameScene built;
    if (!GameSceneBuilder::Build(scene, renderer, services, game, built, error)) {
        std::fprintf(stderr, "skyraid: %s\n", error.c_str());
        return 2;
    }
    play.addComponent<QuickMatch>(std::nullopt);
    engine::releaseFreeMemory();  // as the game does once its scene is built
    const double sceneMb = engine::residentMemory().totalMb;

    engine::App loop(scene, *backend);
    loop.setDrawer(&Draw);
    engine::Application::targetFrameRate = 0;
    loop.step();
    backend->present();
    const double readyMs = std::chrono::duration<double, std::milli>(Clock::now() - launched).count();
    loop.setDrawer(nullptr);  // the warm-up is played, not drawn
    for (int i = 0; i < kWarmFrames && loop.step(); ++i) {
    }
    if (menu)
        ClearMenu(loop, scene);
    else
        SpendSkillPoints(scene);
    loop.setDrawer(&Draw);

    // A second of drawing first: every label's text is made once and kept.
    Measure(loop, *backend, 1.0);
    const double seconds = options.seconds > 0 ? options.seconds : kDefaultPhaseSeconds;
    const MatchCounts counts = CountMatch(scene);
    const Phase free = Measure(loop, *backend, seconds);
    engine::Application::targetFrameRate = 60;
    const Phase capped = Measure(loop, *backend, seconds);

    std::printf("fighters: %zu\nbullets: %zu\nscore_objects: %d\ncoins: %d\n", counts.fighters, counts.bullets,
                counts.scoreObjects, counts.coins);
    std::printf("fps: %.1f\ncpu_per_s: %.3f\nrss_mb: %.1f\nallocs_per_frame: %.3f\n", free.fps, free.cpuPerSecond,
                free.resident.totalMb, free.allocsPerFrame);
    std::printf("capped_fps: %.1f\ncapped_cpu_per_s: %.3f\ncapped_rss_mb: %.1f\ncapped_allocs_per_frame: %.3f\n",
                capped.fps, capped.cpuPerSecond, capped.resident.totalMb, capped.allocsPerFrame);
    // Of the resident memory, what the graphics driver's libraries bring and what is the game's.
    std::printf("rss_graphics_driver_mb: %.1f\nrss_game_mb: %.1f\n", capped.resident.graphicsDriverMb,
                capped.resident.totalMb - capped.resident.graphicsDriverMb);
    std::printf("capped_update_ms: %.2f\ncapped_draw_ms: %.2f\ncapped_present_ms: %.2f\n", capped.updateMs,
                capped.drawMs, capped.presentMs);
    std::printf("ready_ms: %.0f\n", readyMs);
    std::printf("rss_window_mb: %.1f\nrss_scene_mb: %.1f\n", windowMb, sceneMb);
    // The most that was resident at once, start-up included.
    std::printf("rss_peak_mb: %.1f\n", engine::peakResidentMb());
    if (options.screenshot.empty()) return 0;
    loop.step();
    const bool saved = renderer.saveScreenshot(options.screenshot);
    backend->present();
    return saved ? 0 : 1;
}

}  // namespace app
