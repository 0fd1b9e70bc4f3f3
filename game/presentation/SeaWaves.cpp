#include "game/presentation/SeaWaves.h"

#include <cassert>
#include <cmath>

#include "engine/app/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"

namespace {

// The longest crest reaches this far from its centre; a cell is laid when its crest could.
constexpr float kReach = SeaWaves::kRippleMax * 0.5f;
// The camera may still move after the field looked at it this frame.
constexpr float kLagMargin = 1.0f;

// Neighbouring cells get unrelated draws: the cell and the seed are mixed thoroughly first.
uint64_t CellSeed(uint64_t tSeed, int tX, int tY) {
    uint64_t z = tSeed ^ (uint64_t(uint32_t(tX)) << 32 | uint32_t(tY));
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

}  // namespace

SeaWaves::Crest SeaWaves::CrestAt(int tX, int tY) const {
    engine::Random draw(CellSeed(mSeed, tX, tY));
    Crest c;
    // Kept off the cell's edges, so crests of neighbouring cells never pile up.
    c.position = {(float(tX) + draw.range(0.15f, 0.85f)) * mCellSize, (float(tY) + draw.range(0.15f, 0.85f)) * mCellSize};
    const bool present = draw.value() < kPresent;
    c.ripple = draw.value() < kRippleShare;
    // Drawn whether or not there are frames to pick from, so the draws after it stay the same.
    const int pick = draw.range(0, 1 << 16);
    const size_t frames = c.ripple ? mRippleFrames.size() : mCrestFrames.size();
    c.frame = frames > 0 ? pick % int(frames) : 0;
    c.length = c.ripple ? draw.range(kRippleMin, kRippleMax) : draw.range(kCrestMin, kCrestMax);
    c.alpha = c.ripple ? draw.range(0.6f, 0.95f) : draw.range(0.6f, 1.0f);
    c.phase = draw.range(0.0f, 2 * engine::kPi);
    c.present = present && mBounds.contains(c.position) && !IsCalm(c.position, c.length * 0.5f);
    return c;
}

bool SeaWaves::IsCalm(engine::Vec2 tAt, float tReach) const {
    for (const Calm& calm : mCalm)
        if ((tAt - calm.center).length() < calm.radius + tReach) return true;
    return false;
}

void SeaWaves::CreatePool(size_t tCount, int tSortingOrder) {
    mPool.reserve(mPool.size() + tCount);
    for (size_t i = 0; i < tCount; ++i) {
        engine::SceneObject& crest = scene().createObject("Crest", &transform());
        engine::SpriteRenderer& r = crest.addComponent<engine::SpriteRenderer>();
        r.sortingOrder = tSortingOrder;
        r.enabled = false;
        mPool.push_back(&r);
    }
    mSlotAlpha.resize(mPool.size());
    mSlotPhase.resize(mPool.size());
    mLaid = {};
}

void SeaWaves::Place(size_t tSlot, const Crest& tCrest) {
    engine::SpriteRenderer* r = mPool[tSlot].get();
    if (!r) return;
    const std::vector<engine::Sprite>& frames = tCrest.ripple ? mRippleFrames : mCrestFrames;
    r->sprite = frames.empty() ? engine::Sprite{} : frames[size_t(tCrest.frame)];
    r->enabled = true;
    const float scale = tCrest.length / (tCrest.ripple ? mRippleFrameLength : mCrestFrameLength);
    engine::Transform& t = r->transform();
    t.setLocalPosition({tCrest.position.x, tCrest.position.y, 0});
    t.setLocalScale({scale, scale, 1});
    mSlotAlpha[tSlot] = tCrest.alpha;
    mSlotPhase[tSlot] = tCrest.phase;
}

size_t SeaWaves::Lay(engine::Rect tView) {
    const float margin = kReach + kLagMargin;
    const Cells cells{int(std::floor((tView.x - margin) / mCellSize)), int(std::floor((tView.y - margin) / mCellSize)),
                      int(std::floor((tView.x + tView.w + margin) / mCellSize)),
                      int(std::floor((tView.y + tView.h + margin) / mCellSize))};
    if (cells == mLaid) return mLaidCount;
    mLaid = cells;
    size_t slot = 0;
    // A view larger than the pool was made for keeps the crests laid so far.
    for (int y = cells.y0; y <= cells.y1 && slot < mPool.size(); ++y)
        for (int x = cells.x0; x <= cells.x1 && slot < mPool.size(); ++x) {
            const Crest crest = CrestAt(x, y);
            if (crest.present) Place(slot++, crest);
        }
    mLaidCount = slot;
    for (; slot < mPool.size(); ++slot)
        if (engine::SpriteRenderer* r = mPool[slot].get()) r->enabled = false;
    return mLaidCount;
}

void SeaWaves::onEnable() { mLaid = {}; }

void SeaWaves::onLateUpdate() {
    const engine::Camera* camera = engine::Camera::main(scene());
    if (!camera) return;
    const engine::Vec2 origin = transform().position().xy();
    engine::Rect view = camera->visibleWorldRect();
    view.x -= origin.x;
    view.y -= origin.y;
    Lay(view);
    const float beat = float(std::fmod(scene().time(), double(kBeatSeconds))) * (2 * engine::kPi / kBeatSeconds);
    for (size_t i = 0; i < mLaidCount; ++i)
        if (engine::SpriteRenderer* r = mPool[i].get())
            r->color = engine::colors::white.withAlpha(mSlotAlpha[i] * (0.7f + 0.3f * std::sin(beat + mSlotPhase[i])));
}
