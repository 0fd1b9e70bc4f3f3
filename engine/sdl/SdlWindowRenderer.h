// What the window's two renderers share: showing the frame, white text through SDL_ttf cached by
// (text, size, alignment, face) with least-recently-used eviction, and writing a screenshot as
// PNG. The OpenGL renderer (SdlRenderer) and the software one (SdlSoftwareRenderer) differ only
// in where pixels are drawn. Internal to engine/sdl.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

class SdlWindowRenderer : public Renderer {
public:
    ~SdlWindowRenderer() override;
    SdlWindowRenderer(const SdlWindowRenderer&) = delete;
    SdlWindowRenderer& operator=(const SdlWindowRenderer&) = delete;

    // Sends what is still batched and shows the frame in the window.
    virtual void present() = 0;

    TextImage text(std::string_view utf8, int pixelSize, TextAlign align) override;
    TextImage headingText(std::string_view utf8, int pixelSize, TextAlign align) override;
    float textWidth(std::string_view utf8, int pixelSize) override;

    // Text images kept before the least recently used are dropped.
    static constexpr size_t kTextCacheSize = 384;

protected:
    // The paths must name readable TrueType fonts (checked by the backend before this).
    SdlWindowRenderer(std::string fontPath, std::string boldFontPath);

    // A texture of a text image: premultiplied 0xAARRGGBB words, rows packed, which the renderer
    // may rewrite in place. An empty handle on failure.
    virtual TextureHandle textTexture(int width, int height, uint32_t* pixels) = 0;
    // Text not asked for since the longest ago is the first dropped: call once a frame.
    void nextTextFrame() { ++textFrame_; }
    // Writes an RGB24 surface to path as PNG; false (with a log line) on failure.
    static bool writeScreenshot(SDL_Surface* rgb, const std::string& path);

private:
    // The text cache holds its entries and their index in storage made once: looking a text up,
    // or making one in place of the least recently used, allocates nothing (a key longer than
    // the room kept for it is the exception).
    struct CachedText {
        std::string key;  // the text, its alignment, face and size
        size_t hash = 0;
        TextImage image;
        uint64_t lastUsed = 0;
        bool used = false;
    };

    TextImage cachedText(std::string_view utf8, int pixelSize, TextAlign align, bool bold);
    TTF_Font* font(int pixelSize, bool bold);
    TextImage renderText(std::string_view utf8, int pixelSize, TextAlign align, bool bold);
    CachedText* findText(size_t hash);
    CachedText& freeTextEntry();
    void indexText(size_t entry);
    void rebuildTextIndex();

    std::string fontPath_, boldFontPath_;
    std::unordered_map<int, TTF_Font*> fonts_;  // by pixel size, negative for bold
    std::vector<CachedText> texts_;     // kTextCacheSize entries
    std::vector<int16_t> textIndex_;    // open addressing over texts_ by hash; -1 = empty
    std::string keyScratch_;
    std::vector<SDL_Surface*> lineSurfaces_;
    std::string lineScratch_;
    uint64_t textFrame_ = 0;
};

}  // namespace engine
