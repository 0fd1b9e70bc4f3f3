#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <string>

#include "engine/app/Application.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SwapRemove.h"

namespace engine {
namespace {

// Until the scene sets its own: the 297 x 297 arena around the origin with a small margin.
constexpr Rect kDefaultBounds{-152, -152, 304, 304};
constexpr float kDefaultCellSize = 4;
constexpr uint32_t kNone = 0xffffffffu;

Vec2 perp(Vec2 v) { return {-v.y, v.x}; }

// Half-width of a box (half-axes u, v) projected on axis n.
float boxExtent(Vec2 u, Vec2 v, Vec2 n) { return std::abs(dot(u, n)) + std::abs(dot(v, n)); }

bool circleCircle(Vec2 a, float ra, Vec2 b, float rb) {
    float r = ra + rb;
    return (b - a).lengthSquared() <= r * r;
}

// Separating axes of a circle and a box: the box's two edge normals and the line from the
// circle's centre to the box corner nearest to it.
bool circleBox(Vec2 c, float r, Vec2 boxCenter, Vec2 u, Vec2 v) {
    Vec2 d = c - boxCenter;
    for (Vec2 axis : {perp(u), perp(v)}) {
        float len = axis.length();
        if (len <= 0) continue;
        if (std::abs(dot(d, axis)) > boxExtent(u, v, axis) + r * len) return false;
    }
    Vec2 nearest = boxCenter;
    float best = INFINITY;
    for (Vec2 corner : {u + v, u - v, v - u, -u - v}) {
        float dist = (d - corner).lengthSquared();
        if (dist < best) {
            best = dist;
            nearest = boxCenter + corner;
        }
    }
    Vec2 axis = c - nearest;
    float len = axis.length();
    if (len <= 0) return true;  // the centre sits on the corner
    return std::abs(dot(d, axis)) <= boxExtent(u, v, axis) + r * len;
}

bool boxBox(Vec2 ca, Vec2 ua, Vec2 va, Vec2 cb, Vec2 ub, Vec2 vb) {
    Vec2 d = cb - ca;
    for (Vec2 axis : {perp(ua), perp(va), perp(ub), perp(vb)})
        if (std::abs(dot(d, axis)) > boxExtent(ua, va, axis) + boxExtent(ub, vb, axis)) return false;
    return true;
}

// The shape still stands as it did when the contact was found: alive, taking part, not
// re-enabled since (a re-enable makes a fresh contact of its own).
Collider* live(const Ref<Collider>& ref, uint32_t serial) {
    Collider* c = ref.get();
    if (!c || !c->takesPart() || c->enableSerial() != serial) return nullptr;
    return c;
}

}  // namespace

// Room for a busy arena up front, so the lists of a pass do not grow while the game runs.
PhysicsWorld::PhysicsWorld() {
    setGrid(kDefaultBounds, kDefaultCellSize);
    spans_.reserve(8192);
    occupied_.reserve(4096);
    shared_.reserve(4096);
    cellShapes_.reserve(256);
    current_.reserve(1024);
    previous_.reserve(1024);
    contacts_.reserve(1024);
}
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::setGrid(Rect bounds, float cellSize) {
    assert(cellSize > 0 && bounds.w > 0 && bounds.h > 0);
    assert(!dispatching_);
    bounds_ = bounds;
    cellSize_ = cellSize;
    invCellSize_ = 1 / cellSize;
    cellsX_ = std::max(1, static_cast<int32_t>(std::ceil(bounds.w * invCellSize_)));
    cellsY_ = std::max(1, static_cast<int32_t>(std::ceil(bounds.h * invCellSize_)));
    cellHead_.assign(size_t(cellsX_) * size_t(cellsY_), kNone);
}

void PhysicsWorld::add(Collider& c) {
    c.worldIndex_ = static_cast<uint32_t>(colliders_.size());
    c.worldKey_ = ++nextKey_;
    colliders_.push_back(&c);
    // Every shape could take part at once.
    if (proxies_.capacity() < colliders_.size()) proxies_.reserve(2 * colliders_.size());
}

void PhysicsWorld::remove(Collider& c) { swapRemove(colliders_, c, &Collider::worldIndex_); }

void PhysicsWorld::step() {
    assert(!dispatching_ && "a trigger handler may not run the physics pass");
    gatherProxies();
    binProxies();
    findPairs();
    queueBeginContacts();
    dispatch();
}

void PhysicsWorld::gatherProxies() {
    proxies_.clear();
    for (Collider* c : colliders_) {
        if (!c->takesPart()) continue;
        const Proxy p = makeProxy(*c);
        if (!finiteBounds(p)) {
            reportNonFinite(*c, p);
            continue;
        }
        proxies_.push_back(p);
    }
}

// A NaN or infinite coordinate has no cell; such a shape is a fault upstream, left out of the grid.
bool PhysicsWorld::finiteBounds(const Proxy& p) {
    return std::isfinite(p.lo.x) && std::isfinite(p.lo.y) && std::isfinite(p.hi.x) && std::isfinite(p.hi.y);
}

void PhysicsWorld::reportNonFinite(const Collider& c, const Proxy& p) {
    if (!reportedNonFinite_) {
        reportedNonFinite_ = true;
        logLine("physics: the shape of '" + c.sceneObject().name() + "' is at a non-finite position (" +
                std::to_string(p.center.x) + ", " + std::to_string(p.center.y) + "); it is left out of contacts");
    }
    assert(false && "a shape's position must be finite");
}

PhysicsWorld::Proxy PhysicsWorld::makeProxy(Collider& c) const {
    const Affine2& m = c.transform().worldMatrix();
    Proxy p{};
    p.collider = &c;
    p.key = c.worldKey_;
    p.serial = c.enableSerial_;
    p.layer = c.layer_;
    p.mask = c.mask_;
    p.body = c.body();
    p.center = m.apply(c.offset_);
    Vec2 extent;
    if (c.shape_ == Collider::Shape::Circle) {
        float scale = std::max(Vec2{m.a, m.b}.length(), Vec2{m.c, m.d}.length());
        p.circle = true;
        p.radius = std::abs(static_cast<CircleCollider&>(c).radius()) * scale;
        extent = {p.radius, p.radius};
    } else {
        Vec2 half = static_cast<BoxCollider&>(c).size() * 0.5f;
        p.halfU = m.applyVector({half.x, 0});
        p.halfV = m.applyVector({0, half.y});
        extent = {std::abs(p.halfU.x) + std::abs(p.halfV.x), std::abs(p.halfU.y) + std::abs(p.halfV.y)};
    }
    p.lo = p.center - extent;
    p.hi = p.center + extent;
    p.cellX0 = cellX(p.lo.x);
    p.cellX1 = cellX(p.hi.x);
    p.cellY0 = cellY(p.lo.y);
    p.cellY1 = cellY(p.hi.y);
    return p;
}

// Clamped in float first so far-off (or huge) coordinates land in the edge cells.
int32_t PhysicsWorld::cellX(float x) const {
    float f = std::clamp((x - bounds_.x) * invCellSize_, 0.0f, float(cellsX_ - 1));
    return static_cast<int32_t>(f);
}

int32_t PhysicsWorld::cellY(float y) const {
    float f = std::clamp((y - bounds_.y) * invCellSize_, 0.0f, float(cellsY_ - 1));
    return static_cast<int32_t>(f);
}

void PhysicsWorld::binProxies() {
    spans_.clear();
    occupied_.clear();
    shared_.clear();
    for (uint32_t i = 0; i < proxies_.size(); ++i) {
        const Proxy& p = proxies_[i];
        for (int32_t y = p.cellY0; y <= p.cellY1; ++y)
            for (int32_t x = p.cellX0; x <= p.cellX1; ++x) {
                uint32_t cell = uint32_t(y * cellsX_ + x);
                uint32_t& head = cellHead_[cell];
                if (head == kNone)
                    occupied_.push_back(cell);
                else if (spans_[head].next == kNone)
                    shared_.push_back(cell);
                spans_.push_back({i, head});
                head = uint32_t(spans_.size() - 1);
            }
    }
}

void PhysicsWorld::findPairs() {
    current_.clear();
    for (uint32_t cell : shared_) {
        cellShapes_.clear();
        for (uint32_t span = cellHead_[cell]; span != kNone; span = spans_[span].next)
            cellShapes_.push_back(spans_[span].proxy);
        testCell(cell);
    }
    for (uint32_t cell : occupied_) cellHead_[cell] = kNone;
    std::sort(current_.begin(), current_.end());
}

void PhysicsWorld::testCell(uint32_t cell) {
    const int32_t cx = int32_t(cell) % cellsX_;
    const int32_t cy = int32_t(cell) / cellsX_;
    const uint32_t* first = cellShapes_.data();
    const uint32_t* last = first + cellShapes_.size();
    for (const uint32_t* i = first; i != last; ++i) {
        const Proxy& a = proxies_[*i];
        for (const uint32_t* j = i + 1; j != last; ++j) {
            const Proxy& b = proxies_[*j];
            if (!(a.layer & b.mask) || !(b.layer & a.mask)) continue;
            if (a.lo.x > b.hi.x || b.lo.x > a.hi.x || a.lo.y > b.hi.y || b.lo.y > a.hi.y) continue;
            // A pair sharing several cells is tested only in the first cell they share.
            if (std::max(a.cellX0, b.cellX0) != cx || std::max(a.cellY0, b.cellY0) != cy) continue;
            if (a.body == b.body) continue;
            bool touching = a.circle && b.circle ? circleCircle(a.center, a.radius, b.center, b.radius)
                            : a.circle           ? circleBox(a.center, a.radius, b.center, b.halfU, b.halfV)
                            : b.circle           ? circleBox(b.center, b.radius, a.center, a.halfU, a.halfV)
                                       : boxBox(a.center, a.halfU, a.halfV, b.center, b.halfU, b.halfV);
            if (!touching) continue;
            if (a.key < b.key)
                current_.push_back({{a.key, b.key, a.serial, b.serial}, *i, *j});
            else
                current_.push_back({{b.key, a.key, b.serial, a.serial}, *j, *i});
        }
    }
}

// Begin-contacts: the pairs of this pass that the last pass did not have (both lists sorted).
void PhysicsWorld::queueBeginContacts() {
    contacts_.clear();
    auto before = previous_.begin();
    for (const Pair& pair : current_) {
        while (before != previous_.end() && *before < pair.key) ++before;
        if (before != previous_.end() && *before == pair.key) continue;
        contacts_.push_back({Ref<Collider>(proxies_[pair.proxyA].collider), Ref<Collider>(proxies_[pair.proxyB].collider),
                             pair.key.serialA, pair.key.serialB});
    }
    previous_.clear();
    for (const Pair& pair : current_) previous_.push_back(pair.key);
}

void PhysicsWorld::dispatch() {
    dispatching_ = true;
    for (const Contact& c : contacts_) {
        deliver(c.a, c.serialA, c.b, c.serialB);
        deliver(c.b, c.serialB, c.a, c.serialA);
    }
    contacts_.clear();
    dispatching_ = false;
}

// Handlers may disable either shape, deactivate its object or add components, so both shapes
// are checked again before every call and the component list is walked by index.
void PhysicsWorld::deliver(const Ref<Collider>& to, uint32_t toSerial, const Ref<Collider>& other,
                           uint32_t otherSerial) {
    for (size_t i = 0;; ++i) {
        Collider* self = live(to, toSerial);
        Collider* target = live(other, otherSerial);
        if (!self || !target) return;
        const auto& components = self->sceneObject().components();
        if (i >= components.size()) return;
        if (auto* b = dynamic_cast<Behaviour*>(components[i].get())) b->onTriggerEnter(*target);
    }
}

}  // namespace engine
