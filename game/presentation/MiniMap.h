// The mini-map panel of the match: a marker for the player's fighter, a crown on the leader, a
// skull on the AI fighter that last destroyed the player's fighter and a cursor for each other
// fighter, redrawn every frame in ranking order.
//
// Markers are UI rectangles anchored at the panel's centre; a marker's anchored position is the
// fighter's local position in the arena x 0.5066 (the panel is the arena at that scale). A
// marker not in use is parked outside the panel.
#pragma once

#include <array>
#include <cstdint>

#include "game/core/Singleton.h"

namespace engine {
class RectTransform;
}

class MiniMap : public Singleton<MiniMap> {
public:
    using Singleton::Singleton;

    static constexpr float kMapScale = 0.5066f;
    static constexpr engine::Vec2 kParkedPosition{9999, 9999};
    static constexpr size_t kCursorCount = 25;  // one per AI fighter

    // Nothing while no match is being played.
    void onUpdate() override;

    std::array<engine::Ref<engine::RectTransform>, kCursorCount> mMiniMapCurser;
    engine::Ref<engine::RectTransform> mMiniMapPlayer;
    engine::Ref<engine::RectTransform> mMiniMapCrown;
    engine::Ref<engine::RectTransform> mMiniMapSkull;
    int32_t mNum = 0;  // cursors placed this frame

private:
    static void Mark(const engine::Ref<engine::RectTransform>& tMarker, const engine::Transform& tFighter);
    static void Park(const engine::Ref<engine::RectTransform>& tMarker);
};
