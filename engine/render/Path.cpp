/*
 * Records outlines as a list of verbs beside a flat list of points, and later replays both to
 * produce polylines. Each verb owns a fixed number of points (one for a move or line, two for a
 * quad, three for a cubic, none for a close), so the two lists must grow in step. The shape
 * builders go through the same drawing calls, and open_ makes sure that every contour begins with
 * a move, which flatten depends on.
 */
#include "engine/render/Path.h"

#include <algorithm>
#include <cassert>

namespace engine {
namespace {

// Control-point distance that makes a cubic follow a quarter circle (error 0.03 % of r).
constexpr float kQuarterArc = 0.5522847498f;

int segmentsFor(float polygonLength, float maxSegment) {
    // A control polygon 10 units long with maxSegment 3 gives 4 pieces. The clamp gives a
    // zero-length curve one piece and caps huge ones at 512.
    int n = static_cast<int>(std::ceil(polygonLength / maxSegment));
    return std::clamp(n, 1, 512);
}

}  // namespace

Path& Path::moveTo(Vec2 p) {
    verbs_.push_back(Verb::Move);
    points_.push_back(p);
    // A contour still open at this point is not closed: flatten puts it out as an open polyline.
    open_ = true;
    return *this;
}

Path& Path::lineTo(Vec2 p) {
    // After close() the pen position is forgotten, so this begins a new contour at p rather than
    // drawing from the old start.
    if (!open_) return moveTo(p);
    verbs_.push_back(Verb::Line);
    points_.push_back(p);
    return *this;
}

Path& Path::quadTo(Vec2 control, Vec2 p) {
    // With no current point, the first control point doubles as the start of the curve.
    if (!open_) moveTo(control);
    verbs_.push_back(Verb::Quad);
    points_.push_back(control);
    points_.push_back(p);
    return *this;
}

Path& Path::cubicTo(Vec2 control1, Vec2 control2, Vec2 p) {
    if (!open_) moveTo(control1);
    verbs_.push_back(Verb::Cubic);
    points_.push_back(control1);
    points_.push_back(control2);
    points_.push_back(p);
    return *this;
}

Path& Path::close() {
    if (!open_) return *this;
    verbs_.push_back(Verb::Close);
    open_ = false;
    return *this;
}

Path& Path::addPolygon(std::span<const Vec2> points) {
    if (points.empty()) return *this;
    moveTo(points[0]);
    for (size_t i = 1; i < points.size(); ++i) lineTo(points[i]);
    return close();
}

Path& Path::addRect(Rect r) {
    const Vec2 corners[] = {{r.x, r.y}, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}};
    return addPolygon(corners);
}

Path& Path::addRoundedRect(Rect r, float radius) {
    // The radius stops at half the shorter side, so opposite corners can meet but not overlap: a
    // 100 x 40 rectangle with radius 30 gets 20.
    float k = std::clamp(radius, 0.0f, std::min(r.w, r.h) * 0.5f);
    if (k <= 0) return addRect(r);
    // c is the control points' distance from the sharp corner: for k = 10 it is about 4.48.
    float x0 = r.x, y0 = r.y, x1 = r.x + r.w, y1 = r.y + r.h, c = k * (1 - kQuarterArc);
    moveTo({x0 + k, y0});
    lineTo({x1 - k, y0});
    cubicTo({x1 - c, y0}, {x1, y0 + c}, {x1, y0 + k});
    lineTo({x1, y1 - k});
    cubicTo({x1, y1 - c}, {x1 - c, y1}, {x1 - k, y1});
    lineTo({x0 + k, y1});
    cubicTo({x0 + c, y1}, {x0, y1 - c}, {x0, y1 - k});
    lineTo({x0, y0 + k});
    cubicTo({x0, y0 + c}, {x0 + c, y0}, {x0 + k, y0});
    return close();
}

Path& Path::addEllipse(Vec2 center, Vec2 radii, float rotationDegrees) {
    // The curves below describe a unit circle; an affine map of a Bezier's control points maps the
    // whole curve, so this covers scaling, turning and placing.
    Affine2 m = Affine2::trs(center, rotationDegrees, radii);
    auto at = [&m](float x, float y) { return m.apply({x, y}); };
    const float q = kQuarterArc;
    moveTo(at(1, 0));
    cubicTo(at(1, q), at(q, 1), at(0, 1));
    cubicTo(at(-q, 1), at(-1, q), at(-1, 0));
    cubicTo(at(-1, -q), at(-q, -1), at(0, -1));
    cubicTo(at(q, -1), at(1, -q), at(1, 0));
    return close();
}

void Path::flatten(float maxSegment, std::vector<Polyline>& out) const {
    assert(maxSegment > 0);
    Polyline* current = nullptr;
    size_t pi = 0;
    for (Verb verb : verbs_) {
        switch (verb) {
        case Verb::Move:
            out.emplace_back();
            // Taken afresh after each emplace_back, since growth of out may move its elements.
            // Contours are appended to whatever out already holds.
            current = &out.back();
            current->points.push_back(points_[pi++]);
            break;
        case Verb::Line:
            current->points.push_back(points_[pi++]);
            break;
        case Verb::Quad: {
            Vec2 p0 = current->points.back(), c = points_[pi], p1 = points_[pi + 1];
            pi += 2;
            int n = segmentsFor(distance(p0, c) + distance(c, p1), maxSegment);
            // Starts at 1 because p0 is already in the list. The last step has t exactly 1, so the
            // curve ends on p1 itself and the equality test at Close can recognise a return to the
            // start.
            for (int i = 1; i <= n; ++i) {
                float t = float(i) / float(n), u = 1 - t;
                current->points.push_back(p0 * (u * u) + c * (2 * u * t) + p1 * (t * t));
            }
            break;
        }
        case Verb::Cubic: {
            Vec2 p0 = current->points.back(), c1 = points_[pi], c2 = points_[pi + 1], p1 = points_[pi + 2];
            pi += 3;
            int n = segmentsFor(distance(p0, c1) + distance(c1, c2) + distance(c2, p1), maxSegment);
            for (int i = 1; i <= n; ++i) {
                float t = float(i) / float(n), u = 1 - t;
                current->points.push_back(p0 * (u * u * u) + c1 * (3 * u * u * t) + c2 * (3 * u * t * t) +
                                          p1 * (t * t * t));
            }
            break;
        }
        case Verb::Close:
            current->closed = true;
            // The closing point repeats the start when the contour came back to it.
            if (current->points.size() > 1 && current->points.back() == current->points.front())
                current->points.pop_back();
            // Any further verb has to be a Move, which sets this again; the builders ensure that
            // by clearing open_ in close().
            current = nullptr;
            break;
        }
    }
}

}  // namespace engine
