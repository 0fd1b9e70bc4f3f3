/*
 * Attaches components and keeps the hierarchy's active flags in step with the scene. setActive
 * changes the own flag, and refreshActive carries the result down the subtree, telling the scene
 * about each behaviour it meets.
 */
#include "engine/scene/SceneObject.h"

#include "engine/scene/Scene.h"

namespace engine {

SceneObject::SceneObject(Scene& scene, std::string name)
    : scene_(&scene), name_(std::move(name)), transform_(*this) {}

SceneObject::~SceneObject() = default;

void SceneObject::attach(std::unique_ptr<Component> c) {
    Component& ref = *c;
    components_.push_back(std::move(c));
    if (auto* b = dynamic_cast<Behaviour*>(&ref)) {
        // Inactive behaviours register too, since markAwake later needs their list index.
        scene_->registerBehaviour(*b);
        if (activeInHierarchy_) scene_->activate(*b);
    }
}

void SceneObject::setActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    Transform* p = transform_.parent();
    refreshActive(p ? p->sceneObject().activeInHierarchy() : true);
}

// Propagates a change of the hierarchy flag down the subtree. Handlers may change the hierarchy,
// so children are walked by index against the live list.
void SceneObject::refreshActive(bool parentActive) {
    bool now = activeSelf_ && parentActive;
    // Descendants depend on this flag alone, so an unchanged one ends the walk, as when a child is
    // switched on under an inactive parent.
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        auto* b = dynamic_cast<Behaviour*>(c);
        if (b) scene_->markAwake(*b, now);
        if (now) {
            c->engineActivated();
            if (b) scene_->activate(*b);
        } else {
            c->engineDeactivated();
        }
    }
    auto& kids = transform_.children_;
    // Passes the flag as it stands now, which a handler above may have changed.
    for (size_t i = 0; i < kids.size(); ++i) kids[i]->sceneObject().refreshActive(activeInHierarchy_);
}

SceneObject* SceneObject::findChild(std::string_view path) const {
    const Transform* t = &transform_;
    while (!path.empty() && t) {
        size_t slash = path.find('/');
        t = t->find(path.substr(0, slash));
        // "Body/Muzzle" looks up "Body", then goes on with "Muzzle"; an empty path yields this
        // object.
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return t ? &const_cast<Transform*>(t)->sceneObject() : nullptr;
}

}  // namespace engine
