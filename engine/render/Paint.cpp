/*
 * Builds gradient paints and works out their colour at a point. The radial builder reuses the
 * linear one to fill the stop table, then switches the kind. For a lookup, colorAt reduces the
 * point to an offset and colorAtOffset blends the two stops around it.
 */
#include "engine/render/Paint.h"

#include <cassert>

namespace engine {
namespace {
Color mix(const Color& a, const Color& b, float t) {
    return {lerp(a.r, b.r, t), lerp(a.g, b.g, t), lerp(a.b, b.b, t), lerp(a.a, b.a, t)};
}
}  // namespace

Paint Paint::linear(Vec2 from, Vec2 to, std::initializer_list<GradientStop> stops) {
    // The lookup reads the first and last stop unconditionally, so one is the minimum; the fixed
    // array sets the maximum.
    assert(stops.size() >= 1 && stops.size() <= kMaxStops);
    Paint p;
    p.kind_ = Kind::Linear;
    p.a_ = from;
    p.b_ = to;
    p.stopCount_ = 0;
    for (const GradientStop& s : stops) p.stops_[size_t(p.stopCount_++)] = s;
    return p;
}

Paint Paint::radial(Vec2 center, float radius, std::initializer_list<GradientStop> stops) {
    Paint p = linear(center, center, stops);
    p.kind_ = Kind::Radial;
    // Kept above zero because colorAt divides by it.
    p.radius_ = radius > 1e-6f ? radius : 1e-6f;
    return p;
}

Color Paint::colorAt(Vec2 p) const {
    if (kind_ == Kind::Solid) return stops_[0].color;
    if (kind_ == Kind::Radial) return colorAtOffset(distance(p, a_) / radius_);
    Vec2 axis = b_ - a_;
    float len2 = axis.lengthSquared();
    // Projects p onto the axis: from (0, 0) to (10, 0), the point (2.5, 7) gives 25 / 100 = 0.25.
    // Coinciding ends give 0 everywhere.
    float t = len2 > 1e-12f ? dot(p - a_, axis) / len2 : 0.0f;
    return colorAtOffset(t);
}

// Stops are taken in the order given; offsets are expected to rise.
Color Paint::colorAtOffset(float t) const {
    if (t <= stops_[0].offset) return stops_[0].color;
    for (int i = 1; i < stopCount_; ++i) {
        const GradientStop& lo = stops_[size_t(i - 1)];
        const GradientStop& hi = stops_[size_t(i)];
        if (t > hi.offset) continue;
        float span = hi.offset - lo.offset;
        return mix(lo.color, hi.color, span > 1e-6f ? (t - lo.offset) / span : 1.0f);
    }
    return stops_[size_t(stopCount_ - 1)].color;
}

}  // namespace engine
