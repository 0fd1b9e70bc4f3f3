/*
 * Registered components become batched triangle lists in two passes. First collect stores, for
 * each visible sprite, a small sortable Item and four screen-space vertices; once the Items are
 * sorted, emitSprites copies the quads in that order into shared vertex and index buffers, which
 * flush sends and empties. emitDebug then fills the same buffers and relies on emitSprites having
 * left them empty. Renderers and cameras are held as raw pointers, so each must be removed before
 * it dies.
 */
#include "engine/render/RenderWorld.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SwapRemove.h"

namespace engine {

RenderWorld::RenderWorld(Scene&) {
    renderers_.reserve(1024);
    cameras_.reserve(4);
    items_.reserve(1024);
    quads_.reserve(4096);
    vertices_.reserve(4096);
    indices_.reserve(6144);
    debugLines_.reserve(256);
}

// The slot is the index in renderers_ that remove hands to swapRemove; the serial never depends on
// position, so it can settle ties in draw.
void RenderWorld::add(SpriteRenderer& r) {
    r.serial_ = nextSerial_++;
    r.slot_ = uint32_t(renderers_.size());
    renderers_.push_back(&r);
}

void RenderWorld::remove(SpriteRenderer& r) { swapRemove(renderers_, r, &SpriteRenderer::slot_); }

void RenderWorld::add(Camera& c) {
    c.serial_ = nextSerial_++;
    cameras_.push_back(&c);
}

// Erasing keeps the remaining cameras in creation order, which mainCamera relies on when it takes
// the first usable one.
void RenderWorld::remove(Camera& c) { std::erase(cameras_, &c); }

Camera* RenderWorld::mainCamera() const {
    for (Camera* c : cameras_)
        if (c->enabled && c->activeInHierarchy()) return c;
    return nullptr;
}

Color RenderWorld::clearColor() const {
    const Camera* c = mainCamera();
    return c ? c->backgroundColor : colors::black;
}

void RenderWorld::draw(Renderer& renderer) {
    stats_ = {};
    const Camera* camera = mainCamera();
    if (!camera) {
        // Without this, lines queued while no camera is usable would pile up and appear in a later
        // frame.
        debugLines_.clear();
        return;
    }
    const Affine2 worldToScreen = camera->worldToScreenMatrix();
    const Vec2 screen = camera->screenSize();
    items_.clear();
    quads_.clear();
    for (const SpriteRenderer* r : renderers_)
        if (r->drawable() && !collect(*r, worldToScreen, screen)) ++stats_.culled;
    // std::sort is not stable, so the serial makes the order of otherwise equal sprites the same
    // every frame.
    std::sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
        if (a.order != b.order) return a.order < b.order;
        if (a.z != b.z) return a.z > b.z;
        return a.serial < b.serial;
    });
    stats_.drawn = int(items_.size());
    emitSprites(renderer);
    emitDebug(renderer, worldToScreen);
}

