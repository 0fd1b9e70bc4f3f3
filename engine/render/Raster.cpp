// Drawing triangles into a picture in memory (the rules are in Raster.h).
//
// Each shape (a triangle, or a quad drawn whole) is set up once when queued: its corners, the
// planes its texture coordinates and colours follow, the rows it spans. Drawing walks it row by
// row, a band of rows at a time: each row's run of covered pixels comes from where its centre
// line crosses the shape's edges, and the run is drawn by the kernel that fits it (a copy, an
// upright or a turned bilinear blend, a solid colour). Texture coordinates step across a run in
// 16.16 fixed point, in texel units with texel centres on whole numbers. Kernels work on four or
// two pixels at a time in SSE2 where the processor has it (16-bit lanes), else one at a time with
// two channels in the 0x00ff00ff lanes of a word.
#include "engine/render/Raster.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {
namespace {

constexpr uint32_t kLanes = 0x00ff00ffu;
constexpr float kOne = 65536.0f;  // 16.16 fixed point
// A quad's fourth corner may sit this far (pixels) from where a parallelogram puts it and still
// be drawn as one shape; texture coordinates get the same allowance in texels.
constexpr float kCornerSlack = 1.0f / 64.0f;
// Texture steps and offsets this close (in texels) to whole texels are taken as whole: the shape
// is then copied texel for pixel, exactly what bilinear sampling would give there.
constexpr float kTexelSlack = 1.0f / 512.0f;
// Rows drawn together: 32 rows of a 1280-pixel frame are 160 KB, which a core's cache holds.
constexpr int kBandRows = 32;
constexpr size_t kShapesReserve = 4096;  // a match frame queues a few thousand

// Two channels in the 0x00ff00ff lanes times a / 255, rounded.
inline uint32_t scaledLanes(uint32_t lanes, uint32_t a) {
    const uint32_t t = lanes * a + 0x00800080u;
    return ((t + ((t >> 8) & kLanes)) >> 8) & kLanes;
}

inline uint32_t times255(uint32_t a, uint32_t b) {
    const uint32_t t = a * b + 128;
    return (t + (t >> 8)) >> 8;
}

// Premultiplied source over destination.
inline uint32_t over(uint32_t src, uint32_t dst) {
    const uint32_t keep = 255 - (src >> 24);
    return src + (scaledLanes(dst & kLanes, keep) | (scaledLanes((dst >> 8) & kLanes, keep) << 8));
}

inline void blendInto(uint32_t& dst, uint32_t src) {
    if (src >= 0xff000000u) {
        dst = src;
        return;
    }
    if (src != 0) dst = over(src, dst);
}

// Every channel of a texel times the matching channel of a premultiplied tint.
inline uint32_t tinted(uint32_t texel, uint32_t tint) {
    return times255(texel >> 24, tint >> 24) << 24 | times255((texel >> 16) & 0xff, (tint >> 16) & 0xff) << 16 |
           times255((texel >> 8) & 0xff, (tint >> 8) & 0xff) << 8 | times255(texel & 0xff, tint & 0xff);
}

// a toward b by f / 256, all four channels.
inline uint32_t mixed(uint32_t a, uint32_t b, uint32_t f) {
    const uint32_t g = 256 - f;
    const uint32_t rb = (((a & kLanes) * g + (b & kLanes) * f) >> 8) & kLanes;
    const uint32_t ag = (((a >> 8) & kLanes) * g + ((b >> 8) & kLanes) * f) & ~kLanes;
    return rb | ag;
}

#if defined(__SSE2__)
// Four pixels at a time in SSE2: the channels of two pixels widen to eight 16-bit lanes.

// Each pixel's alpha in all four of its 16-bit lanes, for the two pixels of a widened half.
inline __m128i alphaLanes(__m128i wide) {
    return _mm_shufflehi_epi16(_mm_shufflelo_epi16(wide, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
}

// Lanes times factors / 255, rounded, as times255 does.
inline __m128i times255Lanes(__m128i lanes, __m128i factors) {
    const __m128i t = _mm_add_epi16(_mm_mullo_epi16(lanes, factors), _mm_set1_epi16(128));
    return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
}

// Widened premultiplied source over a widened destination.
inline __m128i overLanes(__m128i src, __m128i dst) {
    const __m128i keep = _mm_sub_epi16(_mm_set1_epi16(255), alphaLanes(src));
    return _mm_add_epi16(src, times255Lanes(dst, keep));
}

// Four source pixels over four destination pixels, in place; all-opaque and all-clear groups of
// four are stored or skipped whole.
inline void blendFour(uint32_t* to, __m128i src) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i alpha = _mm_set1_epi32(int(0xff000000u));
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(src, alpha), alpha)) == 0xffff) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to), src);
        return;
    }
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(src, zero)) == 0xffff) return;
    const __m128i dst = _mm_loadu_si128(reinterpret_cast<const __m128i*>(to));
    const __m128i low = overLanes(_mm_unpacklo_epi8(src, zero), _mm_unpacklo_epi8(dst, zero));
    const __m128i high = overLanes(_mm_unpackhi_epi8(src, zero), _mm_unpackhi_epi8(dst, zero));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(to), _mm_packus_epi16(low, high));
}

