// What lies on the sea under the arena: wave crests and ripples to scatter over the
// open water (the water itself is the camera's clear colour), a few islands, an atoll and a reef,
// clouds, the plain shade that dims the sea beyond the border, and the hazard stripes along it.
//
// Everything here is drawn as cheap quads, and every pixel of a quad costs as much to draw as an
// opaque one: pictures are cropped tight round what they show.
#include <algorithm>
#include <cmath>

#include "content/art/ArtGroups.h"

namespace art {
namespace {

using engine::VectorCanvas;

constexpr uint32_t kFoam = 0xffffff;

// --- Open water ---------------------------------------------------------------------------------

// A thin band along a curve over u in [tU0, tU1] (u runs -1..1 from end to end): tCenter(u) is
// its centre line, tHalf(u) half its thickness there.
template <class CenterFn, class HalfFn>
Poly Band(float tU0, float tU1, CenterFn tCenter, HalfFn tHalf) {
    constexpr int kSteps = 24;
    Poly p;
    for (int i = 0; i <= kSteps; ++i) {
        const float u = engine::lerp(tU0, tU1, float(i) / kSteps);
        p.push_back(tCenter(u) + Vec2{0, tHalf(u)});
    }
    for (int i = kSteps; i >= 0; --i) {
        const float u = engine::lerp(tU0, tU1, float(i) / kSteps);
        p.push_back(tCenter(u) - Vec2{0, tHalf(u)});
    }
    return p;
}

// The sea's pictures are drawn at 32 pixels per world unit.
constexpr float kSeaPixelsPerUnit = 32;
// Each crest and ripple shape is drawn twice, this far off the line across the wind (degrees).
constexpr float kCrestTurns[2] = {-6, 6};

// A canvas for a picture of tLength x tThick pixels (drawn in pixel units round its centre, the
// crest along x) that lies across the wind, tTurn degrees off it, mirrored end to end first when
// tMirror: just large enough for the turned picture, which is cropped close, as every pixel of its
// quad costs to draw.
VectorCanvas AcrossTheWind(float tLength, float tThick, float tTurn, bool tMirror) {
    const float degrees = ArtSea::kWindAngle - 90 + tTurn;
    const float a = degrees * engine::kDegToRad, cs = std::abs(std::cos(a)), sn = std::abs(std::sin(a));
    const int w = int(std::ceil(tLength * cs + tThick * sn)), h = int(std::ceil(tLength * sn + tThick * cs));
    VectorCanvas c(w, h);
    c.setTransform(engine::Affine2::trs({float(w) * 0.5f, float(h) * 0.5f}, degrees, {tMirror ? -1.0f : 1.0f, 1}));
    return c;
}

// A whitecap: a crescent of foam bowed toward +y, where it breaks, thickest in the middle, over
// the darker trough it runs into, with a fainter second crest behind or a break in it. 96 x 24
// pixels before it is turned, 3 x 0.75 world units.
engine::RgbaImage DrawWave(int n, float tTurn, bool tMirror) {
    VectorCanvas c = AcrossTheWind(ArtSea::kWaveLength * kSeaPixelsPerUnit, 24, tTurn, tMirror);
    c.pushTransform(engine::Affine2::trs({0, -1}, 0, {1, 1}));  // the trough reaches further than the spray
    const float len = n == 3 ? 34.0f : 44.0f - 2.0f * float(n);  // half the crest's length
    const float bow = n == 3 ? 8.5f : 7.5f + 0.8f * float(n);
    const float thick = n == 3 ? 8.5f : 7.5f;
    const float lean = n % 2 ? 0.2f : -0.15f;  // which end breaks harder
    auto center = [&](float tShift, float tScale) {
        return [=](float u) { return Vec2{u * len * tScale, bow * tScale * (1 - u * u) - bow * 0.5f + tShift}; };
    };
    // The broken crest thins out to nothing at both sides of its gap.
    const float gap = n == 2 ? 0.011f : 0.0f;
    auto half = [&](float tThick) {
        return [=](float u) {
            const float taper = gap > 0 ? std::sqrt(std::max(0.0f, 1 - gap / std::max(u * u, 1e-4f))) : 1.0f;
            return tThick * 0.5f * std::pow(1 - u * u, 0.7f) * (1 + lean * u) * taper;
        };
    };
    auto foam = [&](float tAlpha) {
        return Paint::linear({0, bow * 0.5f + thick * 0.5f}, {0, bow * 0.5f - thick * 0.6f},
                             {{0, Hex(kFoam, tAlpha)}, {0.5f, Hex(kFoam, tAlpha * 0.75f)}, {1, Hex(kFoam, tAlpha * 0.3f)}});
    };
    // The broken crest has a gap of open water in the middle, its trough too.
    const std::pair<float, float> spans[2] = {{-1, n == 2 ? -0.105f : 1}, {0.105f, 1}};
    for (int k = 0; k < (n == 2 ? 2 : 1); ++k)
        Fill(c, Band(spans[k].first, spans[k].second, center(2.6f, 1), half(thick * 1.1f)), Hex(0x0b2c48, 0.2f));
    // Foam spreading down the crest's back, fading into the water.
    Fill(c, Band(-0.9f, 0.9f, center(-thick * 0.7f, 0.95f), half(thick * 1.3f)),
         Paint::linear({0, bow * 0.5f - thick * 0.2f}, {0, bow * 0.5f - thick * 1.9f},
                       {{0, Hex(kFoam, 0.3f)}, {1, Hex(kFoam, 0)}}));
    if (n == 1) Fill(c, Band(-0.8f, 0.8f, center(-6.8f, 0.7f), half(thick * 0.45f)), Hex(kFoam, 0.4f));
    for (int k = 0; k < (n == 2 ? 2 : 1); ++k) Fill(c, Band(spans[k].first, spans[k].second, center(0, 1), half(thick)), foam(1));
    for (int i = 0; i < 5; ++i) {
        const float u = (Hash01(i, n, 31) - 0.5f) * 1.4f;
        const Vec2 at = center(-thick * 0.3f * (1 - u * u) - 1.2f * Hash01(i, n, 32), 1)(u);
        SoftDot(c, at, 2.5f + 2.0f * Hash01(i, n, 33), Hex(kFoam, 0.22f));
    }
    return c.image();
}

// Ripples: three faint wavering lines, each over its own shadow, shorter toward the back.
// 128 x 24 pixels before they are turned, 4 x 0.75 world units.
engine::RgbaImage DrawRipple(int n, float tTurn, bool tMirror) {
    VectorCanvas c = AcrossTheWind(ArtSea::kRippleLength * kSeaPixelsPerUnit, 24, tTurn, tMirror);
    const float phase = float(n) * 1.7f;
    for (int k = 0; k < 3; ++k) {
        const float len = 60.0f - 14.0f * float(k), y0 = 7.0f - 7.0f * float(k), shift = (float(k) - 1) * 9 * (n ? 1 : -1);
        auto center = [=](float u) { return Vec2{shift + u * len, y0 + 2.2f * std::sin(u * 4.2f + phase + float(k))}; };
        auto half = [](float u) { return 1.1f * std::sqrt(std::max(0.0f, 1 - u * u)); };
        auto below = [=](float u) { return center(u) - Vec2{0, 1.6f}; };
        Fill(c, Band(-1, 1, below, half), Hex(0x0b2c48, 0.16f));
        Fill(c, Band(-1, 1, center, half), Hex(kFoam, 0.4f - 0.08f * float(k)));
    }
    return c.image();
}

// --- Islands ------------------------------------------------------------------------------------

// Islands are drawn in tenths of a world unit, at 24 pixels per world unit.
constexpr float kIslandUnits = 10;
constexpr float kIslandPixelsPerUnit = 24;
// World size of each island picture, its shallows included: the jungle island, the atoll, the
// reef and the twin isles.
constexpr Vec2 kIslandWorldSize[4] = {{12, 10.5f}, {11.5f, 11}, {7.5f, 5.5f}, {15, 8.5f}};

VectorCanvas IslandCanvas(Vec2 tWorldSize) {
    const int w = int(tWorldSize.x * kIslandPixelsPerUnit), h = int(tWorldSize.y * kIslandPixelsPerUnit);
    return MakeCanvas(w, h, std::min(tWorldSize.x, tWorldSize.y) * kIslandUnits);
}

// A coastline: a smooth closed curve round tCenter whose radius wanders by up to tRough of itself.
Poly Coast(Vec2 tCenter, Vec2 tRadii, float tRough, int tPoints, uint32_t tSeed) {
    std::vector<Vec2> points;
    for (int i = 0; i < tPoints; ++i) {
        const float step = 2 * engine::kPi / float(tPoints);
        const float a = step * (float(i) + (Hash01(i, 0, tSeed) - 0.5f) * 0.5f);
        const float r = 1 + (Hash01(i, 1, tSeed) - 0.5f) * 2 * tRough;
        points.push_back(tCenter + Vec2{std::cos(a) * tRadii.x * r, std::sin(a) * tRadii.y * r});
    }
    return SmoothClosed(points, 8);
}

bool Inside(const Poly& tPoly, Vec2 tPoint) {
    bool in = false;
    for (size_t i = 0, j = tPoly.size() - 1; i < tPoly.size(); j = i++) {
        const Vec2 a = tPoly[i], b = tPoly[j];
        if ((a.y > tPoint.y) != (b.y > tPoint.y) && tPoint.x < (b.x - a.x) * (tPoint.y - a.y) / (b.y - a.y) + a.x) in = !in;
    }
    return in;
}

// One fill of the union of several outlines, each grown by tGrow: overlapping shapes of one
// island share their shallows and surf without doubling up.
void FillUnion(VectorCanvas& c, const std::vector<Poly>& tShapes, float tGrow, const Paint& tPaint) {
    engine::Path path;
    for (const Poly& p : tShapes) path.addPolygon(tGrow == 0 ? p : Offset(p, tGrow));
    c.fill(path, tPaint);
}

// The water round an island, from deep to the shore: turquoise shallows in soft steps, a line of
// surf, wet sand, then the beach lit from the upper left.
void PaintShore(VectorCanvas& c, const std::vector<Poly>& tLand, float tShallows) {
    const Color deep = Hex(0x2b97ae), shore = Hex(0x74d6c9);
    constexpr int kSteps = 5;
    for (int k = 0; k < kSteps; ++k) {
        const float t = float(k) / float(kSteps - 1);
        FillUnion(c, tLand, tShallows * (1 - 0.8f * t), Mix(deep, shore, t).withAlpha(0.16f));
    }
    FillUnion(c, tLand, 4.5f, Hex(kFoam, 0.22f));
    FillUnion(c, tLand, 2.4f, Hex(kFoam, 0.55f));
    FillUnion(c, tLand, 1.0f, Hex(0xc9b07a));
    FillUnion(c, tLand, 0, Paint::linear({-40, 40}, {40, -40}, {{0, Hex(0xf4e4b2)}, {1, Hex(0xd8bd82)}}));
}

// Jungle over tGreen: a lit carpet, then tree crowns on a jittered grid, each with its shadow
// toward the lower right.
void PaintJungle(VectorCanvas& c, const Poly& tGreen, uint32_t tSeed) {
    Fill(c, tGreen, Paint::linear({-40, 40}, {40, -40}, {{0, Hex(0x5fa843)}, {1, Hex(0x2f6a2c)}}));
    Vec2 lo = tGreen[0], hi = lo;
    for (Vec2 p : tGreen) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    constexpr float kStep = 6;
    std::vector<std::pair<Vec2, float>> crowns;
    for (int gy = 0; lo.y + kStep * float(gy) <= hi.y; ++gy)
        for (int gx = 0; lo.x + kStep * float(gx) <= hi.x; ++gx) {
            const Vec2 at{lo.x + kStep * (float(gx) + Hash01(gx, gy, tSeed)), lo.y + kStep * (float(gy) + Hash01(gx, gy, tSeed + 1))};
            const float r = 2.6f + 2.4f * Hash01(gx, gy, tSeed + 2);
            if (Inside(Offset(tGreen, -r * 0.3f), at)) crowns.push_back({at, r});
        }
    for (auto [at, r] : crowns) c.fillCircle(at + Vec2{1.4f, -1.4f}, r, Hex(0x173d1c, 0.45f));
    for (size_t i = 0; i < crowns.size(); ++i) {
        const auto [at, r] = crowns[i];
        const Color base = Mix(Hex(0x3f8a36), Hex(0x6cb54a), Hash01(int(i), 7, tSeed));
        c.fillCircle(at, r, Dome(at, r, base));
    }
}

// A palm seen from above: a star of fronds over its shadow.
void Palm(VectorCanvas& c, Vec2 tAt, float tSize, float tTurn) {
    Fill(c, Star(tAt + Vec2{1.6f, -1.6f}, tSize, tSize * 0.3f, 6, tTurn), Hex(0x173d1c, 0.4f));
    Fill(c, Star(tAt, tSize, tSize * 0.3f, 6, tTurn), Dome(tAt, tSize, Hex(0x4e9a3a)));
    c.fillCircle(tAt, tSize * 0.18f, Hex(0x7a5a32));
}

// A plank jetty from tRoot out along tAngle, with its posts and shadow, and a thatched hut at
// its root.
void Jetty(VectorCanvas& c, Vec2 tRoot, float tAngle, float tLength) {
    const Poly deck = Transform(Rect({0, -2.2f, tLength, 4.4f}), tRoot, tAngle);
    Fill(c, Translate(deck, {1.3f, -1.3f}), Hex(0x0b2c48, 0.35f));
    Fill(c, deck, Hex(0x9a7246));
    for (float x = 3; x < tLength; x += 3)
        Line(c, {tRoot + engine::rotate({x, -2.2f}, tAngle), tRoot + engine::rotate({x, 2.2f}, tAngle)}, 0.5f,
             Hex(0x5e4026, 0.8f));
    for (float x = 4; x < tLength; x += 8)
        for (float y : {-2.4f, 2.4f}) c.fillCircle(tRoot + engine::rotate({x, y}, tAngle), 0.9f, Hex(0x4a321c));
    const Vec2 hut = tRoot + engine::rotate({-5, 0}, tAngle);
    const Poly roof = Transform(Rect({-4.5f, -3.5f, 9, 7}), hut, tAngle);
    Fill(c, Translate(roof, {1.6f, -1.6f}), Hex(0x173d1c, 0.45f));
    Fill(c, Transform(Rect({-4.5f, 0, 9, 3.5f}), hut, tAngle), Hex(0xc7a15e));
    Fill(c, Transform(Rect({-4.5f, -3.5f, 9, 3.5f}), hut, tAngle), Hex(0x9c7a40));
}

// A jungle island with a hill, a beach all round and a jetty on its south-east shore.
engine::RgbaImage DrawIsland(Vec2 tWorldSize) {
    VectorCanvas c = IslandCanvas(tWorldSize);
    const Poly land = Coast({-2, 2}, {38, 32}, 0.14f, 11, 501);
    PaintShore(c, {land}, 13);
    const Poly green = Offset(land, -6);
    PaintJungle(c, green, 510);
    SoftDot(c, {-12, 10}, 16, Hex(0xd8f0a0, 0.22f));  // the hill's lit face
    SoftDot(c, {4, -6}, 16, Hex(0x10301a, 0.28f));    // and its shaded one
    Jetty(c, {22, -20}, -40, 20);
    return c.image();
}

// An atoll: a ring of sandy islets on a reef round a pale lagoon, with palms, and channels
// through the ring where the sea comes in.
engine::RgbaImage DrawAtoll(Vec2 tWorldSize) {
    VectorCanvas c = IslandCanvas(tWorldSize);
    const Poly reef = Coast({0, 0}, {44, 42}, 0.06f, 12, 520);
    const Poly lagoon = Coast({1, -1}, {29, 27}, 0.08f, 10, 521);
    PaintShore(c, {reef}, 10);
    Fill(c, reef, Hex(0x58c4bf, 0.7f));
    Fill(c, lagoon, Paint::radial({-5, 5}, 36, {{0, Hex(0x8fe3d2)}, {1, Hex(0x4cb6b6)}}));
    struct Islet {
        float start, sweep, width;
    };
    constexpr Islet kIslets[] = {{8, 68, 7}, {92, 38, 5}, {146, 86, 8}, {248, 28, 4.5f}, {290, 52, 6}};
    std::vector<Poly> islets;
    for (const Islet& s : kIslets) {
        std::vector<Vec2> points;
        constexpr int kSteps = 10;
        for (int side = 0; side < 2; ++side)
            for (int i = 0; i <= kSteps; ++i) {
                const float t = side ? 1 - float(i) / kSteps : float(i) / kSteps;
                const float a = (s.start + s.sweep * t) * engine::kDegToRad;
                const float taper = std::sin(engine::kPi * std::clamp(t, 0.04f, 0.96f));
                const float r = 37.0f + (side ? -0.5f : 0.5f) * s.width * (0.35f + 0.65f * taper);
                points.push_back({std::cos(a) * r, std::sin(a) * r});
            }
        islets.push_back(SmoothClosed(points, 4));
    }
    FillUnion(c, islets, 2.2f, Hex(kFoam, 0.5f));
    FillUnion(c, islets, 0.8f, Hex(0xc9b07a));
    FillUnion(c, islets, 0, Paint::linear({-40, 40}, {40, -40}, {{0, Hex(0xf4e4b2)}, {1, Hex(0xd8bd82)}}));
    for (size_t k = 0; k < std::size(kIslets); ++k) {
        const Islet& s = kIslets[k];
        for (float d = 6; d < s.sweep - 4; d += 9) {
            const float a = (s.start + d) * engine::kDegToRad;
            const float r = 37.0f + (Hash01(int(k), int(d), 522) - 0.5f) * s.width * 0.4f;
            Palm(c, {std::cos(a) * r, std::sin(a) * r}, 3.2f + 1.2f * Hash01(int(k), int(d), 523), d * 7);
        }
    }
    return c.image();
}

// A reef awash: a pale shoal, dark rocks ringed with surf and the rusted hull of a wreck.
engine::RgbaImage DrawReef(Vec2 tWorldSize) {
    VectorCanvas c = IslandCanvas(tWorldSize);
    const Poly shoal = Coast({0, 0}, {24, 15}, 0.2f, 9, 530);
    for (int k = 0; k < 4; ++k) Fill(c, Offset(shoal, 8.0f - 2.5f * float(k)), Hex(0x3aa9b3, 0.14f));
    Fill(c, shoal, Hex(0x5cc6bf, 0.35f));
    const Vec2 rocks[] = {{-15, 5}, {-8, -6}, {11, 7}, {17, -3}, {2, 9}};
    for (size_t i = 0; i < std::size(rocks); ++i) {
        const float r = 2.5f + 3.0f * Hash01(int(i), 0, 531);
        const Poly rock = Coast(rocks[i], {r, r * 0.8f}, 0.3f, 7, 532 + uint32_t(i));
        Fill(c, Offset(rock, 1.8f), Hex(kFoam, 0.5f));
        Fill(c, rock, Paint::linear(rocks[i] + Vec2{-r, r}, rocks[i] + Vec2{r, -r}, {{0, Hex(0x9a8a74)}, {1, Hex(0x4d4238)}}));
    }
    // The wreck lies on its keel across the shoal, bow to the north-east.
    const Poly hull = Transform(MirroredSmooth({{0, 14}, {3.2f, 6}, {3.4f, -8}, {2.4f, -13}, {0, -13.5f}}, 6), {0, -2}, -62);
    Fill(c, Offset(hull, 1.6f), Hex(kFoam, 0.4f));
    Fill(c, hull, Hex(0x7d4a2c));
    Fill(c, Transform(MirroredSmooth({{0, 10}, {2, 4}, {2.1f, -9}, {0, -10.5f}}, 6), {0, -2}, -62), Hex(0x5a3420));
    Fill(c, Transform(Rect({-1.4f, -3, 2.8f, 5}), {0, -2}, -62), Hex(0x8e6a4e));  // what is left of the bridge
    return c.image();
}

// Two islands joined by a sand bar, the larger wooded with a jetty, the smaller scrubby.
engine::RgbaImage DrawTwinIsles(Vec2 tWorldSize) {
    VectorCanvas c = IslandCanvas(tWorldSize);
    const Poly west = Coast({-28, 3}, {26, 21}, 0.14f, 10, 540);
    const Poly east = Coast({30, -5}, {20, 16}, 0.16f, 9, 541);
    const Poly bar = Ellipse({2, -2}, {24, 5}, -14);
    PaintShore(c, {west, east, bar}, 12);
    PaintJungle(c, Offset(west, -5.5f), 542);
    PaintJungle(c, Offset(east, -6), 543);
    SoftDot(c, {-33, 10}, 12, Hex(0xd8f0a0, 0.2f));
    SoftDot(c, {-22, -2}, 12, Hex(0x10301a, 0.25f));
    Jetty(c, {-36, -15}, -110, 14);
    return c.image();
}

// --- Sky and edge ---------------------------------------------------------------------------------

engine::RgbaImage DrawCloud(int n) {
    VectorCanvas c = MakeCanvas(256, 160, 100);  // a 160 x 100 box
    const uint32_t seed = 400 + uint32_t(n);
    const int puffs = 7 + n;
    std::vector<std::pair<Vec2, float>> blobs;
    for (int i = 0; i < puffs; ++i) {
        float t = float(i) / float(puffs - 1);
        Vec2 at{engine::lerp(-50, 50, t) + (Hash01(i, 1, seed) - 0.5f) * 14, (Hash01(i, 2, seed) - 0.5f) * 22};
        float r = 18 + 14 * std::sin(t * engine::kPi) + 6 * Hash01(i, 3, seed);
        blobs.push_back({at, r});
    }
    for (auto [at, r] : blobs) SoftDot(c, at + Vec2{6, -8}, r * 1.15f, Color(0.2f, 0.3f, 0.45f, 0.28f));
    for (auto [at, r] : blobs)
        c.fillCircle(at, r, Paint::radial(at + Vec2{-r * 0.3f, r * 0.35f}, r * 1.35f,
                                          {{0, Color(1, 1, 1, 0.9f)}, {0.55f, Color(0.93f, 0.96f, 1, 0.78f)},
                                           {0.85f, Color(0.8f, 0.87f, 0.95f, 0.45f)}, {1, Color(0.8f, 0.87f, 0.95f, 0)}}));
    return c.image();
}

// Plain white, tinted and stretched over whatever needs a flat wash of colour.
engine::RgbaImage DrawShade() {
    engine::RgbaImage img(4, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) img.at(x, y) = engine::colors::white.toRGBA8();
    return img;
}

// Yellow and black stripes at 45 degrees; a 32-pixel period repeats seamlessly over 64.
engine::RgbaImage DrawBorder() {
    constexpr int kSize = 64, kSamples = 4;
    engine::RgbaImage img(kSize, kSize);
    const Color yellow = Hex(0xf2c230), black = Hex(0x1b1d20);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            float yellowShare = 0;
            for (int sy = 0; sy < kSamples; ++sy)
                for (int sx = 0; sx < kSamples; ++sx) {
                    float u = float(x) + (float(sx) + 0.5f) / kSamples, v = float(y) + (float(sy) + 0.5f) / kSamples;
                    if (std::fmod(u + v, 32.0f) < 16.0f) yellowShare += 1;
                }
            Color c = Mix(black, yellow, yellowShare / (kSamples * kSamples));
            float grime = (Hash01(x, y, 9) - 0.5f) * 0.06f;
            img.at(x, y) = Color(c.r + grime, c.g + grime, c.b + grime, 1).toRGBA8();
        }
    }
    return img;
}

}  // namespace

