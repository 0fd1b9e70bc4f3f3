// Scales a screen-space canvas with the window: the layout is made for a reference resolution
// and the scale factor follows the window's width, height, or a blend of both.
#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class CanvasScaler final : public Component {
public:
    using Component::Component;

    Vec2 referenceResolution{1280, 720};
    // 0 scales by width, 1 by height; between, a blend in log space, so that a window twice as
    // wide and half as high at 0.5 keeps scale 1.
    float matchWidthOrHeight = 0;

    float scaleFactorFor(Vec2 screenSize) const;
};

}  // namespace engine
