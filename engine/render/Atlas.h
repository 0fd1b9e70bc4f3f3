// Packs many images into atlas pages (into the largest free rectangles, lowest spot first) and
// hands out their regions as sprites by name. Each image sits in a gutter of `padding` pixels filled with copies of its own border, so
// filtered sampling at a region's edge never picks up a neighbour. An image added with `trim`
// loses its fully transparent margins: only the rest is packed, and its sprite says which part of
// the picture that is, so it still draws at its full size and pivot.
//
//   Atlas atlas;
//   atlas.add("Flight_0", canvas.image(), {0.5f, 0.5f}, 64, true);
//   if (!atlas.build(renderer, error)) ...;
//   Sprite s = atlas.sprite("Flight_0");
//
// No page is ever composed in memory: upload makes each page an empty texture and writes every
// image into its place, letting go of the image as soon as it is there.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/RgbaImage.h"
#include "engine/render/Sprite.h"

namespace engine {

class Atlas {
public:
    explicit Atlas(int pageSize = 2048, int padding = 2);

    // Queues an image under a unique name. pivot and pixelsPerUnit go into its sprite.
    void add(std::string name, RgbaImage image, Vec2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100.0f,
             bool trim = false);

    // Lays every queued image out on pages. False, with the image named in `error`, when one is
    // larger than a page. Pages are as wide as the page size and as tall as their content.
    bool pack(std::string& error);
    // Creates one texture per page and writes the images into them, dropping each image once it
    // is there. False when the renderer refused a texture.
    bool upload(Renderer& renderer, std::string& error);
    bool build(Renderer& renderer, std::string& error) { return pack(error) && upload(renderer, error); }

    // The named region; an invalid sprite when the name is unknown or nothing was built yet.
    Sprite sprite(std::string_view name) const;
    bool contains(std::string_view name) const { return find(name) != nullptr; }

    // Where an image landed: its page and pixel rectangle there (origin top-left, no gutter);
    // for a trimmed image, the rectangle of what was kept.
    struct Placement {
        int page = -1;
        int x = 0, y = 0, width = 0, height = 0;
    };
    Placement placement(std::string_view name) const;
    int pageCount() const { return int(pages_.size()); }
    int pageHeight(int index) const { return pages_[size_t(index)].height; }
    TextureHandle pageTexture(int index) const { return pages_[size_t(index)].texture; }
    int padding() const { return padding_; }

private:
    // The part of an image that is packed, in its pixels (origin top-left).
    struct Kept {
        int x = 0, y = 0, width = 0, height = 0;
    };
    struct Entry {
        std::string name;
        RgbaImage image;  // released once uploaded
        Vec2 pivot;
        float pixelsPerUnit;
        bool trim;
        int fullWidth = 0, fullHeight = 0;
        Kept kept;
        Placement placement;
    };
    struct Page {
        int height = 0;
        TextureHandle texture;
    };
    static Kept opaqueBounds(const RgbaImage& image);
    const Entry* find(std::string_view name) const;
    RgbaImage padded(const Entry& e) const;

    int pageSize_;
    int padding_;
    std::vector<Entry> entries_;
    std::unordered_map<std::string_view, size_t> byName_;  // views into entries_[i].name
    std::vector<Page> pages_;
};

}  // namespace engine
