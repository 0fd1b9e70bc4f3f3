/*
 * Keeps clones of templates in named pools, hands them out and takes them back. CreatePoolOf
 * enters a pool in all the dictionaries, so a name found in one is looked up in the others without
 * a check. SpawnObject takes the object parked longest, or clones a new one, and adds it to the
 * in-use list; RecycleObject finds it there, parks it under a holder and queues it again. The
 * scene object's name is its only link back to the pool, so it must not change while the object is
 * out.
 */
#include "game/core/ObjectPool.h"

#include <algorithm>

using engine::Ref;
using engine::SceneObject;
using engine::Transform;

void ObjectPool::ParkingQueue::push(Ref<PoolObject> p) {
    // An unallocated ring also counts as full, so the first push makes 8 slots and the modulo
    // below never divides by zero.
    if (count_ == ring_.size()) {
        // Grow and unwrap so the queue stays in parking order.
        std::vector<Ref<PoolObject>> grown(std::max<size_t>(8, ring_.size() * 2));
        // With 8 slots and head 3, slots 3 to 7 and then 0 to 2 are copied to 0 to 7, oldest
        // first.
        for (size_t i = 0; i < count_; ++i) grown[i] = ring_[(head_ + i) % ring_.size()];
        ring_.swap(grown);
        head_ = 0;
    }
    ring_[(head_ + count_) % ring_.size()] = p;
    ++count_;
}

Ref<ObjectPool::PoolObject> ObjectPool::ParkingQueue::pop() {
    assert(count_ > 0);
    Ref<PoolObject> p = ring_[head_];
    // Emptied so the ring keeps no reference to an object that has left it.
    ring_[head_].reset();
    head_ = (head_ + 1) % ring_.size();
    --count_;
    return p;
}

Transform& ObjectPool::Holder(bool dynamic) {
    Ref<Transform>& slot = dynamic ? cachedObjectRecycleTargetTransformForDynamicCreatedObject : cachedObjectRecycleTargetTransform;
    if (Transform* t = slot.get()) return *t;
    SceneObject& holder = scene().createObject(dynamic ? "PoolParentForDynamicCreatedObject" : "PoolParent", &transform());
    // Parking relies on the holder being switched off: recycling does not deactivate the object
    // itself.
    holder.setActive(false);
    slot = &holder.transform();
    return holder.transform();
}

ObjectPool::PoolObject& ObjectPool::CloneFrom(const engine::Template& t, std::string_view poolName, Picker pick) {
    SceneObject& clone = scene().instantiate(t);
    PoolObject& marker = clone.addComponent<PoolObject>();
    marker.cachedObject = pick(clone);
    // Recycling finds the pool by this name, so every clone must carry it.
    clone.setName(std::string(poolName));
    return marker;
}

void ObjectPool::CreatePoolOf(const engine::Template* baseObject, int poolCount, bool isDynamicPool, Picker pick) {
    if (!baseObject) return;
    const std::string& name = baseObject->name;
    // A further call for the same name adds objects, but on-demand clones go on using the first
    // template and picker.
    m_baseTemplateDictionary.try_emplace(name, baseObject);
    m_pickers.try_emplace(name, pick);
    Transform& holder = Holder(isDynamicPool);
    // The entries are made even for a poolCount of 0, which gives a pool without stock that clones
    // on demand.
    if (!m_totalObjectPoolDictionary.contains(name)) {
        m_totalObjectPoolDictionary[name];
        m_currentNotUsingPoolDictionary[name];
        m_currentUsingPoolDictionary[name];
    }
    ObjectList& total = m_totalObjectPoolDictionary.find(name)->second;
    ParkingQueue& free = m_currentNotUsingPoolDictionary.find(name)->second;
    // Room for every object of the pool to be out at once, so handing them out never reallocates.
    m_currentUsingPoolDictionary.find(name)->second.reserve(total.size() + static_cast<size_t>(std::max(poolCount, 0)));
    for (int i = 0; i < poolCount; ++i) {
        PoolObject& p = CloneFrom(*baseObject, name, pick);
        p.isDynamicPoolObject = isDynamicPool;
        p.transform().setParent(&holder);
        total.emplace_back(&p);
        free.push(&p);
    }
}