// Four texels times a tint widened to two pixels' lanes.
inline __m128i tintedFour(__m128i texels, __m128i tint) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i low = times255Lanes(_mm_unpacklo_epi8(texels, zero), tint);
    const __m128i high = times255Lanes(_mm_unpackhi_epi8(texels, zero), tint);
    return _mm_packus_epi16(low, high);
}

inline __m128i widenedTint(uint32_t tint) {
    const __m128i one = _mm_unpacklo_epi8(_mm_cvtsi32_si128(int(tint)), _mm_setzero_si128());
    return _mm_unpacklo_epi64(one, one);
}

// The bilinear blend of the 2 x 2 texels from `top` (its row and the next), widened, in the low
// four lanes.
inline __m128i bilinearLanes(const uint32_t* top, size_t stride, uint32_t fx, uint32_t fy) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i upper = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(top)), zero);
    const __m128i lower = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(top + stride)), zero);
    const __m128i down = _mm_set1_epi16(short(fy)), stay = _mm_set1_epi16(short(256 - fy));
    const __m128i column = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(upper, stay), _mm_mullo_epi16(lower, down)), 8);
    const __m128i right = _mm_set1_epi16(short(fx)), left = _mm_set1_epi16(short(256 - fx));
    return _mm_srli_epi16(
        _mm_add_epi16(_mm_mullo_epi16(column, left), _mm_mullo_epi16(_mm_srli_si128(column, 8), right)), 8);
}
#endif

// A value across the picture: f(x, y) = at + dx * x + dy * y, x and y at pixel centres.
struct Plane {
    float at = 0, dx = 0, dy = 0;
    float operator()(float x, float y) const { return at + dx * x + dy * y; }
};

struct Corner {
    float x, y, u, v;   // u and v in texels, texel centres on whole numbers
    float channel[4];   // a, r, g, b of the premultiplied colour, 0..255
};

}  // namespace

// What every row of one shape shares.
struct RasterQueue::Shape {
    Corner corner[4];
    int count = 3;  // 3 or 4 corners in order round the shape; 0 for a fill of the whole picture
    Plane u, v, channel[4];
    uint32_t color = 0;     // when the colour is the same at every corner
    bool gradient = false;  // the colour changes across the shape
    int texture = -1;       // in the queue's textures, -1 for none
    int firstRow = 0, endRow = 0;
    int64_t du = 0, dv = 0;  // texture steps along a row, 16.16 texels
};

