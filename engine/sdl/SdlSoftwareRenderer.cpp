// The window's renderer on the CPU (its rules are in SdlSoftwareRenderer.h).
//
// Sections: creation; textures (handles, uploads, render targets); frame (the window's pixels,
// drawing, presenting, screenshots).
#include "engine/sdl/SdlSoftwareRenderer.h"

#include <algorithm>
#include <cassert>

#include "engine/app/Application.h"

namespace engine {
namespace {

constexpr size_t kScratchReserve = 16384;  // vertices; a match frame needs a few thousand

// Clamps to 0..1, and the added half makes the cast round to nearest: 0.5 gives 127.5 + 0.5 = 128.
uint32_t channel(float v) { return uint32_t(clamp01(v) * 255.0f + 0.5f); }

// A vertex colour as the premultiplied pixel word the rasteriser multiplies texels by.
uint32_t premultipliedColor(const Color& c) {
    // Alpha is clamped before it scales the colour, so an alpha above 1 cannot brighten it. White
    // at alpha 0.5 becomes 128 in all four bytes, 0x80808080.
    const float a = clamp01(c.a);
    return channel(a) << 24 | channel(c.r * a) << 16 | channel(c.g * a) << 8 | channel(c.b * a);
}

// Pixel words are 0xAARRGGBB: a 32-bit surface with those masks takes them as they are (X11's
// usual 24-bit visual, whose top byte is unused, does).
bool takesPixelWords(const SDL_Surface* s) {
    const SDL_PixelFormat* f = s->format;
    return f->BytesPerPixel == 4 && f->Rmask == 0x00ff0000u && f->Gmask == 0x0000ff00u && f->Bmask == 0x000000ffu;
}

}  // namespace

// --- Creation -----------------------------------------------------------------------------------

std::unique_ptr<SdlSoftwareRenderer> SdlSoftwareRenderer::create(SDL_Window* window, std::string fontPath,
                                                                 std::string boldFontPath, std::string& error) {
    std::unique_ptr<SdlSoftwareRenderer> renderer(
        new SdlSoftwareRenderer(window, std::move(fontPath), std::move(boldFontPath)));
    // Tried once here so that a window without a surface fails at creation; beginFrame takes the
    // pixels again for each frame.
    if (!renderer->takeWindowPixels()) {
        error = std::string("the window has no surface to draw into: ") + SDL_GetError();
        return nullptr;
    }
    return renderer;
}

SdlSoftwareRenderer::SdlSoftwareRenderer(SDL_Window* window, std::string fontPath, std::string boldFontPath)
    : SdlWindowRenderer(std::move(fontPath), std::move(boldFontPath)), window_(window) {
    // drawTriangles clears this buffer on each call but keeps its room, so only a call with more
    // vertices than this allocates.
    scratch_.reserve(kScratchReserve);
}

Vec2 SdlSoftwareRenderer::outputSize() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);  // a window surface has a pixel per window unit
    return {float(w), float(h)};
}

// --- Textures -----------------------------------------------------------------------------------

TextureHandle SdlSoftwareRenderer::addSlot(int width, int height, bool target) {
    Slot s;
    // All zero is transparent black, which is what a texture created without pixels keeps. The
    // sizes must be positive, which the callers see to, and are widened before multiplying so that
    // the product does not overflow int.
    s.pixels.assign(size_t(width) * size_t(height), 0);
    s.width = width;
    s.height = height;
    s.target = target;
    return slots_.add(std::move(s));
}

void SdlSoftwareRenderer::releaseTexture(TextureHandle handle) {
    const Slot* s = slots_.find(handle);
    if (!s) return;
    assert(!(inTarget_ && into_.pixels == s->pixels.data()) && "a target is released while drawn into");
    flush();  // queued drawing may sample it
    Slot gone;
    slots_.remove(handle, gone);
}

