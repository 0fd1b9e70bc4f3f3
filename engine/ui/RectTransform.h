// Screen-space layout of a UI object: anchors in its parent's rectangle, an anchored position
// and a size, in canvas units (reference 1280 x 720).
#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class RectTransform : public Component {
public:
    using Component::Component;

    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{};
    Vec2 sizeDelta{100.0f, 100.0f};
};

}  // namespace engine
