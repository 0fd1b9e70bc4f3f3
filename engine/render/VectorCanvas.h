// A small software rasteriser for the game's vector art: filled and stroked paths, circles,
// ellipses, rounded rectangles and gradients, anti-aliased by exact horizontal coverage over
// 16 sub-scanlines per pixel row, composited source-over into an RGBA8 image.
//
// Coordinates are image pixels with the origin at the lower-left corner and y up, mapped through
// the current transform so art can be drawn in its own units (push a scale and a translation).
#pragma once

#include <span>
#include <vector>

#include "engine/math/Math.h"
#include "engine/render/Paint.h"
#include "engine/render/Path.h"
#include "engine/render/RgbaImage.h"

namespace engine {

enum class FillRule : uint8_t { NonZero, EvenOdd };

class VectorCanvas {
public:
    VectorCanvas(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }

    // User units -> canvas pixels. push multiplies onto the current transform.
    const Affine2& transform() const { return transform_; }
    void setTransform(const Affine2& t) { transform_ = t; }
    void pushTransform(const Affine2& t);
    void popTransform();

    void clear(Color color = colors::clear);
    void fill(const Path& path, const Paint& paint, FillRule rule = FillRule::NonZero);
    // Round joins and round caps; `width` in user units.
    void stroke(const Path& path, float width, const Paint& paint);

    void fillPolygon(std::span<const Vec2> points, const Paint& paint);
    void fillCircle(Vec2 center, float radius, const Paint& paint);
    void fillEllipse(Vec2 center, Vec2 radii, float rotationDegrees, const Paint& paint);
    void fillRoundedRect(Rect r, float radius, const Paint& paint);
    void strokeLine(Vec2 a, Vec2 b, float width, const Paint& paint);
    void strokeCircle(Vec2 center, float radius, float width, const Paint& paint);

    // The pixels so far (straight alpha). Fully transparent pixels take the colour of their
    // drawn neighbours, so filtered sampling at a sprite's edge does not darken it.
    RgbaImage image() const;

    static constexpr int kSubScanlines = 16;

private:
    struct Edge {
        float x0, y0, x1, y1;  // device pixels (y down), y0 < y1
        float dxdy;
        int winding;
    };
    struct Crossing {
        float x;
        int winding;
    };

    float deviceScale() const;
    float flattenStep() const;
    void addContourEdges(std::span<const Vec2> userPoints);
    void rasterize(const Paint& paint, FillRule rule);
    void addSpan(float x0, float x1, float weight, int xMin, int xMax);
    void compositeRow(int row, int xMin, int xMax, const Paint& paint, const Affine2& deviceToUser);
    void buildStroke(const Path::Polyline& line, float halfWidth);
    void addArcPolygon(Vec2 center, float radius, float startAngle, float sweep, bool includeCenter);
    void addPositivePolygon(std::vector<Vec2>& points);

    int width_, height_;
    std::vector<float> premul_;  // premultiplied RGBA, 4 floats per pixel, row 0 at the top
    Affine2 transform_{};
    std::vector<Affine2> stack_;
    // Scratch kept between draws.
    std::vector<Edge> edges_;
    std::vector<Crossing> crossings_;
    std::vector<uint32_t> active_;
    std::vector<float> coverage_;
    std::vector<Path::Polyline> lines_;
    std::vector<Vec2> polygon_;
};

}  // namespace engine
