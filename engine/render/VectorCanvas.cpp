/*
 * Turns paths into blended pixels in three stages. Fills and strokes are flattened in user units
 * with a step chosen for the current transform, then mapped to y-down device edges in edges_.
 * rasterize() walks those edges row by row, gathers crossings on each sub-scanline and sums spans
 * into coverage_, which compositeRow() blends into premul_ and zeroes again. image() finally
 * converts the premultiplied floats to straight 8-bit colour. The scratch vectors are shared by
 * all draws, so a draw must clear edges_ and lines_ before adding its own geometry.
 */
#include "engine/render/VectorCanvas.h"

#include <algorithm>
#include <cassert>

namespace engine {
namespace {

constexpr float kSegmentPixels = 1.5f;    // longest flattened segment, in canvas pixels
constexpr float kArcErrorPixels = 0.05f;  // largest gap between a round join and its true arc

// Shoelace sum, positive for counter-clockwise points with y up: (0,0), (1,0), (1,1) gives 0.5. An
// empty span gives 0.
float signedArea(std::span<const Vec2> pts) {
    float a = 0;
    for (size_t i = 0, n = pts.size(); i < n; ++i) a += cross(pts[i], pts[(i + 1) % n]);
    return a * 0.5f;
}

uint32_t quantize(float v) { return static_cast<uint32_t>(std::lround(clamp01(v) * 255.0f)); }

}  // namespace

VectorCanvas::VectorCanvas(int width, int height)
    : width_(width), height_(height), premul_(size_t(width) * size_t(height) * 4, 0.0f) {
    assert(width > 0 && height > 0);
}

// The new transform acts on points first and the previous one after it, so nested art is placed in
// its parent's units.
void VectorCanvas::pushTransform(const Affine2& t) {
    stack_.push_back(transform_);
    transform_ = transform_ * t;
}

// Needs a matching push. It restores the saved transform, so a setTransform made since that push
// is dropped too.
void VectorCanvas::popTransform() {
    assert(!stack_.empty());
    transform_ = stack_.back();
    stack_.pop_back();
}

// Overwrites instead of blending and ignores the transform. Colours are stored multiplied by
// alpha: red at alpha 0.5 becomes 0.5, 0, 0, 0.5.
void VectorCanvas::clear(Color c) {
    for (size_t i = 0; i < premul_.size(); i += 4) {
        premul_[i] = c.r * c.a;
        premul_[i + 1] = c.g * c.a;
        premul_[i + 2] = c.b * c.a;
        premul_[i + 3] = c.a;
    }
}

// Square root of the area scale, so a stretch of 4 by 1 counts as 2. The lower bound keeps the
// divisor in flattenStep above zero when the transform collapses an axis.
float VectorCanvas::deviceScale() const {
    float det = std::abs(transform_.a * transform_.d - transform_.b * transform_.c);
    return std::max(std::sqrt(det), 1e-6f);
}

// Converts the pixel limit to user units: at a scale of 10, segments are at most 0.15 units long.
float VectorCanvas::flattenStep() const { return kSegmentPixels / deviceScale(); }

void VectorCanvas::fill(const Path& path, const Paint& paint, FillRule rule) {
    edges_.clear();
    lines_.clear();
    path.flatten(flattenStep(), lines_);
    for (const Path::Polyline& line : lines_) addContourEdges(line.points);
    rasterize(paint, rule);
}

void VectorCanvas::stroke(const Path& path, float width, const Paint& paint) {
    if (width <= 0) return;
    edges_.clear();
    lines_.clear();
    path.flatten(flattenStep(), lines_);
    // All pieces are collected before the single rasterize call, so a translucent stroke is
    // blended once where its pieces overlap.
    for (const Path::Polyline& line : lines_) buildStroke(line, width * 0.5f);
    // Every piece of the outline is counter-clockwise, so overlaps add up and never cancel.
    rasterize(paint, FillRule::NonZero);
}

void VectorCanvas::fillPolygon(std::span<const Vec2> points, const Paint& paint) {
    fill(Path().addPolygon(points), paint);
}

void VectorCanvas::fillCircle(Vec2 center, float radius, const Paint& paint) {
    fill(Path().addCircle(center, radius), paint);
}

void VectorCanvas::fillEllipse(Vec2 center, Vec2 radii, float rotationDegrees, const Paint& paint) {
    fill(Path().addEllipse(center, radii, rotationDegrees), paint);
}

void VectorCanvas::fillRoundedRect(Rect r, float radius, const Paint& paint) {
    fill(Path().addRoundedRect(r, radius), paint);
}

void VectorCanvas::strokeLine(Vec2 a, Vec2 b, float width, const Paint& paint) {
    stroke(Path().moveTo(a).lineTo(b), width, paint);
}

// The band extends half the width to each side of the circle: radius 10 with width 2 covers 9 to
// 11.
void VectorCanvas::strokeCircle(Vec2 center, float radius, float width, const Paint& paint) {
    stroke(Path().addCircle(center, radius), width, paint);
}

// --- Geometry -----------------------------------------------------------------------------------

void VectorCanvas::addContourEdges(std::span<const Vec2> userPoints) {
    // The loop runs one step past the last point to join it back to the first, so open contours
    // are filled as if closed.
    const size_t n = userPoints.size();
    if (n < 2) return;
    auto device = [this](Vec2 p) {
        Vec2 c = transform_.apply(p);
        return Vec2{c.x, float(height_) - c.y};
    };
    Vec2 first = device(userPoints[0]);
    Vec2 a = first;
    for (size_t i = 1; i <= n; ++i) {
        Vec2 b = i < n ? device(userPoints[i]) : first;
        // Horizontal edges are dropped: no sample line can cross them, and their dxdy would divide
        // by zero.
        if (a.y != b.y) {
            // Edges are stored top to bottom, and winding keeps the original direction: 1 for down
            // the device, -1 for up.
            Edge e = a.y < b.y ? Edge{a.x, a.y, b.x, b.y, 0, 1} : Edge{b.x, b.y, a.x, a.y, 0, -1};
            e.dxdy = (e.x1 - e.x0) / (e.y1 - e.y0);
            edges_.push_back(e);
        }
        a = b;
    }
}

// Reverses the caller's points in place when they run clockwise. The test is made in user space; a
// mirroring transform flips all pieces alike, so their windings still agree.
void VectorCanvas::addPositivePolygon(std::vector<Vec2>& points) {
    if (signedArea(points) < 0) std::reverse(points.begin(), points.end());
    addContourEdges(points);
}

void VectorCanvas::addArcPolygon(Vec2 center, float radius, float startAngle, float sweep, bool includeCenter) {
    float devRadius = radius * deviceScale();
    // A chord spanning angle t strays r * (1 - cos(t / 2)) from its arc, solved here for t. A
    // device radius of 10 gives about 0.2 radians, so a full circle takes 32 segments. Radii
    // within the error itself use quarter turns, which also keeps the acos argument in range.
    float step = devRadius > kArcErrorPixels ? 2.0f * std::acos(1.0f - kArcErrorPixels / devRadius) : kPi * 0.5f;
    int segments = std::max(1, static_cast<int>(std::ceil(std::abs(sweep) / std::max(step, 1e-3f))));
    polygon_.clear();
    if (includeCenter) polygon_.push_back(center);
    for (int k = 0; k <= segments; ++k) {
        float angle = startAngle + sweep * float(k) / float(segments);
        polygon_.push_back(center + Vec2{std::cos(angle), std::sin(angle)} * radius);
    }
    addPositivePolygon(polygon_);
}

// The outline of a round-jointed, round-capped stroke as a union of pieces: one quad per segment,
// a pie wedge on the outer side of every corner, a half disc at each open end.
void VectorCanvas::buildStroke(const Path::Polyline& line, float halfWidth) {
    std::vector<Vec2> pts;
    pts.reserve(line.points.size());
    // Points that nearly coincide are merged, because a zero-length segment has no direction to
    // offset from.
    for (Vec2 p : line.points)
        if (pts.empty() || (p - pts.back()).lengthSquared() > 1e-12f) pts.push_back(p);
    bool closed = line.closed && pts.size() > 2;
    // A closed line may repeat its first point at the end; keeping it would add a segment without
    // length.
    if (closed && (pts.front() - pts.back()).lengthSquared() <= 1e-12f) pts.pop_back();
    const size_t n = pts.size();
    if (n == 0) return;
    // A line that shrinks to a single point is drawn as a full disc.
    if (n == 1) {
        addArcPolygon(pts[0], halfWidth, 0, 2 * kPi, false);
        return;
    }
    auto dir = [&](size_t i) { return (pts[(i + 1) % n] - pts[i]).normalized(); };
    auto left = [](Vec2 d) { return Vec2{-d.y, d.x}; };
    const size_t segments = closed ? n : n - 1;
    for (size_t i = 0; i < segments; ++i) {
        Vec2 a = pts[i], b = pts[(i + 1) % n], side = left(dir(i)) * halfWidth;
        polygon_.assign({a - side, b - side, b + side, a + side});
        addPositivePolygon(polygon_);
    }
    // Closed lines have a corner at each point, open ones just at the interior points.
    for (size_t j = closed ? 0 : 1; j < (closed ? n : n - 1); ++j) {
        Vec2 d0 = dir((j + n - 1) % n), d1 = dir(j);
        float turn = cross(d0, d1);
        // Going straight on leaves no gap to fill. A reversal also has a cross product near zero,
        // so the dot product tells the two apart.
        if (std::abs(turn) < 1e-6f && dot(d0, d1) > 0) continue;
        // The gap opens on the side away from the turn. Heading (1,0) then (0,1) is a left turn,
        // so the wedge runs from (0,-1) to (1,0), a sweep of 90 degrees.
        Vec2 o0 = turn > 0 ? -left(d0) : left(d0);
        Vec2 o1 = turn > 0 ? -left(d1) : left(d1);
        float sweep = std::atan2(cross(o0, o1), dot(o0, o1));
        addArcPolygon(pts[j], halfWidth, std::atan2(o0.y, o0.x), sweep, true);
    }
    if (closed) return;
    // Both caps sweep half a turn counter-clockwise, so the start cap begins on the left side to
    // pass behind the line, and the end cap on the right to pass ahead of it.
    Vec2 startSide = left(dir(0)), endSide = -left(dir(n - 2));
    addArcPolygon(pts[0], halfWidth, std::atan2(startSide.y, startSide.x), kPi, false);
    addArcPolygon(pts[n - 1], halfWidth, std::atan2(endSide.y, endSide.x), kPi, false);
}

// --- Scan conversion ----------------------------------------------------------------------------

void VectorCanvas::rasterize(const Paint& paint, FillRule rule) {
    if (edges_.empty()) return;
    float minX = edges_[0].x0, maxX = minX, minY = edges_[0].y0, maxY = edges_[0].y1;
    for (const Edge& e : edges_) {
        minX = std::min({minX, e.x0, e.x1});
        maxX = std::max({maxX, e.x0, e.x1});
        minY = std::min(minY, e.y0);
        maxY = std::max(maxY, e.y1);
    }
    const int rowBegin = std::max(0, static_cast<int>(std::floor(minY)));
    const int rowEnd = std::min(height_, static_cast<int>(std::ceil(maxY)));
    // The bounds clip the columns, but edges left of the canvas stay in the list because their
    // winding decides what is inside further right.
    const int xMin = std::max(0, static_cast<int>(std::floor(minX)));
    const int xMax = std::min(width_ - 1, static_cast<int>(std::ceil(maxX)));
    if (rowBegin >= rowEnd || xMin > xMax) return;

    // Ordering by top lets `next` admit edges in one pass over the rows. active_ holds indices
    // into this order, so edges_ must not change until the loop ends.
    std::sort(edges_.begin(), edges_.end(), [](const Edge& a, const Edge& b) { return a.y0 < b.y0; });
    // One cell more than there are columns, because a span clamped to xMax + 1 touches the cell
    // after the last column.
    coverage_.assign(size_t(xMax - xMin + 2), 0.0f);
    active_.clear();
    // Paint is evaluated in user units, so this undoes the transform together with the same y flip
    // that addContourEdges applies.
    const Affine2 deviceToUser = (Affine2{1, 0, 0, -1, 0, float(height_)} * transform_).inverse();
    const float weight = 1.0f / kSubScanlines;
    auto inside = [rule](int w) { return rule == FillRule::NonZero ? w != 0 : (w & 1) != 0; };

    size_t next = 0;
    for (int row = rowBegin; row < rowEnd; ++row) {
        while (next < edges_.size() && edges_[next].y0 < float(row + 1)) active_.push_back(uint32_t(next++));
        // Also removes edges that ended above the canvas, which the first row admits along with
        // the rest.
        std::erase_if(active_, [&](uint32_t i) { return edges_[i].y1 <= float(row); });
        for (int s = 0; s < kSubScanlines; ++s) {
            const float sy = float(row) + (float(s) + 0.5f) * weight;
            crossings_.clear();
            for (uint32_t i : active_) {
                const Edge& e = edges_[i];
                // The half-open range counts a vertex shared by two stacked edges once, not twice.
                if (sy >= e.y0 && sy < e.y1) crossings_.push_back({e.x0 + (sy - e.y0) * e.dxdy, e.winding});
            }
            if (crossings_.size() < 2) continue;
            std::sort(crossings_.begin(), crossings_.end(),
                      [](const Crossing& a, const Crossing& b) { return a.x < b.x; });
            // Crossings at 1, 3, 5 and 8 with windings 1, 1, -1, -1 give one span from 1 to 8
            // under NonZero, but 1 to 3 and 5 to 8 under EvenOdd.
            int winding = 0;
            float start = 0;
            for (const Crossing& c : crossings_) {
                bool was = inside(winding);
                winding += c.winding;
                bool now = inside(winding);
                if (!was && now) start = c.x;
                if (was && !now) addSpan(start, c.x, weight, xMin, xMax);
            }
        }
        compositeRow(row, xMin, xMax, paint, deviceToUser);
    }
}

// Adds exact horizontal coverage of [x0, x1) on the current row, `weight` per sub-scanline.
void VectorCanvas::addSpan(float x0, float x1, float weight, int xMin, int xMax) {
    x0 = std::clamp(x0, float(xMin), float(xMax + 1));
    x1 = std::clamp(x1, float(xMin), float(xMax + 1));
    if (x1 <= x0) return;
    int i0 = static_cast<int>(std::floor(x0)), i1 = static_cast<int>(std::floor(x1));
    float* cov = coverage_.data() - xMin;
    if (i0 == i1) {
        cov[i0] += (x1 - x0) * weight;
        return;
    }
    // A span from 2.25 to 4.5 adds 0.75, 1 and 0.5 of the weight to columns 2, 3 and 4.
    cov[i0] += (float(i0 + 1) - x0) * weight;
    for (int i = i0 + 1; i < i1; ++i) cov[i] += weight;
    cov[i1] += (x1 - float(i1)) * weight;
}

void VectorCanvas::compositeRow(int row, int xMin, int xMax, const Paint& paint, const Affine2& deviceToUser) {
    const bool solid = paint.solid();
    const Color solidColor = paint.colorAt({});
    float* dst = premul_.data() + size_t(row) * size_t(width_) * 4;
    for (int x = xMin; x <= xMax; ++x) {
        float& cov = coverage_[size_t(x - xMin)];
        if (cov <= 0) continue;
        // Rounding in the summed weights can push coverage slightly above 1, which would make
        // `keep` negative for opaque paint.
        float c = std::min(cov, 1.0f);
        // Zeroed as it is read, so the next row starts empty without refilling the buffer.
        cov = 0;
        Color col = solid ? solidColor : paint.colorAt(deviceToUser.apply({float(x) + 0.5f, float(row) + 0.5f}));
        // Coverage scales the paint's alpha: alpha 0.5 on a half-covered pixel adds 0.25 of the
        // paint and keeps 0.75 of what was there.
        float sa = col.a * c;
        float keep = 1 - sa;
        float* px = dst + size_t(x) * 4;
        px[0] = px[0] * keep + col.r * sa;
        px[1] = px[1] * keep + col.g * sa;
        px[2] = px[2] * keep + col.b * sa;
        px[3] = px[3] * keep + sa;
    }
    coverage_[size_t(xMax - xMin + 1)] = 0;
}

// --- Output -------------------------------------------------------------------------------------

RgbaImage VectorCanvas::image() const {
    RgbaImage out(width_, height_);
    for (size_t i = 0, n = out.pixels.size(); i < n; ++i) {
        const float* p = premul_.data() + i * 4;
        float a = p[3];
        // Such an alpha would round to 0 anyway, and skipping it avoids dividing by zero below.
        if (a < 0.5f / 255.0f) continue;
        out.pixels[i] = (quantize(p[0] / a) << 24) | (quantize(p[1] / a) << 16) | (quantize(p[2] / a) << 8) |
                        quantize(a);
    }
    // Bleed colour one pixel outward into the transparent surround (alpha stays 0).
    const RgbaImage drawn = out;
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            // Reads come from the copy, so colour written in this pass cannot spread further than
            // one pixel.
            if (RgbaImage::alphaOf(drawn.at(x, y)) != 0) continue;
            float r = 0, g = 0, b = 0, w = 0;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    int nx = x + dx, ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= width_ || ny >= height_) continue;
                    uint32_t q = drawn.at(nx, ny);
                    // Weighting by alpha lets solid neighbours dominate: alpha 255 counts three
                    // times as much as alpha 85.
                    float qa = float(RgbaImage::alphaOf(q));
                    r += float((q >> 24) & 0xff) * qa;
                    g += float((q >> 16) & 0xff) * qa;
                    b += float((q >> 8) & 0xff) * qa;
                    w += qa;
                }
            }
            if (w <= 0) continue;
            out.at(x, y) = (uint32_t(std::lround(r / w)) << 24) | (uint32_t(std::lround(g / w)) << 16) |
                           (uint32_t(std::lround(b / w)) << 8);
        }
    }
    return out;
}

}  // namespace engine