namespace {

using Shape = RasterQueue::Shape;

Corner cornerOf(const RasterVertex& p, const RasterTexture* texture) {
    Corner c{p.x, p.y, 0, 0, {}};
    if (texture) {
        c.u = p.u * float(texture->width) - 0.5f;
        c.v = p.v * float(texture->height) - 0.5f;
    }
    for (int k = 0; k < 4; ++k) c.channel[k] = float((p.color >> (24 - 8 * k)) & 0xff);
    return c;
}

// The plane through three corners' values fa, fb, fc; false when the corners lie on one line.
bool planeThrough(const Corner& a, const Corner& b, const Corner& c, float fa, float fb, float fc, Plane& out) {
    const float bx = b.x - a.x, by = b.y - a.y, cx = c.x - a.x, cy = c.y - a.y;
    const float det = bx * cy - cx * by;
    if (det == 0) return false;
    out.dx = ((fb - fa) * cy - (fc - fa) * by) / det;
    out.dy = ((fc - fa) * bx - (fb - fa) * cx) / det;
    out.at = fa - out.dx * a.x - out.dy * a.y;
    return true;
}

// The covered pixels [first, end) of the row whose centre line is at y.
bool runOf(const Shape& s, float y, int width, int& first, int& end) {
    float lo = INFINITY, hi = -INFINITY;
    for (int i = 0; i < s.count; ++i) {
        const Corner* p = &s.corner[i];
        const Corner* q = &s.corner[(i + 1) % s.count];
        if (p->y == q->y) continue;
        // Both shapes beside an edge work it out from the same end, so they agree on it exactly.
        if (q->y < p->y || (q->y == p->y && q->x < p->x)) std::swap(p, q);
        if (y < p->y || y >= q->y) continue;
        const float x = p->x + (y - p->y) * (q->x - p->x) / (q->y - p->y);
        lo = std::min(lo, x);
        hi = std::max(hi, x);
    }
    if (!(lo <= hi)) return false;
    first = std::max(0, int(std::ceil(lo - 0.5f)));
    end = std::min(width, int(std::ceil(hi - 0.5f)));
    return first < end;
}

// --- Kernels: one run of pixels -----------------------------------------------------------------

struct Run {
    uint32_t* pixels;  // the run's first pixel
    int count;
    int64_t u, du, v, dv;  // 16.16 texels
    const Shape* shape;
};

inline uint32_t texelAt(const RasterTexture& t, int64_t x, int64_t y) {
    x = std::clamp<int64_t>(x, 0, t.width - 1);
    y = std::clamp<int64_t>(y, 0, t.height - 1);
    return t.pixels[size_t(y) * size_t(t.stride) + size_t(x)];
}

inline uint32_t nearestAt(const RasterTexture& t, int64_t u, int64_t v) {
    return texelAt(t, (u + 0x8000) >> 16, (v + 0x8000) >> 16);
}

inline uint32_t bilinearAt(const RasterTexture& t, int64_t u, int64_t v) {
    const int64_t x = u >> 16, y = v >> 16;
    const uint32_t fx = uint32_t(u >> 8) & 0xff, fy = uint32_t(v >> 8) & 0xff;
    const uint32_t top = mixed(texelAt(t, x, y), texelAt(t, x + 1, y), fx);
    const uint32_t bottom = mixed(texelAt(t, x, y + 1), texelAt(t, x + 1, y + 1), fx);
    return mixed(top, bottom, fy);
}

// The colour at the pixel centred on (x, y), for shapes whose colour changes across them.
uint32_t colorAt(const Shape& s, float x, float y) {
    uint32_t c = 0;
    for (int k = 0; k < 4; ++k) {
        const float value = std::clamp(s.channel[k](x, y), 0.0f, 255.0f);
        c |= uint32_t(value + 0.5f) << (24 - 8 * k);
    }
    return c;
}

void solidRun(const Run& r) {
    const uint32_t c = r.shape->color;
    if (c >= 0xff000000u) {
        std::fill(r.pixels, r.pixels + r.count, c);
        return;
    }
    if (c == 0) return;
    int i = 0;
#if defined(__SSE2__)
    for (const __m128i four = _mm_set1_epi32(int(c)); i + 4 <= r.count; i += 4) blendFour(r.pixels + i, four);
#endif
    for (; i < r.count; ++i) r.pixels[i] = over(c, r.pixels[i]);
}

// Texel for pixel from one row of the texture, starting at texel (x, y); the run stays inside.
template <bool Tint>
void copiedRun(const Run& r, const RasterTexture& t, int x, int y) {
    const uint32_t* from = t.pixels + size_t(y) * size_t(t.stride) + size_t(x);
    const uint32_t tint = r.shape->color;
    int i = 0;
#if defined(__SSE2__)
    const __m128i wideTint = widenedTint(tint);
    for (; i + 4 <= r.count; i += 4) {
        // The next run of this shape reads the row below: fetched a cache line at a time meanwhile
        // (a hint only: it never faults, even past the texture).
        if ((i & 15) == 0) _mm_prefetch(reinterpret_cast<const char*>(from + t.stride + i), _MM_HINT_T0);
        __m128i texels = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + i));
        if (Tint) texels = tintedFour(texels, wideTint);
        blendFour(r.pixels + i, texels);
    }
