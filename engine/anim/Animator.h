// A state machine of animations on an object (a fighter's hit, destroy and spawn-protection
// looks, a button's pressed look, the kill banner). Named parameters - bools, ints, floats and
// triggers - drive transitions between states; each state plays a clip of its own.
//
//   Animator& a = object.addComponent<Animator>();
//   a.addBool("DoHitAni");  a.addTrigger("DoDestroy");  a.addTrigger("ReStart");
//   a.addState("Idle", 0);                        // the first state is the entry state
//   a.addState("Destroy", 0.6f).clip.track(...);
//   a.addTransition("", "Destroy").whenTrigger("DoDestroy");   // from any state
//   a.addTransition("Destroy", "Idle").whenTrigger("ReStart");
//   a.onStateFinished("Destroy", Callback::member<&Flight_AI::Dead_To_ReStart>(fighter));
//
// Each frame: the first transition whose conditions hold is taken (from-any transitions first,
// then the current state's, each in the order added) and the triggers it tested are consumed;
// then the state's time moves on, its pose is applied, and its events and end fire. A trigger
// stays set until a transition consumes it. Activating the object resets the machine: the
// parameters to their initial values, the entry state from its start.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/scene/Component.h"

namespace engine {

class Animator;

enum class AnimatorParamType : uint8_t { Bool, Int, Float, Trigger };

struct AnimatorCondition {
    enum class Mode : uint8_t { If, IfNot, Greater, Less, Equals, NotEqual };
    int parameter;  // index into the animator's parameters
    Mode mode;
    float threshold;
};

struct AnimatorTransition {
    int from = -1;  // -1: from any state (except the target itself)
    int to = 0;
    bool hasExitTime = false;
    float exitTime = 1;  // in passes of the state's clip: 1 = when it ends
    std::vector<AnimatorCondition> conditions;

    // Conditions, by parameter name (the parameter must be declared already).
    AnimatorTransition& whenTrue(std::string_view parameter);
    AnimatorTransition& whenFalse(std::string_view parameter);
    AnimatorTransition& whenTrigger(std::string_view parameter) { return whenTrue(parameter); }
    AnimatorTransition& when(std::string_view parameter, AnimatorCondition::Mode mode, float threshold);
    // Taken only once the state has played this many passes of its clip.
    AnimatorTransition& afterExitTime(float passes = 1);

private:
    friend class Animator;
    Animator* owner_ = nullptr;
};

struct AnimatorState {
    std::string name;
    AnimationClip clip;  // its length is the state's duration; onFinished is the state-finished event
    float speed = 1;
};

class Animator final : public Component {
public:
    explicit Animator(SceneObject& owner);
    ~Animator() override;

    // --- Building ---
    void addBool(std::string name, bool initial = false);
    void addInt(std::string name, int initial = 0);
    void addFloat(std::string name, float initial = 0);
    void addTrigger(std::string name);
    AnimatorState& addState(std::string name, float duration, WrapMode wrap = WrapMode::Once);
    // `from` empty: from any state.
    AnimatorTransition& addTransition(std::string_view from, std::string_view to);
    // Runs each time the state's clip reaches its end.
    void onStateFinished(std::string_view state, Callback callback);
    AnimatorState* state(std::string_view name);
    bool unscaledTime = false;

    // --- Parameters (an unknown name is reported once and ignored) ---
    void setBool(std::string_view name, bool value);
    void setInteger(std::string_view name, int value);
    void setFloat(std::string_view name, float value);
    void setTrigger(std::string_view name);
    void resetTrigger(std::string_view name);
    bool getBool(std::string_view name) const;
    int getInteger(std::string_view name) const;
    float getFloat(std::string_view name) const;

    // Jumps to a state's start, whatever the transitions say.
    void play(std::string_view state);
    const std::string& currentState() const;
    bool isInState(std::string_view state) const;
    float stateTime() const { return cursor_.elapsed(); }

    // One step (the animation system, each frame).
    void advance(float deltaTime, float unscaledDeltaTime);
    void engineActivated() override;

    int parameterIndex(std::string_view name) const;  // -1 when unknown (no report)

private:
    friend struct AnimatorTransition;
    struct Parameter {
        std::string name;
        AnimatorParamType type;
        float value;
        float initial;
    };
    int addParameter(std::string name, AnimatorParamType type, float initial);
    void set(Parameter& p, float value);
    Parameter* parameter(std::string_view name);
    const Parameter* parameter(std::string_view name) const;
    void report(std::string_view what, std::string_view name) const;
    bool holds(const AnimatorCondition& c) const;
    bool ready(const AnimatorTransition& t) const;
    const AnimatorTransition* nextTransition() const;
    void take(const AnimatorTransition& t);
    void enter(int stateIndex);

    std::vector<Parameter> parameters_;
    std::vector<std::unique_ptr<AnimatorState>> states_;
    std::deque<AnimatorTransition> transitions_;  // stable: addTransition hands out references
    mutable std::vector<std::string> reported_;
    ClipCursor cursor_;
    int current_ = -1;  // -1: enters the entry state at the next step
    bool recheck_ = true;            // a parameter or the state changed since transitions were tested
    bool timedTransitions_ = false;  // some transition waits for an exit time: test every step
};

}  // namespace engine
