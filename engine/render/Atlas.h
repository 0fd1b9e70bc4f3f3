// Packs many images into atlas pages (shelf packing) and hands out their regions as sprites by
// name. Each image sits in a gutter of `padding` pixels filled with copies of its own border, so
// filtered sampling at a region's edge never picks up a neighbour.
//
//   Atlas atlas;
//   atlas.add("Flight_0", canvas.image(), {0.5f, 0.5f}, 64);
//   if (!atlas.build(renderer, error)) ...;
//   Sprite s = atlas.sprite("Flight_0");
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
    void add(std::string name, RgbaImage image, Vec2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100.0f);

    // Lays every queued image out on pages. False, with the image named in `error`, when one is
    // larger than a page. Pages are as wide as the page size and as tall as their content.
    bool pack(std::string& error);
    // Creates one texture per page (then drops the page pixels). False when the renderer refused.
    bool upload(Renderer& renderer, std::string& error);
    bool build(Renderer& renderer, std::string& error) { return pack(error) && upload(renderer, error); }

    // The named region; an invalid sprite when the name is unknown or nothing was built yet.
    Sprite sprite(std::string_view name) const;
    bool contains(std::string_view name) const { return find(name) != nullptr; }

    // Where an image landed: its page and pixel rectangle there (origin top-left, no gutter).
    struct Placement {
        int page = -1;
        int x = 0, y = 0, width = 0, height = 0;
    };
    Placement placement(std::string_view name) const;
    int pageCount() const { return int(pages_.size()); }
    // A page's pixels, between pack and upload.
    const RgbaImage& page(int index) const { return pages_[size_t(index)].image; }
    TextureHandle pageTexture(int index) const { return pages_[size_t(index)].texture; }
    int padding() const { return padding_; }

private:
    struct Entry {
        std::string name;
        RgbaImage image;  // released once packed
        Vec2 pivot;
        float pixelsPerUnit;
        Placement placement;
    };
    struct Page {
        RgbaImage image;
        TextureHandle texture;
    };
    const Entry* find(std::string_view name) const;
    void blit(const Entry& e, RgbaImage& page) const;

    int pageSize_;
    int padding_;
    std::vector<Entry> entries_;
    std::unordered_map<std::string_view, size_t> byName_;  // views into entries_[i].name
    std::vector<Page> pages_;
};

}  // namespace engine