// Places the sprite's quad on screen; false when it lies wholly outside.
bool RenderWorld::collect(const SpriteRenderer& r, const Affine2& worldToScreen, Vec2 screen) {
    const Sprite& s = r.sprite;
    const Vec2 size = s.worldSize();
    // Only the part of the picture the region holds is drawn: the rest is transparent.
    const float x0 = (s.content.x - s.pivot.x) * size.x, x1 = x0 + s.content.w * size.x;
    // A picture 2 units high with pivot 0.5 and content from 0.25, 0.5 high, gives y0 = -0.5 and
    // y1 = 0.5.
    const float y0 = (s.content.y - s.pivot.y) * size.y, y1 = y0 + s.content.h * size.y;
    // Negating local coordinates mirrors about the pivot, so off-centre content moves to the other
    // side.
    const float fx = r.flipX ? -1.0f : 1.0f, fy = r.flipY ? -1.0f : 1.0f;
    const Affine2 m = worldToScreen * r.transform().worldMatrix();
    // uv rows run top-down, so the quad's lower edge samples the region's last row.
    const float u0 = s.uv.x, u1 = s.uv.x + s.uv.w, vTop = s.uv.y, vBottom = s.uv.y + s.uv.h;
    const Vertex quad[4] = {
        {m.apply({fx * x0, fy * y0}), r.color, {u0, vBottom}},
        {m.apply({fx * x1, fy * y0}), r.color, {u1, vBottom}},
        {m.apply({fx * x1, fy * y1}), r.color, {u1, vTop}},
        {m.apply({fx * x0, fy * y1}), r.color, {u0, vTop}},
    };
    // The test uses the bounding box, so a rotated quad near a corner may be kept though none of
    // it shows.
    Vec2 lo = quad[0].position, hi = lo;
    for (const Vertex& v : quad) {
        lo = {std::min(lo.x, v.position.x), std::min(lo.y, v.position.y)};
        hi = {std::max(hi.x, v.position.x), std::max(hi.y, v.position.y)};
    }
    if (hi.x < 0 || hi.y < 0 || lo.x > screen.x || lo.y > screen.y) return false;
    // The index is taken before the insert, and stays valid if quads_ reallocates.
    items_.push_back({r.sortingOrder, r.transform().position().z, r.serial_, uint32_t(quads_.size()), s.texture});
    quads_.insert(quads_.end(), std::begin(quad), std::end(quad));
    return true;
}

void RenderWorld::emitSprites(Renderer& renderer) {
    vertices_.clear();
    indices_.clear();
    TextureHandle current{};
    for (const Item& item : items_) {
        // Textures A, A, B, A make three batches, since sorting ignores the texture.
        if (item.texture != current && !vertices_.empty()) flush(renderer, current);
        current = item.texture;
        // Indices count from the batch's start: its second quad has base 4 and gives 4, 5, 6, 4,
        // 6, 7.
        const int base = int(vertices_.size());
        vertices_.insert(vertices_.end(), quads_.begin() + item.quad, quads_.begin() + item.quad + 4);
        for (int k : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + k);
    }
    if (!vertices_.empty()) flush(renderer, current);
}

void RenderWorld::emitDebug(Renderer& renderer, const Affine2& worldToScreen) {
    if (debugLines_.empty()) return;
    for (const DebugLine& line : debugLines_) {
        const Vec2 a = worldToScreen.apply(line.a), b = worldToScreen.apply(line.b);
        // Worked out after the transform, so the width stays in pixels at any zoom: direction (10,
        // 0) with width 2 gives side (0, 1).
        const Vec2 side = Vec2{-(b - a).y, (b - a).x}.normalized() * (line.width * 0.5f);
        const int base = int(vertices_.size());
        for (Vec2 p : {a - side, b - side, b + side, a + side}) vertices_.push_back({p, line.color, {}});
        for (int k : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + k);
    }
    debugLines_.clear();
    flush(renderer, {});
}

void RenderWorld::flush(Renderer& renderer, TextureHandle texture) {
    renderer.drawTriangles(texture, vertices_.data(), int(vertices_.size()), indices_.data(), int(indices_.size()));
    ++stats_.batches;
    vertices_.clear();
    indices_.clear();
}

void RenderWorld::debugLine(Vec2 a, Vec2 b, Color color, float widthPixels) {
    debugLines_.push_back({a, b, color, widthPixels});
}

void RenderWorld::debugCircle(Vec2 center, float radius, Color color, float widthPixels) {
    constexpr int kSegments = 24;
    Vec2 prev = center + Vec2{radius, 0};
    for (int i = 1; i <= kSegments; ++i) {
        // The last step reaches a full turn, closing the circle.
        float angle = 2 * kPi * float(i) / kSegments;
        Vec2 p = center + Vec2{std::cos(angle), std::sin(angle)} * radius;
        debugLine(prev, p, color, widthPixels);
        prev = p;
    }
}

void RenderWorld::debugRect(Rect r, Color color, float widthPixels) {
    const Vec2 c[] = {{r.x, r.y}, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}};
    for (int i = 0; i < 4; ++i) debugLine(c[i], c[(i + 1) % 4], color, widthPixels);
}

}  // namespace engine
