// Collects UI triangles and hands them to the renderer in as few calls as texture changes allow,
// or keeps them in a draw list (a cached group's picture) to compare and draw later.
// Buffers keep their capacity, so a warm frame allocates nothing.
#pragma once

#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

// Draw calls kept instead of made, in order.
class UiDrawList {
public:
    UiDrawList();

    void clear();
    bool empty() const { return runs_.empty(); }
    // Byte for byte: the same textures, vertices and indices.
    bool operator==(const UiDrawList& other) const;
    void add(TextureHandle texture, const Vertex* vertices, int vertexCount, const int* indices, int indexCount);
    void drawTo(Renderer& renderer) const;
    // The window-pixel box round every vertex; empty (zero size) without any.
    Rect bounds() const;

private:
    struct Run {
        TextureHandle texture;
        int firstVertex, vertexCount, firstIndex, indexCount;
    };
    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<Run> runs_;
};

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
    // After what is pending is flushed, flushes go into `list` instead of the renderer; nullptr
    // goes back to the renderer.
    void capture(UiDrawList* list);

private:
    Renderer* renderer_ = nullptr;
    UiDrawList* capture_ = nullptr;
    TextureHandle texture_{};
    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace engine
