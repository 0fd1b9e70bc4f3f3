#include "engine/sdl/SdlRenderer.h"

#include <SDL_image.h>

#include <algorithm>
#include <cassert>
#include <filesystem>

#include "engine/app/Application.h"

namespace engine {
namespace {

constexpr uint32_t kSlotBits = 20;
constexpr uint32_t kSlotMask = (1u << kSlotBits) - 1;

Uint8 channel(float v) { return static_cast<Uint8>(std::lround(clamp01(v) * 255.0f)); }

int alignedX(TextAlign align, int lineWidth, int boxWidth) {
    switch (align) {
    case TextAlign::Left: return 0;
    case TextAlign::Center: return (boxWidth - lineWidth) / 2;
    case TextAlign::Right: return boxWidth - lineWidth;
    }
    return 0;
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, std::string fontPath, std::string boldFontPath)
    : renderer_(renderer), fontPath_(std::move(fontPath)), boldFontPath_(std::move(boldFontPath)) {
    slots_.reserve(1024);
    texts_.reserve(kTextCacheSize * 2);
    sdlVertices_.reserve(4096);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

SdlRenderer::~SdlRenderer() {
    for (Slot& s : slots_)
        if (s.texture) SDL_DestroyTexture(s.texture);
    for (auto& [size, f] : fonts_) TTF_CloseFont(f);
}

Vec2 SdlRenderer::outputSize() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return {float(w), float(h)};
}

// --- Textures -----------------------------------------------------------------------------------

TextureHandle SdlRenderer::addTexture(SDL_Texture* texture, int width, int height) {
    uint32_t index;
    if (!freeSlots_.empty()) {
        index = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        index = uint32_t(slots_.size());
        assert(index < kSlotMask);
        slots_.emplace_back();
    }
    Slot& s = slots_[index];
    s.texture = texture;
    s.width = width;
    s.height = height;
    return {(s.generation << kSlotBits) | (index + 1)};
}

SDL_Texture* SdlRenderer::lookup(TextureHandle handle) const {
    uint32_t index = (handle.id & kSlotMask) - 1;
    if (!handle || index >= slots_.size()) return nullptr;
    const Slot& s = slots_[index];
    return s.generation == (handle.id >> kSlotBits) ? s.texture : nullptr;
}

void SdlRenderer::releaseTexture(TextureHandle handle) {
    uint32_t index = (handle.id & kSlotMask) - 1;
    if (!handle || index >= slots_.size()) return;
    Slot& s = slots_[index];
    if (s.generation != (handle.id >> kSlotBits) || !s.texture) return;
    SDL_DestroyTexture(s.texture);
    s = {nullptr, 0, 0, (s.generation + 1) & ((1u << (32 - kSlotBits)) - 1)};
    if (s.generation == 0) s.generation = 1;
    freeSlots_.push_back(index);
}

TextureHandle SdlRenderer::createTexture(int width, int height, const uint32_t* rgba) {
    SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA8888, SDL_TEXTUREACCESS_STATIC, width, height);
    if (!t) {
        logLine("renderer: cannot create a " + std::to_string(width) + "x" + std::to_string(height) +
                " texture: " + SDL_GetError());
        return {};
    }
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    if (rgba) SDL_UpdateTexture(t, nullptr, rgba, width * 4);
    return addTexture(t, width, height);
}

void SdlRenderer::updateTexture(TextureHandle texture, const uint32_t* rgba) {
    SDL_Texture* t = lookup(texture);
    if (!t || !rgba) return;
    const Slot& s = slots_[(texture.id & kSlotMask) - 1];
    SDL_UpdateTexture(t, nullptr, rgba, s.width * 4);
    ++textureRevision_;
}

TextureHandle SdlRenderer::createTarget(int width, int height) {
    SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA8888, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!t) {
        logLine("renderer: cannot create a " + std::to_string(width) + "x" + std::to_string(height) +
                " render target: " + SDL_GetError());
        return {};
    }
    static const SDL_BlendMode premultiplied =
        SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                   SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    if (SDL_SetTextureBlendMode(t, premultiplied) != 0) {
        logLine(std::string("renderer: no premultiplied blending, render targets are off: ") + SDL_GetError());
        SDL_DestroyTexture(t);
        return {};
    }
    SDL_SetTextureScaleMode(t, SDL_ScaleModeNearest);
    return addTexture(t, width, height);
}

void SdlRenderer::beginTarget(TextureHandle target, Vec2 origin) {
    assert(!inTarget_ && "render targets do not nest");
    SDL_Texture* t = lookup(target);
    if (!t || SDL_SetRenderTarget(renderer_, t) != 0) return;
    const Slot& s = slots_[(target.id & kSlotMask) - 1];
    inTarget_ = true;
    drawLeft_ = origin.x;
    drawTop_ = origin.y + float(s.height);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
}

void SdlRenderer::endTarget() {
    if (!inTarget_) return;
    SDL_SetRenderTarget(renderer_, nullptr);
    inTarget_ = false;
    drawLeft_ = 0;
    drawTop_ = float(frameHeight_);
}

// --- Frame --------------------------------------------------------------------------------------

void SdlRenderer::beginFrame(Color clear) {
    ++frame_;
    frameHeight_ = int(outputSize().y);
    drawLeft_ = 0;
    drawTop_ = float(frameHeight_);
    SDL_SetRenderDrawColor(renderer_, channel(clear.r), channel(clear.g), channel(clear.b), 255);
    SDL_RenderClear(renderer_);
}

