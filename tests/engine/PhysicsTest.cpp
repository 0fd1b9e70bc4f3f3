// Trigger physics: exact shape overlap, layer masks and bodies, begin-contact once per new
// overlap (and again after a re-enable), dispatch after the pass, and the grid's cell borders.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/scene/Scene.h"

using namespace engine;

namespace {

// Remembers the object name of every shape that began to touch its object.
class Recorder : public Behaviour {
public:
    using Behaviour::Behaviour;
    // Copies the name out instead of keeping the collider, so the record can still be read after
    // the other object has been destroyed.
    void onTriggerEnter(Collider& other) override { touched.push_back(other.sceneObject().name()); }
    std::vector<std::string> touched;
};

// Runs `action` with the other shape on every begin-contact.
class Reactor : public Behaviour {
public:
    // The callable arrives through addComponent's arguments and is moved into the member, while
    // the object reference goes to the base class.
    Reactor(SceneObject& o, std::function<void(Collider&)> action) : Behaviour(o), action_(std::move(action)) {}
    void onTriggerEnter(Collider& other) override { action_(other); }

private:
    // Owns the callable but not what it captures. The tests pass lambdas that capture locals by
    // reference, so those locals must outlive every pass that can call the handler.
    std::function<void(Collider&)> action_;
};

using Names = std::vector<std::string>;

// Each test gets its own fixture with an empty scene, so contacts and names do not carry over from
// one test to the next.
class PhysicsTest : public ::testing::Test {
protected:
    // Builds on object(), so the Recorder is added before the collider and before any Reactor a
    // test adds later. A handler that switches shapes off therefore runs after the name has been
    // recorded.
    SceneObject& circle(const std::string& name, Vec2 at, float radius, Transform* parent = nullptr) {
        SceneObject& o = object(name, at, parent);
        o.addComponent<CircleCollider>(radius);
        return o;
    }
    SceneObject& box(const std::string& name, Vec2 at, Vec2 size, float degrees = 0) {
        SceneObject& o = object(name, at);
        o.transform().setLocalRotation(degrees);
        o.addComponent<BoxCollider>(size);
        return o;
    }
    // The position is local to the parent, so a child at (3, 0) under a parent scaled by 2 and
    // turned by 90 degrees ends up at (0, 6) in the world.
    SceneObject& object(const std::string& name, Vec2 at, Transform* parent = nullptr) {
        SceneObject& o = scene.createObject(name, parent);
        o.transform().setLocalPosition(at);
        o.addComponent<Recorder>();
        return o;
    }
    // Empties the record as it reads it, so a second call returns just what was added since the
    // first. Tests also call it for this effect alone, to forget earlier contacts. The object must
    // have a Recorder, because the pointer is used unchecked.
    static Names touched(SceneObject& o) {
        Names names;
        names.swap(o.getComponent<Recorder>()->touched);
        return names;
    }
    // Runs the physics step without the rest of the frame. Tests that destroy objects call
    // scene.frame() instead, because destruction is carried out at the end of a frame.
    void pass() { scene.physics().step(); }