ObjectPool::PoolObject* ObjectPool::SpawnObject(std::string_view poolName, Vec3 pos, Vec3 rot, Vec3 scale,
                                                Transform* parent) {
    auto inUse = m_currentUsingPoolDictionary.find(poolName);
    if (inUse == m_currentUsingPoolDictionary.end()) return nullptr;
    ParkingQueue& free = m_currentNotUsingPoolDictionary.find(poolName)->second;
    // A parked object may have been destroyed meanwhile; its reference then yields null and a
    // clone takes its place.
    PoolObject* p = free.empty() ? nullptr : free.pop().get();
    if (!p) {
        // An on-demand clone: not in the total list and never dynamic.
        const engine::Template* base = m_baseTemplateDictionary.find(poolName)->second;
        p = &CloneFrom(*base, poolName, m_pickers.find(poolName)->second);
    }
    Transform& t = p->transform();
    // The parent is set before the local values, which are relative to it, so the change of parent
    // cannot disturb them.
    t.setParent(parent);
    t.setLocalPosition(pos);
    t.setLocalEulerAngles(rot);
    t.setLocalScale(scale);
    if (!p->sceneObject().activeSelf()) p->sceneObject().setActive(true);
    inUse->second.emplace_back(p);
    return p;
}

void ObjectPool::Recycle(engine::Object* targetObject) {
    if (ObjectPool* pool = instance()) pool->RecycleObject(targetObject);
}

void ObjectPool::RecycleObject(engine::Object* targetObject) {
    SceneObject* object = dynamic_cast<SceneObject*>(targetObject);
    // A component leads to its scene object for the name, but the match below still compares
    // targetObject itself: only the picked object or the scene object is accepted.
    if (!object)
        if (auto* c = dynamic_cast<engine::Component*>(targetObject)) object = &c->sceneObject();
    if (!object) return;
    auto inUse = m_currentUsingPoolDictionary.find(object->name());
    if (inUse == m_currentUsingPoolDictionary.end()) return;
    ObjectList& list = inUse->second;
    // Searched from the back, where the latest spawns are.
    auto match = std::find_if(list.rbegin(), list.rend(), [&](const Ref<PoolObject>& r) {
        PoolObject* p = r.get();
        return p && (p->cachedObject == targetObject || &p->sceneObject() == targetObject);
    });
    if (match == list.rend()) return;  // already parked
    PoolObject* p = match->get();
    p->transform().setParent(&Holder(p->isDynamicPoolObject));
    p->transform().setPosition(kParkedPosition);
    // base() points one past the matched element, hence the extra step: for a match at index 2,
    // match.base() is index 3 and next(match).base() is index 2. The erase invalidates match, so p
    // was taken before it.
    list.erase(std::next(match).base());
    m_currentNotUsingPoolDictionary.find(object->name())->second.push(p);
}

// A true result from keep selects a pool for recycling. The objects are collected first because
// RecycleObject erases from the very lists walked here; a null entry is ignored there.
template <class Keep>
void ObjectPool::RecycleWhere(Keep keep) {
    m_collected.clear();
    for (auto& [name, list] : m_currentUsingPoolDictionary) {
        if (!keep(name)) continue;
        for (const Ref<PoolObject>& r : list)
            if (PoolObject* p = r.get()) m_collected.push_back(p->cachedObject.get());
    }
    for (engine::Object* o : m_collected) RecycleObject(o);
}

// The named pools are left alone; an empty list recycles every pool.
void ObjectPool::Clear(const std::vector<std::string>& ignoreObjectPoolNames) {
    if (ObjectPool* pool = instance())
        pool->RecycleWhere([&](const std::string& name) {
            return std::find(ignoreObjectPoolNames.begin(), ignoreObjectPoolNames.end(), name) == ignoreObjectPoolNames.end();
        });
}

// The reverse of Clear: an empty list recycles nothing.
void ObjectPool::ClearTargetPools(const std::vector<std::string>& targetObjectPoolNames) {
    if (ObjectPool* pool = instance())
        pool->RecycleWhere([&](const std::string& name) {
            return std::find(targetObjectPoolNames.begin(), targetObjectPoolNames.end(), name) != targetObjectPoolNames.end();
        });
}

size_t ObjectPool::FreeCount(std::string_view n) const {
    auto it = m_currentNotUsingPoolDictionary.find(n);
    return it == m_currentNotUsingPoolDictionary.end() ? 0 : it->second.size();
}

size_t ObjectPool::InUseCount(std::string_view n) const {
    auto it = m_currentUsingPoolDictionary.find(n);
    return it == m_currentUsingPoolDictionary.end() ? 0 : it->second.size();
}

// On-demand clones are not counted, so a pool created with 2 objects and with 3 out reports a
// total of 2 and 3 in use.
size_t ObjectPool::TotalCount(std::string_view n) const {
    auto it = m_totalObjectPoolDictionary.find(n);
    return it == m_totalObjectPoolDictionary.end() ? 0 : it->second.size();
}
