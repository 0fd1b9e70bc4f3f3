// A scene object: name, tag, own active flag, a transform and the components attached to it.
// Active in the hierarchy = own flag and every ancestor's. Created and destroyed by the Scene.
#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace engine {

class SceneObject final : public Object {
public:
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    bool compareTag(std::string_view t) const { return tag_ == t; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool active);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Scene& scene() const { return *scene_; }

    // Adds a component; a behaviour added to an active object outside a build runs its
    // creation and enable handlers at once.
    template <class T, class... Args>
    T& addComponent(Args&&... args) {
        auto owned = std::make_unique<T>(*this, std::forward<Args>(args)...);
        T& ref = *owned;
        if constexpr (std::is_base_of_v<Behaviour, T>) {
            ref.updates_ = declaresUpdate<T>();
            ref.lateUpdates_ = declaresLateUpdate<T>();
        }
        attach(std::move(owned));
        return ref;
    }
    template <class T>
    T* getComponent() const {
        if constexpr (std::is_same_v<T, Transform>) {
            return const_cast<Transform*>(&transform_);
        } else {
            for (auto& c : components_)
                if (auto* t = dynamic_cast<T*>(c.get())) return t;
            return nullptr;
        }
    }
    // This object first, then each ancestor in turn.
    template <class T>
    T* getComponentInParent() const {
        for (const Transform* t = &transform_; t; t = t->parent())
            if (auto* c = t->sceneObject().getComponent<T>()) return c;
        return nullptr;
    }
    template <class T>
    void getComponentsInChildren(std::vector<T*>& out, bool includeInactive = true) const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Searches descendants by slash-separated path of names, e.g. "Body/Muzzle".
    SceneObject* findChild(std::string_view path) const;

    SceneObject(Scene& scene, std::string name);
    ~SceneObject() override;

private:
    friend class Scene;
    friend class Transform;
    // Whether T, or a class between it and Behaviour, declares the handler: one nobody declares
    // has Behaviour's own member type. A handler T hides from view counts as declared.
    template <class T>
    static constexpr bool declaresUpdate() {
        if constexpr (requires { &T::onUpdate; }) return !std::is_same_v<decltype(&T::onUpdate), void (Behaviour::*)()>;
        else return true;
    }
    template <class T>
    static constexpr bool declaresLateUpdate() {
        if constexpr (requires { &T::onLateUpdate; })
            return !std::is_same_v<decltype(&T::onLateUpdate), void (Behaviour::*)()>;
        else return true;
    }
    void attach(std::unique_ptr<Component> c);
    void refreshActive(bool parentActive);

    Scene* scene_;
    std::string name_;
    std::string tag_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyQueued_ = false;
    uint32_t sceneIndex_ = 0;
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
};

template <class T>
void SceneObject::getComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    for (Transform* child : transform_.children())
        child->sceneObject().getComponentsInChildren(out, includeInactive);
}

inline Transform& Component::transform() const { return owner_->transform(); }
inline Scene& Component::scene() const { return owner_->scene(); }
inline bool Component::activeInHierarchy() const { return owner_->activeInHierarchy(); }

}  // namespace engine
