#include "engine/render/Atlas.h"

#include <algorithm>
#include <cassert>
#include <numeric>

namespace engine {

Atlas::Atlas(int pageSize, int padding) : pageSize_(pageSize), padding_(padding) {
    assert(pageSize > 0 && padding >= 0);
    entries_.reserve(256);
}

void Atlas::add(std::string name, RgbaImage image, Vec2 pivot, float pixelsPerUnit) {
    assert(!contains(name) && "atlas names are unique");
    assert(pages_.empty() && "images are added before packing");
    const size_t capacity = entries_.capacity();
    entries_.push_back({std::move(name), std::move(image), pivot, pixelsPerUnit, {}});
    if (entries_.capacity() != capacity) {  // the names moved: rebuild the views
        byName_.clear();
        for (size_t i = 0; i < entries_.size(); ++i) byName_.emplace(entries_[i].name, i);
        return;
    }
    byName_.emplace(entries_.back().name, entries_.size() - 1);
}

const Atlas::Entry* Atlas::find(std::string_view name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : &entries_[it->second];
}

bool Atlas::pack(std::string& error) {
    assert(pages_.empty() && "an atlas is packed once");
    const int pad = padding_;
    for (const Entry& e : entries_) {
        if (e.image.width + 2 * pad <= pageSize_ && e.image.height + 2 * pad <= pageSize_) continue;
        error = "atlas image " + e.name + " is " + std::to_string(e.image.width) + "x" +
                std::to_string(e.image.height) + ", larger than a " + std::to_string(pageSize_) + " page";
        return false;
    }
    // Tallest first, then widest, then by name: shelves fill evenly and the layout is repeatable.
    std::vector<size_t> order(entries_.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::sort(order.begin(), order.end(), [this](size_t a, size_t b) {
        const Entry &ea = entries_[a], &eb = entries_[b];
        if (ea.image.height != eb.image.height) return ea.image.height > eb.image.height;
        if (ea.image.width != eb.image.width) return ea.image.width > eb.image.width;
        return ea.name < eb.name;
    });

    std::vector<int> pageHeights;
    int page = -1, x = 0, shelfY = 0, shelfHeight = 0;
    for (size_t i : order) {
        Entry& e = entries_[i];
        const int w = e.image.width + 2 * pad, h = e.image.height + 2 * pad;
        if (page >= 0 && x + w > pageSize_) {  // next shelf
            shelfY += shelfHeight;
            x = 0;
            shelfHeight = 0;
        }
        if (page < 0 || shelfY + h > pageSize_) {  // next page
            pageHeights.push_back(0);
            ++page;
            x = shelfY = shelfHeight = 0;
        }
        e.placement = {page, x + pad, shelfY + pad, e.image.width, e.image.height};
        x += w;
        shelfHeight = std::max(shelfHeight, h);
        pageHeights[size_t(page)] = std::max(pageHeights[size_t(page)], shelfY + shelfHeight);
    }
    pages_.resize(pageHeights.size());
    for (size_t p = 0; p < pages_.size(); ++p) pages_[p].image = RgbaImage(pageSize_, std::max(1, pageHeights[p]));
    for (Entry& e : entries_) {
        blit(e, pages_[size_t(e.placement.page)].image);
        e.image = RgbaImage();
    }
    return true;
}

// Copies the image and extrudes its border pixels across the gutter.
void Atlas::blit(const Entry& e, RgbaImage& page) const {
    const Placement& p = e.placement;
    if (p.width <= 0 || p.height <= 0) return;
    for (int y = -padding_; y < p.height + padding_; ++y) {
        int sy = std::clamp(y, 0, p.height - 1);
        for (int x = -padding_; x < p.width + padding_; ++x) {
            int sx = std::clamp(x, 0, p.width - 1);
            page.at(p.x + x, p.y + y) = e.image.at(sx, sy);
        }
    }
}

bool Atlas::upload(Renderer& renderer, std::string& error) {
    for (size_t i = 0; i < pages_.size(); ++i) {
        Page& page = pages_[i];
        page.texture = renderer.createTexture(page.image.width, page.image.height, page.image.pixels.data());
        if (!page.texture) {
            error = "atlas page " + std::to_string(i) + " (" + std::to_string(page.image.width) + "x" +
                    std::to_string(page.image.height) + ") could not be made a texture";
            return false;
        }
        // The sprite needs the page size after the pixels are gone.
        page.image.pixels = {};
    }
    return true;
}

Atlas::Placement Atlas::placement(std::string_view name) const {
    const Entry* e = find(name);
    return e ? e->placement : Placement{};
}

Sprite Atlas::sprite(std::string_view name) const {
    const Entry* e = find(name);
    if (!e || e->placement.page < 0) return {};
    const Page& page = pages_[size_t(e->placement.page)];
    const float pw = float(page.image.width), ph = float(page.image.height);
    const Placement& p = e->placement;
    Sprite s;
    s.texture = page.texture;
    s.uv = {float(p.x) / pw, float(p.y) / ph, float(p.width) / pw, float(p.height) / ph};
    s.pixelSize = {float(p.width), float(p.height)};
    s.pivot = e->pivot;
    s.pixelsPerUnit = e->pixelsPerUnit;
    return s;
}

}  // namespace engine