#endif
    for (; i < r.count; ++i) {
        const uint32_t texel = Tint ? tinted(from[i], tint) : from[i];
        blendInto(r.pixels[i], texel);
    }
}

template <bool Bilinear, bool Tint>
void sampledRun(const Run& r, const RasterTexture& t) {
    const uint32_t tint = r.shape->color;
    int64_t u = r.u, v = r.v;
    for (int i = 0; i < r.count; ++i, u += r.du, v += r.dv) {
        uint32_t texel = Bilinear ? bilinearAt(t, u, v) : nearestAt(t, u, v);
        if (Tint) texel = tinted(texel, tint);
        blendInto(r.pixels[i], texel);
    }
}

// Narrows the pixels [first, end) of a run to those whose coordinate start + step * i lies in
// [0, limit): 16.16 texels, limit the last texel whose right (or lower) neighbour is still inside.
void narrowToInside(int64_t start, int64_t step, int64_t limit, int& first, int& end) {
    int64_t lo = 0, hi = end;  // i in [lo, hi)
    if (step > 0) {
        lo = start >= 0 ? 0 : (step - 1 - start) / step;
        hi = start >= limit ? 0 : (limit - 1 - start) / step + 1;
    } else if (step < 0) {
        lo = start < limit ? 0 : (start - limit) / -step + 1;
        hi = start < 0 ? 0 : start / -step + 1;
    } else if (start < 0 || start >= limit) {
        hi = 0;
    }
    first = int(std::max<int64_t>(first, std::min<int64_t>(lo, end)));
    end = int(std::max<int64_t>(first, std::min<int64_t>(hi, end)));
}

// The pixels [first, end) of a run, as a run of their own.
Run partOf(const Run& r, int first, int end) {
    return {r.pixels + first, end - first, r.u + r.du * first, r.du, r.v + r.dv * first, r.dv, r.shape};
}

#if defined(__SSE2__)
// An upright run (its texture row does not change along it): the two texel rows and their
// weights are the same for every pixel. Pixels go two at a time; a pixel whose texel column is
// the last one's (a picture drawn larger than its texels) reuses its blend of the two rows.
class UprightColumns {
public:
    UprightColumns(const Run& r, const RasterTexture& t)
        : upper_(t.pixels + size_t(r.v >> 16) * size_t(t.stride)), lower_(upper_ + t.stride),
          below_(lower_ + t.stride) {
        const short fy = short((r.v >> 8) & 0xff);
        down_ = _mm_set1_epi16(fy);
        stay_ = _mm_set1_epi16(short(256 - fy));
    }
    // Texel columns x and x + 1 blended down the two rows, widened; false when all four are clear.
    bool at(int64_t x, __m128i& column) {
        if (x == lastX_) {
            column = column_;
            return !clear_;
        }
        lastX_ = x;
        // The run of the row below reads the row under these two: fetched a cache line at a time
        // meanwhile (a hint only: it never faults, even past the texture).
        if ((x & 15) == 0 || x - lastFetched_ >= 16) {
            lastFetched_ = x;
            _mm_prefetch(reinterpret_cast<const char*>(below_ + x), _MM_HINT_T0);
        }
        const __m128i zero = _mm_setzero_si128();
        const __m128i upper = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(upper_ + x));
        const __m128i lower = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(lower_ + x));
        clear_ = _mm_movemask_epi8(_mm_cmpeq_epi8(_mm_or_si128(upper, lower), zero)) == 0xffff;
        column_ = clear_ ? zero
                         : _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(upper, zero), stay_),
                                                        _mm_mullo_epi16(_mm_unpacklo_epi8(lower, zero), down_)),
                                          8);
        column = column_;
        return !clear_;
    }

private:
    const uint32_t* upper_;
    const uint32_t* lower_;
    const uint32_t* below_;
    __m128i down_, stay_;
    __m128i column_ = _mm_setzero_si128();
    int64_t lastX_ = -1, lastFetched_ = -16;
    bool clear_ = true;
};

