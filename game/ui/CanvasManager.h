// The screen-ratio rule of every screen-space UI canvas: the layouts are made for 1280 x 720 and
// scale with the screen's width, except on screens wider than 16:9, where they scale with its
// height so nothing runs off the top and bottom. Applied at creation and again whenever the
// window changes size (a resize, fullscreen on or off).
#pragma once

#include <vector>

#include "engine/math/Math.h"
#include "game/core/Singleton.h"

namespace engine {
class CanvasScaler;
}  // namespace engine

class CanvasManager : public Singleton<CanvasManager> {
public:
    using Singleton::Singleton;

    // Creation handler: the rule applied to every scaler of mpCanvas.
    void onCreate() override { ApplyScreenRatio(); }
    // Frame update: the rule again once the screen has another size.
    void onUpdate() override;

    // Stores the screen size and its ratio, and gives every scaler the match weight 1 (by
    // height) when height / width is below mBasicScreenRatio, else 0 (by width).
    void ApplyScreenRatio();

    std::vector<engine::Ref<engine::CanvasScaler>> mpCanvas;  // the UI canvas scalers (scene data)
    engine::Vec2 mScreenSize{};  // pixels
    float mScreenRatio = 0;      // height / width
    float mBasicScreenRatio = 0.5625f;  // 16:9
    float mSetCanvasRatio = 0;   // the scalers' width-or-height match weight, 0 or 1
};