TextureHandle SdlSoftwareRenderer::createTexture(int width, int height, const uint32_t* rgba) {
    if (width <= 0 || height <= 0) return {};
    TextureHandle handle = addSlot(width, height, false);
    if (rgba) std::transform(rgba, rgba + size_t(width) * size_t(height), slots_.find(handle)->pixels.begin(),
                             premultipliedPixel);
    return handle;
}

void SdlSoftwareRenderer::updateTexture(TextureHandle texture, const uint32_t* rgba) {
    // Going through the region update gives a full update the same flush and revision bump.
    if (const Slot* s = slots_.find(texture)) updateTextureRegion(texture, 0, 0, s->width, s->height, rgba);
}

void SdlSoftwareRenderer::updateTextureRegion(TextureHandle texture, int x, int y, int width, int height,
                                              const uint32_t* rgba) {
    Slot* s = slots_.find(texture);
    if (!s || !rgba || width <= 0 || height <= 0) return;
    assert(x >= 0 && y >= 0 && x + width <= s->width && y + height <= s->height);
    // Triangles queued earlier must be drawn with the old texels before these are overwritten.
    flush();
    for (int row = 0; row < height; ++row) {
        // Source rows are packed at the region's width, destination rows at the texture's. For a
        // 2x2 region at (3, 1) in a texture 8 wide, row 0 goes to index 1 * 8 + 3 = 11 and row 1,
        // from source word 2, to index 19.
        const uint32_t* from = rgba + size_t(row) * size_t(width);
        std::transform(from, from + width, s->pixels.begin() + ptrdiff_t(size_t(y + row) * size_t(s->width) + size_t(x)),
                       premultipliedPixel);
    }
    ++textureRevision_;
}

TextureHandle SdlSoftwareRenderer::textTexture(int width, int height, uint32_t* pixels) {
    TextureHandle handle = addSlot(width, height, false);
    // renderText has already premultiplied these words, so they are copied as they are; doing it
    // twice would darken the soft edges of the letters.
    std::copy_n(pixels, size_t(width) * size_t(height), slots_.find(handle)->pixels.begin());
    return handle;
}

TextureHandle SdlSoftwareRenderer::createTarget(int width, int height) {
    if (width <= 0 || height <= 0) return {};
    return addSlot(width, height, true);
}

void SdlSoftwareRenderer::beginTarget(TextureHandle target, Vec2 origin) {
    assert(!inTarget_ && "render targets do not nest");
    Slot* s = slots_.find(target);
    // An unknown handle or a plain texture changes nothing: drawing goes on into the current
    // picture and the matching endTarget returns at once.
    if (!s || !s->target) return;
    // The queue is given its destination only when flushed, so it must be emptied before into_
    // changes.
    flush();
    into_ = {s->pixels.data(), s->width, s->height, s->width};
    queue_.fill(0);
    inTarget_ = true;
    drawLeft_ = origin.x;
    // The origin is the target's bottom-left corner in window pixels, so its top lies one height
    // above. With origin (100, 50) and height 64 the top is 114, and a vertex at (110, 104) lands
    // on pixel (10, 10).
    drawTop_ = origin.y + float(s->height);
}

void SdlSoftwareRenderer::endTarget() {
    if (!inTarget_) return;
    // Must come while into_ is still the target, or its last triangles would land in the frame.
    flush();
    inTarget_ = false;
    into_ = frame_;
    drawLeft_ = 0;
    drawTop_ = float(frame_.height);
}

// --- Frame --------------------------------------------------------------------------------------

// SDL hands out a new surface after the window is resized; asking each frame is cheap.
bool SdlSoftwareRenderer::takeWindowPixels() {
    surface_ = SDL_GetWindowSurface(window_);
    if (!surface_) return false;
    if (takesPixelWords(surface_)) {
        // SDL's pitch is in bytes, the stride in pixel words: a pitch of 3200 is a stride of 800.
        frame_ = {static_cast<uint32_t*>(surface_->pixels), surface_->w, surface_->h, surface_->pitch / 4};
        // Swapping with an empty vector frees the memory, and the emptiness itself matters:
        // present takes a filled ownFrame_ to mean that the surface needs converting.
        std::vector<uint32_t>().swap(ownFrame_);
        return true;
    }
    // Resizing may move the storage, so frame_ is pointed at it only afterwards.
    ownFrame_.resize(size_t(surface_->w) * size_t(surface_->h));
    frame_ = {ownFrame_.data(), surface_->w, surface_->h, surface_->w};
    return true;
}

