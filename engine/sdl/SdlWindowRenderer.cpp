// The window renderers' shared part (its rules are in SdlWindowRenderer.h).
//
// Sections: PNG encoding; creation; text (fonts, the text cache, rendering); screenshots.
#include "engine/sdl/SdlWindowRenderer.h"

#include <SDL_image.h>

#include <algorithm>
#include <cassert>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/app/Application.h"
#include "engine/app/Files.h"
#include "engine/render/Raster.h"

namespace engine {
namespace {

// The text cache's room: bytes kept for each key (a label's text and a few more), the size of
// its index (a power of two, well over the entry count, so probes stay short), lines of a text.
constexpr size_t kTextKeyReserve = 96;
constexpr size_t kTextIndexSize = 1024;
constexpr size_t kLineSurfacesReserve = 16;
static_assert((kTextIndexSize & (kTextIndexSize - 1)) == 0 && kTextIndexSize > 2 * SdlWindowRenderer::kTextCacheSize);

// The bytes a stream of encodePng appends to.
std::string* bytesOf(SDL_RWops* tStream) { return static_cast<std::string*>(tStream->hidden.unknown.data1); }

// The PNG of a surface as bytes in memory, so that the file is written (and every write checked)
// by the game's own file writer. SDL_image writes through a stream that appends to tOut.
bool encodePng(SDL_Surface* tSurface, std::string& tOut) {
    SDL_RWops* stream = SDL_AllocRW();
    if (!stream) return false;
    stream->type = SDL_RWOPS_UNKNOWN;
    stream->hidden.unknown.data1 = &tOut;
    stream->size = [](SDL_RWops* s) -> Sint64 { return Sint64(bytesOf(s)->size()); };
    stream->seek = [](SDL_RWops* s, Sint64 offset, int whence) -> Sint64 {
        // The stream only grows at its end, where it always stands: saying where that is, is the
        // one seek it can do.
        const Sint64 end = Sint64(bytesOf(s)->size());
        const Sint64 to = whence == RW_SEEK_SET ? offset : end + offset;
        return to == end ? end : -1;
    };
    stream->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    stream->write = [](SDL_RWops* s, const void* bytes, size_t size, size_t count) -> size_t {
        bytesOf(s)->append(static_cast<const char*>(bytes), size * count);
        return count;
    };
    stream->close = [](SDL_RWops* s) -> int {
        SDL_FreeRW(s);
        return 0;
    };
    return IMG_SavePNG_RW(tSurface, stream, 1) == 0;
}

int alignedX(TextAlign align, int lineWidth, int boxWidth) {
    switch (align) {
    case TextAlign::Left: return 0;
    case TextAlign::Center: return (boxWidth - lineWidth) / 2;
    case TextAlign::Right: return boxWidth - lineWidth;
    }
    return 0;
}

}  // namespace

// --- Creation -----------------------------------------------------------------------------------

SdlWindowRenderer::SdlWindowRenderer(std::string fontPath, std::string boldFontPath)
    : fontPath_(std::move(fontPath)), boldFontPath_(std::move(boldFontPath)) {
    texts_.resize(kTextCacheSize);
    for (CachedText& t : texts_) t.key.reserve(kTextKeyReserve);
    textIndex_.assign(kTextIndexSize, -1);
    keyScratch_.reserve(kTextKeyReserve);
    lineSurfaces_.reserve(kLineSurfacesReserve);
}

SdlWindowRenderer::~SdlWindowRenderer() {
    for (auto& [size, f] : fonts_)
        if (f) TTF_CloseFont(f);
}

// --- Text ---------------------------------------------------------------------------------------

// --- Text ---------------------------------------------------------------------------------------

TTF_Font* SdlWindowRenderer::font(int pixelSize, bool bold) {
    const int key = bold ? -pixelSize : pixelSize;
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second;
    const std::string& path = bold ? boldFontPath_ : fontPath_;
    TTF_Font* f = TTF_OpenFont(path.c_str(), pixelSize);
    if (!f) logLine("text: cannot open " + path + " at " + std::to_string(pixelSize) + " px: " + TTF_GetError());
    fonts_.emplace(key, f);
    return f;
}

TextImage SdlWindowRenderer::text(std::string_view utf8, int pixelSize, TextAlign align) {
    return cachedText(utf8, pixelSize, align, false);
}

TextImage SdlWindowRenderer::headingText(std::string_view utf8, int pixelSize, TextAlign align) {
    return cachedText(utf8, pixelSize, align, true);
}

float SdlWindowRenderer::textWidth(std::string_view utf8, int pixelSize) {
    TTF_Font* f = font(std::clamp(pixelSize, 4, 512), false);
    int width = 0;
    lineScratch_.assign(utf8);
    if (!f || TTF_SizeUTF8(f, lineScratch_.c_str(), &width, nullptr) != 0) return 0;
    return float(width);
}

TextImage SdlWindowRenderer::cachedText(std::string_view utf8, int pixelSize, TextAlign align, bool bold) {
    pixelSize = std::clamp(pixelSize, 4, 512);
    keyScratch_.assign(utf8);
    keyScratch_.push_back('\0');
    keyScratch_.push_back(char(align));
    keyScratch_.push_back(bold ? 'b' : 'r');
    keyScratch_.append(reinterpret_cast<const char*>(&pixelSize), sizeof pixelSize);
    const size_t hash = std::hash<std::string_view>{}(keyScratch_);
    if (CachedText* hit = findText(hash)) {
        hit->lastUsed = textFrame_;
        return hit->image;
    }
    CachedText& entry = freeTextEntry();
    entry.key.assign(keyScratch_);
    entry.hash = hash;
    entry.image = renderText(utf8, pixelSize, align, bold);
    entry.lastUsed = textFrame_;
    entry.used = true;
    indexText(size_t(&entry - texts_.data()));
    return entry.image;
}

SdlWindowRenderer::CachedText* SdlWindowRenderer::findText(size_t hash) {
    const size_t mask = textIndex_.size() - 1;
    for (size_t i = hash & mask;; i = (i + 1) & mask) {
        const int16_t entry = textIndex_[i];
        if (entry < 0) return nullptr;
        CachedText& t = texts_[size_t(entry)];
        if (t.hash == hash && t.key == keyScratch_) return &t;
    }
}

// An unused entry, else the least recently used one, let go of (its texture and its place in
// the index).
SdlWindowRenderer::CachedText& SdlWindowRenderer::freeTextEntry() {
    CachedText* oldest = &texts_.front();
    for (CachedText& t : texts_) {
        if (!t.used) return t;
        if (t.lastUsed < oldest->lastUsed) oldest = &t;
    }
    releaseTexture(oldest->image.texture);
    oldest->used = false;
    rebuildTextIndex();
    return *oldest;
}

void SdlWindowRenderer::indexText(size_t entry) {
    const size_t mask = textIndex_.size() - 1;
    size_t i = texts_[entry].hash & mask;
    while (textIndex_[i] >= 0) i = (i + 1) & mask;
    textIndex_[i] = int16_t(entry);
}

// Open addressing cannot simply blank a slot (later probes would stop there): after an eviction
// the index is laid out again, a few hundred entries.
void SdlWindowRenderer::rebuildTextIndex() {
    std::fill(textIndex_.begin(), textIndex_.end(), int16_t(-1));
    for (size_t i = 0; i < texts_.size(); ++i)
        if (texts_[i].used) indexText(i);
}

// Each line is rendered on its own and placed by the alignment inside the widest line's box.
TextImage SdlWindowRenderer::renderText(std::string_view utf8, int pixelSize, TextAlign align, bool bold) {
    TTF_Font* f = font(pixelSize, bold);
    if (!f) return {{}, {0, float(pixelSize)}};
    const int lineSkip = TTF_FontLineSkip(f);
    std::vector<SDL_Surface*>& lines = lineSurfaces_;
    lines.clear();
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
        // ARGB8888 words are the BGRA bytes the textures keep; only the premultiplying is left.
        // A 32-bit surface's rows are packed: pitch = width * 4.
        assert(box->pitch == width * 4);
        auto* words = static_cast<uint32_t*>(box->pixels);
        std::transform(words, words + size_t(width) * size_t(height), words, premultipliedArgb);
        image.texture = textTexture(width, height, words);
        SDL_FreeSurface(box);
    }
    for (SDL_Surface* s : lines)
        if (s) SDL_FreeSurface(s);
    return image;
}


// --- Screenshots --------------------------------------------------------------------------------

bool SdlWindowRenderer::writeScreenshot(SDL_Surface* rgb, const std::string& path) {
    std::string png;
    if (!encodePng(rgb, png)) {
        logLine(std::string("screenshot ") + path + " not written: " + SDL_GetError());
        return false;
    }
    std::error_code ec;
    std::filesystem::path parent = std::filesystem::path(path).parent_path();
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    std::string error;
    if (writeFileAtomically(path, png, error)) return true;
    logLine("screenshot not written: " + error);
    return false;
}

}  // namespace engine
