/*
 * Builds polygons, shades them, paints them onto a vector canvas and collects the finished
 * pictures by name. A drawing starts from a canvas whose units are independent of its pixels; the
 * outline functions return point lists that can be moved, clipped or grown before a paint function
 * fills them. Painting goes from back to front: shadows, glows and ink must be laid down before
 * the face that covers them. The last steps work on finished pixels, whose alpha sits in the low
 * byte of each packed value. Sheet holds the only lasting state.
 */
#include "content/art/ArtKit.h"

#include <algorithm>
#include <cmath>

namespace art {

using engine::VectorCanvas;

// The name and image are moved into the sheet. The pivot goes in before the scale, the reverse of
// the parameter order.
void Sheet::Add(std::string tName, engine::RgbaImage tImage, float tPixelsPerUnit, Vec2 tPivot) {
    pictures_.push_back({std::move(tName), std::move(tImage), tPivot, tPixelsPerUnit, {}});
}

// Sliced pictures get a centred pivot and 100 pixels per unit, so callers choose only the border.
void Sheet::AddSliced(std::string tName, engine::RgbaImage tImage, engine::SliceBorder tBorder) {
    pictures_.push_back({std::move(tName), std::move(tImage), {0.5f, 0.5f}, 100, tBorder});
}

VectorCanvas MakeCanvas(int tWidth, int tHeight, float tUnitsAcross) {
    VectorCanvas c(tWidth, tHeight);
    // The shorter side decides the scale: 200 x 100 pixels with 50 units across gives 2 pixels per
    // unit, so x spans -50 to 50 and y -25 to 25.
    const float s = float(std::min(tWidth, tHeight)) / tUnitsAcross;
    c.setTransform(engine::Affine2::trs({float(tWidth) * 0.5f, float(tHeight) * 0.5f}, 0, {s, s}));
    return c;
}

// --- Colour ---------------------------------------------------------------------------------------

Color Mix(Color a, Color b, float t) {
    return {engine::lerp(a.r, b.r, t), engine::lerp(a.g, b.g, t), engine::lerp(a.b, b.b, t), engine::lerp(a.a, b.a, t)};
}

// The gradient axis is horizontal, so the shade depends on x alone. From -10 to 10 the brightest
// stripe, at 0.34, falls at x = -3.2.
Paint CylinderAcross(float tLeftX, float tRightX, Color tBase) {
    return Paint::linear({tLeftX, 0}, {tRightX, 0},
                         {{0.0f, Darker(tBase, 0.5f)},
                          {0.18f, Darker(tBase, 0.1f)},
                          {0.34f, Lighter(tBase, 0.28f)},
                          {0.5f, tBase},
                          {0.82f, Darker(tBase, 0.22f)},
                          {1.0f, Darker(tBase, 0.55f)}});
}

Paint SheenAlong(Vec2 tFront, Vec2 tBack, Color tBase) {
    return Paint::linear(tFront, tBack,
                         {{0.0f, Lighter(tBase, 0.22f)}, {0.35f, tBase}, {1.0f, Darker(tBase, 0.25f)}});
}

// The gradient is centred on the highlight, not on the sphere. The far edge lies about 1.53 radii
// from that highlight, just past the gradient's reach of 1.4, so the lower right gets the darkest
// shade.
Paint Dome(Vec2 tCenter, float tRadius, Color tBase) {
    return Paint::radial(tCenter + Vec2{-0.35f, 0.4f} * tRadius, tRadius * 1.4f,
                         {{0.0f, Lighter(tBase, 0.6f)}, {0.3f, Lighter(tBase, 0.1f)}, {0.75f, tBase},
                          {1.0f, Darker(tBase, 0.5f)}});
}

// --- Outlines -------------------------------------------------------------------------------------

Vec2 Polar(float tDegrees, float tRadius) {
    const float a = tDegrees * engine::kDegToRad;
    return {std::cos(a) * tRadius, std::sin(a) * tRadius};
}

// The radii apply before the rotation, so they follow the ellipse's own axes. The first point is
// not repeated at the end: the polygon closes itself.
Poly Ellipse(Vec2 tCenter, Vec2 tRadii, float tRotationDegrees, int tSegments) {
    Poly p;
    p.reserve(size_t(tSegments));
    for (int i = 0; i < tSegments; ++i) {
        float a = 2 * engine::kPi * float(i) / float(tSegments);
        Vec2 local{std::cos(a) * tRadii.x, std::sin(a) * tRadii.y};
        p.push_back(tCenter + engine::rotate(local, tRotationDegrees));
    }
    return p;
}

Poly RegularPolygon(Vec2 tCenter, float tRadius, int tSides, float tRotationDegrees) {
    Poly p;
    for (int i = 0; i < tSides; ++i) {
        float a = (tRotationDegrees + 360.0f * float(i) / float(tSides)) * engine::kDegToRad;
        p.push_back(tCenter + Vec2{std::cos(a), std::sin(a)} * tRadius);
    }
    return p;
}

// Outer and inner corners alternate, starting with an outer one at the given rotation. Five points
// make ten corners, 36 degrees apart.
Poly Star(Vec2 tCenter, float tOuter, float tInner, int tPoints, float tRotationDegrees) {
    Poly p;
    for (int i = 0; i < tPoints * 2; ++i) {
        float r = i % 2 ? tInner : tOuter;
        float a = (tRotationDegrees + 180.0f * float(i) / float(tPoints)) * engine::kDegToRad;
        p.push_back(tCenter + Vec2{std::cos(a), std::sin(a)} * r);
    }
    return p;
}

Poly RoundedRect(engine::Rect tRect, float tRadius, int tCornerSegments) {
    // A radius over half the shorter side would make the corner arcs overlap. At exactly half, the
    // short ends become semicircles.
    tRadius = std::min({tRadius, tRect.w * 0.5f, tRect.h * 0.5f});
    const Vec2 centers[4] = {{tRect.x + tRect.w - tRadius, tRect.y + tRadius},
                             {tRect.x + tRect.w - tRadius, tRect.y + tRect.h - tRadius},
                             {tRect.x + tRadius, tRect.y + tRect.h - tRadius},
                             {tRect.x + tRadius, tRect.y + tRadius}};
    Poly p;
    for (int corner = 0; corner < 4; ++corner) {
        float start = -90.0f + 90.0f * float(corner);
        // Both ends of each arc are included, so the straight sides run between neighbouring arcs.
        // The default 8 segments give 9 points per corner, 36 in all. The segment count is a
        // divisor and must be at least 1.
        for (int k = 0; k <= tCornerSegments; ++k) {
            float a = (start + 90.0f * float(k) / float(tCornerSegments)) * engine::kDegToRad;
            p.push_back(centers[corner] + Vec2{std::cos(a), std::sin(a)} * tRadius);
        }
    }
    return p;
}

Poly Rect(engine::Rect tRect) {
    return {{tRect.x, tRect.y}, {tRect.x + tRect.w, tRect.y}, {tRect.x + tRect.w, tRect.y + tRect.h},
            {tRect.x, tRect.y + tRect.h}};
}

// Both edges follow y = y0 + slope * x, so a slope of 0.5 lifts them by 1 unit for every 2 units
// to the right. The result is a parallelogram, hence convex as ClipConvex needs.
Poly BandY(float tY0, float tY1, float tSlope) {
    constexpr float L = 1000;
    return {{-L, tY0 - tSlope * L}, {L, tY0 + tSlope * L}, {L, tY1 + tSlope * L}, {-L, tY1 - tSlope * L}};
}

// Here the edges follow x = x0 + slope * y, leaning right as y grows when the slope is positive.
Poly BandX(float tX0, float tX1, float tSlope) {
    constexpr float L = 1000;
    return {{tX0 - tSlope * L, -L}, {tX1 - tSlope * L, -L}, {tX1 + tSlope * L, L}, {tX0 + tSlope * L, L}};
}

// Each span P1 -> P2 becomes the cubic with controls P1 + (P2 - P0) / 6 and P2 - (P3 - P1) / 6.
Poly SmoothClosed(std::span<const Vec2> tPoints, int tPerSpan) {
    const size_t n = tPoints.size();
    Poly out;
    // Fewer than three points enclose nothing, so they come back unsmoothed.
    if (n < 3) return Poly(tPoints.begin(), tPoints.end());
    out.reserve(n * size_t(tPerSpan));
    for (size_t i = 0; i < n; ++i) {
        Vec2 p0 = tPoints[(i + n - 1) % n], p1 = tPoints[i], p2 = tPoints[(i + 1) % n], p3 = tPoints[(i + 2) % n];
        // The controls take no account of how far apart the points lie, so very uneven spacing can
        // make the curve overshoot.
        Vec2 c1 = p1 + (p2 - p0) / 6.0f, c2 = p2 - (p3 - p1) / 6.0f;
        // Stops short of t = 1, because that point is the next span's first. The result has
        // exactly n * tPerSpan points, with no doubles at the joins.
        for (int k = 0; k < tPerSpan; ++k) {
            float t = float(k) / float(tPerSpan), u = 1 - t;
            out.push_back(p1 * (u * u * u) + c1 * (3 * u * u * t) + c2 * (3 * u * t * t) + p2 * (t * t * t));
        }
    }
    return out;
}

namespace {

// Walks the given points backwards with x negated, so the loop continues round in the same
// direction. (0,10), (4,0), (0,-10) gains only (-4,0).
Poly MirrorLoop(std::initializer_list<Vec2> tRightHalf) {
    Poly loop(tRightHalf.begin(), tRightHalf.end());
    const size_t n = loop.size();
    for (size_t i = n; i-- > 0;) {
        Vec2 p = loop[i];
        bool onAxis = std::abs(p.x) < 1e-5f;
        // An end point on the centreline is its own mirror image, and a second copy would add an
        // edge of zero length. Ends off the axis are mirrored and joined by a straight edge.
        if (onAxis && (i == 0 || i == n - 1)) continue;
        loop.push_back({-p.x, p.y});
    }
    return loop;
}

// Shoelace sum: positive for a counter-clockwise polygon with y up, negative for a clockwise one.
// Clipping and offsetting use only the sign.
float SignedArea(const Poly& p) {
    float a = 0;
    for (size_t i = 0, n = p.size(); i < n; ++i) a += engine::cross(p[i], p[(i + 1) % n]);
    return a * 0.5f;
}

}  // namespace

Poly Mirrored(std::initializer_list<Vec2> tRightHalf) { return MirrorLoop(tRightHalf); }

// Mirroring comes before smoothing, so an end point on the axis has neighbours that mirror each
// other. Its tangent is then horizontal and the halves meet without a kink.
Poly MirroredSmooth(std::initializer_list<Vec2> tRightHalf, int tPerSpan) {
    Poly loop = MirrorLoop(tRightHalf);
    return SmoothClosed(loop, tPerSpan);
}

Poly MirrorX(const Poly& tPoly) {
    Poly out;
    out.reserve(tPoly.size());
    // Reflection alone would reverse the winding; reading the points backwards restores it.
    for (size_t i = tPoly.size(); i-- > 0;) out.push_back({-tPoly[i].x, tPoly[i].y});
    return out;
}

Poly Translate(const Poly& tPoly, Vec2 tBy) {
    Poly out = tPoly;
    for (Vec2& p : out) p += tBy;
    return out;
}

// Scales first, then rotates about the origin, then translates. A negative scale on one axis
// reverses the winding, since the point order is kept.
Poly Transform(const Poly& tPoly, Vec2 tTranslate, float tRotationDegrees, Vec2 tScale) {
    Poly out;
    out.reserve(tPoly.size());
    for (Vec2 p : tPoly) out.push_back(tTranslate + engine::rotate({p.x * tScale.x, p.y * tScale.y}, tRotationDegrees));
    return out;
}

// Cuts the subject by one edge of the convex polygon at a time, each cut working on what the last
// one left. The result is empty when nothing lies inside. A concave subject split in two stays one
// polygon, joined by edges along the cut.
Poly ClipConvex(const Poly& tSubject, const Poly& tConvex) {
    Poly out = tSubject;
    // Flips the side test for a clockwise clip polygon, so either winding works.
    const float orientation = SignedArea(tConvex) >= 0 ? 1.0f : -1.0f;
    for (size_t e = 0, m = tConvex.size(); e < m && !out.empty(); ++e) {
        Vec2 a = tConvex[e], b = tConvex[(e + 1) % m];
        auto side = [&](Vec2 p) { return engine::cross(b - a, p - a) * orientation; };
        Poly in = std::move(out);
        out.clear();
        for (size_t i = 0, n = in.size(); i < n; ++i) {
            Vec2 p = in[i], q = in[(i + 1) % n];
            float sp = side(p), sq = side(q);
            if (sp >= 0) out.push_back(p);
            // The edge crosses the line, so sp and sq fall on different sides of the test and
            // their difference is never zero. With sp = 3 and sq = -1 the crossing lies 3/4 of the
            // way from p to q.
            if ((sp >= 0) != (sq >= 0)) out.push_back(p + (q - p) * (sp / (sp - sq)));
        }
    }
    return out;
}

// Each vertex moves by exactly the distance, with no mitre correction. Edges at a sharp corner
// therefore move less: a square grown by 1 gains only about 0.71 on each side.
Poly Offset(const Poly& tPoly, float tDistance) {
    const size_t n = tPoly.size();
    if (n < 3) return tPoly;
    const float outward = SignedArea(tPoly) >= 0 ? 1.0f : -1.0f;
    Poly out;
    out.reserve(n);
    for (size_t i = 0; i < n; ++i) {
        Vec2 prev = tPoly[(i + n - 1) % n], here = tPoly[i], next = tPoly[(i + 1) % n];
        Vec2 d0 = (here - prev).normalized(), d1 = (next - here).normalized();
        // The sum of the two edge directions, turned a quarter clockwise, points out of a
        // counter-clockwise shape; the sign handles the other winding.
        Vec2 normal = Vec2{d0.y + d1.y, -(d0.x + d1.x)}.normalized() * outward;
        out.push_back(here + normal * tDistance);
    }
    return out;
}

// --- Drawing --------------------------------------------------------------------------------------

void Fill(VectorCanvas& c, const Poly& tPoly, const Paint& tPaint) {
    // Clipping can leave nothing, so a degenerate polygon is skipped here and callers need not
    // check.
    if (tPoly.size() >= 3) c.fillPolygon(tPoly, tPaint);
}

void Outline(VectorCanvas& c, const Poly& tPoly, float tWidth, const Paint& tPaint) {
    if (tPoly.size() >= 2) c.stroke(engine::Path().addPolygon(tPoly), tWidth, tPaint);
}

void Polyline(VectorCanvas& c, std::span<const Vec2> tPoints, float tWidth, const Paint& tPaint) {
    if (tPoints.size() < 2) return;
    engine::Path path;
    path.moveTo(tPoints[0]);
    for (size_t i = 1; i < tPoints.size(); ++i) path.lineTo(tPoints[i]);
    c.stroke(path, tWidth, tPaint);
}

void Line(VectorCanvas& c, std::initializer_list<Vec2> tPoints, float tWidth, const Paint& tPaint) {
    Polyline(c, std::span<const Vec2>(tPoints.begin(), tPoints.size()), tWidth, tPaint);
}

void Ring(VectorCanvas& c, Vec2 tCenter, float tRadius, float tWidth, const Paint& tPaint) {
    // Radius 10 and width 4 give circles of 12 and 8. Once the width reaches twice the radius
    // there is no hole and a solid disc is drawn.
    const float inner = std::max(0.0f, tRadius - tWidth * 0.5f);
    engine::Path ring = engine::Path().addCircle(tCenter, tRadius + tWidth * 0.5f);
    if (inner > 0) ring.addCircle(tCenter, inner);
    c.fill(ring, tPaint, engine::FillRule::EvenOdd);
}

void Rim(VectorCanvas& c, const Poly& tPoly, float tWidth, const Paint& tPaint) {
    if (tPoly.size() < 3) return;
    engine::Path rim = engine::Path().addPolygon(Offset(tPoly, tWidth * 0.5f));
    rim.addPolygon(Offset(tPoly, -tWidth * 0.5f));
    // Both outlines wind the same way, so the even-odd rule is what leaves the middle open. The
    // width must stay small against the shape, or the inner outline turns inside out.
    c.fill(rim, tPaint, engine::FillRule::EvenOdd);
}

void Halo(VectorCanvas& c, const Poly& tPoly, float tGrow, const Paint& tPaint) { Fill(c, Offset(tPoly, tGrow), tPaint); }

void Glow(VectorCanvas& c, const Poly& tPoly, float tWidth, Color tColor) {
    const float widths[] = {1.0f, 0.66f, 0.36f};
    const float alphas[] = {0.18f, 0.26f, 0.4f};
    // The layers overlap, so opacity builds up toward the shape. A width of 10 grows it by 5, 3.3
    // and 1.8 units.
    for (int i = 0; i < 3; ++i) Halo(c, tPoly, tWidth * widths[i] * 0.5f, tColor.withAlpha(tColor.a * alphas[i]));
}

void Inked(VectorCanvas& c, const Poly& tPoly, const Paint& tFill, float tOutline) {
    Fill(c, Translate(tPoly, {2.5f, -3}), Color(0, 0, 0, 0.35f));
    // The stroke straddles the edge and the fill then covers its inner half, so the default 5
    // shows as 2.5 units of ink.
    Outline(c, tPoly, tOutline, kInk);
    Fill(c, tPoly, tFill);
}

void InkedLine(VectorCanvas& c, std::initializer_list<Vec2> tPoints, float tWidth, Color tColor) {
    std::vector<Vec2> shadow;
    for (Vec2 p : tPoints) shadow.push_back(p + Vec2{2.5f, -3});
    Polyline(c, shadow, tWidth, Color(0, 0, 0, 0.35f));
    // The extra 5 units leave 2.5 of ink on either side, matching the default outline of Inked.
    Line(c, tPoints, tWidth + 5, kInk);
    Line(c, tPoints, tWidth, tColor);
}

void RaisedBody(VectorCanvas& c, engine::Rect tBox, float tRadius, Color tFace, bool tPressed) {
    const float x = tBox.x, y = tBox.y, w = tBox.w, h = tBox.h, r = tRadius;
    const float drop = tPressed ? 4 : 0;  // how far the face sits down
    const Color face = tPressed ? Darker(tFace, 0.12f) : tFace;
    if (!tPressed) c.fillRoundedRect({x + 2, y + 1, w - 4, h - 4}, r, Color(0, 0, 0, 0.35f));
    // The lip takes the unpressed colour and the same place in both states, which keeps the
    // button's outline still.
    c.fillRoundedRect({x + 3, y + 3, w - 6, h - 6}, r, Darker(tFace, 0.55f));
    // In a box 60 high at y = 0 the lip spans 3 to 57. The face spans 9 to 55, or 5 to 51 when
    // pressed, so the visible lip below it shrinks from 6 units to 2.
    const engine::Rect top{x + 5, y + 9 - drop, w - 10, h - 14};
    c.fillRoundedRect(top, r - 2,
                      Paint::linear({0, top.y + top.h}, {0, top.y}, {{0, Lighter(face, 0.35f)}, {0.5f, face}, {1, Darker(face, 0.18f)}}));
    const float glossY = y + h * 0.55f - drop;
    c.fillRoundedRect({x + 12, glossY, w - 24, h * 0.32f}, r * 0.6f,
                      Paint::linear({0, glossY + h * 0.32f}, {0, glossY},
                                    {{0, Color(1, 1, 1, tPressed ? 0.25f : 0.45f)}, {1, Color(1, 1, 1, 0.05f)}}));
    c.stroke(engine::Path().addRoundedRect(top, r - 2), 2, Lighter(face, 0.5f).withAlpha(0.7f));
}

void RaisedDisc(VectorCanvas& c, Vec2 tCenter, float tRadius, Color tFace, bool tPressed) {
    // Offsets and radii all scale by s, so the disc keeps its proportions. The shadow reaches 51 *
    // s below the centre, about 1.11 radii, and the canvas needs room for it.
    const float s = tRadius / 46;  // drawn for a radius of 46 units
    const float drop = tPressed ? 3 * s : 0;
    const Color face = tPressed ? Darker(tFace, 0.12f) : tFace;
    const Vec2 top = tCenter + Vec2{0, 2 * s - drop};
    if (!tPressed) c.fillCircle(tCenter + Vec2{2, -4} * s, 47 * s, Color(0, 0, 0, 0.35f));
    c.fillCircle(tCenter + Vec2{0, -2} * s, 46 * s, Darker(tFace, 0.55f));
    c.fillCircle(top, 44 * s,
                 Paint::linear(top + Vec2{0, 44 * s}, top - Vec2{0, 44 * s}, {{0, Lighter(face, 0.35f)}, {0.55f, face}, {1, Darker(face, 0.2f)}}));
    c.fillEllipse(top + Vec2{0, 20 * s}, Vec2{30, 16} * s, 0,
                  Paint::linear(top + Vec2{0, 36 * s}, top + Vec2{0, 4 * s},
                                {{0, Color(1, 1, 1, tPressed ? 0.25f : 0.45f)}, {1, Color(1, 1, 1, 0.02f)}}));
    Ring(c, top, 44 * s, 2.5f * s, Lighter(face, 0.5f).withAlpha(0.7f));
}

void SoftDot(VectorCanvas& c, Vec2 tCenter, float tRadius, Color tColor) {
    // Alpha falls linearly to zero at the circle's edge, so no rim shows.
    c.fillCircle(tCenter, tRadius,
                 Paint::radial(tCenter, tRadius, {{0, tColor}, {0.45f, tColor.withAlpha(tColor.a * 0.55f)},
                                                  {1, tColor.withAlpha(0)}}));
}

void RoundCorners(engine::RgbaImage& tImage, float tRadius) {
    const float w = float(tImage.width), h = float(tImage.height);
    for (int y = 0; y < tImage.height; ++y) {
        for (int x = 0; x < tImage.width; ++x) {
            // Distance from the pixel centre to the inner rectangle the corner circles sit on.
            const float dx = std::max({tRadius - (float(x) + 0.5f), (float(x) + 0.5f) - (w - tRadius), 0.0f});
            const float dy = std::max({tRadius - (float(y) + 0.5f), (float(y) + 0.5f) - (h - tRadius), 0.0f});
            // Away from the corners at most one of dx and dy is above zero, and it stays at least
            // half a pixel below the radius, so straight sides keep full alpha. With radius 10,
            // pixel (0, 0) is 13.4 from the arc's centre and vanishes.
            const float keep = std::clamp(tRadius + 0.5f - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
            if (keep >= 1) continue;
            uint32_t& px = tImage.at(x, y);
            px = (px & 0xffffff00u) | uint32_t(std::lround(float(px & 0xff) * keep));
        }
    }
}

// Unsigned arithmetic wraps, so negative coordinates are fine. Changing a constant or a shift
// changes every texture built on this noise.
float Hash01(int x, int y, uint32_t seed) {
    uint32_t h = uint32_t(x) * 0x8da6b343u ^ uint32_t(y) * 0xd8163841u ^ seed * 0xcb1ab31fu;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    // 24 bits fit a float exactly, so the result never rounds up to 1.
    return float(h & 0xffffff) / float(0x1000000);
}

// --- Blur -----------------------------------------------------------------------------------------

namespace {

// One pass of a box blur of radius r along rows (or columns when `vertical`), in place.
void BoxBlur(std::vector<float>& a, int w, int h, int r, bool vertical) {
    const int lines = vertical ? w : h, length = vertical ? h : w;
    std::vector<float> line(static_cast<size_t>(length));
    for (int l = 0; l < lines; ++l) {
        auto at = [&](int i) -> float& { return vertical ? a[size_t(i) * size_t(w) + size_t(l)] : a[size_t(l) * size_t(w) + size_t(i)]; };
        float sum = 0;
        for (int i = -r; i <= r; ++i) sum += (i >= 0 && i < length) ? at(i) : 0;
        for (int i = 0; i < length; ++i) {
            // Results wait in a scratch line because the sum still has to subtract the original
            // values.
            line[size_t(i)] = sum / float(2 * r + 1);
            int out = i - r, in = i + r + 1;
            if (out >= 0) sum -= at(out);
            if (in < length) sum += at(in);
        }
        for (int i = 0; i < length; ++i) at(i) = line[size_t(i)];
    }
}

}  // namespace

engine::RgbaImage BlurredSilhouette(const engine::RgbaImage& tImage, int tRadius, Color tColor) {
    const int w = tImage.width, h = tImage.height;
    std::vector<float> alpha(tImage.pixels.size());
    for (size_t i = 0; i < alpha.size(); ++i) alpha[i] = float(tImage.pixels[i] & 0xff) / 255.0f;
    // Two box passes per axis give a tent-shaped falloff reaching twice the radius. The output is
    // no larger than the input, so the picture needs that much clear margin or the blur is cut
    // off.
    for (int pass = 0; pass < 2; ++pass) {
        BoxBlur(alpha, w, h, tRadius, false);
        BoxBlur(alpha, w, h, tRadius, true);
    }
    engine::RgbaImage out(w, h);
    // Zero alpha leaves the low byte empty for the blurred alpha to be merged in below.
    const uint32_t rgb = tColor.withAlpha(0).toRGBA8();
    for (size_t i = 0; i < alpha.size(); ++i) {
        uint32_t a = uint32_t(std::lround(std::clamp(alpha[i] * tColor.a, 0.0f, 1.0f) * 255.0f));
        out.pixels[i] = rgb | a;
    }
    return out;
}

}  // namespace art