void SdlRenderer::drawTriangles(TextureHandle texture, const Vertex* vertices, int vertexCount, const int* indices,
                                int indexCount) {
    if (vertexCount <= 0 || indexCount <= 0) return;
    SDL_Texture* t = nullptr;
    if (texture) {
        t = lookup(texture);
        if (!t) return;  // a dropped text image: nothing to draw
    }
    sdlVertices_.resize(size_t(vertexCount));
    for (int i = 0; i < vertexCount; ++i) {
        const Vertex& v = vertices[i];
        sdlVertices_[size_t(i)] = {{v.position.x - drawLeft_, drawTop_ - v.position.y},
                                   {channel(v.color.r), channel(v.color.g), channel(v.color.b), channel(v.color.a)},
                                   {v.uv.x, v.uv.y}};
    }
    SDL_RenderGeometry(renderer_, t, sdlVertices_.data(), vertexCount, indices, indexCount);
}

void SdlRenderer::endFrame() {}

bool SdlRenderer::saveScreenshot(const std::string& path) {
    const Vec2 size = outputSize();
    const int w = int(size.x), h = int(size.y);
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 24, SDL_PIXELFORMAT_RGB24);
    if (!shot) {
        logLine(std::string("screenshot ") + path + " not written: " + SDL_GetError());
        return false;
    }
    bool ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGB24, shot->pixels, shot->pitch) == 0;
    if (ok) {
        std::error_code ec;
        std::filesystem::path parent = std::filesystem::path(path).parent_path();
        if (!parent.empty()) std::filesystem::create_directories(parent, ec);
        ok = IMG_SavePNG(shot, path.c_str()) == 0;
    }
    if (!ok) logLine(std::string("screenshot ") + path + " not written: " + SDL_GetError());
    SDL_FreeSurface(shot);
    return ok;
}

// --- Text ---------------------------------------------------------------------------------------

TTF_Font* SdlRenderer::font(int pixelSize, bool bold) {
    const int key = bold ? -pixelSize : pixelSize;
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second;
    const std::string& path = bold ? boldFontPath_ : fontPath_;
    TTF_Font* f = TTF_OpenFont(path.c_str(), pixelSize);
    if (!f) logLine("text: cannot open " + path + " at " + std::to_string(pixelSize) + " px: " + TTF_GetError());
    fonts_.emplace(key, f);
    return f;
}

TextImage SdlRenderer::text(std::string_view utf8, int pixelSize, TextAlign align) {
    return cachedText(utf8, pixelSize, align, false);
}

TextImage SdlRenderer::headingText(std::string_view utf8, int pixelSize, TextAlign align) {
    return cachedText(utf8, pixelSize, align, true);
}

TextImage SdlRenderer::cachedText(std::string_view utf8, int pixelSize, TextAlign align, bool bold) {
    pixelSize = std::clamp(pixelSize, 4, 512);
    keyScratch_.assign(utf8);
    keyScratch_.push_back('\0');
    keyScratch_.push_back(char(align));
    keyScratch_.push_back(bold ? 'b' : 'r');
    keyScratch_.append(reinterpret_cast<const char*>(&pixelSize), sizeof pixelSize);
    auto it = texts_.find(keyScratch_);
    if (it != texts_.end()) {
        it->second.lastUsed = frame_;
        return it->second.image;
    }
    if (texts_.size() >= kTextCacheSize) evictOldestText();
    TextImage image = renderText(utf8, pixelSize, align, bold);
    texts_.emplace(keyScratch_, CachedText{image, frame_});
    return image;
}

void SdlRenderer::evictOldestText() {
    auto oldest = std::min_element(texts_.begin(), texts_.end(),
                                   [](const auto& a, const auto& b) { return a.second.lastUsed < b.second.lastUsed; });
    releaseTexture(oldest->second.image.texture);
    texts_.erase(oldest);
}

// Each line is rendered on its own and placed by the alignment inside the widest line's box.
TextImage SdlRenderer::renderText(std::string_view utf8, int pixelSize, TextAlign align, bool bold) {
    TTF_Font* f = font(pixelSize, bold);
    if (!f) return {{}, {0, float(pixelSize)}};
    const int lineSkip = TTF_FontLineSkip(f);
    std::vector<SDL_Surface*> lines;
    int width = 0;
    for (size_t start = 0;;) {
        size_t end = utf8.find('\n', start);
        lineScratch_.assign(utf8.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        SDL_Surface* line = nullptr;
        if (!lineScratch_.empty()) line = TTF_RenderUTF8_Blended(f, lineScratch_.c_str(), SDL_Color{255, 255, 255, 255});
        if (line) width = std::max(width, line->w);
        lines.push_back(line);
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    const int height = lineSkip * int(lines.size());
    TextImage image{{}, {float(width), float(height)}};
    SDL_Surface* box = width > 0 ? SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888) : nullptr;
    if (box) {
        SDL_FillRect(box, nullptr, 0);
        for (size_t i = 0; i < lines.size(); ++i) {
            if (!lines[i]) continue;
            SDL_SetSurfaceBlendMode(lines[i], SDL_BLENDMODE_NONE);
            SDL_Rect at{alignedX(align, lines[i]->w, width), int(i) * lineSkip, lines[i]->w, lines[i]->h};
            SDL_BlitSurface(lines[i], nullptr, box, &at);
        }
        if (SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, box)) {
            SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
            image.texture = addTexture(t, width, height);
        }
        SDL_FreeSurface(box);
    }
    for (SDL_Surface* s : lines)
        if (s) SDL_FreeSurface(s);
    return image;
}

}  // namespace engine
