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

// One page's free space as a skyline: the top edge of what is placed, left to right.
class Skyline {
public:
    explicit Skyline(int size) : size_(size) { segments_.push_back({0, 0, size}); }

    // The lowest spot for a w x h box (then the leftmost); false when none is left.
    bool find(int w, int h, int& outX, int& outY) const {
        int bestTop = size_ + 1;
        for (size_t i = 0; i < segments_.size(); ++i) {
            const int x = segments_[i].x;
            if (x + w > size_) break;
            int y = 0;
            for (size_t j = i; j < segments_.size() && segments_[j].x < x + w; ++j) y = std::max(y, segments_[j].y);
            if (y + h > size_ || y + h >= bestTop) continue;
            bestTop = y + h;
            outX = x;
            outY = y;
        }
        return bestTop <= size_;
    }

    // Raises the skyline over [x, x + w) to `top`.
    void place(int x, int w, int top) {
        std::vector<Segment> next;
        next.reserve(segments_.size() + 2);
        for (const Segment& s : segments_) {
            const int end = s.x + s.width;
            if (end <= x || s.x >= x + w) {
                next.push_back(s);
                continue;
            }
            if (s.x < x) next.push_back({s.x, s.y, x - s.x});
            if (s.x <= x) next.push_back({x, top, w});
            if (end > x + w) next.push_back({x + w, s.y, end - (x + w)});
        }
        segments_.clear();
        for (const Segment& s : next) {  // neighbours at one height become one
            if (!segments_.empty() && segments_.back().y == s.y) {
                segments_.back().width += s.width;
                continue;
            }
            segments_.push_back(s);
        }
    }

private:
    struct Segment {
        int x, y, width;
    };
    int size_;
    std::vector<Segment> segments_;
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
    // Tallest first, then widest, then by name: the skyline stays flat and the layout is repeatable.
    std::vector<size_t> order(entries_.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::sort(order.begin(), order.end(), [this](size_t a, size_t b) {
        const Entry &ea = entries_[a], &eb = entries_[b];
        if (ea.kept.height != eb.kept.height) return ea.kept.height > eb.kept.height;
        if (ea.kept.width != eb.kept.width) return ea.kept.width > eb.kept.width;
        return ea.name < eb.name;
    });

    std::vector<Skyline> skylines;
    for (size_t i : order) {
        Entry& e = entries_[i];
        const int w = e.kept.width + 2 * pad, h = e.kept.height + 2 * pad;
        int page = 0, x = 0, y = 0;
        while (page < int(skylines.size()) && !skylines[size_t(page)].find(w, h, x, y)) ++page;
        if (page == int(skylines.size())) {
            skylines.emplace_back(pageSize_);
            pages_.emplace_back();
            x = y = 0;
        }
        skylines[size_t(page)].place(x, w, y + h);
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
