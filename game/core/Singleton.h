// Scene singleton: the first active behaviour of type T in the scene, found on first use and
// kept. A missing one logs "Singleton null error" on each access and yields nullptr.
#pragma once

#include "engine/app/Application.h"
#include "engine/scene/Scene.h"
#include "game/core/ObjectBase.h"

template <class T>
class Singleton : public ObjectBase {
public:
    using ObjectBase::ObjectBase;

    static T* instance() {
        if (T* stored = m_instance.get()) return stored;
        engine::Scene* scene = engine::Scene::current();
        T* found = scene ? scene->findFirstActive<T>() : nullptr;
        if (!found) {
            engine::logLine("Singleton null error");
            return nullptr;
        }
        m_instance = found;
        return found;
    }

private:
    static inline engine::Ref<T> m_instance;
};