template <bool Tint>
void uprightBilinearRun(const Run& r, const RasterTexture& t) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i wideTint = widenedTint(r.shape->color);
    UprightColumns columns(r, t);
    int64_t u = r.u;
    int i = 0;
    for (; i + 2 <= r.count; i += 2, u += 2 * r.du) {
        __m128i first, second;
        const bool drawFirst = columns.at(u >> 16, first);
        const bool drawSecond = columns.at((u + r.du) >> 16, second);
        if (!drawFirst && !drawSecond) continue;
        // Both pixels' left texels in one register, their right texels in another, and each
        // pixel's weight in its four lanes.
        const __m128i left = _mm_unpacklo_epi64(first, second), right = _mm_unpackhi_epi64(first, second);
        const uint32_t fx = uint32_t((u >> 8) & 0xff) | uint32_t(((u + r.du) >> 8) & 0xff) << 16;
        __m128i toRight = _mm_unpacklo_epi16(_mm_cvtsi32_si128(int(fx)), _mm_cvtsi32_si128(int(fx)));
        toRight = _mm_unpacklo_epi32(toRight, toRight);
        const __m128i toLeft = _mm_sub_epi16(_mm_set1_epi16(256), toRight);
        __m128i texels =
            _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(left, toLeft), _mm_mullo_epi16(right, toRight)), 8);
        if (Tint) texels = times255Lanes(texels, wideTint);
        uint32_t* to = r.pixels + i;
        const __m128i dst = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(to)), zero);
        _mm_storel_epi64(reinterpret_cast<__m128i*>(to), _mm_packus_epi16(overLanes(texels, dst), zero));
    }
    if (i < r.count) {
        __m128i column;
        if (!columns.at(u >> 16, column)) return;
        const short fx = short((u >> 8) & 0xff);
        __m128i texel = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(column, _mm_set1_epi16(short(256 - fx))),
                                                     _mm_mullo_epi16(_mm_srli_si128(column, 8), _mm_set1_epi16(fx))),
                                       8);
        if (Tint) texel = times255Lanes(texel, wideTint);
        const __m128i dst = _mm_unpacklo_epi8(_mm_cvtsi32_si128(int(r.pixels[i])), zero);
        r.pixels[i] = uint32_t(_mm_cvtsi128_si32(_mm_packus_epi16(overLanes(texel, dst), zero)));
    }
}

// A bilinear run every sample of which finds its four texels inside the texture.
template <bool Tint>
void insideBilinearRun(const Run& r, const RasterTexture& t) {
    if (r.dv == 0) return uprightBilinearRun<Tint>(r, t);
    const __m128i zero = _mm_setzero_si128();
    const __m128i wideTint = widenedTint(r.shape->color);
    const size_t stride = size_t(t.stride);
    int64_t u = r.u, v = r.v;
    for (int i = 0; i < r.count; ++i, u += r.du, v += r.dv) {
        const uint32_t* top = t.pixels + size_t(v >> 16) * stride + size_t(u >> 16);
        uint64_t upper, lower;
        std::memcpy(&upper, top, sizeof upper);
        std::memcpy(&lower, top + stride, sizeof lower);
        if ((upper | lower) == 0) continue;  // clear texels: nothing to draw
        __m128i texel = bilinearLanes(top, stride, uint32_t(u >> 8) & 0xff, uint32_t(v >> 8) & 0xff);
        if (Tint) texel = times255Lanes(texel, wideTint);
        const __m128i dst = _mm_unpacklo_epi8(_mm_cvtsi32_si128(int(r.pixels[i])), zero);
        r.pixels[i] = uint32_t(_mm_cvtsi128_si32(_mm_packus_epi16(overLanes(texel, dst), zero)));
    }
}
#endif

// Only the pixels whose samples reach past the texture's edges (a picture's outer pixels, drawn
// at a fractional offset) take the clamped path; the rest go four texels at a time.
template <bool Tint>
void bilinearRun(const Run& r, const RasterTexture& t) {
#if defined(__SSE2__)
    int first = 0, end = r.count;
    narrowToInside(r.u, r.du, int64_t(t.width - 1) << 16, first, end);
    narrowToInside(r.v, r.dv, int64_t(t.height - 1) << 16, first, end);
    if (first == end) return sampledRun<true, Tint>(r, t);
    if (first > 0) sampledRun<true, Tint>(partOf(r, 0, first), t);
    insideBilinearRun<Tint>(partOf(r, first, end), t);
    if (end < r.count) sampledRun<true, Tint>(partOf(r, end, r.count), t);
#else
    sampledRun<true, Tint>(r, t);
#endif
}

