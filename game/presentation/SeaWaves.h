// Wave crests on the open sea. The water itself is the camera's clear colour; whitecaps and
// ripples rise on a jittered grid fixed to the world, at most one per cell. Their pictures lie
// across the swell already, each a few degrees its own way, and are drawn upright: a turned quad
// costs a software rasteriser far more than an upright one. Only the cells round the camera's
// view are dressed: a small pool of sprites is laid over them again whenever the view reaches
// other cells, so the sea costs the same however large it is, and nothing is allocated once the
// pool exists. Each crest brightens and fades on its own slow beat.
//
// The field's object sits at the world origin; crest positions are world positions.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Math.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace engine {
class SpriteRenderer;
}

class SeaWaves : public engine::Behaviour {
public:
    using engine::Behaviour::Behaviour;

    // A crest's lengths in world units: short whitecaps and longer ripples.
    static constexpr float kCrestMin = 1.3f, kCrestMax = 3.0f;
    static constexpr float kRippleMin = 2.5f, kRippleMax = 4.5f;
    static constexpr float kPresent = 0.8f;     // share of cells with a crest
    static constexpr float kRippleShare = 0.2f;  // of those, share of ripples
    static constexpr float kBeatSeconds = 6;    // one brightening and fading

    struct Crest {
        bool present = false;
        bool ripple = false;
        int frame = 0;       // among the crest or ripple frames
        engine::Vec2 position;
        float length = 0;    // world units
        float alpha = 0;     // at its brightest
        float phase = 0;     // of its beat, radians
    };
    // Shallows round an island, where no crest rises.
    struct Calm {
        engine::Vec2 center;
        float radius;
    };

    // The crest of cell (tX, tY), which spans [tX, tX + 1) x [tY, tY + 1) cell sizes. The same
    // cell always gives the same crest.
    Crest CrestAt(int tX, int tY) const;

    // Creates tCount pooled sprites under this object, drawn at tSortingOrder.
    void CreatePool(size_t tCount, int tSortingOrder);
    // Lays the pool over the cells that reach into tView (world units); nothing when those cells
    // are the ones laid already. Returns the number of crests laid.
    size_t Lay(engine::Rect tView);
    const std::vector<engine::Ref<engine::SpriteRenderer>>& pool() const { return mPool; }

    // The camera's view once the fighters and the camera have moved, then the beat.
    void onEnable() override;
    void onLateUpdate() override;

    std::vector<engine::Sprite> mCrestFrames;
    std::vector<engine::Sprite> mRippleFrames;
    float mCrestFrameLength = 1;   // world units along the crest of a crest picture at scale 1
    float mRippleFrameLength = 1;  // the same for a ripple picture
    std::vector<Calm> mCalm;
    engine::Rect mBounds;     // crest centres lie inside
    float mCellSize = 6.5f;   // world units
    uint64_t mSeed = 0;

private:
    struct Cells {
        int x0 = 1, y0 = 1, x1 = 0, y1 = 0;  // inclusive; empty when x0 > x1
        bool operator==(const Cells&) const = default;
    };
    bool IsCalm(engine::Vec2 tAt, float tReach) const;
    void Place(size_t tSlot, const Crest& tCrest);

    std::vector<engine::Ref<engine::SpriteRenderer>> mPool;
    std::vector<float> mSlotAlpha, mSlotPhase;
    Cells mLaid;
    size_t mLaidCount = 0;
};
