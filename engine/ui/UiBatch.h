// Collects UI triangles and hands them to the renderer in as few calls as texture changes allow.
// Buffers keep their capacity, so a warm frame allocates nothing.
#pragma once

#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

class UiBatch {
public:
    UiBatch();

    void begin(Renderer& renderer);
    Renderer& renderer() const { return *renderer_; }
    // Appends triangles in window pixels; indices count from this call's first vertex.
    void add(TextureHandle texture, const Vertex* vertices, int vertexCount, const int* indices, int indexCount);
    // Corners: lower-left, lower-right, upper-right, upper-left.
    void quad(TextureHandle texture, const Vertex (&corners)[4]);
    void flush();

private:
    Renderer* renderer_ = nullptr;
    TextureHandle texture_{};
    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace engine
