/*
 * Runs a state machine over one clip cursor. Building resolves names to indices, so parameters
 * must exist before conditions name them, and states before transitions do. Setters store each
 * value as a float and raise recheck_ when it changes. advance() reads that mark to decide whether
 * to look for a transition, takes at most one per step, and then moves the cursor on at the
 * current state's speed.
 */
#include "engine/anim/Animator.h"

#include "engine/anim/AnimationSystem.h"
#include "engine/app/Application.h"
#include "engine/scene/SceneObject.h"

namespace engine {

// ---------------------------------------------------------------------------------------------
// Transitions

AnimatorTransition& AnimatorTransition::when(std::string_view parameter, AnimatorCondition::Mode mode, float threshold) {
    // The index stays valid because parameters are only ever appended.
    int index = owner_->parameterIndex(parameter);
    if (index < 0) {
        // A condition on nothing never holds: the transition is dropped rather than made free.
        owner_->report("parameter", parameter);
        // ready() refuses a negative target, and further conditions chained on this transition do
        // not bring it back.
        to = -1;
        return *this;
    }
    conditions.push_back({index, mode, threshold});
    return *this;
}

AnimatorTransition& AnimatorTransition::whenTrue(std::string_view parameter) {
    return when(parameter, AnimatorCondition::Mode::If, 0);
}

AnimatorTransition& AnimatorTransition::whenFalse(std::string_view parameter) {
    return when(parameter, AnimatorCondition::Mode::IfNot, 0);
}

AnimatorTransition& AnimatorTransition::afterExitTime(float passes) {
    hasExitTime = true;
    exitTime = passes;
    // Time passes without raising recheck_, so a single timed transition makes advance() test the
    // list on every step.
    owner_->timedTransitions_ = true;
    return *this;
}

// ---------------------------------------------------------------------------------------------
// Building

Animator::Animator(SceneObject& owner) : Component(owner) {
    parameters_.reserve(8);
    scene().service<AnimationSystem>().add(*this);
}

Animator::~Animator() { scene().service<AnimationSystem>().remove(*this); }

int Animator::addParameter(std::string name, AnimatorParamType type, float initial) {
    // Adding a name again keeps the first parameter with its type, value and initial value; the
    // new arguments are ignored.
    if (int existing = parameterIndex(name); existing >= 0) return existing;
    parameters_.push_back({std::move(name), type, initial, initial});
    return static_cast<int>(parameters_.size()) - 1;
}

void Animator::addBool(std::string name, bool initial) {
    addParameter(std::move(name), AnimatorParamType::Bool, initial ? 1.0f : 0.0f);
}
void Animator::addInt(std::string name, int initial) {
    addParameter(std::move(name), AnimatorParamType::Int, static_cast<float>(initial));
}
void Animator::addFloat(std::string name, float initial) { addParameter(std::move(name), AnimatorParamType::Float, initial); }
void Animator::addTrigger(std::string name) { addParameter(std::move(name), AnimatorParamType::Trigger, 0); }

AnimatorState& Animator::addState(std::string name, float duration, WrapMode wrap) {
    // The name is copied twice, once for the state and once for its clip; the 1 is the normal
    // speed. The separate allocation keeps the returned reference valid as more states are added.
    auto s = std::make_unique<AnimatorState>(AnimatorState{name, AnimationClip(name, duration, wrap), 1});
    states_.push_back(std::move(s));
    return *states_.back();
}

AnimatorState* Animator::state(std::string_view name) {
    for (auto& s : states_)
        if (s->name == name) return s.get();
    return nullptr;
}

static int indexOf(const std::vector<std::unique_ptr<AnimatorState>>& states, std::string_view name) {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i]->name == name) return static_cast<int>(i);
    return -1;
}

AnimatorTransition& Animator::addTransition(std::string_view from, std::string_view to) {
    // -1 stands both for "any state" and for "not found", so the code below tests whether `from`
    // was empty to tell them apart.
    int f = from.empty() ? -1 : indexOf(states_, from);
    int t = indexOf(states_, to);
    if (!from.empty() && f < 0) report("state", from);
    if (t < 0) report("state", to);
    // The new transition may be ready already, with no parameter change to trigger a look.
    recheck_ = true;
    AnimatorTransition& tr = transitions_.emplace_back();
    tr.from = f;
    // Without this test a misspelt `from` would be left at -1 and act as a transition from any
    // state.
    tr.to = (!from.empty() && f < 0) ? -1 : t;  // a transition naming a missing state never fires
    tr.owner_ = this;
    return tr;
}

void Animator::onStateFinished(std::string_view name, Callback callback) {
    if (AnimatorState* s = state(name))
        s->clip.onFinished.add(callback);
    else
        report("state", name);
}

// ---------------------------------------------------------------------------------------------
// Parameters

int Animator::parameterIndex(std::string_view name) const {
    for (size_t i = 0; i < parameters_.size(); ++i)
        if (parameters_[i].name == name) return static_cast<int>(i);
    return -1;
}

Animator::Parameter* Animator::parameter(std::string_view name) {
    int i = parameterIndex(name);
    if (i >= 0) return &parameters_[i];
    report("parameter", name);
    return nullptr;
}

const Animator::Parameter* Animator::parameter(std::string_view name) const {
    int i = parameterIndex(name);
    if (i >= 0) return &parameters_[i];
    report("parameter", name);
    return nullptr;
}

// Content names that match nothing are reported once per animator, then ignored.
void Animator::report(std::string_view what, std::string_view name) const {
    for (const std::string& r : reported_)
        if (r == name) return;
    reported_.emplace_back(name);
    logLine("animator on '" + sceneObject().name() + "': no " + std::string(what) + " named '" + std::string(name) + "'");
}

