// The scene's trigger physics: a uniform grid over the colliders, pairs found each pass, and
// begin-contact events for pairs that were not touching in the previous pass. Events are queued
// during the pass and dispatched after it, so handlers may disable shapes or park objects.
//
// Touching counts as overlapping. A pair is keyed by both shapes' identities and enable serials,
// so a pair seen again after a shape or its object was disabled and enabled begins again.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Object.h"

namespace engine {

class Collider;

class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The grid covers `bounds` in cells of `cellSize` world units; shapes outside are clamped in.
    void setGrid(Rect bounds, float cellSize);
    Rect gridBounds() const { return bounds_; }
    float cellSize() const { return cellSize_; }

    // Pass + dispatch: each new overlap calls onTriggerEnter on the behaviours of both objects,
    // first those of the shape made earlier in this world, each handed the other shape.
    void step();

    size_t colliderCount() const { return colliders_.size(); }
    size_t contactCount() const { return previous_.size(); }  // overlapping pairs of the last pass

    // Called by Collider.
    void add(Collider& c);
    void remove(Collider& c);

private:
    // A collider as it stands in this pass, in world space.
    struct Proxy {
        Collider* collider;
        uint64_t key;  // identity: the shape's creation order in this world
        uint32_t serial;
        uint32_t layer;
        uint32_t mask;
        ObjectId body;
        bool circle;
        float radius;
        Vec2 center;
        Vec2 halfU, halfV;  // box half-axes (rotated, scaled)
        Vec2 lo, hi;        // bounding box
        int32_t cellX0, cellY0, cellX1, cellY1;
    };
    struct PairKey {
        uint64_t a, b;  // a < b
        uint32_t serialA, serialB;
        auto operator<=>(const PairKey&) const = default;
    };
    struct Pair {
        PairKey key;
        uint32_t proxyA, proxyB;
        bool operator<(const Pair& o) const { return key < o.key; }
    };
    struct Span {  // one cell a shape covers, linked to the cell's previous span
        uint32_t proxy;
        uint32_t next;
    };
    struct Contact {
        Ref<Collider> a, b;
        uint32_t serialA, serialB;
    };

    void gatherProxies();
    Proxy makeProxy(Collider& c) const;
    static bool finiteBounds(const Proxy& p);
    void reportNonFinite(const Collider& c, const Proxy& p);
    int32_t cellX(float x) const;
    int32_t cellY(float y) const;
    void binProxies();
    void findPairs();
    void testCell(uint32_t cell);
    void queueBeginContacts();
    void dispatch();
    static void deliver(const Ref<Collider>& to, uint32_t toSerial, const Ref<Collider>& other,
                        uint32_t otherSerial);

    std::vector<Collider*> colliders_;
    Rect bounds_{};
    float cellSize_ = 0;
    float invCellSize_ = 0;
    int32_t cellsX_ = 0;
    int32_t cellsY_ = 0;
    // Each cell heads a list of spans; only the cells in use this pass are visited and reset.
    std::vector<uint32_t> cellHead_;   // per cell: its last span, kNone between passes
    std::vector<uint32_t> occupied_;   // cells holding at least one shape this pass
    std::vector<uint32_t> shared_;     // cells holding two or more: the only ones tested
    std::vector<Span> spans_;
    std::vector<uint32_t> cellShapes_;  // the shapes of the cell being tested
    std::vector<Proxy> proxies_;
    std::vector<Pair> current_;
    std::vector<PairKey> previous_;
    std::vector<Contact> contacts_;
    bool dispatching_ = false;
    bool reportedNonFinite_ = false;  // the log line is written once per world
    // Keys follow creation order within the world, not process-wide object slots, so the same
    // scene built again in one process replays its contacts in the same order.
    uint64_t nextKey_ = 0;
};

}  // namespace engine
