// Object pools: growth on demand, parking order, recycling by component or object, clearing,
// and the deferred creation's progress.
#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "game/core/ObjectPool.h"
#include "game/core/ResourcesManager.h"
#include "support/FreshClassState.h"

using namespace engine;

namespace {

// Builds two small templates, pools clones of them and follows the clones through spawn, recycle
// and clear by the pool's free, in-use and total counts. A clone is looked up by its template's
// name, while recycling goes by the object itself. The tests spawn and recycle without running
// frames; only the destruction and the deferred creation need scene.frame().
constexpr float kDt = 1 / 60.f;

class Shot : public ObjectBase {
public:
    using ObjectBase::ObjectBase;
    // Counts activations, so that a test can tell how often a clone was brought back into play.
    int enables = 0;
    void onEnable() override { ++enables; }
};

struct ObjectPoolTest : ::testing::Test {
    // The body runs after all members are constructed, so the scene is ready here although it is
    // declared further down. The pool component must exist before a test calls pool(), which
    // dereferences the instance without a check.
    ObjectPoolTest() {
        TemplateLibrary::instance().add("@TestShot", [](SceneObject& root) {
            // The template names its own root differently from its key, which lets a test see that
            // the pool renames its clones.
            root.addComponent<Shot>();
            root.setName("TestShot(Clone)");
        });
        TemplateLibrary::instance().add("@TestCoin", [](SceneObject&) {});
        scene.createObject("ObjectPool").addComponent<ObjectPool>();
        scene.createObject("Tasks").addComponent<MultiTaskingManager>();
        // Templates are added under the bare name but loaded with the "Prefabs/" folder in front.
        shot = TemplateLibrary::instance().load("Prefabs/@TestShot");
        coin = TemplateLibrary::instance().load("Prefabs/@TestCoin");
    }
    ObjectPool& pool() { return *ObjectPool::instance(); }
    FreshClassState classState;  // the start-up table and the deferred creation's counts
    Scene scene;
    const Template* shot;
    const Template* coin;
};

}  // namespace

TEST_F(ObjectPoolTest, GrowsOnDemandAndReusesInParkingOrder) {
    ObjectPool::CreatePool<Shot>(shot, 1, false);
    EXPECT_EQ(pool().TotalCount("@TestShot"), 1u);
    Shot* a = ObjectPool::Spawn<Shot>("@TestShot", Vec3{1, 2, 0});
    // The pool holds one clone, so this spawn and the next each have to make a new one.
    Shot* b = ObjectPool::Spawn<Shot>("@TestShot");
    Shot* c = ObjectPool::Spawn<Shot>("@TestShot");
    ASSERT_TRUE(a && b && c);
    EXPECT_EQ(a->sceneObject().name(), "@TestShot");  // never the template copy's own name
    EXPECT_EQ(c->sceneObject().name(), "@TestShot");
    EXPECT_EQ(a->transform().position(), (Vec3{1, 2, 0}));
    EXPECT_TRUE(a->activeInHierarchy());
    EXPECT_EQ(pool().TotalCount("@TestShot"), 1u);  // on-demand clones are not in the total list

    // The order b, c, a differs from the spawn order, so the three spawns at the end prove that
    // the clone parked first leaves first.
    ObjectPool::Recycle(b);
    ObjectPool::Recycle(&c->sceneObject());  // the scene object works as well as the component
    ObjectPool::Recycle(a);
    EXPECT_EQ(pool().FreeCount("@TestShot"), 3u);
    EXPECT_EQ(pool().InUseCount("@TestShot"), 0u);
    EXPECT_FALSE(b->activeInHierarchy());
    // Inactive in the hierarchy but still active itself: a parked clone is switched off by an
    // inactive ancestor, not by its own flag.
    EXPECT_TRUE(b->sceneObject().activeSelf());
    EXPECT_EQ(b->transform().position(), ObjectPool::kParkedPosition);
    EXPECT_EQ(ObjectPool::Spawn<Shot>("@TestShot"), b);
    EXPECT_EQ(ObjectPool::Spawn<Shot>("@TestShot"), c);
    EXPECT_EQ(ObjectPool::Spawn<Shot>("@TestShot"), a);
}

