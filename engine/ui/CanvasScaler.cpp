/*
 * Turns a window size into one scale factor by blending both axis ratios as logarithms, giving 1
 * when any size is not positive.
 */
#include "engine/ui/CanvasScaler.h"

namespace engine {

float CanvasScaler::scaleFactorFor(Vec2 screen) const {
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1;
    float byWidth = std::log2(screen.x / referenceResolution.x);
    float byHeight = std::log2(screen.y / referenceResolution.y);
    return std::exp2(lerp(byWidth, byHeight, clamp01(matchWidthOrHeight)));
}

}  // namespace engine
