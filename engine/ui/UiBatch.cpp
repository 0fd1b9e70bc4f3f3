/*
 * Gathers triangles into one vertex and index buffer and passes them on when the texture changes
 * or a flush is asked for. The batch must be given a renderer by begin() before it draws, and
 * flushed at the end, or the last triangles stay behind. While a list is captured, flushes are
 * stored there as runs, which can be compared, measured and replayed in the same order.
 */
#include "engine/ui/UiBatch.h"

#include <algorithm>
#include <cstring>

namespace engine {

// --- UiDrawList ---------------------------------------------------------------------------------

UiDrawList::UiDrawList() {
    vertices_.reserve(1024);
    indices_.reserve(1536);
    runs_.reserve(64);
}

void UiDrawList::clear() {
    vertices_.clear();
    indices_.clear();
    runs_.clear();
}

void UiDrawList::add(TextureHandle texture, const Vertex* vertices, int vertexCount, const int* indices,
                     int indexCount) {
    if (vertexCount <= 0 || indexCount <= 0) return;
    // The offsets are taken before the data is appended, so they mark where this run starts. Its
    // indices stay relative to its own first vertex, as drawTo() passes them.
    runs_.push_back({texture, int(vertices_.size()), vertexCount, int(indices_.size()), indexCount});
    vertices_.insert(vertices_.end(), vertices, vertices + vertexCount);
    indices_.insert(indices_.end(), indices, indices + indexCount);
}

template <class T>
static bool sameBytes(const std::vector<T>& a, const std::vector<T>& b) {
    // Sizes are compared first, so memcmp never reads past the shorter vector.
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0);
}

bool UiDrawList::operator==(const UiDrawList& other) const {
    static_assert(sizeof(Vertex) == 8 * sizeof(float), "vertices compare as bytes: no padding");
    return sameBytes(runs_, other.runs_) && sameBytes(vertices_, other.vertices_) &&
           sameBytes(indices_, other.indices_);
}

void UiDrawList::drawTo(Renderer& renderer) const {
    for (const Run& r : runs_)
        renderer.drawTriangles(r.texture, vertices_.data() + r.firstVertex, r.vertexCount,
                               indices_.data() + r.firstIndex, r.indexCount);
}

Rect UiDrawList::bounds() const {
    if (vertices_.empty()) return {};
    // Starts from a real vertex rather than zero, which would stretch the box to the window's
    // corner.
    Vec2 lo = vertices_[0].position, hi = lo;
    for (const Vertex& v : vertices_) {
        lo = {std::min(lo.x, v.position.x), std::min(lo.y, v.position.y)};
        hi = {std::max(hi.x, v.position.x), std::max(hi.y, v.position.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

// --- UiBatch ------------------------------------------------------------------------------------

UiBatch::UiBatch() {
    vertices_.reserve(4096);
    indices_.reserve(6144);
}

void UiBatch::begin(Renderer& renderer) {
    renderer_ = &renderer;
    capture_ = nullptr;
    texture_ = {};
    vertices_.clear();
    indices_.clear();
}

void UiBatch::add(TextureHandle texture, const Vertex* vertices, int vertexCount, const int* indices, int indexCount) {
    if (vertexCount <= 0 || indexCount <= 0) return;
    // The flush must come before the new texture is stored, as it sends the pending triangles with
    // texture_.
    if (texture != texture_) {
        flush();
        texture_ = texture;
    }
    // Shifts indices past the vertices already pending: a second quad's 0, 1, 2, 0, 2, 3 become 4,
    // 5, 6, 4, 6, 7.
    int base = static_cast<int>(vertices_.size());
    vertices_.insert(vertices_.end(), vertices, vertices + vertexCount);
    for (int i = 0; i < indexCount; ++i) indices_.push_back(base + indices[i]);
}

void UiBatch::quad(TextureHandle texture, const Vertex (&corners)[4]) {
    // Two triangles sharing the diagonal from corner 0 to corner 2.
    static constexpr int kQuad[6] = {0, 1, 2, 0, 2, 3};
    add(texture, corners, 4, kQuad, 6);
}

void UiBatch::flush() {
    if (!renderer_ || indices_.empty()) return;
    const int vertexCount = static_cast<int>(vertices_.size()), indexCount = static_cast<int>(indices_.size());
    if (capture_)
        capture_->add(texture_, vertices_.data(), vertexCount, indices_.data(), indexCount);
    else
        renderer_->drawTriangles(texture_, vertices_.data(), vertexCount, indices_.data(), indexCount);
    vertices_.clear();
    indices_.clear();
}

// Flushing before the switch sends pending triangles to the old destination: earlier drawing stays
// out of the list, and the list gets its last run when capture ends. The list is only pointed to,
// so it must outlive the capture.
void UiBatch::capture(UiDrawList* list) {
    flush();
    capture_ = list;
}

}  // namespace engine
