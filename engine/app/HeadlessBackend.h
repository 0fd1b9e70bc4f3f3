// No window, no audio: a fixed 1/60 s clock and a renderer that draws nothing. Input comes from
// whoever drives the loop (tests, the script runner) through Scene::input(), or, for typing,
// through typing(): queued like the window's keyboard and delivered at the next poll.
#pragma once

#include <utility>

#include "engine/app/Backend.h"
#include "engine/render/NullRenderer.h"

namespace engine {

class HeadlessBackend final : public Backend {
public:
    static constexpr float kFrameSeconds = 1.0f / 60.0f;

    explicit HeadlessBackend(Vec2 outputSize = {1280, 720}) : renderer_(outputSize) {}
    BackendEvents poll(Input& input) override {
        input.textEvents().append(typing_);
        typing_.clear();
        return std::exchange(pending_, {});
    }
    float frameDelta() override { return kFrameSeconds; }
    Renderer& renderer() override { return renderer_; }
    void present() override {}

    // Scripted app events, delivered at the next poll.
    void requestPause(bool paused) { (paused ? pending_.paused : pending_.resumed) = true; }
    void requestQuit() { pending_.quit = true; }
    // Text, compositions and editing keys for the focused field, delivered at the next poll.
    TextEventQueue& typing() { return typing_; }

private:
    NullRenderer renderer_;
    BackendEvents pending_;
    TextEventQueue typing_;
};

}  // namespace engine
