/*
 * Draws a random point from the arena rectangle shrunk by an inset.
 */
#include "game/combat/StatData.h"

#include "engine/app/Random.h"

std::optional<engine::Vec2> RandomArenaPoint(float tInset) {
    const StatData* data = StatData::instance();
    if (!data) return std::nullopt;
    // Width 297 with inset 3 gives 148.5 - 3 = 145.5 either side of the centre.
    const float halfX = data->MapSize_X * 0.5f - tInset;
    const float halfY = data->MapSize_Y * 0.5f - tInset;
    const float x = engine::random().range(-halfX, halfX);
    const float y = engine::random().range(-halfY, halfY);
    return engine::Vec2{x, y};
}
