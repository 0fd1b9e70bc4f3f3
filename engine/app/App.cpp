#include "engine/app/App.h"

#include "engine/app/Application.h"

namespace engine {

bool App::step() {
    Input& input = scene_.input();
    input.beginFrame();
    BackendEvents events = backend_.poll(input);
    if (events.paused && !paused_) {
        paused_ = true;
        scene_.appPause(true);
    }
    if (events.resumed && paused_) {
        paused_ = false;
        scene_.appPause(false);
    }
    if (events.quit) Application::quitRequested = true;
    if (Application::quitRequested) return false;

    Renderer& renderer = backend_.renderer();
    scene_.setScreenSize(renderer.outputSize());
    scene_.frame(backend_.frameDelta());
    if (frameHook_) frameHook_();
    if (drawer_) drawer_(scene_, renderer);
    return !Application::quitRequested;
}

int App::run(const RunOptions& options) {
    Application::quitRequested = false;
    while (step()) {
        if (options.seconds >= 0 && scene_.time() + 1e-9 >= options.seconds) break;
        backend_.present();
    }
    int code = 0;
    if (!options.screenshotPath.empty() && !backend_.renderer().saveScreenshot(options.screenshotPath)) code = 1;
    backend_.present();
    scene_.appQuit();
    return code;
}

}  // namespace engine
