/*
 * Runs the game's frame and the lifetime of the objects and behaviours in it. New behaviours are
 * listed by registerBehaviour and brought up by activate, either at once or, inside a build scope,
 * when endBuild closes the outermost one. frame advances the clock and walks the list by index,
 * reading visits_, which must stay parallel to behaviours_. destroy only queues an object; it goes
 * at the end of a frame, after the late updates.
 */
#include "engine/scene/Scene.h"

#include <algorithm>

#include "engine/scene/SwapRemove.h"

namespace engine {
namespace {
Scene* gCurrent = nullptr;
}

Scene::Scene(std::string name) : name_(std::move(name)) {
    gCurrent = this;
    objects_.reserve(1024);
    behaviours_.reserve(4096);
    visits_.reserve(4096);
}

Scene::~Scene() {
    // Destroy roots first; children go with them. Routines and shapes are released on the way.
    while (!objects_.empty()) {
        SceneObject* root = objects_.back().get();
        while (root->transform().parent()) root = &root->transform().parent()->sceneObject();
        destroyNow(*root);
    }
    // A newer scene may have taken over as current, and its pointer must survive this one.
    if (gCurrent == this) gCurrent = nullptr;
}

Scene* Scene::current() { return gCurrent; }

size_t Scene::nextServiceId() {
    static size_t next = 0;
    // Each service type draws one number for the whole process, so it has the same index in every
    // scene.
    return next++;
}

SceneObject& Scene::createObject(std::string name, Transform* parent) {
    auto owned = std::make_unique<SceneObject>(*this, std::move(name));
    SceneObject& obj = *owned;
    obj.sceneIndex_ = static_cast<uint32_t>(objects_.size());
    objects_.push_back(std::move(owned));
    if (parent) obj.transform().setParent(parent);
    return obj;
}

SceneObject& Scene::instantiate(const Template& t, Transform* parent) {
    BuildScope scope(*this);
    SceneObject& root = createObject(t.name, parent);
    if (t.build) t.build(root);
    return root;
}

void Scene::destroy(SceneObject& object, float delay) {
    // Due times use the scaled clock: at time 2 a delay of 0.5 falls due at 2.5, and a time scale
    // of 0 holds it off. Negative delays count as 0.
    pendingDestroy_.push_back({Ref<SceneObject>(object), time_ + std::max(0.0f, delay)});
}

void Scene::registerBehaviour(Behaviour& b) {
    b.sceneIndex_ = static_cast<uint32_t>(behaviours_.size());
    behaviours_.push_back(&b);
    // Its first frame update starts it.
    visits_.push_back(uint8_t(kVisitUpdate | (b.activeInHierarchy() ? kVisitAwake : 0)));
}

void Scene::markAwake(const Behaviour& b, bool awake) {
    uint8_t& v = visits_[b.sceneIndex_];
    v = uint8_t(awake ? v | kVisitAwake : v & ~kVisitAwake);
}

void Scene::unregisterBehaviour(Behaviour& b) {
    const uint32_t at = swapRemove(behaviours_, b, &Behaviour::sceneIndex_);
    // Repeats the move swapRemove just made, so each mask stays at its behaviour's index.
    visits_[at] = visits_.back();
    visits_.pop_back();
}

void Scene::activate(Behaviour& b) {
    if (buildDepth_ > 0) {
        held_.push_back(&b);
        return;
    }
    if (!b.created_) {
        // Set before the call, so a handler that switches its object off and on again does not run
        // creation twice.
        b.created_ = true;
        b.onCreate();
        if (!b.activeInHierarchy()) return;  // the creation handler deactivated its object
    }
    b.onEnable();
}

void Scene::endBuild() {
    assert(buildDepth_ > 0);
    if (--buildDepth_ > 0) return;
    // Handlers may open builds of their own; those append to a fresh list.
    std::vector<Behaviour*> batch;
    batch.swap(held_);
    for (size_t i = 0; i < batch.size(); ++i) {
        Behaviour* b = batch[i];
        if (b->activeInHierarchy()) activate(*b);
    }
}

void Scene::frame(float deltaTime) {
    appTime_ += deltaTime;
    if (inBackground_) {
        backgroundFrame();
        return;
    }
    inFrame_ = true;
    ++frameCount_;
    unscaledDeltaTime_ = deltaTime;
    deltaTime_ = deltaTime * timeScale_;
    time_ += deltaTime_;
    routines_.beginFrame(time_, frameCount_);
    for (FrameBeginHook hook : frameBeginHooks_) hook(*this);

    physics_.step();

    // Behaviours created during this phase wait for the next frame.
    const size_t n = behaviours_.size();
    // Both bits of a mask must be set. A new active behaviour holds 1 | 4 = 5, which passes the
    // update mask 5 but not the late mask 6, so it gets no late update before it has started.
    constexpr uint8_t kUpdating = kVisitUpdate | kVisitAwake, kLate = kVisitLate | kVisitAwake;
    for (size_t i = 0; i < n && i < behaviours_.size(); ++i) {
        if ((visits_[i] & kUpdating) != kUpdating) continue;
        Behaviour* b = behaviours_[i];
        assert(b->activeInHierarchy());
        if (!b->started_) {
            b->started_ = true;
            // Written before onStart, because a handler that deactivates its object clears the
            // awake bit through markAwake, and a later write would set it again.
            visits_[i] = uint8_t((b->updates_ ? kVisitUpdate : 0) | (b->lateUpdates_ ? kVisitLate : 0) | kVisitAwake);
            b->onStart();
            if (!b->activeInHierarchy()) continue;
        }
        if (b->updates_) b->onUpdate();
    }

    routines_.step();

    const size_t m = behaviours_.size();
    for (size_t i = 0; i < m && i < behaviours_.size(); ++i) {
        if ((visits_[i] & kLate) != kLate) continue;
        Behaviour* b = behaviours_[i];
        assert(b->activeInHierarchy());
        if (b->started_) b->onLateUpdate();
    }

    runDueDestroys();
    inFrame_ = false;
}

// Nothing of the game moves: no physics, no frame handlers, no routine steps, no destroys.
void Scene::backgroundFrame() {
    inFrame_ = true;
    deltaTime_ = unscaledDeltaTime_ = 0;
    for (size_t i = 0; i < behaviours_.size(); ++i) {
        Behaviour* b = behaviours_[i];
        if (b->started_ && b->activeInHierarchy()) b->onBackgroundUpdate();
    }
    inFrame_ = false;
}

void Scene::runDueDestroys() {
    if (pendingDestroy_.empty()) return;
    destroyBatch_.clear();
    auto due = [this](const PendingDestroy& p) { return p.due <= time_ + 1e-9; };
    for (const PendingDestroy& p : pendingDestroy_)
        if (due(p) && p.object) destroyBatch_.push_back(p.object.get());
    // Due entries leave the queue before destruction begins, so a destroy requested by a
    // destructor stays queued for a later frame.
    std::erase_if(pendingDestroy_, due);
    for (SceneObject* obj : destroyBatch_) {
        // An earlier entry of this batch may have destroyed it as a descendant already.
        if (Object::resolve(obj->id()) == obj && !obj->destroyQueued_) destroyNow(*obj);
    }
    destroyBatch_.clear();
}

void Scene::destroyNow(SceneObject& object) {
    object.destroyQueued_ = true;
    // Children first, from the last, so each removal leaves the rest of the list in place.
    auto& kids = object.transform().children_;
    while (!kids.empty()) destroyNow(kids.back()->sceneObject());
    if (object.activeInHierarchy_)
        for (auto& c : object.components_) c->engineDeactivated();
    for (auto& c : object.components_)
        if (auto* b = dynamic_cast<Behaviour*>(c.get())) {
            // Also reached by inactive objects, which skip the deactivation hook above.
            if (b->routineCount_ > 0) routines_.stopAllOwnedBy(*b);
            unregisterBehaviour(*b);
            // Keeps endBuild from activating a behaviour destroyed while its build was still open.
            std::erase(held_, b);
        }
    // This unlinking also shortens the parent's child list, which is what ends the loop above when
    // the parent is being destroyed.
    if (Transform* p = object.transform().parent()) {
        auto& siblings = p->children_;
        siblings.erase(std::find(siblings.begin(), siblings.end(), &object.transform()));
        object.transform().parent_ = nullptr;
    }
    object.components_.clear();
    uint32_t index = object.sceneIndex_;
    std::unique_ptr<SceneObject> doomed = std::move(objects_[index]);
    // The last object fills the gap: with five objects, removing index 1 moves the one at 4 there.
    // When the removed object is itself last, its slot is already null and must not be touched.
    if (index + 1 != objects_.size()) {
        objects_[index] = std::move(objects_.back());
        objects_[index]->sceneIndex_ = index;
    }
    objects_.pop_back();
}

void Scene::appPause(bool paused) {
    inBackground_ = paused;
    for (size_t i = 0; i < behaviours_.size(); ++i)
        if (behaviours_[i]->activeInHierarchy()) behaviours_[i]->onAppPause(paused);
}

void Scene::appQuit() {
    for (size_t i = 0; i < behaviours_.size(); ++i)
        if (behaviours_[i]->activeInHierarchy()) behaviours_[i]->onAppQuit();
}

}  // namespace engine
