#include "engine/ui/Image.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <span>

#include "engine/ui/TextLabel.h"
#include "engine/ui/UiBatch.h"

namespace engine {
namespace {

// Maps points of the unit square over the drawn rectangle to window pixels and texture uv
// (the sprite's uv rectangle runs y down, the unit square y up). The texture region covers only
// the sprite's content, a part of the unit square: what lies outside it is transparent and is
// clipped away before it is drawn.
struct UnitMap {
    Affine2 toScreen;
    Rect area;
    Rect uv;
    Rect content;
    bool trimmed;  // content is less than the whole unit square
    Color color;

    Vertex at(Vec2 unit) const {
        Vec2 local{area.x + unit.x * area.w, area.y + unit.y * area.h};
        const float u = (unit.x - content.x) / content.w, v = (unit.y - content.y) / content.h;
        return {toScreen.apply(local), color, {uv.x + u * uv.w, uv.y + (1 - v) * uv.h}};
    }
};

Rect fitAspect(const Rect& r, Vec2 spriteSize) {
    if (spriteSize.x <= 0 || spriteSize.y <= 0 || r.w <= 0 || r.h <= 0) return r;
    float aspect = spriteSize.x / spriteSize.y;
    if (r.w / r.h > aspect) {
        float w = r.h * aspect;
        return {r.x + (r.w - w) * 0.5f, r.y, w, r.h};
    }
    float h = r.w / aspect;
    return {r.x, r.y + (r.h - h) * 0.5f, r.w, h};
}

void drawUnitRect(UiBatch& batch, TextureHandle tex, const UnitMap& map, Vec2 lo, Vec2 hi) {
    const Rect& c = map.content;
    lo = {std::max(lo.x, c.x), std::max(lo.y, c.y)};
    hi = {std::min(hi.x, c.x + c.w), std::min(hi.y, c.y + c.h)};
    if (hi.x <= lo.x || hi.y <= lo.y) return;
    const Vertex corners[4] = {map.at(lo), map.at({hi.x, lo.y}), map.at(hi), map.at({lo.x, hi.y})};
    batch.quad(tex, corners);
}

float originAngle(FillOrigin origin) {
    switch (origin) {
        case FillOrigin::Right: return 0;
        case FillOrigin::Top: return 90;
        case FillOrigin::Left: return 180;
        case FillOrigin::Bottom: return 270;
    }
    return 90;
}

// Where the ray from the centre at `degrees` leaves the unit square.
Vec2 edgePoint(float degrees) {
    Vec2 d{std::cos(degrees * kDegToRad), std::sin(degrees * kDegToRad)};
    float t = 0.5f / std::max(std::abs(d.x), std::abs(d.y));
    return Vec2{0.5f, 0.5f} + d * t;
}

// The part of a convex polygon inside a rectangle (Sutherland-Hodgman, one edge at a time).
// A triangle clipped by four edges keeps at most seven corners.
int clipToRect(std::array<Vec2, 8>& poly, int n, const Rect& r) {
    const float edges[4] = {r.x, r.y, r.x + r.w, r.y + r.h};
    for (int e = 0; e < 4 && n > 0; ++e) {
        const int axis = e % 2;
        const bool keepAbove = e < 2;
        auto inside = [&](Vec2 p) { return keepAbove ? (axis ? p.y : p.x) >= edges[e] : (axis ? p.y : p.x) <= edges[e]; };
        std::array<Vec2, 8> in = poly;
        int m = 0;
        for (int i = 0; i < n; ++i) {
            const Vec2 a = in[size_t(i)], b = in[size_t((i + 1) % n)];
            if (inside(a)) poly[size_t(m++)] = a;
            if (inside(a) == inside(b)) continue;
            const float da = (axis ? a.y : a.x) - edges[e], db = (axis ? b.y : b.x) - edges[e];
            if (m < 8) poly[size_t(m++)] = a + (b - a) * (da / (da - db));
        }
        n = m;
    }
    return n;
}

// A radial fan over a trimmed sprite: each of its triangles clipped to the sprite's content.
void drawClippedFan(UiBatch& batch, TextureHandle tex, const UnitMap& map, std::span<const Vec2> fan, bool clockwise) {
    for (size_t i = 1; i + 1 < fan.size(); ++i) {
        std::array<Vec2, 8> poly{fan[0], clockwise ? fan[i + 1] : fan[i], clockwise ? fan[i] : fan[i + 1]};
        const int n = clipToRect(poly, 3, map.content);
        if (n < 3) continue;
        std::array<Vertex, 8> verts{};
        std::array<int, 18> idx{};
        int m = 0;
        for (int k = 0; k < n; ++k) verts[size_t(k)] = map.at(poly[size_t(k)]);
        for (int k = 1; k + 1 < n; ++k) {
            idx[size_t(m++)] = 0;
            idx[size_t(m++)] = k;
            idx[size_t(m++)] = k + 1;
        }
        batch.add(tex, verts.data(), n, idx.data(), m);
    }
}

// A sweep of fill x 360 degrees about the centre, as a triangle fan: the centre, the start edge
// point, every corner the sweep passes, the end edge point.
void drawRadial(UiBatch& batch, TextureHandle tex, const UnitMap& map, float fill, FillOrigin origin, bool clockwise) {
    if (fill <= 0) return;
    const float start = originAngle(origin);
    const float sweep = fill * 360.0f;
    const float dir = clockwise ? -1.0f : 1.0f;
    std::array<Vec2, 7> fan{};
    int n = 0;
    fan[n++] = {0.5f, 0.5f};
    fan[n++] = edgePoint(start);
    // Corners at 45 + 90k degrees, visited in sweep order.
    std::array<float, 4> offsets{};
    for (int k = 0; k < 4; ++k) {
        float corner = 45.0f + 90.0f * k;
        float off = std::fmod(dir * (corner - start) + 720.0f, 360.0f);
        offsets[k] = off;
    }
    std::sort(offsets.begin(), offsets.end());
    for (float off : offsets)
        if (off > 0 && off < sweep) fan[n++] = edgePoint(start + dir * off);
    fan[n++] = edgePoint(start + dir * sweep);

    if (map.trimmed) {
        drawClippedFan(batch, tex, map, std::span<const Vec2>(fan.data(), size_t(n)), clockwise);
        return;
    }
    std::array<Vertex, 7> verts{};
    std::array<int, 15> idx{};
    int m = 0;
    for (int i = 0; i < n; ++i) verts[i] = map.at(fan[i]);
    for (int i = 1; i + 1 < n; ++i) {
        // Counter-clockwise winding whatever the sweep direction.
        idx[m++] = 0;
        idx[m++] = clockwise ? i + 1 : i;
        idx[m++] = clockwise ? i : i + 1;
    }
    batch.add(tex, verts.data(), n, idx.data(), m);
}

void drawFilled(UiBatch& batch, TextureHandle tex, const UnitMap& map, const Image& image) {
    float f = clamp01(image.fillAmount);
    switch (image.fillMethod) {
        case FillMethod::None:
            drawUnitRect(batch, tex, map, {0, 0}, {1, 1});
            return;
        case FillMethod::Horizontal:
            if (image.fillOrigin == FillOrigin::Right)
                drawUnitRect(batch, tex, map, {1 - f, 0}, {1, 1});
            else
                drawUnitRect(batch, tex, map, {0, 0}, {f, 1});
            return;
        case FillMethod::Vertical:
            if (image.fillOrigin == FillOrigin::Top)
                drawUnitRect(batch, tex, map, {0, 1 - f}, {1, 1});
            else
                drawUnitRect(batch, tex, map, {0, 0}, {1, f});
            return;
        case FillMethod::Radial360:
            drawRadial(batch, tex, map, f, image.fillOrigin, image.fillClockwise);
            return;
    }
}

// Nine patches: the border keeps its size (shrunk in proportion when the rectangle is smaller
// than both borders together), the middle stretches.
void drawSliced(UiBatch& batch, const Image& image, const UnitMap& map) {
    assert(!map.trimmed && "a sliced sprite keeps its whole picture");
    const SliceBorder& b = image.sliceBorder;
    const Rect& a = map.area;
    const Vec2 px = image.sprite.pixelSize;
    float sx = b.left + b.right > a.w ? a.w / (b.left + b.right) : 1.0f;
    float sy = b.bottom + b.top > a.h ? a.h / (b.bottom + b.top) : 1.0f;
    const float xs[4] = {0, b.left * sx, a.w - b.right * sx, a.w};
    const float ys[4] = {0, b.bottom * sy, a.h - b.top * sy, a.h};
    const float us[4] = {0, px.x > 0 ? b.left / px.x : 0, px.x > 0 ? 1 - b.right / px.x : 1, 1};
    const float vs[4] = {0, px.y > 0 ? b.bottom / px.y : 0, px.y > 0 ? 1 - b.top / px.y : 1, 1};
    std::array<Vertex, 16> verts{};
    for (int j = 0; j < 4; ++j)
        for (int i = 0; i < 4; ++i) {
            Vec2 local{a.x + xs[i], a.y + ys[j]};
            Vec2 uv{map.uv.x + us[i] * map.uv.w, map.uv.y + (1 - vs[j]) * map.uv.h};
            verts[j * 4 + i] = {map.toScreen.apply(local), map.color, uv};
        }
    std::array<int, 54> idx{};
    int m = 0;
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            int v0 = j * 4 + i;
            for (int k : {v0, v0 + 1, v0 + 5, v0, v0 + 5, v0 + 4}) idx[m++] = k;
        }
    batch.add(image.sprite.texture, verts.data(), 16, idx.data(), m);
}

}  // namespace