void SdlSoftwareRenderer::beginFrame(Color clear) {
    nextTextFrame();
    flush();
    // Without a surface the frame has no pixels: drawTriangles then returns early, flush discards
    // what is queued and present shows nothing.
    if (!takeWindowPixels()) frame_ = {};
    into_ = frame_;
    inTarget_ = false;
    drawLeft_ = 0;
    drawTop_ = float(frame_.height);
    // The clear colour's own alpha is ignored, so the window always starts opaque.
    queue_.fill(premultipliedColor({clear.r, clear.g, clear.b, 1}));
}

void SdlSoftwareRenderer::drawTriangles(TextureHandle texture, const Vertex* vertices, int vertexCount,
                                        const int* indices, int indexCount) {
    if (vertexCount <= 0 || indexCount <= 0 || !into_.pixels) return;
    RasterTexture texels;
    if (texture) {
        const Slot* s = slots_.find(texture);
        if (!s) return;  // a dropped text image: nothing to draw
        // Render targets are drawn back texel for pixel, so they sample the nearest texel.
        texels = {s->pixels.data(), s->width, s->height, s->width, s->target};
    }
    scratch_.clear();
    for (int i = 0; i < vertexCount; ++i) {
        const Vertex& v = vertices[i];
        scratch_.push_back({v.position.x - drawLeft_, drawTop_ - v.position.y, v.uv.x, v.uv.y,
                            premultipliedColor(v.color)});
    }
    // scratch_ is refilled by the next call and texels ends with this one, both possibly before
    // the queue is drawn, so the queue must take what it needs from them here.
    queue_.add(texture ? &texels : nullptr, scratch_.data(), indices, indexCount);
}

void SdlSoftwareRenderer::flush() {
    if (queue_.empty()) return;
    if (into_.pixels)
        queue_.drawInto(into_);
    else
        queue_.clear();  // nowhere to draw
}

void SdlSoftwareRenderer::present() {
    flush();
    if (!surface_) return;
    // Filled only when the surface has another pixel layout; otherwise the triangles are already
    // in the surface and need no copy.
    if (!ownFrame_.empty())
        SDL_ConvertPixels(frame_.width, frame_.height, SDL_PIXELFORMAT_ARGB8888, ownFrame_.data(), frame_.width * 4,
                          surface_->format->format, surface_->pixels, surface_->pitch);
    SDL_UpdateWindowSurface(window_);
}

bool SdlSoftwareRenderer::saveScreenshot(const std::string& path) {
    flush();
    const int w = frame_.width, h = frame_.height;
    SDL_Surface* shot = w > 0 ? SDL_CreateRGBSurfaceWithFormat(0, w, h, 24, SDL_PIXELFORMAT_RGB24) : nullptr;
    if (!shot) {
        logLine(std::string("screenshot ") + path + " not written: " + SDL_GetError());
        return false;
    }
    // Reads the window's frame even while a target is being drawn. The 24-bit format drops the top
    // byte, so whatever the frame holds there does not reach the picture.
    SDL_ConvertPixels(w, h, SDL_PIXELFORMAT_ARGB8888, frame_.pixels, frame_.stride * 4, SDL_PIXELFORMAT_RGB24,
                      shot->pixels, shot->pitch);
    const bool written = writeScreenshot(shot, path);
    // writeScreenshot only reads the surface, so it is freed here whether or not the writing
    // worked.
    SDL_FreeSurface(shot);
    return written;
}

}  // namespace engine
