// The frame loop passes over behaviours that have nothing to do in a frame: whatever a behaviour
// declares, and wherever in its class chain, it gets exactly the handlers it has.
#include <gtest/gtest.h>

#include "engine/scene/Scene.h"

namespace {

using engine::Behaviour;

struct Calls {
    int start = 0, update = 0, late = 0;
};

class StartsOnly : public Behaviour {
public:
    using Behaviour::Behaviour;
    Calls calls;
    void onStart() override { ++calls.start; }
};

class Updates : public StartsOnly {
public:
    using StartsOnly::StartsOnly;
    void onUpdate() override { ++calls.update; }
};

// The handler comes from a base class only.
class InheritsUpdate : public Updates {
public:
    using Updates::Updates;
};

class LateOnly : public StartsOnly {
public:
    using StartsOnly::StartsOnly;
    void onLateUpdate() override { ++calls.late; }
};

class HidesUpdate : public StartsOnly {
public:
    using StartsOnly::StartsOnly;

private:
    void onUpdate() override { ++calls.update; }
};

TEST(SceneFrame, EveryBehaviourGetsTheHandlersItHasAndNoOthers) {
    engine::Scene scene;
    engine::SceneObject& o = scene.createObject("o");
    struct Case {
        const char* name;
        const Calls& calls;
        Calls expected;
    };
    const Case cases[] = {
        {"starts only", o.addComponent<StartsOnly>().calls, {1, 0, 0}},
        {"updates", o.addComponent<Updates>().calls, {1, 3, 0}},
        {"inherits its update", o.addComponent<InheritsUpdate>().calls, {1, 3, 0}},
        {"late only", o.addComponent<LateOnly>().calls, {1, 0, 3}},
        {"hides its update", o.addComponent<HidesUpdate>().calls, {1, 3, 0}},
    };
    for (int i = 0; i < 3; ++i) scene.frame(1 / 60.f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.calls.start, c.expected.start);
        EXPECT_EQ(c.calls.update, c.expected.update);
        EXPECT_EQ(c.calls.late, c.expected.late);
    }
}

// A behaviour that had nothing to do while inactive still starts on its first active frame.
TEST(SceneFrame, AnInactiveBehaviourStartsWhenItsObjectIsShown) {
    engine::Scene scene;
    engine::SceneObject& o = scene.createObject("o");
    o.setActive(false);
    StartsOnly& b = o.addComponent<StartsOnly>();
    scene.frame(1 / 60.f);
    EXPECT_EQ(b.calls.start, 0);
    o.setActive(true);
    scene.frame(1 / 60.f);
    EXPECT_EQ(b.calls.start, 1);
}

}  // namespace
