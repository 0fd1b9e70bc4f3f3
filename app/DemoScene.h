// A stand-in first screen that exercises the engine until the game's own scene exists: fighters,
// clouds, coins and crates drawn as vector art into one atlas, flying and turning over the sea,
// a Korean and English title, and a button that answers the mouse.
#pragma once

#include "engine/render/Atlas.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"

namespace app {

class DemoScene {
public:
    DemoScene(engine::Scene& scene, engine::Renderer& renderer);
    // One frame's pixels: clear, world sprites, then the screen overlay.
    void draw(engine::Renderer& renderer);

private:
    void buildArt(engine::Renderer& renderer);
    void buildWorld();
    void buildOverlay();

    engine::Scene& scene_;
    engine::Atlas atlas_;
};

}  // namespace app
