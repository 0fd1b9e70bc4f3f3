#include "engine/ui/UiBatch.h"

namespace engine {

UiBatch::UiBatch() {
    vertices_.reserve(4096);
    indices_.reserve(6144);
}

void UiBatch::begin(Renderer& renderer) {
    renderer_ = &renderer;
    texture_ = {};
    vertices_.clear();
    indices_.clear();
}

void UiBatch::add(TextureHandle texture, const Vertex* vertices, int vertexCount, const int* indices, int indexCount) {
    if (vertexCount <= 0 || indexCount <= 0) return;
    if (texture != texture_) {
        flush();
        texture_ = texture;
    }
    int base = static_cast<int>(vertices_.size());
    vertices_.insert(vertices_.end(), vertices, vertices + vertexCount);
    for (int i = 0; i < indexCount; ++i) indices_.push_back(base + indices[i]);
}

void UiBatch::quad(TextureHandle texture, const Vertex (&corners)[4]) {
    static constexpr int kQuad[6] = {0, 1, 2, 0, 2, 3};
    add(texture, corners, 4, kQuad, 6);
}

void UiBatch::flush() {
    if (!renderer_ || indices_.empty()) return;
    renderer_->drawTriangles(texture_, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                             static_cast<int>(indices_.size()));
    vertices_.clear();
    indices_.clear();
}

}  // namespace engine
