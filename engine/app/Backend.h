// A frame-loop backend: where events, time and pixels come from. The SDL backend opens a real
// window; the headless backend runs a fixed 1/60 s clock with no window and scripted input.
#pragma once

#include <memory>

#include "engine/input/Input.h"
#include "engine/render/Renderer.h"

namespace engine {

struct BackendEvents {
    bool quit = false;    // window closed or quit asked by the system
    bool paused = false;  // app went to the background this frame
    bool resumed = false; // app came back this frame
};

class Backend {
public:
    virtual ~Backend() = default;
    // Feeds this frame's events into `input`.
    virtual BackendEvents poll(Input& input) = 0;
    // Seconds since the previous frame; the SDL backend also waits here to hold the frame cap.
    virtual float frameDelta() = 0;
    virtual Renderer& renderer() = 0;
    virtual void present() = 0;
    // Whether what is drawn can be seen at all (a minimised window cannot).
    virtual bool visible() const { return true; }
};

}  // namespace engine