TEST_F(ObjectPoolTest, RecyclingTwiceParksOnce) {
    ObjectPool::CreatePool<Shot>(shot, 2, false);
    Shot* a = ObjectPool::Spawn<Shot>("@TestShot");
    int enables = a->enables;
    ObjectPool::Recycle(a);
    // One clone was free and one in use, so the first recycle brings the free count to 2 and this
    // one must leave it there. A second entry for the same clone would let two callers receive the
    // same object.
    ObjectPool::Recycle(a);
    EXPECT_EQ(pool().FreeCount("@TestShot"), 2u);
    ObjectPool::Spawn<Shot>("@TestShot");
    ObjectPool::Spawn<Shot>("@TestShot");
    // Both free clones were taken, yet this one was enabled just once more, so it was handed out
    // once.
    EXPECT_EQ(a->enables, enables + 1);
    EXPECT_EQ(pool().FreeCount("@TestShot"), 0u);
}

TEST_F(ObjectPoolTest, SpawnPlacesUnderParentWithRotationAndScale) {
    ObjectPool::CreatePool<SceneObject>(coin, 1, true);
    SceneObject& parent = scene.createObject("arena");
    parent.transform().setLocalPosition({10, 0, 0});
    SceneObject* o = ObjectPool::Spawn<SceneObject>("@TestCoin", Vec3{1, 0, 0}, Vec3{0, 0, 90}, Vec3{2, 2, 1}, &parent.transform());
    ASSERT_TRUE(o);
    EXPECT_EQ(o->transform().parent(), &parent.transform());
    // The spawn position is local to the parent: 10 for the parent plus 1 for the clone gives 11
    // in the world.
    EXPECT_NEAR(o->transform().position().x, 11, 1e-5);
    EXPECT_FLOAT_EQ(o->transform().rotation(), 90);
    ObjectPool::Recycle(o);
    // Recycling also takes the clone away from the parent it was given, so it no longer depends on
    // that object.
    EXPECT_EQ(o->transform().parent()->sceneObject().name(), "PoolParentForDynamicCreatedObject");
}

TEST_F(ObjectPoolTest, UnknownNamesAndStrangersAreIgnored) {
    EXPECT_EQ(ObjectPool::Spawn<Shot>("@Nothing"), nullptr);
    EXPECT_EQ(TemplateLibrary::instance().load("Prefabs/@Nothing"), nullptr);
    EXPECT_EQ(TemplateLibrary::instance().load("@TestShot"), nullptr);  // not under the folder
    SceneObject& stranger = scene.createObject("@TestShot");
    ObjectPool::CreatePool<Shot>(shot, 1, false);
    // The stranger bears the pool's name but was not made by it. It stays active and the free
    // count stays at 1, so a matching name is not enough to be parked.
    ObjectPool::Recycle(&stranger);
    ObjectPool::Recycle(nullptr);
    EXPECT_TRUE(stranger.activeInHierarchy());
    EXPECT_EQ(pool().FreeCount("@TestShot"), 1u);
    // Asked for a kind the object does not have: nothing handed out to the caller.
    EXPECT_EQ(ObjectPool::Spawn<ObjectPool>("@TestShot"), nullptr);
}

