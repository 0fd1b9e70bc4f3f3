// Scene objects, handler order within a frame, references and destruction.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Scene.h"

using namespace engine;

namespace {

// Recorders append here in call order, so one comparison checks both which handlers ran and in
// what order. It outlives each test's scene, hence the clearing in SetUp.
std::vector<std::string> gLog;

class Recorder : public Behaviour {
public:
    // The tag tells two recorders apart in the shared log, as in "a:create" and "b:create".
    explicit Recorder(SceneObject& o, std::string tag = "R") : Behaviour(o), tag_(std::move(tag)) {}
    void onCreate() override { gLog.push_back(tag_ + ":create"); }
    void onEnable() override { gLog.push_back(tag_ + ":enable"); }
    void onStart() override { gLog.push_back(tag_ + ":start"); }
    void onUpdate() override {
        gLog.push_back(tag_ + ":update");
        // Without this flag each update would start one more endless routine, and the second frame
        // would log more than one "R:routine".
        if (!started_) {
            started_ = true;
            startRoutine(tick());
        }
    }
    void onLateUpdate() override { gLog.push_back(tag_ + ":late"); }

    // Never returns: it logs one line per resume and then suspends until the next frame.
    Routine tick() {
        for (;;) {
            gLog.push_back(tag_ + ":routine");
            co_await NextFrame();
        }
    }

private:
    std::string tag_;
    bool started_ = false;
};

class SceneTest : public ::testing::Test {
protected:
    void SetUp() override { gLog.clear(); }
    Scene scene;
};

}  // namespace

TEST_F(SceneTest, HandlersRunInFrameOrder) {
    SceneObject& o = scene.createObject("A");
    o.addComponent<Recorder>();
    EXPECT_EQ(gLog, (std::vector<std::string>{"R:create", "R:enable"}));
    gLog.clear();
    scene.frame(1 / 60.f);
    // The routine started in the update runs its first step inside the start call.
    EXPECT_EQ(gLog, (std::vector<std::string>{"R:start", "R:update", "R:routine", "R:late"}));
    gLog.clear();
    // The start handler does not run again, and the waiting routine resumes between the update and
    // the late update.
    scene.frame(1 / 60.f);
    EXPECT_EQ(gLog, (std::vector<std::string>{"R:update", "R:routine", "R:late"}));
}

TEST_F(SceneTest, BuildScopeHoldsCreationUntilBuilt) {
    {
        Scene::BuildScope build(scene);
        SceneObject& o = scene.createObject("A");
        o.addComponent<Recorder>("a");
        SceneObject& child = scene.createObject("B", &o.transform());
        // Set while the scope still holds creation back, so "b" is inactive when the scope closes
        // and logs nothing.
        child.setActive(false);
        child.addComponent<Recorder>("b");
        EXPECT_TRUE(gLog.empty());
    }
    EXPECT_EQ(gLog, (std::vector<std::string>{"a:create", "a:enable"}));
}

TEST_F(SceneTest, ActiveInHierarchyFollowsAncestors) {
    SceneObject& parent = scene.createObject("P");
    SceneObject& child = scene.createObject("C", &parent.transform());
    parent.setActive(false);
    // The child's own flag is untouched by the parent; only the answer for the whole chain
    // changes.
    EXPECT_TRUE(child.activeSelf());
    EXPECT_FALSE(child.activeInHierarchy());
    SceneObject& holder = scene.createObject("Holder");
    holder.setActive(false);
    parent.setActive(true);
    EXPECT_TRUE(child.activeInHierarchy());
    // Moving under an inactive parent is enough to change the answer, with no setActive call on
    // the child.
    child.transform().setParent(&holder.transform());
    EXPECT_FALSE(child.activeInHierarchy());
}

TEST_F(SceneTest, DestroyedObjectsAndComponentsCompareEmpty) {
    SceneObject& o = scene.createObject("A");
    SceneObject& child = scene.createObject("B", &o.transform());
    Ref<SceneObject> ref(o);
    Ref<Recorder> comp(child.addComponent<Recorder>());
    // Only the parent is destroyed, yet the recorder sits on the child, so its reference going
    // empty shows that the subtree goes too.
    scene.destroy(o);
    EXPECT_TRUE(ref);  // destruction happens at the end of the frame
    scene.frame(1 / 60.f);
    EXPECT_FALSE(ref);
    EXPECT_TRUE(comp == nullptr);
    // A new object in the reused slot is not the old reference.
    SceneObject& fresh = scene.createObject("C");
    EXPECT_FALSE(ref == Ref<SceneObject>(fresh));
}

TEST_F(SceneTest, DelayedDestroyWaitsForItsTime) {
    Ref<SceneObject> ref(scene.createObject("A"));
    scene.destroy(*ref, 0.5f);
    // 29 frames make about 0.483 s, short of 0.5; the 30th reaches it.
    for (int i = 0; i < 29; ++i) scene.frame(1 / 60.f);
    EXPECT_TRUE(ref);
    scene.frame(1 / 60.f);
    EXPECT_FALSE(ref);
}

TEST_F(SceneTest, WorldTransformComposesParents) {
    SceneObject& p = scene.createObject("P");
    SceneObject& c = scene.createObject("C", &p.transform());
    p.transform().setLocalPosition({10, 0, 0});
    p.transform().setLocalRotation(90);
    p.transform().setLocalScale({2, 2, 1});
    c.transform().setLocalPosition({1, 0, 0});
    // Scale, then rotation, then position: (1,0,0) becomes (2,0,0), turns to (0,2,0) and ends at
    // (10,2,0).
    Vec3 w = c.transform().position();
    EXPECT_NEAR(w.x, 10, 1e-5);
    EXPECT_NEAR(w.y, 2, 1e-5);
    // The way back: world zero is (-10,0,0) from the parent, (0,10,0) with its 90 degrees undone,
    // and (0,5,0) after dividing by scale 2.
    c.transform().setPosition({0, 0, 0});
    EXPECT_NEAR(c.transform().localPosition().y, 5, 1e-5);
    EXPECT_NEAR(c.transform().rotation(), 90, 1e-5);
}

TEST_F(SceneTest, FindsBehavioursAndComponentsInParents) {
    SceneObject& p = scene.createObject("P");
    SceneObject& c = scene.createObject("C", &p.transform());
    Recorder& r = p.addComponent<Recorder>();
    EXPECT_EQ(c.getComponentInParent<Recorder>(), &r);
    EXPECT_EQ(scene.findFirstActive<Recorder>(), &r);
    p.setActive(false);
    EXPECT_EQ(scene.findFirstActive<Recorder>(), nullptr);
    // Unlike findFirstActive, findAll also reports components on inactive objects.
    std::vector<Recorder*> all;
    scene.findAll(all);
    EXPECT_EQ(all.size(), 1u);
    EXPECT_EQ(p.findChild("C"), &c);
}
