#include "engine/app/App.h"

#include <utility>

#include "engine/app/Application.h"

namespace engine {

namespace {

// The system's events of this frame with a request from inside the app added.
void takePauseRequest(BackendEvents& events) {
    using Request = Application::PauseRequest;
    const Request request = std::exchange(Application::pauseRequested, Request::None);
    if (request == Request::Background) events.paused = true;
    if (request == Request::Foreground) events.resumed = true;
}

}  // namespace

// While the app is in the background the scene's frames hold the game; the drawer still runs
// (it shows the paused game) as long as the window can be seen.
bool App::step() {
    Input& input = scene_.input();
    input.beginFrame();
    BackendEvents events = backend_.poll(input);
    takePauseRequest(events);
    if (events.paused && !scene_.inBackground()) scene_.appPause(true);
    if (events.resumed && scene_.inBackground()) scene_.appPause(false);
    if (events.quit) Application::quitRequested = true;
    if (Application::quitRequested) return false;

    Renderer& renderer = backend_.renderer();
    scene_.setScreenSize(renderer.outputSize());
    scene_.frame(backend_.frameDelta());
    if (frameHook_) frameHook_();
    if (drawer_ && backend_.visible()) drawer_(scene_, renderer);
    return !Application::quitRequested;
}

int App::run(const RunOptions& options) {
    begin();
    while (runFrame(options)) {
    }
    return finish(options);
}

void App::begin() { Application::quitRequested = false; }

bool App::runFrame(const RunOptions& options) {
    if (!step()) return false;
    if (options.seconds >= 0 && scene_.appTime() + 1e-9 >= options.seconds) return false;
    backend_.present();
    return true;
}

int App::finish(const RunOptions& options) {
    int code = 0;
    if (!options.screenshotPath.empty() && !backend_.renderer().saveScreenshot(options.screenshotPath)) code = 1;
    backend_.present();
    scene_.appQuit();
    return code;
}

}  // namespace engine