void DrawBackground(Sheet& tSheet) {
    // Each shape at both angles, every other one mirrored, so no two pictures are alike.
    for (int i = 0; i < 4; ++i)
        for (int k = 0; k < 2; ++k)
            tSheet.Add(FrameSpriteName("bg/wave", 2 * i + k), DrawWave(i, kCrestTurns[k], (i + k) % 2 == 1),
                       kSeaPixelsPerUnit);
    for (int i = 0; i < 2; ++i)
        for (int k = 0; k < 2; ++k)
            tSheet.Add(FrameSpriteName("bg/ripple", 2 * i + k), DrawRipple(i, kCrestTurns[k], (i + k) % 2 == 1),
                       kSeaPixelsPerUnit);
    tSheet.Add(FrameSpriteName("bg/island", 0), DrawIsland(kIslandWorldSize[0]), kIslandPixelsPerUnit);
    tSheet.Add(FrameSpriteName("bg/island", 1), DrawAtoll(kIslandWorldSize[1]), kIslandPixelsPerUnit);
    tSheet.Add(FrameSpriteName("bg/island", 2), DrawReef(kIslandWorldSize[2]), kIslandPixelsPerUnit);
    tSheet.Add(FrameSpriteName("bg/island", 3), DrawTwinIsles(kIslandWorldSize[3]), kIslandPixelsPerUnit);
    for (int i = 0; i < 4; ++i) tSheet.Add(FrameSpriteName("bg/cloud", i), DrawCloud(i), 16);
    tSheet.Add("bg/shade", DrawShade(), 4);
    tSheet.Add("bg/border", DrawBorder(), 16);
}

}  // namespace art
