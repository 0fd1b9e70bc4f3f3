// The root of a UI tree. A screen-space canvas covers the window, scaled by the CanvasScaler on
// its object; a world-space canvas is a rectangle (its RectTransform's sizeDelta and pivot)
// placed by its object's transform in the world - its local scale is world units per canvas
// unit - and drawn through the game camera, so HP bars and name labels follow their fighter.
#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/RectTransform.h"

namespace engine {

enum class RenderMode : uint8_t { ScreenSpace, WorldSpace };

class Canvas final : public Component {
public:
    explicit Canvas(SceneObject& owner);
    ~Canvas() override;

    RenderMode renderMode = RenderMode::ScreenSpace;
    // Screen-space canvases draw by ascending sort order, after every world-space canvas;
    // equal orders draw in creation order.
    int sortOrder = 0;

    // Window pixels per canvas unit of a screen-space canvas.
    float scaleFactor() const;
    // The frame this canvas lays its children out in.
    RectFrame rootFrame() const;
    RectTransform& rectTransform() const { return *rect_; }

private:
    friend class UiWorld;
    RectTransform* rect_;
    uint32_t order_ = 0;  // creation order, for equal sort orders
};

}  // namespace engine
