// A vector outline: contours of lines and Bezier curves, plus ready-made shapes. Coordinates are
// the canvas's user units (y up). Flattened into polylines when drawn, at the canvas's scale.
#pragma once

#include <span>
#include <vector>

#include "engine/math/Math.h"

namespace engine {

class Path {
public:
    Path& moveTo(Vec2 p);
    Path& lineTo(Vec2 p);
    Path& quadTo(Vec2 control, Vec2 p);
    Path& cubicTo(Vec2 control1, Vec2 control2, Vec2 p);
    Path& close();

    // Each of these adds one closed contour, counter-clockwise.
    Path& addPolygon(std::span<const Vec2> points);
    Path& addRect(Rect r);
    Path& addRoundedRect(Rect r, float radius);
    Path& addEllipse(Vec2 center, Vec2 radii, float rotationDegrees = 0);
    Path& addCircle(Vec2 center, float radius) { return addEllipse(center, {radius, radius}); }

    bool empty() const { return verbs_.empty(); }

    // A flattened contour: points in order, closed or open.
    struct Polyline {
        std::vector<Vec2> points;
        bool closed = false;
    };
    // Curves are cut into segments no longer than `maxSegment` user units (at least one each).
    void flatten(float maxSegment, std::vector<Polyline>& out) const;

private:
    enum class Verb : uint8_t { Move, Line, Quad, Cubic, Close };
    std::vector<Verb> verbs_;
    std::vector<Vec2> points_;
    bool open_ = false;  // a contour is started and not closed
};

}  // namespace engine