// The slow, general case: the colour changes across the shape (texture or not).
void gradientRun(const Run& r, const RasterTexture* t, float x, float y) {
    int64_t u = r.u, v = r.v;
    for (int i = 0; i < r.count; ++i, u += r.du, v += r.dv) {
        const uint32_t color = colorAt(*r.shape, x + float(i), y);
        uint32_t texel = color;
        if (t) texel = tinted(t->nearest ? nearestAt(*t, u, v) : bilinearAt(*t, u, v), color);
        blendInto(r.pixels[i], texel);
    }
}

bool nearWhole(float value) { return std::fabs(value - std::round(value)) < kTexelSlack; }

void drawRun(const Run& r, const RasterTexture* t, float x, float y) {
    const Shape& s = *r.shape;
    if (s.gradient) return gradientRun(r, t, x, y);
    if (!t) return solidRun(r);
    if (s.color == 0) return;
    const bool white = s.color == 0xffffffffu;
    // A run that steps a whole texel per pixel along one texture row, from a texel centre (or any
    // point of a texel, sampling the nearest) and inside the texture, is a copy of that row.
    // Coordinates near a texel centre were made exactly whole by fixedTexels.
    const bool alongRow = r.du == (int64_t(1) << 16) && r.dv == 0;
    const bool onCentres = ((r.u | r.v) & 0xffff) == 0;
    if (alongRow && (t->nearest || onCentres)) {
        const int tx = int((r.u + 0x8000) >> 16), ty = int((r.v + 0x8000) >> 16);
        if (tx >= 0 && ty >= 0 && ty < t->height && tx + r.count <= t->width)
            return white ? copiedRun<false>(r, *t, tx, ty) : copiedRun<true>(r, *t, tx, ty);
    }
    if (t->nearest) return white ? sampledRun<false, false>(r, *t) : sampledRun<false, true>(r, *t);
    return white ? bilinearRun<false>(r, *t) : bilinearRun<true>(r, *t);
}

// Texels in 16.16 fixed point; a value this close to a whole texel is made exactly whole, so
// that runs drawn texel for pixel are found by drawRun.
int64_t fixedTexels(float texels) {
    constexpr float kFarthest = 1 << 30;  // texels; anything beyond samples an edge anyway
    texels = std::clamp(texels, -kFarthest, kFarthest);
    return nearWhole(texels) ? int64_t(std::lround(texels)) << 16 : int64_t(std::llround(texels * kOne));
}

// The planes and the rows of a shape whose corners are set; false when it covers nothing.
bool setUp(Shape& s) {
    const Corner &a = s.corner[0], &b = s.corner[1], &c = s.corner[2];
    if (!planeThrough(a, b, c, a.u, b.u, c.u, s.u) || !planeThrough(a, b, c, a.v, b.v, c.v, s.v)) return false;
    if (s.gradient)
        for (int k = 0; k < 4; ++k) planeThrough(a, b, c, a.channel[k], b.channel[k], c.channel[k], s.channel[k]);
    float top = INFINITY, bottom = -INFINITY;
    for (int i = 0; i < s.count; ++i) {
        if (!std::isfinite(s.corner[i].x) || !std::isfinite(s.corner[i].y)) return false;
        top = std::min(top, s.corner[i].y);
        bottom = std::max(bottom, s.corner[i].y);
    }
    // Rows far outside any picture are cut here, so the row numbers stay whole numbers.
    constexpr float kFarthest = 1 << 24;
    s.firstRow = int(std::ceil(std::clamp(top - 0.5f, -1.0f, kFarthest)));
    s.endRow = int(std::ceil(std::clamp(bottom - 0.5f, -1.0f, kFarthest)));
    s.du = fixedTexels(s.u.dx);
    s.dv = fixedTexels(s.v.dx);
    return s.firstRow < s.endRow;
}

