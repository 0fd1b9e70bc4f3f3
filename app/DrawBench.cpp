#include "app/DrawBench.h"

#include <sys/resource.h>

#include <chrono>
#include <ctime>
#include <cstdio>

#include "app/AllocationCounter.h"
#include "content/ArenaRun.h"
#include "content/BalanceLoader.h"
#include "content/CameraRigBuilder.h"
#include "content/HudBuilder.h"
#include "content/art/ArtForge.h"
#include "engine/app/App.h"
#include "engine/app/Application.h"
#include "engine/app/Memory.h"
#include "engine/render/RenderWorld.h"
#include "engine/sdl/SdlBackend.h"
#include "engine/ui/UiWorld.h"
#include "game/combat/BulletManager.h"
#include "game/combat/Flight_AI.h"
#include "game/combat/StatData.h"
#include "game/presentation/CameraFollowObject.h"
#include "game/ui/CachedManager.h"

namespace app {
namespace {

using Clock = std::chrono::steady_clock;

// The fight is let run this long before measuring, so every fighter is up and shooting.
constexpr int kWarmFrames = 20 * 60;
constexpr double kDefaultPhaseSeconds = 8;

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
    engine::RenderWorld& world = tScene.service<engine::RenderWorld>();
    tRenderer.beginFrame(world.clearColor());
    world.draw(tRenderer);
    tScene.service<engine::UiWorld>().draw(tRenderer);
    tRenderer.endFrame();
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
    Phase p;
    if (frames == 0 || wall <= 0) return p;
    p.fps = double(frames) / wall;
    p.cpuPerSecond = (CpuSeconds() - cpuBefore) / wall;
    p.resident = engine::residentMemory();
    p.allocsPerFrame = double(allocationCount() - allocsBefore) / double(frames);
    p.drawMs = gDrawCpu * 1000 / double(frames);
    p.updateMs = (stepCpu - gDrawCpu) * 1000 / double(frames);
    p.presentMs = presentCpu * 1000 / double(frames);
    return p;
}

// The camera rides on the first fighter still flying, so the view is always in the fight.
void FollowAFighter(ArenaRun& tRun, CameraFollowObject& tFollow) {
    if (tFollow.mTargetTransform) return;
    for (const engine::Ref<Flight_AI>& ref : tRun.fighters()) {
        Flight_AI* f = ref.get();
        if (f && !f->mIsDestroy) {
            tFollow.SetTarget(&f->transform(), true);
            return;
        }
    }
}

}  // namespace

int runDrawBench(const Options& options) {
    const auto launched = Clock::now();
    BalanceTables tables;
    std::string error;
    if (!LoadBalanceTables(DefaultBalancePath(), tables, error)) {
        std::fprintf(stderr, "skyraid: %s\n", error.c_str());
        return 2;
    }
    engine::SdlOptions sdl;
    sdl.width = options.windowWidth;
    sdl.height = options.windowHeight;
    sdl.audio = false;
    std::unique_ptr<engine::SdlBackend> backend = engine::SdlBackend::create(sdl, error);
    if (!backend) {
        std::fprintf(stderr, "skyraid: %s\n", error.c_str());
        return 2;
    }
    const double windowMb = engine::residentMemory().totalMb;
    engine::Renderer& renderer = backend->renderer();
    SpriteBook book;
    if (!BuildSpriteBook(renderer, book, error)) {
        std::fprintf(stderr, "skyraid: art: %s\n", error.c_str());
        return 2;
    }

    const double artMb = engine::residentMemory().totalMb;

    ArenaRun run(tables, options.seed.value_or(1), book);
    engine::Scene& scene = run.scene();
    scene.setScreenSize(renderer.outputSize());
    CachedManager* cached = scene.findFirstActive<CachedManager>();
    if (!cached) return 2;
    FillCachedSpriteTables(book, *cached);
    CameraRig rig = CameraRigBuilder::Build(scene, nullptr, *cached, false);
    engine::SceneObject& ui = scene.createObject("UI");
    HudOptions hudOptions;
    hudOptions.screenSize = renderer.outputSize();
    HudBuilder::Build(ui.transform(), book, *cached, hudOptions);

    engine::releaseFreeMemory();  // as the game does once its scene is built
    const double sceneMb = engine::residentMemory().totalMb;

    engine::App loop(scene, *backend);
    loop.setDrawer(&Draw);
    loop.setFrameHook([&run, &rig] { FollowAFighter(run, *rig.follow); });
    engine::Application::targetFrameRate = 0;
    loop.step();
    backend->present();
    const double startupMs = std::chrono::duration<double, std::milli>(Clock::now() - launched).count();
    for (int i = 0; i < kWarmFrames; ++i) {
        run.Frame();
        FollowAFighter(run, *rig.follow);
    }

    // A second of drawing first: every label's text is made once and kept.
    Measure(loop, *backend, 1.0);
    const double seconds = options.seconds > 0 ? options.seconds : kDefaultPhaseSeconds;
    const size_t bullets = run.bullets().mTotalBulletList.size();
    const Phase free = Measure(loop, *backend, seconds);
    engine::Application::targetFrameRate = 60;
    const Phase capped = Measure(loop, *backend, seconds);

    std::printf("fighters: %zu\nbullets: %zu\nscore_objects: %d\ncoins: %d\n", run.fighters().size(), bullets,
                run.scoreObjectCount(), run.coinCount());
    std::printf("fps: %.1f\ncpu_per_s: %.3f\nrss_mb: %.1f\nallocs_per_frame: %.3f\n", free.fps, free.cpuPerSecond,
                free.resident.totalMb, free.allocsPerFrame);
    std::printf("capped_fps: %.1f\ncapped_cpu_per_s: %.3f\ncapped_rss_mb: %.1f\ncapped_allocs_per_frame: %.3f\n",
                capped.fps, capped.cpuPerSecond, capped.resident.totalMb, capped.allocsPerFrame);
    // Of the resident memory, what the graphics driver's libraries bring and what is the game's.
    std::printf("rss_graphics_driver_mb: %.1f\nrss_game_mb: %.1f\n", capped.resident.graphicsDriverMb,
                capped.resident.totalMb - capped.resident.graphicsDriverMb);
    std::printf("capped_update_ms: %.2f\ncapped_draw_ms: %.2f\ncapped_present_ms: %.2f\n", capped.updateMs,
                capped.drawMs, capped.presentMs);
    std::printf("startup_ms: %.0f\n", startupMs);
    std::printf("rss_window_mb: %.1f\nrss_art_mb: %.1f\nrss_scene_mb: %.1f\n", windowMb, artMb, sceneMb);
    if (options.screenshot.empty()) return 0;
    loop.step();
    const bool saved = renderer.saveScreenshot(options.screenshot);
    backend->present();
    return saved ? 0 : 1;
}

}  // namespace app
