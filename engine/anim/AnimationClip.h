// Animation data built in code. A clip is a set of tracks, each driving one property of the
// animated object or of a child found by path ("Panel/Icon"), through keyframes over time, plus
// events at given times and callbacks for its end.
//
//   AnimationClip& open = player.addClip("Open", 0.25f);
//   open.unscaledTime = true;
//   open.track(anim::localScale()).key(0, Vec3{0.8f, 0.8f, 1}).key(0.25f, Vec3{1, 1, 1});
//   open.track(anim::groupAlpha()).key(0, 0.0f).key(0.25f, 1.0f);
#pragma once

#include <deque>
#include <span>
#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/ui/Callback.h"

namespace engine {

class SceneObject;

// A keyframe value: a float uses x, a 2D or 3D vector x, y (, z), a colour x, y, z, w.
struct AnimValue {
    float x = 0, y = 0, z = 0, w = 0;
    constexpr AnimValue() = default;
    constexpr AnimValue(float v) : x(v) {}
    constexpr AnimValue(float ax, float ay, float az, float aw) : x(ax), y(ay), z(az), w(aw) {}
    constexpr AnimValue(Vec2 v) : x(v.x), y(v.y) {}
    constexpr AnimValue(Vec3 v) : x(v.x), y(v.y), z(v.z) {}
    constexpr AnimValue(Color c) : x(c.r), y(c.g), z(c.b), w(c.a) {}
    constexpr Vec2 vec2() const { return {x, y}; }
    constexpr Vec3 vec3() const { return {x, y, z}; }
    constexpr Color color() const { return {x, y, z, w}; }
};

// What a track drives: how to find the component on the target object, and how to set a value
// on it. Linear properties blend between keys; step properties hold each key until the next.
struct AnimProperty {
    enum class Kind : uint8_t { Linear, Step, Sprite };
    Kind kind = Kind::Linear;
    Component* (*find)(SceneObject& target) = nullptr;  // nullptr result: the track is skipped
    void (*apply)(Component& target, const AnimValue& value) = nullptr;
    void (*applySprite)(Component& target, const Sprite& sprite) = nullptr;
};

struct Keyframe {
    float time;
    AnimValue value;  // for sprite tracks, x is the index into the track's sprites
};

class AnimationTrack {
public:
    AnimationTrack(const AnimProperty& property, std::string path);

    // Keys are kept in time order.
    AnimationTrack& key(float time, AnimValue value);
    // Sprite tracks: the sprites shown one after another, `secondsEach`, from `start`.
    AnimationTrack& frames(std::span<const Sprite> sprites, float secondsEach, float start = 0);

    AnimValue valueAt(float time) const;  // holds the first and last keys outside their span
    const Sprite* spriteAt(float time) const;
    float endTime() const { return keys_.empty() ? 0 : keys_.back().time; }
    const AnimProperty& property() const { return *property_; }
    const std::string& path() const { return path_; }

private:
    size_t keyAt(float time) const;  // last key at or before time (0 before the first)
    const AnimProperty* property_;
    std::string path_;
    std::vector<Keyframe> keys_;
    std::vector<Sprite> sprites_;
};

enum class WrapMode : uint8_t { Once, Loop };

struct AnimationEvent {
    float time;
    Callback callback;
};

class AnimationClip {
public:
    explicit AnimationClip(std::string name, float length = 0, WrapMode wrap = WrapMode::Once);

    std::string name;
    float length;               // seconds; 0 = the time of the last key
    WrapMode wrap;
    bool unscaledTime = false;  // runs on real time, whatever the clock scale (UI fades)
    CallbackList onFinished;    // the clip reached its end (each pass, when looping)

    // The track stays where it is while more are added, so a reference to it may be kept.
    AnimationTrack& track(const AnimProperty& property, std::string path = {});
    // Fires when playback passes `time` (> 0), before the end callbacks of that step.
    void addEvent(float time, Callback callback);

    float duration() const;
    const std::deque<AnimationTrack>& tracks() const { return tracks_; }
    const std::vector<AnimationEvent>& events() const { return events_; }

private:
    std::deque<AnimationTrack> tracks_;
    std::vector<AnimationEvent> events_;
};

// Plays one clip on one object at a time: binds its tracks to their components once per start,
// keeps the time, applies the pose, fires events and the end. Callbacks may start another clip
// on the same cursor; the rest of that step is then dropped.
class ClipCursor {
public:
    ClipCursor() { targets_.reserve(8); }

    // Binds and applies the pose at time 0.
    void start(const AnimationClip& clip, SceneObject& root);
    void clear();
    // Moves time on, applies the pose, then fires the events passed and the end.
    void advance(float dt);

    const AnimationClip* clip() const { return clip_; }
    float elapsed() const { return elapsed_; }  // since start, not wrapped
    bool finished() const { return finished_; }

private:
    void apply(float time) const;
    bool fire(const Callback& callback) const;   // false when the callback restarted the cursor
    bool fireEvents(float from, float to) const; // events in (from, to]
    const AnimationClip* clip_ = nullptr;
    std::vector<Ref<Component>> targets_;
    float elapsed_ = 0;
    bool finished_ = false;
    uint32_t generation_ = 0;
};

}  // namespace engine