    Scene scene;
};

// --- exact overlap ---------------------------------------------------------------------------

struct ShapeSpec {
    // C() and B() fill this struct by position, so changing the order of the members changes what
    // their arguments mean.
    bool circle;
    Vec2 at;
    Vec2 size;  // box width and height; a circle's radius in x
    float degrees = 0;
    Vec2 scale{1, 1};
    Vec2 offset{};
};

struct OverlapCase {
    const char* name;
    ShapeSpec a, b;
    bool touching;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of its
// type. Without it a failing case would be printed as raw bytes.
void PrintTo(const OverlapCase& c, std::ostream* os) { *os << c.name; }

ShapeSpec C(Vec2 at, float r) { return {true, at, {r, 0}}; }
ShapeSpec B(Vec2 at, Vec2 size, float degrees = 0) { return {false, at, size, degrees}; }
// Takes the shape by value and returns the changed copy, so the helpers can be nested, as in
// scaled(offset(B(...), ...), {2, 2}).
ShapeSpec scaled(ShapeSpec s, Vec2 scale) { s.scale = scale; return s; }
// Also sets the rotation, which replaces any angle given to B() before.
ShapeSpec offset(ShapeSpec s, Vec2 o, float degrees) { s.offset = o; s.degrees = degrees; return s; }

const OverlapCase kOverlapCases[] = {
    {"CirclesApart", C({0, 0}, 1), C({2.1f, 0}, 1), false},
    {"CirclesOverlap", C({0, 0}, 1), C({1.5f, 0.5f}, 1), true},
    {"CirclesTouching", C({0, 0}, 1), C({0, 2}, 1), true},
    {"CircleOnBoxSide", C({1.4f, 0}, 0.5f), B({0, 0}, {2, 2}), true},
    {"CircleNearBoxCornerOutside", C({1.4f, 1.4f}, 0.5f), B({0, 0}, {2, 2}), false},
    {"CircleNearBoxCornerInside", C({1.2f, 1.2f}, 0.3f), B({0, 0}, {2, 2}), true},
    {"CircleClearOfRotatedBoxCorner", C({1.2f, 1.2f}, 0.3f), B({0, 0}, {2, 2}, 45), false},
    {"CircleOnRotatedBoxTip", C({1.8f, 0}, 0.5f), B({0, 0}, {2, 2}, 45), true},
    {"CircleBeyondRotatedBoxTip", C({2.0f, 0}, 0.5f), B({0, 0}, {2, 2}, 45), false},
    {"CircleInsideBox", C({0.2f, 0.1f}, 0.1f), B({0, 0}, {4, 4}, 30), true},
    {"BoxesApart", B({0, 0}, {2, 2}), B({2.2f, 0}, {2, 2}), false},
    {"RotatedBoxTipInBox", B({0, 0}, {2, 2}), B({2.2f, 0}, {2, 2}, 45), true},
    {"RotatedBoxTipClearOfBox", B({0, 0}, {2, 2}), B({2.5f, 0}, {2, 2}, 45), false},
    {"RotatedBoxesOverlappingBoundsOnly", B({0, 0}, {2, 2}, 45), B({1.5f, 1.5f}, {2, 2}, 45), false},
    {"LongThinBoxesCrossing", B({0, 0}, {10, 0.2f}, 30), B({0, 0}, {10, 0.2f}, -60), true},
    {"BoxEdgesTouching", B({0, 0}, {2, 2}), B({2, 0}, {2, 2}), true},
    {"BoxCornersTouching", B({0, 0}, {2, 2}), B({2, 2}, {2, 2}), true},
    {"ScaledCircleTouching", scaled(C({2, 0}, 0.5f), {3, 3}), C({0, 0}, 0.5f), true},
    {"ScaledCircleApart", scaled(C({2.1f, 0}, 0.5f), {3, 3}), C({0, 0}, 0.5f), false},
    {"CircleTakesLargerScale", scaled(C({2, 0}, 0.5f), {1, 3}), C({0, 0}, 0.5f), true},
    {"BoxStretchedAlongX", scaled(B({2.4f, 0}, {1, 1}), {4, 1}), C({0, 0}, 0.5f), true},
    {"BoxStretchedAlongY", scaled(B({2.4f, 0}, {1, 1}), {1, 4}), C({0, 0}, 0.5f), false},
    {"OffsetRotatesWithObject", offset(C({0, 0}, 0.5f), {3, 0}, 90), C({0, 3}, 0.5f), true},
    {"OffsetNotInWorldAxes", offset(C({0, 0}, 0.5f), {3, 0}, 90), C({3, 0}, 0.5f), false},
    {"OffsetScalesWithObject", scaled(offset(B({0, 0}, {1, 1}), {2, 0}, 0), {2, 2}), C({4, 0}, 0.1f), true},
};

// The base is already a Test, so the parameter comes in through WithParamInterface instead of
// TestWithParam. CellTest derives from this class to run the same pair check on a grid of its own.
class OverlapTest : public PhysicsTest, public ::testing::WithParamInterface<OverlapCase> {
protected:
    SceneObject& make(const std::string& name, const ShapeSpec& s) {
        SceneObject& o = object(name, s.at);
        o.transform().setLocalRotation(s.degrees);
        // Only x and y take part in the cases; z stays at 1. With scale {1, 3} a circle of radius
        // 0.5 is expected to grow to 1.5, the larger of the two, and so to reach from x = 2 to the
        // other circle's edge at 0.5.
        o.transform().setLocalScale({s.scale.x, s.scale.y, 1});
        // The two branches give references to different classes, so one is cast to the shared base
        // to give the conditional a common type.
        Collider& c = s.circle ? static_cast<Collider&>(o.addComponent<CircleCollider>(s.size.x))
                               : o.addComponent<BoxCollider>(s.size);
        // The offset is in the object's own axes: {3, 0} on an object turned by 90 degrees puts
        // the shape at (0, 3), as the two OffsetRotates and OffsetNotInWorldAxes cases check.
        c.setOffset(s.offset);
        return o;
    }
    // Compares whole lists, not just whether a name is present, so a pair reported twice fails as
    // surely as one that was missed. Both sides must hear of the contact, yet it counts as a
    // single one.
    void expectPair(const OverlapCase& tc) {
        SceneObject& a = make("A", tc.a);
        SceneObject& b = make("B", tc.b);
        pass();
        EXPECT_EQ(touched(a), tc.touching ? Names{"B"} : Names{});
        EXPECT_EQ(touched(b), tc.touching ? Names{"A"} : Names{});
        EXPECT_EQ(scene.physics().contactCount(), tc.touching ? 1u : 0u);
    }
};

TEST_P(OverlapTest, BeginsContactExactlyWhenShapesTouch) { expectPair(GetParam()); }

// The lambda turns the case name into the end of the test name, so names must be unique within the
// table and made of characters GoogleTest accepts there.
INSTANTIATE_TEST_SUITE_P(Shapes, OverlapTest, ::testing::ValuesIn(kOverlapCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, ParentScaleAndRotationApplyToChildShapes) {
    SceneObject& parent = scene.createObject("parent");
    parent.transform().setLocalScale({2, 2, 1});
    parent.transform().setLocalRotation(90);
    SceneObject& child = circle("child", {3, 0}, 0.5f, &parent.transform());  // world (0, 6), radius 1
    // Its lower edge is at 6.9 and the child's upper edge at 7, so they touch only if the parent's
    // scale reaches the radius as well as the position.
    SceneObject& near = circle("near", {0, 7.9f}, 1);
    // Lies where the child would be if the parent's scale were applied without its rotation.
    SceneObject& far = circle("far", {6, 0}, 1);
    pass();
    EXPECT_EQ(touched(child), Names{"near"});
    EXPECT_EQ(touched(near), Names{"child"});
    EXPECT_EQ(touched(far), Names{});
}

// --- layers and bodies -----------------------------------------------------------------------

struct LayerCase {
    const char* name;
    // Layers are single bits and masks are sets of them, so ~2u accepts every layer but 2.
    uint32_t layerA, maskA, layerB, maskB;
    bool tested;
};

void PrintTo(const LayerCase& c, std::ostream* os) { *os << c.name; }

// The two Ignores cases refuse from one side at a time while the other side accepts all layers,
// which shows that one refusal is enough. Sharing a layer gives no exemption: two shapes on layer
// 4 with mask 1 | 2 do not meet.
const LayerCase kLayerCases[] = {
    {"BothSeeAll", 1, Collider::kAllLayers, 2, Collider::kAllLayers, true},
    {"EachInTheOthersMask", 1, 2, 2, 1, true},
    {"AIgnoresB", 1, ~2u, 2, Collider::kAllLayers, false},
    {"BIgnoresA", 1, Collider::kAllLayers, 2, ~1u, false},
    {"SameLayerMaskedOut", 4, 1 | 2, 4, 1 | 2, false},
    {"SameLayerAllowed", 4, 4, 4, 4, true},
};

class LayerTest : public PhysicsTest, public ::testing::WithParamInterface<LayerCase> {};

// The circles have radius 1 and lie 0.5 apart, so they overlap in every case and the masks alone
// decide the result.
TEST_P(LayerTest, PairTestedOnlyWhenEachLayerIsInTheOthersMask) {
    const LayerCase& tc = GetParam();
    SceneObject& a = circle("A", {0, 0}, 1);
    SceneObject& b = circle("B", {0.5f, 0}, 1);
    a.getComponent<Collider>()->setLayer(tc.layerA, tc.maskA);
    b.getComponent<Collider>()->setLayer(tc.layerB, tc.maskB);
    pass();
    EXPECT_EQ(touched(a), tc.tested ? Names{"B"} : Names{});
    EXPECT_EQ(touched(b), tc.tested ? Names{"A"} : Names{});
}

INSTANTIATE_TEST_SUITE_P(Masks, LayerTest, ::testing::ValuesIn(kLayerCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, ShapesOfOneBodyNeverTouchEachOther) {
    SceneObject& fighter = circle("fighter", {0, 0}, 1);
    SceneObject& crash = circle("crash", {0, 0}, 1.2f, &fighter.transform());
    // The child is a separate object, so its shape has to be assigned to the fighter's body.
    // Without this the two concentric circles would count as a contact.
    crash.getComponent<Collider>()->setBody(&fighter);
    fighter.addComponent<BoxCollider>(Vec2{2, 2});  // a second shape on the same object
    // Its left edge is at 0.9, inside the fighter's circle and box, which both end at 1, and
    // inside the crash circle, which ends at 1.2. That makes three contacts.
    SceneObject& rival = circle("rival", {1.4f, 0}, 0.5f);
    pass();
    // One entry for each of the fighter's own two shapes. The crash shape's contact is heard by
    // the crash object and is not passed up to its parent.
    EXPECT_EQ(touched(fighter), (Names{"rival", "rival"}));
    EXPECT_EQ(touched(crash), Names{"rival"});
    Names rivalMet = touched(rival);
    // The order of the three events is not part of this test, so the names are sorted before they
    // are compared.
    std::sort(rivalMet.begin(), rivalMet.end());
    EXPECT_EQ(rivalMet, (Names{"crash", "fighter", "fighter"}));
}

TEST_F(PhysicsTest, ComponentInParentFindsTheOwningBehaviour) {
    SceneObject& fighter = circle("fighter", {0, 0}, 1);
    SceneObject& crash = circle("crash", {0, 0}, 1, &fighter.transform());
    // The search starts at the shape's own object, so the crash object's own Recorder is found
    // before the fighter's.
    EXPECT_EQ(crash.getComponent<Collider>()->getComponentInParent<Recorder>(), crash.getComponent<Recorder>());
    // Created directly because the helpers would add a Recorder, and then the search would not
    // have to climb to the parent.
    SceneObject& bare = scene.createObject("bare", &fighter.transform());
    Collider& shape = bare.addComponent<CircleCollider>(1.0f);
    EXPECT_EQ(shape.getComponentInParent<Recorder>(), fighter.getComponent<Recorder>());
}

// --- begin-contact lifecycle -----------------------------------------------------------------

TEST_F(PhysicsTest, BeginsOncePerNewOverlap) {
    SceneObject& a = circle("A", {0, 0}, 1);
    SceneObject& b = circle("B", {1, 0}, 1);
    pass();
    EXPECT_EQ(touched(a), Names{"B"});
    EXPECT_EQ(touched(b), Names{"A"});
    // The distance is now about 1.51, still below the radii's sum of 2, so the passes that follow
    // must keep the old contact and report nothing.
    b.transform().setLocalPosition({1.5f, 0.2f, 0});  // still touching
    pass();
    pass();
    EXPECT_EQ(touched(a), Names{});
    EXPECT_EQ(scene.physics().contactCount(), 1u);
    // Apart for one pass, which ends the contact. Without that pass the return to (1, 0) would be
    // the same overlap continuing and would raise no event.
    b.transform().setLocalPosition({5, 0, 0});
    pass();
    EXPECT_EQ(scene.physics().contactCount(), 0u);
    b.transform().setLocalPosition({1, 0, 0});
    pass();
    EXPECT_EQ(touched(a), Names{"B"});
    EXPECT_EQ(touched(b), Names{"A"});
}

struct Interruption {
    const char* name;
    // Both functions take the holder so that all the ways of interrupting share one signature;
    // only park() reads it.
    void (*off)(SceneObject& shapeObject, SceneObject& holder);
    void (*on)(SceneObject& shapeObject, SceneObject& holder);
    bool passBetween;  // a pass runs while the shape is off
};

void shapeOff(SceneObject& o, SceneObject&) { o.getComponent<Collider>()->setEnabled(false); }
void shapeOn(SceneObject& o, SceneObject&) { o.getComponent<Collider>()->setEnabled(true); }
void objectOff(SceneObject& o, SceneObject&) { o.setActive(false); }
void objectOn(SceneObject& o, SceneObject&) { o.setActive(true); }
// Switches the shape off through the hierarchy: the object's own active flag stays set, but its
// new parent is inactive.
void park(SceneObject& o, SceneObject& holder) { o.transform().setParent(&holder.transform()); }
void unpark(SceneObject& o, SceneObject&) { o.transform().setParent(nullptr); }

void PrintTo(const Interruption& c, std::ostream* os) { *os << c.name; }

// Each way of switching off appears with and without a pass in between. In the second form no pass
// sees the shape missing, so the switch itself has to make the old contact be forgotten.
const Interruption kInterruptions[] = {
    {"ShapeDisabled", shapeOff, shapeOn, true},
    {"ShapeDisabledBetweenPasses", shapeOff, shapeOn, false},
    {"ObjectDeactivated", objectOff, objectOn, true},
    {"ObjectDeactivatedBetweenPasses", objectOff, objectOn, false},
    {"ParkedUnderInactiveHolder", park, unpark, true},
    {"ParkedBetweenPasses", park, unpark, false},
};

class ReEnableTest : public PhysicsTest, public ::testing::WithParamInterface<Interruption> {};

TEST_P(ReEnableTest, BeginsAgainAfterReEnableWhileOverlapping) {
    const Interruption& tc = GetParam();
    SceneObject& holder = scene.createObject("pool");
    // Must be inactive before the shape is parked under it, since that is what takes the parked
    // shape out of the physics.
    holder.setActive(false);
    SceneObject& a = circle("A", {0, 0}, 1);
    SceneObject& b = circle("B", {1, 0}, 1);
    pass();
    // Throws away the first begin-contact, so the names checked further down can only come from
    // the re-enable.
    touched(a);
    touched(b);
    tc.off(b, holder);
    if (tc.passBetween) {
        pass();
        EXPECT_EQ(scene.physics().contactCount(), 0u);
    }
    tc.on(b, holder);
    pass();
    EXPECT_EQ(touched(a), Names{"B"});
    EXPECT_EQ(touched(b), Names{"A"});
    // A second pass after the return must stay silent: the re-enable gives one new begin, not one
    // for each pass.
    pass();
    EXPECT_EQ(touched(a), Names{});
}

INSTANTIATE_TEST_SUITE_P(Interruptions, ReEnableTest, ::testing::ValuesIn(kInterruptions),
                         [](const auto& info) { return std::string(info.param.name); });

// Both neighbours overlap A, one with its shape disabled and the other with its whole object
// inactive, so each of the two switches must be enough by itself.
TEST_F(PhysicsTest, DisabledShapeOrInactiveObjectTakesNoPart) {
    SceneObject& a = circle("A", {0, 0}, 1);
    SceneObject& b = circle("B", {1, 0}, 1);
    SceneObject& c = circle("C", {-1, 0}, 1);
    b.getComponent<Collider>()->setEnabled(false);
    c.setActive(false);
    pass();
    EXPECT_EQ(touched(a), Names{});
    EXPECT_EQ(scene.physics().contactCount(), 0u);
}

TEST_F(PhysicsTest, DestroyedShapeLeavesNoTraceAndANewOneBegins) {
    SceneObject& a = circle("A", {0, 0}, 1);
    SceneObject* b = &circle("B", {1, 0}, 1);
    // Uses whole frames because destroy() takes effect at the end of one.
    scene.frame(1 / 60.f);
    touched(a);
    scene.destroy(*b);
    scene.frame(1 / 60.f);  // destroyed at the end of this frame
    // The pointer is set again because the old object is gone. The new shape has the same place
    // and size, so a contact remembered under a reused slot would pass for the old one and
    // suppress the begin that is expected below.
    b = &circle("B2", {1, 0}, 1);  // may take the freed slots
    scene.frame(1 / 60.f);
    EXPECT_EQ(touched(a), Names{"B2"});
    EXPECT_EQ(touched(*b), Names{"A"});
}

// --- dispatch after the pass -----------------------------------------------------------------

TEST_F(PhysicsTest, PassFinishesBeforeTheFirstHandler) {
    circle("A", {0, 0}, 1);
    circle("B", {0.5f, 0}, 1);
    // B and C are 1 apart and each is 0.5 from A, so all three pairs overlap. C belongs to two of
    // them and its handler runs twice.
    SceneObject& c = circle("C", {-0.5f, 0}, 1);
    std::vector<size_t> seen;
    c.addComponent<Reactor>([&](Collider&) { seen.push_back(scene.physics().contactCount()); });
    pass();
    // Both calls see the full count of 3. If handlers ran while pairs were still being found, the
    // first could see a smaller number.
    EXPECT_EQ(seen, (std::vector<size_t>{3, 3}));
}

TEST_F(PhysicsTest, HandlerDisablingTheOtherShapeDropsItsPendingEvents) {
    SceneObject& a = circle("A", {0, 0}, 1);
    SceneObject& b = circle("B", {0.5f, 0}, 1);
    SceneObject& c = circle("C", {-0.5f, 0}, 1);
    // Each switches off whatever it touches. The shape made first in the world hears first, so
    // it switches both others off and every later event of this pass names a disabled shape.
    auto disableOther = [](Collider& other) { other.setEnabled(false); };
    const std::vector<SceneObject*> all{&a, &b, &c};
    // Added after the Recorder from circle(), so a name is noted before the handler disables its
    // shape.
    for (SceneObject* o : all) o->addComponent<Reactor>(disableOther);
    pass();
    // A hears B and then C. B's and C's own events are dropped because by then they are disabled,
    // so their handlers do not run and A stays enabled.
    EXPECT_EQ(touched(*all[0]), (Names{all[1]->name(), all[2]->name()}));
    EXPECT_EQ(touched(*all[1]), Names{});
    EXPECT_EQ(touched(*all[2]), Names{});
    EXPECT_TRUE(all[0]->getComponent<Collider>()->enabled());
    pass();
    EXPECT_EQ(scene.physics().contactCount(), 0u);
}

TEST_F(PhysicsTest, HandlerDestroyingOrParkingTheOtherIsSafe) {
    SceneObject& holder = scene.createObject("pool");
    holder.setActive(false);
    SceneObject& bullet = circle("bullet", {0, 0}, 0.2f);
    SceneObject& coin = circle("coin", {3, 0}, 0.2f);
    // Covers -0.1 to 3.1, so it overlaps the bullet, which ends at 0.2, and the coin, which starts
    // at 2.8. Those two are too far apart to meet each other.
    SceneObject& fighter = circle("fighter", {1.5f, 0}, 1.6f);
    // Removes the other object in two ways while the events of the pass are still being handed
    // out: destruction, and parking under the inactive pool.
    fighter.addComponent<Reactor>([&](Collider& other) {
        if (other.compareTag("bullet")) scene.destroy(other.sceneObject());
        if (other.compareTag("coin")) other.transform().setParent(&holder.transform());
    });
    // The handler chooses by tag, so the tags must be set before the first frame.
    bullet.setTag("bullet");
    coin.setTag("coin");
    scene.frame(1 / 60.f);
    Names met = touched(fighter);
    std::sort(met.begin(), met.end());
    EXPECT_EQ(met, (Names{"bullet", "coin"}));
    for (int i = 0; i < 3; ++i) scene.frame(1 / 60.f);
    EXPECT_EQ(touched(fighter), Names{});
    EXPECT_EQ(scene.physics().contactCount(), 0u);
    // The coin kept its place while parked, so leaving the pool counts as a new overlap. The
    // handler then parks it again.
    coin.transform().setParent(nullptr);
    scene.frame(1 / 60.f);
    EXPECT_EQ(touched(fighter), Names{"coin"});
}

TEST_F(PhysicsTest, HandlerDeactivatingItsOwnObjectSkipsItsLaterBehaviours) {
    SceneObject& bullet = scene.createObject("bullet");
    // Assembled by hand because circle() would put a Recorder in front. Here the Reactor must come
    // first, so that it deactivates the object before the Recorder's turn.
    bullet.addComponent<CircleCollider>(0.5f);
    bullet.addComponent<Reactor>([&](Collider&) { bullet.setActive(false); });
    Recorder& after = bullet.addComponent<Recorder>();
    circle("target", {0.5f, 0}, 0.5f);
    pass();
    EXPECT_EQ(after.touched, Names{});
}

// --- grid cells ------------------------------------------------------------------------------

// Grid of 4-unit cells over [0, 40] x [0, 40].
const OverlapCase kCellCases[] = {
    {"AcrossVerticalBorder", C({3.5f, 10}, 1), C({4.5f, 10}, 1), true},
    {"AcrossHorizontalBorder", C({10, 3.5f}, 1), C({10, 4.5f}, 1), true},
    {"BothOnACellCorner", C({4, 4}, 1), C({4.2f, 3.8f}, 1), true},
    {"LargeBoxOverSmallCircle", B({20, 20}, {30, 30}, 10), C({21, 19}, 0.5f), true},
    {"LargeBoxesOverlappingManyCells", B({14, 20}, {20, 20}), B({26, 20}, {20, 20}), true},
    {"BothFarOutside", C({-100, -100}, 1), C({-101, -100.5f}, 1), true},
    {"OutsideAndEdgeCellApart", C({-100, 2}, 1), C({2, 2}, 1), false},
    {"ClampedIntoSameEdgeCellApart", C({50, 50}, 1), C({60, 50}, 1), false},
    {"StraddlingTheBoundsEdge", C({39.5f, 20}, 1), C({41, 20}, 1), true},
};

// A fixture of its own, so the cell cases run only with the grid test below and not with the
// overlap test on the default grid.
class CellTest : public OverlapTest {};

TEST_P(CellTest, PairFoundOnceWhereverItLies) {
    // Set before the shapes are made. With ten cells a side, a circle of radius 1 at (4, 4) covers
    // 3 to 5 both ways and so lies in four cells. Its partner at (4.2, 3.8) lies in the same four,
    // yet expectPair() allows just one contact.
    scene.physics().setGrid({0, 0, 40, 40}, 4);
    expectPair(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Cells, CellTest, ::testing::ValuesIn(kCellCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The grid must find exactly the begin-contacts that testing every pair finds: shapes of all
// kinds and sizes, some far outside the bounds, wandering for a while.
class DriftingField {
public:
    DriftingField(Rect bounds, float cellSize) {
        scene_.physics().setGrid(bounds, cellSize);
        // The fixed seed gives every field the same shapes and drift, so fields with different
        // cell sizes can be compared name by name.
        std::mt19937 rng(7);
        // Makes a new distribution for each draw, so nothing but the generator's state links one
        // draw to the next. Adding, removing or reordering draws changes every shape that follows.
        auto u = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); };
        for (int i = 0; i < 240; ++i) {
            SceneObject& o = scene_.createObject("s" + std::to_string(i));
            // Positions run to 60 on each side while the caller's bounds end at 40, so some shapes
            // start outside the grid.
            o.transform().setLocalPosition({u(-60, 60), u(-60, 60), 0});
            o.transform().setLocalRotation(u(0, 360));
            recorders_.push_back(&o.addComponent<Recorder>());
            // A third of the 240 shapes are boxes, and every tenth box, at i = 0, 30, 60 and so
            // on, may be up to 20 wide so that it can span many cells.
            if (i % 3 == 0)
                o.addComponent<BoxCollider>(Vec2{u(0.5f, i % 30 == 0 ? 20.0f : 5.0f), u(0.5f, 5)});
            else
                o.addComponent<CircleCollider>(u(0.2f, 3));
            drift_.push_back({u(-1, 1), u(-1, 1)});
        }
    }
    // One pass after a step of drift; the begin-contacts as sorted "self>other" names.
    Names step() {
        // Moves everything first and runs the pass afterwards, so all shapes are tested at their
        // positions for the same step.
        for (size_t i = 0; i < recorders_.size(); ++i) {
            Transform& t = recorders_[i]->transform();
            t.setLocalPosition(Vec3(t.localPosition().xy() + drift_[i]));
            t.setLocalRotation(t.localRotation() + 7);
        }
        scene_.physics().step();
        Names contacts;
        for (Recorder* r : recorders_) {
            // Each contact is heard from both sides and gives two entries, such as "s1>s2" and
            // "s2>s1", so an event missing on one side shows up too.
            for (const std::string& other : r->touched) contacts.push_back(r->sceneObject().name() + ">" + other);
            r->touched.clear();
        }
        // The order of events may depend on the cell size, so the lists are sorted and only their
        // contents are compared.
        std::sort(contacts.begin(), contacts.end());
        return contacts;
    }

private:
    Scene scene_;
    std::vector<Recorder*> recorders_;
    std::vector<Vec2> drift_;
};

TEST(PhysicsGridTest, FindsWhatTestingEveryPairFinds) {
    const Rect bounds{-40, -40, 80, 80};
    // The cell is larger than the 80-unit bounds, so the grid cannot separate any shapes and this
    // field serves as the reference.
    DriftingField allPairs(bounds, 1000);  // one cell: every pair is tested
    DriftingField fine(bounds, 1.5f), usual(bounds, 4), coarse(bounds, 9);
    for (int frame = 0; frame < 40; ++frame) {
        // All four fields must be stepped exactly once per frame. An extra step in one would shift
        // its shapes and the begins it remembers.
        Names expected = allPairs.step();
        EXPECT_EQ(fine.step(), expected) << "frame " << frame;
        EXPECT_EQ(usual.step(), expected) << "frame " << frame;
        EXPECT_EQ(coarse.step(), expected) << "frame " << frame;
    }
}

// A NaN or infinite position (from broken data upstream) has no grid cell: the shape is left
// out with one log line instead of indexing the grid with it.
TEST_F(PhysicsTest, NonFinitePositionIsLeftOutWithALogLine) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    for (Vec2 at : {Vec2{nan, 0}, Vec2{0, inf}, Vec2{-inf, nan}}) {
        // A new scene for each position, so the single log line expected below is counted from a
        // clean start.
        Scene fresh;
        SceneObject& a = fresh.createObject("broken");
        a.transform().setLocalPosition(at);
        a.addComponent<Recorder>();
        a.addComponent<CircleCollider>(1.0f);
        // Left at its default position as a finite partner that must not be reported as touching
        // the broken shape.
        SceneObject& b = fresh.createObject("sound");
        b.addComponent<Recorder>();
        b.addComponent<CircleCollider>(1.0f);
#ifdef NDEBUG
        testing::internal::CaptureStderr();
        fresh.physics().step();
        // The second pass meets the same broken shape again and must not add another log line.
        fresh.physics().step();
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_NE(log.find("physics: the shape of 'broken' is at a non-finite position"), std::string::npos) << log;
        // Looks for a second "physics:" starting one character after the first. If there were no
        // first one, npos + 1 would wrap to 0 and this check would pass, but the one above would
        // already have failed.
        EXPECT_EQ(log.find("physics:", log.find("physics:") + 1), std::string::npos) << "logged once: " << log;
        EXPECT_TRUE(b.getComponent<Recorder>()->touched.empty());
#else
        // Without NDEBUG the step is expected to abort. GoogleTest runs the statement in a child
        // process and matches its error output against the text.
        EXPECT_DEATH(fresh.physics().step(), "non-finite position");
#endif
    }
}

}  // namespace