TEST_F(ObjectPoolTest, ClearAndClearTargetPools) {
    ObjectPool::CreatePool<Shot>(shot, 2, false);
    ObjectPool::CreatePool<SceneObject>(coin, 2, false);
    for (int i = 0; i < 2; ++i) {
        ObjectPool::Spawn<Shot>("@TestShot");
        ObjectPool::Spawn<SceneObject>("@TestCoin");
    }
    // The list names the pools to spare: the shots come back and both coins stay out.
    ObjectPool::Clear({"@TestCoin"});
    EXPECT_EQ(pool().InUseCount("@TestShot"), 0u);
    EXPECT_EQ(pool().InUseCount("@TestCoin"), 2u);
    ObjectPool::Spawn<Shot>("@TestShot");
    // Here the list has the opposite meaning and names the pools to empty, so the coins come back
    // and the new shot stays out.
    ObjectPool::ClearTargetPools({"@TestCoin"});
    EXPECT_EQ(pool().InUseCount("@TestCoin"), 0u);
    EXPECT_EQ(pool().InUseCount("@TestShot"), 1u);
}

TEST_F(ObjectPoolTest, DestroyedObjectStaysListedAndIsNeverHandedOut) {
    ObjectPool::CreatePool<Shot>(shot, 1, false);
    Shot* a = ObjectPool::Spawn<Shot>("@TestShot");
    scene.destroy(a->sceneObject());
    scene.frame(kDt);
    // Destroying a clone behind the pool's back does not tell the pool, so its entry still counts
    // as in use.
    EXPECT_EQ(pool().InUseCount("@TestShot"), 1u);
    Shot* b = ObjectPool::Spawn<Shot>("@TestShot");
    ASSERT_NE(b, nullptr);
    // An empty list spares nothing. Two entries were in use, but only b is still alive, so one
    // clone becomes free and the destroyed one is not parked.
    ObjectPool::Clear({});
    EXPECT_EQ(pool().FreeCount("@TestShot"), 1u);
}

TEST_F(ObjectPoolTest, DeferredCreationProgress) {
    EXPECT_FLOAT_EQ(ResourcesManager::CreatePoolProgress(), 0);
    ResourcesManager::CreatePool<Shot>(shot, 3);
    ResourcesManager::CreatePool<SceneObject>(coin, 2);
    bool ended = false;
    ResourcesManager::StartCreatePool([&] { ended = true; });
    // Progress is the share of pools still to be made, so it falls from 1 to 0. It counts pools
    // and not clones: after the 3 shots, 1 of 2 pools is left, which gives 0.5, although 2 of 5
    // clones remain.
    EXPECT_FLOAT_EQ(ResourcesManager::CreatePoolProgress(), 1);
    scene.frame(kDt);
    EXPECT_FLOAT_EQ(ResourcesManager::CreatePoolProgress(), 0.5f);
    EXPECT_EQ(pool().TotalCount("@TestShot"), 3u);
    scene.frame(kDt);
    EXPECT_FLOAT_EQ(ResourcesManager::CreatePoolProgress(), 0);
    // Zero progress does not mean the end was announced: the callback takes one more frame. Zero
    // is also the value before anything was queued, so code that waits should use the callback.
    EXPECT_FALSE(ended);
    scene.frame(kDt);
    EXPECT_TRUE(ended);
}

TEST_F(ObjectPoolTest, StartupTableCreatesEveryLoadableRow) {
    static const ResourcesManager::PoolRow table[] = {
        ResourcesManager::Row<Shot>("@TestShot", 4),
        ResourcesManager::Row<SceneObject>("@Missing", 1),
        ResourcesManager::Row<SceneObject>("@TestCoin", 70),
    };
    // The table must be set before the component is added, since the pools are checked right after
    // that with no frame run. The array is static, so it outlives the test body.
    ResourcesManager::mPoolTable = table;
    testing::internal::CaptureStderr();
    scene.createObject("Resources").addComponent<ResourcesManager>();
    EXPECT_NE(testing::internal::GetCapturedStderr().find("Prefabs/@Missing"), std::string::npos);
    EXPECT_EQ(pool().FreeCount("@TestShot"), 4u);
    // The row after the missing one was still created, so a template that fails to load is logged
    // and skipped.
    EXPECT_EQ(pool().FreeCount("@TestCoin"), 70u);
}
