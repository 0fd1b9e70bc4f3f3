// How a vector shape is coloured: one solid colour, or a linear or radial gradient of up to
// eight stops. Gradient geometry is in the canvas's user units at the time of drawing.
#pragma once

#include <array>
#include <initializer_list>

#include "engine/math/Math.h"

namespace engine {

struct GradientStop {
    float offset = 0;  // 0..1 along the gradient
    Color color;
};

class Paint {
public:
    // Implicit: any Color is a solid paint.
    Paint(Color solid = colors::white) : stops_{{{0, solid}}}, stopCount_(1) {}

    // From `from` (offset 0) to `to` (offset 1); colours beyond the ends are held.
    static Paint linear(Vec2 from, Vec2 to, std::initializer_list<GradientStop> stops);
    static Paint linear(Vec2 from, Color fromColor, Vec2 to, Color toColor) {
        return linear(from, to, {{0, fromColor}, {1, toColor}});
    }
    // Offset 0 at the centre, 1 at `radius`.
    static Paint radial(Vec2 center, float radius, std::initializer_list<GradientStop> stops);

    bool solid() const { return kind_ == Kind::Solid; }
    // Colour at a point in user units.
    Color colorAt(Vec2 p) const;

    static constexpr int kMaxStops = 8;

private:
    enum class Kind : uint8_t { Solid, Linear, Radial };
    Color colorAtOffset(float t) const;

    Kind kind_ = Kind::Solid;
    Vec2 a_{}, b_{};
    float radius_ = 1;
    std::array<GradientStop, kMaxStops> stops_{};
    int stopCount_ = 0;
};

}  // namespace engine
