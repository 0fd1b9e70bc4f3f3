/*
 * Stores timed keys and events and plays them on scene objects. A track turns a time into a value
 * or picture, a clip groups tracks with callbacks, and ClipCursor finds the tracks' targets in
 * start and moves them in advance. Callbacks may restart or clear the cursor in the middle of a
 * step; generation_ counts those changes so that the interrupted step stops. The cursor holds only
 * a pointer to the clip, which must stay alive while it plays.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

// Time steps accumulate float error; an end this close counts as reached.
constexpr float kTimeEpsilon = 1e-4f;

}  // namespace

// ---------------------------------------------------------------------------------------------
// Tracks

AnimationTrack::AnimationTrack(const AnimProperty& property, std::string path)
    : property_(&property), path_(std::move(path)) {}

// Keeps keys_ sorted, which the binary search in keyAt needs. A key at a time already taken goes
// after the earlier one and wins from that time on.
AnimationTrack& AnimationTrack::key(float time, AnimValue value) {
    auto at = std::upper_bound(keys_.begin(), keys_.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
    keys_.insert(at, Keyframe{time, value});
    return *this;
}

// A key's value is the picture's index in sprites_, so a second call continues the numbering. From
// start 0 at 0.1 s each, three pictures get keys at 0, 0.1 and 0.2.
AnimationTrack& AnimationTrack::frames(std::span<const Sprite> sprites, float secondsEach, float start) {
    for (const Sprite& s : sprites) {
        key(start, AnimValue(static_cast<float>(sprites_.size())));
        sprites_.push_back(s);
        start += secondsEach;
    }
    return *this;
}

// Finds the last key at or before time. Index 0 also stands for a time before the first key and
// for an empty track, so callers rule out the empty one first.
size_t AnimationTrack::keyAt(float time) const {
    auto after = std::upper_bound(keys_.begin(), keys_.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
    return after == keys_.begin() ? 0 : static_cast<size_t>(after - keys_.begin()) - 1;
}

AnimValue AnimationTrack::valueAt(float time) const {
    if (keys_.empty()) return {};
    size_t i = keyAt(time);
    const Keyframe& a = keys_[i];
    // Holds the end values outside the keys instead of extrapolating. Between keys of 0 at 0 s and
    // 1 at 0.12 s, time 0.06 gives 0.5.
    if (property_->kind != AnimProperty::Kind::Linear || i + 1 >= keys_.size() || time <= a.time) return a.value;
    const Keyframe& b = keys_[i + 1];
    float t = b.time > a.time ? (time - a.time) / (b.time - a.time) : 1.0f;
    return AnimValue(lerp(a.value.x, b.value.x, t), lerp(a.value.y, b.value.y, t), lerp(a.value.z, b.value.z, t),
                     lerp(a.value.w, b.value.w, t));
}

const Sprite* AnimationTrack::spriteAt(float time) const {
    if (keys_.empty() || sprites_.empty()) return nullptr;
    size_t index = static_cast<size_t>(keys_[keyAt(time)].value.x);
    return index < sprites_.size() ? &sprites_[index] : nullptr;
}

// ---------------------------------------------------------------------------------------------
// Clips

AnimationClip::AnimationClip(std::string clipName, float clipLength, WrapMode clipWrap)
    : name(std::move(clipName)), length(clipLength), wrap(clipWrap) {}

AnimationTrack& AnimationClip::track(const AnimProperty& property, std::string path) {
    return tracks_.emplace_back(property, std::move(path));
}

void AnimationClip::addEvent(float time, Callback callback) {
    auto at = std::upper_bound(events_.begin(), events_.end(), time,
                               [](float t, const AnimationEvent& e) { return t < e.time; });
    events_.insert(at, AnimationEvent{time, callback});
}

// A positive length wins even when keys or events lie beyond it; otherwise the latest of them sets
// the end, and an empty clip gives 0.
float AnimationClip::duration() const {
    if (length > 0) return length;
    float end = 0;
    for (const AnimationTrack& t : tracks_) end = std::max(end, t.endTime());
    for (const AnimationEvent& e : events_) end = std::max(end, e.time);
    return end;
}

// ---------------------------------------------------------------------------------------------
// Playback

void ClipCursor::start(const AnimationClip& clip, SceneObject& root) {
    ++generation_;
    clip_ = &clip;
    elapsed_ = 0;
    finished_ = false;
    targets_.clear();
    for (const AnimationTrack& track : clip.tracks()) {
        SceneObject* target = track.path().empty() ? &root : root.findChild(track.path());
        Component* c = target && track.property().find ? track.property().find(*target) : nullptr;
        // A missing target is stored as null so that targets_ matches the clip's tracks index for
        // index. apply relies on this, so add no tracks to a clip once it has started.
        targets_.push_back(Ref<Component>(c));
    }
    apply(0);
}

void ClipCursor::clear() {
    ++generation_;
    clip_ = nullptr;
    finished_ = false;
    targets_.clear();
}

void ClipCursor::apply(float time) const {
    const auto& tracks = clip_->tracks();
    for (size_t i = 0; i < tracks.size(); ++i) {
        Component* c = targets_[i].get();
        if (!c) continue;
        const AnimationTrack& track = tracks[i];
        const AnimProperty& p = track.property();
        if (p.kind == AnimProperty::Kind::Sprite) {
            if (const Sprite* s = track.spriteAt(time); s && p.applySprite) p.applySprite(*c, *s);
        } else if (p.apply) {
            p.apply(*c, track.valueAt(time));
        }
    }
}

// False when the callback called start or clear; the caller must then leave clip_ alone. The
// cursor itself must survive the callback.
bool ClipCursor::fire(const Callback& callback) const {
    uint32_t before = generation_;
    callback();
    return generation_ == before;
}

bool ClipCursor::fireEvents(float from, float to) const {
    for (const AnimationEvent& e : clip_->events())
        if (e.time > from && e.time <= to + kTimeEpsilon && !fire(e.callback)) return false;
    return true;
}

void ClipCursor::advance(float dt) {
    if (!clip_ || finished_) return;
    const AnimationClip& clip = *clip_;
    const float d = clip.duration();
    const float before = elapsed_;
    elapsed_ += dt;
    if (clip.wrap == WrapMode::Loop && d > 0) {
        // One long step may cross the end several times: with d 0.5, going from 0.4 to 1.1 makes
        // two passes, covering events over 0.4 to 0.5, 0 to 0.5 and then 0 to 0.1, with onFinished
        // after each pass. Only the final pose is applied.
        float local = std::fmod(elapsed_, d);
        int passes = static_cast<int>(elapsed_ / d) - static_cast<int>(before / d);
        apply(local);
        float from = std::fmod(before, d);
        for (int i = 0; i < passes; ++i) {
            if (!fireEvents(from, d)) return;
            uint32_t g = generation_;
            clip.onFinished.invoke();
            if (g != generation_) return;
            from = 0;
        }
        fireEvents(from, local);
        return;
    }
    const bool ended = elapsed_ + kTimeEpsilon >= d;
    if (ended) elapsed_ = d;
    apply(elapsed_);
    if (!fireEvents(before, elapsed_) || !ended) return;
    // Set before the callback, so that a start called from onFinished is not marked finished
    // afterwards.
    finished_ = true;
    clip.onFinished.invoke();
}

}  // namespace engine