void Image::setNativeSize() {
    if (sprite.valid()) rectTransform().sizeDelta = sprite.pixelSize;
}

void Image::draw(UiBatch& batch, const GraphicDraw& how) const {
    if (!sprite.valid() && !drawWithoutSprite) return;
    Color c = color * how.tint;
    if (c.a <= 0) return;
    Rect area = how.frame.rect;
    if (preserveAspect && sprite.valid()) area = fitAspect(area, sprite.pixelSize);
    if (const TextLabel* label = besideText.get())
        area.x += textSide * (label->drawnWidth(batch.renderer(), how.pixelsPerUnit) * 0.5f + textGap);
    const Rect whole{0, 0, 1, 1};
    const bool trimmed = sprite.valid() && sprite.trimmed();
    UnitMap map{how.frame.toScreen, area, sprite.valid() ? sprite.uv : whole, trimmed ? sprite.content : whole, trimmed, c};
    const Vec2 shift = how.pixelGridShift({area.x, area.y});
    map.toScreen.tx += shift.x;
    map.toScreen.ty += shift.y;
    if (sprite.valid() && !sliceBorder.empty()) {
        drawSliced(batch, *this, map);
        return;
    }
    drawFilled(batch, sprite.texture, map, *this);
}

bool Image::paintsOpaque(const GraphicDraw& how) const {
    if (sprite.valid() || !drawWithoutSprite || besideText.get()) return false;
    if (fillMethod != FillMethod::None && fillAmount < 1) return false;
    return (color * how.tint).a >= 1;
}

}  // namespace engine
