#include "engine/render/Atlas.h"

#include <algorithm>
#include <cassert>
#include <numeric>

namespace engine {

// The smallest rectangle holding every pixel that is not fully transparent, and one transparent
// pixel round it where the image has one: filtered sampling then fades out at the kept part's
// edge exactly as it did over the whole picture. A wholly transparent image keeps one pixel, so
// its sprite still exists.
Atlas::Kept Atlas::opaqueBounds(const RgbaImage& image) {
    int x0 = image.width, y0 = image.height, x1 = -1, y1 = -1;
    for (int y = 0; y < image.height; ++y) {
        const uint32_t* row = image.pixels.data() + size_t(y) * size_t(image.width);
        for (int x = 0; x < image.width; ++x) {
            if (!RgbaImage::alphaOf(row[x])) continue;
            x0 = std::min(x0, x);
            x1 = std::max(x1, x);
            y0 = std::min(y0, y);
            y1 = std::max(y1, y);
        }
    }
    if (x1 < 0) return {0, 0, 1, 1};
    x0 = std::max(x0 - 1, 0);
    y0 = std::max(y0 - 1, 0);
    x1 = std::min(x1 + 1, image.width - 1);
    y1 = std::min(y1 + 1, image.height - 1);
    return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

namespace {

// One page's free space as every largest free rectangle (they overlap): a box goes where its top
// stays lowest, then leftmost, which fills the holes left beside taller neighbours and keeps the
// page no taller than it has to be.
class FreeSpace {
public:
    explicit FreeSpace(int size) { free_.push_back({0, 0, size, size}); }

    // The spot for a w x h box; false when none is left.
    bool find(int w, int h, int& outX, int& outY) const {
        int bestTop = -1, bestX = 0;
        for (const Box& f : free_) {
            if (f.w < w || f.h < h) continue;
            const int top = f.y + h;
            if (bestTop >= 0 && (top > bestTop || (top == bestTop && f.x >= bestX))) continue;
            bestTop = top;
            bestX = f.x;
            outX = f.x;
            outY = f.y;
        }
        return bestTop >= 0;
    }

    // Takes the box out of every free rectangle it overlaps, keeping what is left of each.
    void place(int x, int y, int w, int h) {
        const Box used{x, y, w, h};
        std::vector<Box> next;
        next.reserve(free_.size() + 8);
        for (const Box& f : free_) {
            if (!f.overlaps(used)) {
                next.push_back(f);
                continue;
            }
            if (used.x > f.x) next.push_back({f.x, f.y, used.x - f.x, f.h});
            if (used.x + used.w < f.x + f.w) next.push_back({used.x + used.w, f.y, f.x + f.w - used.x - used.w, f.h});
            if (used.y > f.y) next.push_back({f.x, f.y, f.w, used.y - f.y});
            if (used.y + used.h < f.y + f.h) next.push_back({f.x, used.y + used.h, f.w, f.y + f.h - used.y - used.h});
        }
        // A rectangle inside another one adds nothing.
        free_.clear();
        for (size_t i = 0; i < next.size(); ++i) {
            bool inside = false;
            for (size_t j = 0; j < next.size() && !inside; ++j)
                inside = j != i && next[j].contains(next[i]) && (!next[i].contains(next[j]) || j < i);
            if (!inside) free_.push_back(next[i]);
        }
    }

private:
    struct Box {
        int x, y, w, h;
        bool overlaps(const Box& o) const { return x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h; }
        bool contains(const Box& o) const { return o.x >= x && o.y >= y && o.x + o.w <= x + w && o.y + o.h <= y + h; }
    };
    std::vector<Box> free_;
};

}  // namespace

Atlas::Atlas(int pageSize, int padding) : pageSize_(pageSize), padding_(padding) {
    assert(pageSize > 0 && padding >= 0);
    entries_.reserve(256);
}

void Atlas::add(std::string name, RgbaImage image, Vec2 pivot, float pixelsPerUnit, bool trim) {
    assert(!contains(name) && "atlas names are unique");
    assert(pages_.empty() && "images are added before packing");
    const size_t capacity = entries_.capacity();
    const int w = image.width, h = image.height;
    entries_.push_back({std::move(name), std::move(image), pivot, pixelsPerUnit, trim, w, h, {0, 0, w, h}, {}});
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
    for (Entry& e : entries_) {
        if (e.trim && !e.image.empty()) e.kept = opaqueBounds(e.image);
        if (e.kept.width + 2 * pad <= pageSize_ && e.kept.height + 2 * pad <= pageSize_) continue;
        error = "atlas image " + e.name + " is " + std::to_string(e.image.width) + "x" +
                std::to_string(e.image.height) + ", larger than a " + std::to_string(pageSize_) + " page";
        return false;
    }
    // Tallest first, then widest, then by name: rows fill evenly and the layout is repeatable.
    std::vector<size_t> order(entries_.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::sort(order.begin(), order.end(), [this](size_t a, size_t b) {
        const Entry &ea = entries_[a], &eb = entries_[b];
        if (ea.kept.height != eb.kept.height) return ea.kept.height > eb.kept.height;
        if (ea.kept.width != eb.kept.width) return ea.kept.width > eb.kept.width;
        return ea.name < eb.name;
    });

    std::vector<FreeSpace> spaces;
    for (size_t i : order) {
        Entry& e = entries_[i];
        const int w = e.kept.width + 2 * pad, h = e.kept.height + 2 * pad;
        int page = 0, x = 0, y = 0;
        while (page < int(spaces.size()) && !spaces[size_t(page)].find(w, h, x, y)) ++page;
        if (page == int(spaces.size())) {
            spaces.emplace_back(pageSize_);
            pages_.emplace_back();
            x = y = 0;
        }
        spaces[size_t(page)].place(x, y, w, h);
        pages_[size_t(page)].height = std::max(pages_[size_t(page)].height, y + h);
        e.placement = {page, x + pad, y + pad, e.kept.width, e.kept.height};
    }
    return true;
}

// The kept part of the image in its gutter: border pixels extruded across it.
RgbaImage Atlas::padded(const Entry& e) const {
    const Kept& k = e.kept;
    const int pad = padding_;
    RgbaImage out(k.width + 2 * pad, k.height + 2 * pad);
    for (int y = 0; y < out.height; ++y) {
        const int sy = k.y + std::clamp(y - pad, 0, k.height - 1);
        for (int x = 0; x < out.width; ++x) out.at(x, y) = e.image.at(k.x + std::clamp(x - pad, 0, k.width - 1), sy);
    }
    return out;
}

bool Atlas::upload(Renderer& renderer, std::string& error) {
    for (size_t i = 0; i < pages_.size(); ++i) {
        Page& page = pages_[i];
        page.height = std::max(1, page.height);
        page.texture = renderer.createTexture(pageSize_, page.height, nullptr);
        if (!page.texture) {
            error = "atlas page " + std::to_string(i) + " (" + std::to_string(pageSize_) + "x" +
                    std::to_string(page.height) + ") could not be made a texture";
            return false;
        }
    }
    for (Entry& e : entries_) {
        const Placement& p = e.placement;
        if (p.page < 0 || p.width <= 0 || p.height <= 0) continue;
        const RgbaImage region = padded(e);
        renderer.updateTextureRegion(pages_[size_t(p.page)].texture, p.x - padding_, p.y - padding_, region.width,
                                     region.height, region.pixels.data());
        e.image = RgbaImage();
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
    const float pw = float(pageSize_), ph = float(page.height);
    const Placement& p = e->placement;
    const float fw = float(e->fullWidth), fh = float(e->fullHeight);
    const Kept& k = e->kept;
    Sprite s;
    s.texture = page.texture;
    s.uv = {float(p.x) / pw, float(p.y) / ph, float(p.width) / pw, float(p.height) / ph};
    s.pixelSize = {fw, fh};
    // The kept part in fractions of the picture from its lower-left corner (image rows run down).
    if (fw > 0 && fh > 0)
        s.content = {float(k.x) / fw, (fh - float(k.y + k.height)) / fh, float(k.width) / fw, float(k.height) / fh};
    s.pivot = e->pivot;
    s.pixelsPerUnit = e->pixelsPerUnit;
    return s;
}

}  // namespace engine
