// The trigger-shape layers of the arena and which of them can ever touch. The physics pass tests
// a pair only when each side's layer is in the other's mask, so pairs whose contact no rule reads
// (bullet with bullet, coin with score object, a wall with anything but a crash shape) cost
// nothing. The masks are derived from one table of meeting pairs, so they are always symmetric.
#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

#include "engine/physics/Collider.h"

enum class ShapeLayer : uint32_t {
    Flight = 1u << 0,       // a fighter's hit shape, tag "Flight"
    Crash = 1u << 1,        // a fighter's crash shape, carrying its FlightCrashCheck
    ScoreObject = 1u << 2,  // tag "ScoreObject"
    Bullet = 1u << 3,       // tag "Bullet"
    Laser = 1u << 4,        // a laser beam
    Coin = 1u << 5,         // tag "Coin"
    Wall = 1u << 6,         // tag "Wall", the arena border
    UserArea = 1u << 7,     // tag "UserArea", the player's contact area
    Blast = 1u << 8,        // a bomb's blast area
};

// Every pair of layers whose contact some rule reads.
inline constexpr std::pair<ShapeLayer, ShapeLayer> kMeetingLayers[] = {
    {ShapeLayer::Bullet, ShapeLayer::Flight},      {ShapeLayer::Bullet, ShapeLayer::ScoreObject},
    {ShapeLayer::Laser, ShapeLayer::Flight},       {ShapeLayer::Laser, ShapeLayer::ScoreObject},
    {ShapeLayer::Crash, ShapeLayer::Flight},       {ShapeLayer::Crash, ShapeLayer::ScoreObject},
    {ShapeLayer::Crash, ShapeLayer::Coin},         {ShapeLayer::Crash, ShapeLayer::Wall},
    {ShapeLayer::Crash, ShapeLayer::UserArea},     {ShapeLayer::Blast, ShapeLayer::Flight},
    {ShapeLayer::Blast, ShapeLayer::ScoreObject},  {ShapeLayer::Blast, ShapeLayer::Bullet},
};

constexpr uint32_t LayerBit(ShapeLayer tLayer) { return static_cast<uint32_t>(tLayer); }

// The layers a shape of tLayer is tested against.
constexpr uint32_t LayerMask(ShapeLayer tLayer) {
    uint32_t mask = 0;
    for (const auto& [a, b] : kMeetingLayers) {
        if (a == tLayer) mask |= LayerBit(b);
        if (b == tLayer) mask |= LayerBit(a);
    }
    return mask;
}

inline void SetShapeLayer(engine::Collider& tShape, ShapeLayer tLayer) {
    tShape.setLayer(LayerBit(tLayer), LayerMask(tLayer));
}

// Whether the physics pass tests two shapes of these layers against each other.
constexpr bool LayersMeet(ShapeLayer tA, ShapeLayer tB) {
    return (LayerBit(tA) & LayerMask(tB)) != 0 && (LayerBit(tB) & LayerMask(tA)) != 0;
}