// The shape's rows [first, end) of the picture.
void drawRows(const RasterPicture& into, const RasterTexture* texture, const Shape& s, int first, int end) {
    if (s.count == 0) {
        for (int y = first; y < end; ++y) {
            uint32_t* row = into.pixels + size_t(y) * size_t(into.stride);
            std::fill(row, row + into.width, s.color);
        }
        return;
    }
    for (int y = first; y < end; ++y) {
        const float cy = float(y) + 0.5f;
        int from = 0, to = 0;
        if (!runOf(s, cy, into.width, from, to)) continue;
        const float cx = float(from) + 0.5f;
        Run run{into.pixels + size_t(y) * size_t(into.stride) + size_t(from), to - from,
                fixedTexels(s.u(cx, cy)), s.du, fixedTexels(s.v(cx, cy)), s.dv, &s};
        drawRun(run, texture, cx, cy);
    }
}

bool sameColorAll(const RasterVertex* const* p, int count) {
    for (int i = 1; i < count; ++i)
        if (p[i]->color != p[0]->color) return false;
    return true;
}

bool near(float a, float b, float slack) { return std::fabs(a - b) <= slack; }

// Whether d is where the parallelogram on a, b, c puts its fourth corner, with the same
// texture coordinates: then one set of planes serves the whole quad.
bool completesParallelogram(const RasterVertex& a, const RasterVertex& b, const RasterVertex& c,
                            const RasterVertex& d) {
    return near(d.x, a.x + c.x - b.x, kCornerSlack) && near(d.y, a.y + c.y - b.y, kCornerSlack) &&
           near(d.u, a.u + c.u - b.u, 1e-6f) && near(d.v, a.v + c.v - b.v, 1e-6f);
}

}  // namespace

RasterQueue::RasterQueue() {
    shapes_.reserve(kShapesReserve);
    textures_.reserve(kShapesReserve / 4);
}

RasterQueue::~RasterQueue() = default;

void RasterQueue::fill(uint32_t color) {
    Shape& s = shapes_.emplace_back();
    s.count = 0;
    s.color = color;
    s.endRow = 1 << 24;
}

void RasterQueue::add(const RasterTexture* texture, const RasterVertex* vertices, const int* indices,
                      int indexCount) {
    assert(indexCount % 3 == 0);
    int textureIndex = -1;
    if (texture) {
        const bool sameAsLast = !textures_.empty() && textures_.back().pixels == texture->pixels &&
                                textures_.back().nearest == texture->nearest;
        if (!sameAsLast) textures_.push_back(*texture);
        textureIndex = int(textures_.size()) - 1;
    }
    for (int i = 0; i + 2 < indexCount;) {
        const RasterVertex* p[4] = {&vertices[indices[i]], &vertices[indices[i + 1]], &vertices[indices[i + 2]],
                                    nullptr};
        int count = 3;
        // (a, b, c) then (a, c, d): a quad, drawn whole when it is a parallelogram of one colour.
        if (i + 5 < indexCount && indices[i + 3] == indices[i] && indices[i + 4] == indices[i + 2]) {
            const RasterVertex* d = &vertices[indices[i + 5]];
            if (d->color == p[0]->color && completesParallelogram(*p[0], *p[1], *p[2], *d)) {
                p[3] = d;
                count = 4;
            }
        }
        i += count == 4 ? 6 : 3;
        Shape& s = shapes_.emplace_back();
        s.count = count;
        for (int k = 0; k < count; ++k) s.corner[k] = cornerOf(*p[k], texture);
        s.color = p[0]->color;
        s.gradient = !sameColorAll(p, count);
        s.texture = textureIndex;
        if (!setUp(s)) shapes_.pop_back();
    }
}

void RasterQueue::drawInto(const RasterPicture& into) {
    for (int top = 0; top < into.height; top += kBandRows) {
        const int bottom = std::min(into.height, top + kBandRows);
        for (const Shape& s : shapes_) {
            if (s.endRow <= top || s.firstRow >= bottom) continue;
            const RasterTexture* texture = s.texture >= 0 ? &textures_[size_t(s.texture)] : nullptr;
            drawRows(into, texture, s, std::max(top, s.firstRow), std::min(bottom, s.endRow));
        }
    }
    clear();
}

void RasterQueue::clear() {
    shapes_.clear();
    textures_.clear();
}

}  // namespace engine
