// The frame loop: events -> scene frame -> drawing -> present, until a quit or the time limit.
// The app going to the background and back (the system's events, or Application::requestPause)
// reaches the scene's pause handlers once each way; the scene holds the game meanwhile.
#pragma once

#include <functional>
#include <string>

#include "engine/app/Backend.h"
#include "engine/scene/Scene.h"

namespace engine {

struct RunOptions {
    double seconds = -1;         // stop after this many seconds of frames (the game's clock may stand
                                 // meanwhile: in the background, under an ad); < 0 = run until quit
    std::string screenshotPath;  // PNG of the last frame, written before quitting
};

class App {
public:
    App(Scene& scene, Backend& backend) : scene_(scene), backend_(backend) {}

    // Called after each scene frame, before drawing (scripted input, benches).
    void setFrameHook(std::function<void()> hook) { frameHook_ = std::move(hook); }
    // Draws the scene into the backend's renderer; set by whoever owns the render systems.
    void setDrawer(std::function<void(Scene&, Renderer&)> drawer) { drawer_ = std::move(drawer); }

    // Returns the process exit code: 0, or 1 when the screenshot could not be written.
    int run(const RunOptions& options);
    // One frame, exposed for tests and benches.
    bool step();

    // run() in the pieces a loop driven from outside calls (a browser calls once per frame):
    // begin(), then runFrame() each frame until it returns false, then finish() for the code.
    void begin();
    bool runFrame(const RunOptions& options);
    int finish(const RunOptions& options);

private:
    Scene& scene_;
    Backend& backend_;
    std::function<void()> frameHook_;
    std::function<void(Scene&, Renderer&)> drawer_;
};

}  // namespace engine