void Animator::setBool(std::string_view name, bool value) {
    if (Parameter* p = parameter(name)) set(*p, value ? 1.0f : 0.0f);
}
void Animator::setInteger(std::string_view name, int value) {
    if (Parameter* p = parameter(name)) set(*p, static_cast<float>(value));
}
void Animator::setFloat(std::string_view name, float value) {
    if (Parameter* p = parameter(name)) set(*p, value);
}

void Animator::set(Parameter& p, float value) {
    // Setting the same value again leaves recheck_ alone, so game code can set a parameter every
    // frame without causing a search each time.
    if (p.value == value) return;
    p.value = value;
    recheck_ = true;
}
// A trigger is stored like a bool, 1 when set; what differs is that take() puts it back to 0.
void Animator::setTrigger(std::string_view name) { setBool(name, true); }
void Animator::resetTrigger(std::string_view name) { setBool(name, false); }

bool Animator::getBool(std::string_view name) const {
    const Parameter* p = parameter(name);
    return p && p->value != 0;
}
int Animator::getInteger(std::string_view name) const {
    const Parameter* p = parameter(name);
    // The cast drops the fraction, so a float parameter at 2.9 reads as 2.
    return p ? static_cast<int>(p->value) : 0;
}
float Animator::getFloat(std::string_view name) const {
    const Parameter* p = parameter(name);
    return p ? p->value : 0;
}

// ---------------------------------------------------------------------------------------------
// Stepping

bool Animator::holds(const AnimatorCondition& c) const {
    // Ints are held as floats, exact up to 16777216, so Equals and NotEqual are reliable on whole
    // numbers of that size.
    float v = parameters_[c.parameter].value;
    switch (c.mode) {
        case AnimatorCondition::Mode::If: return v != 0;
        case AnimatorCondition::Mode::IfNot: return v == 0;
        case AnimatorCondition::Mode::Greater: return v > c.threshold;
        case AnimatorCondition::Mode::Less: return v < c.threshold;
        case AnimatorCondition::Mode::Equals: return v == c.threshold;
        case AnimatorCondition::Mode::NotEqual: return v != c.threshold;
    }
    return false;
}

bool Animator::ready(const AnimatorTransition& t) const {
    if (t.to < 0) return false;
    // Without this, a from-any transition on a bool that stays true would restart its own state
    // again and again.
    if (t.from == -1 && t.to == current_) return false;
    if (t.from != -1 && t.from != current_) return false;
    if (t.hasExitTime) {
        float d = states_[current_]->clip.duration();
        // Elapsed time is not wrapped, so loops add up: 0.9 s into a 0.6 s clip is 1.5 passes. A
        // clip of no length counts as one pass, which meets the default exit time at once.
        float passes = d > 0 ? cursor_.elapsed() / d : 1.0f;
        // The small margin absorbs rounding in the summed time: 0.99995 passes already satisfies
        // an exit time of 1.
        if (passes + 1e-4f < t.exitTime) return false;
    }
    // With no conditions the loop is skipped and the transition is ready, subject only to the
    // checks above.
    for (const AnimatorCondition& c : t.conditions)
        if (!holds(c)) return false;
    return true;
}

const AnimatorTransition* Animator::nextTransition() const {
    for (const AnimatorTransition& t : transitions_)
        if (t.from == -1 && ready(t)) return &t;
    for (const AnimatorTransition& t : transitions_)
        if (t.from != -1 && ready(t)) return &t;
    return nullptr;
}

void Animator::take(const AnimatorTransition& t) {
    // Only triggers named in the taken transition are cleared; bools keep their value, and so do
    // triggers that other transitions wait for.
    for (const AnimatorCondition& c : t.conditions)
        if (parameters_[c.parameter].type == AnimatorParamType::Trigger) set(parameters_[c.parameter], 0);
    enter(t.to);
}

void Animator::enter(int stateIndex) {
    current_ = stateIndex;
    // The new state has its own outgoing transitions, which have not been tested yet; the next
    // step looks at them.
    recheck_ = true;
    cursor_.start(states_[stateIndex]->clip, sceneObject());
}

void Animator::play(std::string_view name) {
    int i = indexOf(states_, name);
    if (i < 0) {
        report("state", name);
        return;
    }
    enter(i);
}

const std::string& Animator::currentState() const {
    // The function returns a reference, so the time before the first state is entered needs a
    // string that outlives the call.
    static const std::string none;
    return current_ >= 0 ? states_[current_]->name : none;
}

bool Animator::isInState(std::string_view name) const { return current_ >= 0 && states_[current_]->name == name; }

void Animator::advance(float deltaTime, float unscaledDeltaTime) {
    if (states_.empty()) return;
    // The first state added is the entry state. It is entered here, not on activation, so states
    // can still be built after the component is activated.
    if (current_ < 0) enter(0);
    // Untimed conditions read only the parameters, so with neither they nor the state changed
    // since the last look, no transition can have become ready.
    if (recheck_ || timedTransitions_) {
        // Cleared before take(), because enter() raises it again for the new state; clearing it
        // afterwards would lose that.
        recheck_ = false;
        if (const AnimatorTransition* t = nextTransition()) take(*t);
    }
    // The index is read after the transition, so the new state's speed applies at once. At speed
    // 2, a 0.016 s step moves the clip 0.032 s.
    cursor_.advance((unscaledTime ? unscaledDeltaTime : deltaTime) * states_[current_]->speed);
}

void Animator::engineActivated() {
    // Values set before activation are overwritten here, so set parameters after activating the
    // object.
    for (Parameter& p : parameters_) p.value = p.initial;
    current_ = -1;
    recheck_ = true;
    cursor_.clear();
}

}  // namespace engine
