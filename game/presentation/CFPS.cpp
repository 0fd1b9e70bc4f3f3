#include "game/presentation/CFPS.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/scene/Scene.h"
#include "engine/ui/UiWorld.h"

namespace {
constexpr float kSmoothing = 0.1f;  // of the difference to this frame's time
constexpr float kMaxShownRate = 60;
}  // namespace

void CFPS::onUpdate() {
    engine::Scene& s = scene();
    // The readout measures the real frame, not the game's clock.
    deltaTime += (s.unscaledDeltaTime() - deltaTime) * kSmoothing;
    if (s.input().keyPressed(engine::Key::F3)) mIsShow = !mIsShow;
}

void CFPS::onLateUpdate() {
    if (!mIsShow) return;
    engine::Scene& s = scene();
    const int w = static_cast<int>(s.screenSize().x);
    const int h = static_cast<int>(s.screenSize().y);
    engine::ImmediateLabel label;
    const int height = h * 3 / 100;
    // The bottom strip's middle: the HUD's panels and controls keep to the corners.
    label.rect = {0, 0, static_cast<float>(w), static_cast<float>(height)};  // y up
    label.pixelSize = h * 2 / 100;
    label.color = engine::colors::white;
    label.alignment = engine::TextAnchor::LowerCenter;
    s.service<engine::UiWorld>().drawLabel(label, Text(deltaTime));
}

// One decimal of milliseconds and a whole rate, both rounded half away from zero.
std::string_view CFPS::Text(float tDeltaTime) {
    const float ms = tDeltaTime * 1000.0f;
    const float fps = std::min(1.0f / tDeltaTime, kMaxShownRate);
    const long long tenths = std::llround(static_cast<double>(ms) * 10.0);
    const long long rate = std::llround(static_cast<double>(fps));
    const int n = std::snprintf(mText, sizeof mText, "%lld.%lld ms (%lld fps)", tenths / 10, tenths % 10, rate);
    return {mText, static_cast<size_t>(std::clamp(n, 0, static_cast<int>(sizeof mText) - 1))};
}
