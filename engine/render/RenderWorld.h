// The scene's world drawing: every drawable SpriteRenderer, seen through the main camera, each
// frame. Order: sortingOrder ascending, then farther from the camera first (greater world z),
// then creation order. Sprites wholly off screen are skipped. Consecutive sprites on the same
// texture share one draw call; the buffers keep their capacity, so a warm frame allocates nothing.
// Debug shapes (world units) queued during a frame are drawn on top once, at the next draw.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Math.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"

namespace engine {

class Camera;
class SpriteRenderer;

class RenderWorld final : public SceneService {
public:
    explicit RenderWorld(Scene& scene);

    Camera* mainCamera() const;
    // The main camera's background, black without a camera.
    Color clearColor() const;

    // Draws the sprites and this frame's debug shapes. Call between beginFrame and endFrame.
    void draw(Renderer& renderer);
    // A frame whose world is hidden (under a full-screen cover): nothing is drawn and this
    // frame's debug shapes are dropped, as a drawn frame's are.
    void skipDraw() {
        stats_ = {};
        debugLines_.clear();
    }

    void debugLine(Vec2 a, Vec2 b, Color color, float widthPixels = 1.5f);
    void debugCircle(Vec2 center, float radius, Color color, float widthPixels = 1.5f);
    void debugRect(Rect r, Color color, float widthPixels = 1.5f);

    struct Stats {
        int drawn = 0;    // sprites drawn
        int culled = 0;   // drawable but off screen
        int batches = 0;  // draw calls, debug shapes included
    };
    const Stats& lastFrame() const { return stats_; }

    // Called by SpriteRenderer and Camera.
    void add(SpriteRenderer& r);
    void remove(SpriteRenderer& r);
    void add(Camera& c);
    void remove(Camera& c);

private:
    struct Item {
        int order;
        float z;
        uint32_t serial;
        uint32_t quad;  // index of its 4 vertices in quads_
        TextureHandle texture;
    };
    struct DebugLine {
        Vec2 a, b;
        Color color;
        float width;
    };
    bool collect(const SpriteRenderer& r, const Affine2& worldToScreen, Vec2 screen);
    void emitSprites(Renderer& renderer);
    void emitDebug(Renderer& renderer, const Affine2& worldToScreen);
    void flush(Renderer& renderer, TextureHandle texture);

    std::vector<SpriteRenderer*> renderers_;
    std::vector<Camera*> cameras_;  // creation order
    uint32_t nextSerial_ = 1;
    std::vector<Item> items_;
    std::vector<Vertex> quads_;  // 4 per collected sprite
    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<DebugLine> debugLines_;
    Stats stats_;
};

}  // namespace engine
