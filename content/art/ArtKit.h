// The drawing kit every sprite of the forge is made with: outlines as point lists (mirrored,
// smoothed, clipped to convex regions), colour mixing, and the sheet that collects the finished
// pictures of one drawing group under their names.
//
// Outlines are plain polygons in the canvas's user units (y up); curves are sampled finely enough
// that the canvas never shows a facet at the sizes the game draws them.
#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include "content/art/ArtForge.h"
#include "engine/math/Math.h"
#include "engine/render/Paint.h"
#include "engine/render/RgbaImage.h"
#include "engine/render/VectorCanvas.h"
#include "engine/ui/Image.h"

namespace art {

using engine::Color;
using engine::Paint;
using engine::Vec2;
using Poly = std::vector<Vec2>;

// --- Finished pictures ---------------------------------------------------------------------------

using Picture = ArtPicture;

// The pictures one drawing group makes, in the order it made them.
class Sheet {
public:
    void Add(std::string tName, engine::RgbaImage tImage, float tPixelsPerUnit, Vec2 tPivot = {0.5f, 0.5f});
    void AddSliced(std::string tName, engine::RgbaImage tImage, engine::SliceBorder tBorder);
    std::vector<Picture>& Pictures() { return pictures_; }

private:
    std::vector<Picture> pictures_;
};

// A canvas of w x h pixels whose user space has its origin at the centre, y up, and `unitsAcross`
// user units over the shorter side: art is drawn in its own units whatever the pixel size.
engine::VectorCanvas MakeCanvas(int tWidth, int tHeight, float tUnitsAcross);

// --- Colour ---------------------------------------------------------------------------------------

Color Mix(Color a, Color b, float t);
inline Color Lighter(Color c, float t) { return Mix(c, engine::colors::white.withAlpha(c.a), t); }
inline Color Darker(Color c, float t) { return Mix(c, engine::colors::black.withAlpha(c.a), t); }
inline Color Hex(uint32_t rgb, float alpha = 1) { return Color::rgb(rgb, alpha); }

// The dark blue-black every outline of the game's art is drawn in.
inline const Color kInk = Hex(0x14202b);

// Light comes from the upper left in every picture of the game: a shape is lit toward (-x, +y).
// Across a body lying along y (a fuselage, a boom): dark rim, lit stripe left of centre, dark rim.
Paint CylinderAcross(float tLeftX, float tRightX, Color tBase);
// Along a surface from its front edge `front` to its back edge `back`: lit front, shaded back.
Paint SheenAlong(Vec2 tFront, Vec2 tBack, Color tBase);
// A glossy sphere lit from the upper left.
Paint Dome(Vec2 tCenter, float tRadius, Color tBase);

// --- Outlines -------------------------------------------------------------------------------------

// The point at `degrees` (counter-clockwise from +x) on a circle of radius r round the origin.
Vec2 Polar(float tDegrees, float tRadius);

Poly Ellipse(Vec2 tCenter, Vec2 tRadii, float tRotationDegrees = 0, int tSegments = 72);
Poly RegularPolygon(Vec2 tCenter, float tRadius, int tSides, float tRotationDegrees = 90);
Poly Star(Vec2 tCenter, float tOuter, float tInner, int tPoints, float tRotationDegrees = 90);
Poly RoundedRect(engine::Rect tRect, float tRadius, int tCornerSegments = 8);
Poly Rect(engine::Rect tRect);
// An axis-aligned band between two lines y = y0 and y = y1 slanted by `slope` (dx per dy), wide
// enough to cross any picture: clip a wing to it to paint a stripe.
Poly BandY(float tY0, float tY1, float tSlope = 0);
Poly BandX(float tX0, float tX1, float tSlope = 0);

// A closed curve through every point (centripetal Catmull-Rom), sampled `perSpan` times per span.
Poly SmoothClosed(std::span<const Vec2> tPoints, int tPerSpan = 10);
// The right half of a symmetric outline, from a point on the centreline (x = 0) round to another
// one, completed by its mirror image. Sharp corners as given.
Poly Mirrored(std::initializer_list<Vec2> tRightHalf);
// The same through a smooth curve; points whose x is 0 stay on the centreline.
Poly MirroredSmooth(std::initializer_list<Vec2> tRightHalf, int tPerSpan = 10);

Poly MirrorX(const Poly& tPoly);  // reflected in the centreline (x -> -x), still counter-clockwise
Poly Translate(const Poly& tPoly, Vec2 tBy);
Poly Transform(const Poly& tPoly, Vec2 tTranslate, float tRotationDegrees, Vec2 tScale = {1, 1});
// The part of `subject` (any simple polygon) inside the convex polygon `convex`.
Poly ClipConvex(const Poly& tSubject, const Poly& tConvex);
// A shape grown (or shrunk, for a negative distance) along its vertex normals; good for smooth
// convex-ish outlines (glows, rims), not for spiky ones.
Poly Offset(const Poly& tPoly, float tDistance);

// --- Drawing --------------------------------------------------------------------------------------

void Fill(engine::VectorCanvas& c, const Poly& tPoly, const Paint& tPaint);
void Outline(engine::VectorCanvas& c, const Poly& tPoly, float tWidth, const Paint& tPaint);
void Line(engine::VectorCanvas& c, std::initializer_list<Vec2> tPoints, float tWidth, const Paint& tPaint);
void Polyline(engine::VectorCanvas& c, std::span<const Vec2> tPoints, float tWidth, const Paint& tPaint);
// A ring of `width` centred on a circle, filled in one pass (much cheaper than a stroke).
void Ring(engine::VectorCanvas& c, Vec2 tCenter, float tRadius, float tWidth, const Paint& tPaint);
// A band of `width` centred on a smooth, convex-ish outline, filled in one pass.
void Rim(engine::VectorCanvas& c, const Poly& tPoly, float tWidth, const Paint& tPaint);
// The shape grown by `grow`: drawn under the shape, it shows as an outline round it.
void Halo(engine::VectorCanvas& c, const Poly& tPoly, float tGrow, const Paint& tPaint);
// A soft glow: the shape grown wide and faint, then less and brighter; drawn under the shape.
void Glow(engine::VectorCanvas& c, const Poly& tPoly, float tWidth, Color tColor);
// A shape in the style of the game's pictograms: a soft drop shadow down and to the right, an ink
// outline, then the fill. The line is the same for a polyline of `width`.
void Inked(engine::VectorCanvas& c, const Poly& tPoly, const Paint& tFill, float tOutline = 5);
void InkedLine(engine::VectorCanvas& c, std::initializer_list<Vec2> tPoints, float tWidth, Color tColor);

// A raised, glossy UI body filling `box` (pixel units, y up), as buttons and plates are drawn: a drop
// shadow, a dark lip and a lit face with a gloss over its upper half. Pressed, the face sits down
// on its lip, a little darker and without the shadow, inside the same outline: a button swaps
// between the two pictures without moving.
void RaisedBody(engine::VectorCanvas& c, engine::Rect tBox, float tRadius, Color tFace, bool tPressed);
// The same for a disc of radius r round `center` in the canvas's own units.
void RaisedDisc(engine::VectorCanvas& c, Vec2 tCenter, float tRadius, Color tFace, bool tPressed);

// A blurry round highlight or shadow: a radial gradient that fades to nothing at `radius`.
void SoftDot(engine::VectorCanvas& c, Vec2 tCenter, float tRadius, Color tColor);

// A soft shadow or glow from a picture: its alpha blurred by `radius` pixels, in one colour whose
// alpha scales the result.
engine::RgbaImage BlurredSilhouette(const engine::RgbaImage& tImage, int tRadius, Color tColor);

// Keeps only the part of a picture inside a rounded rectangle as large as the picture (its
// corners fade out over a pixel), for full-bleed pictures such as the key art cards.
void RoundCorners(engine::RgbaImage& tImage, float tRadius);

// Deterministic noise for texture: the same (x, y, seed) always gives the same value in [0, 1).
float Hash01(int x, int y, uint32_t seed);

}  // namespace art
