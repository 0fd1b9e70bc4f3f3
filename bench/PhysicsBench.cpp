// Trigger physics over a full arena: 26 fighters (hit and crash shapes, the player's contact
// area), 70 coins, 200 score objects, 150 bullets in flight and the four walls, in the 297 x 297
// arena. Reports the time of one physics step and the heap allocations per step once warm.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <random>
#include <vector>

#include "app/AllocationCounter.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scene.h"

using namespace engine;

namespace {

constexpr float kArena = 297;
constexpr float kHalf = kArena / 2;
constexpr float kDt = 1 / 60.f;

// Layers as the game's shapes use them: only pairs that can matter are ever tested.
enum Layer : uint32_t {
    kFlight = 1 << 0,
    kCrash = 1 << 1,
    kScoreObject = 1 << 2,
    kCoin = 1 << 3,
    kBullet = 1 << 4,
    kWall = 1 << 5,
    kUserArea = 1 << 6,
};

// Takes every begin-contact, as the game's handlers would.
class ContactSink : public Behaviour {
public:
    using Behaviour::Behaviour;
    void onTriggerEnter(Collider&) override { ++contacts; }
    uint64_t contacts = 0;
};

struct Mover {
    Transform* transform;
    Vec2 position;
    Vec2 velocity;
    float life;  // bullets: seconds left before they are fired again from a fighter
};

class Arena {
public:
    explicit Arena(float cellSize) : rng_(20240611) {
        scene_.physics().setGrid({-152, -152, 304, 304}, cellSize);
        for (int i = 0; i < 26; ++i) addFighter(i == 0);
        for (int i = 0; i < 70; ++i) addCoin();
        for (int i = 0; i < 200; ++i) addScoreObject();
        for (int i = 0; i < 150; ++i) addBullet();
        addWalls();
    }

    // One frame of motion: fighters at flying speed, bounced by the walls; bullets fired
    // again from a random fighter when their 1.4 s run out.
    void move() {
        for (Mover& f : fighters_) {
            f.position += f.velocity * kDt;
            if (std::abs(f.position.x) > kHalf - 4) f.velocity.x = -f.velocity.x;
            if (std::abs(f.position.y) > kHalf - 4) f.velocity.y = -f.velocity.y;
            f.transform->setLocalPosition(f.position);
            f.transform->setLocalRotation(angleOf(f.velocity));
        }
        for (Mover& b : bullets_) {
            b.life -= kDt;
            if (b.life <= 0) fire(b);
            b.position += b.velocity * kDt;
            b.transform->setLocalPosition(b.position);
        }
    }

    PhysicsWorld& physics() { return scene_.physics(); }

private:
    float uniform(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng_); }
    Vec2 anywhere(float margin) { return {uniform(-kHalf + margin, kHalf - margin), uniform(-kHalf + margin, kHalf - margin)}; }
    Vec2 heading(float speed) {
        float a = uniform(0, 360);
        return rotate({speed, 0}, a);
    }

    SceneObject& shaped(const char* tag, Vec2 at, Transform* parent = nullptr) {
        SceneObject& o = scene_.createObject(tag, parent);
        o.setTag(tag);
        o.transform().setLocalPosition(at);
        o.addComponent<ContactSink>();
        return o;
    }

    void addFighter(bool player) {
        Vec2 at = anywhere(10);
        SceneObject& hull = shaped("Flight", at);
        hull.addComponent<CircleCollider>(1.5f).setLayer(kFlight, kBullet | kCrash);
        SceneObject& crash = shaped("Crash", {}, &hull.transform());
        auto& crashShape = crash.addComponent<CircleCollider>(1.8f);
        crashShape.setLayer(kCrash, kFlight | kScoreObject | kCoin | kWall | kUserArea);
        crashShape.setBody(&hull);
        if (player) {
            SceneObject& area = shaped("UserArea", {}, &hull.transform());
            auto& areaShape = area.addComponent<CircleCollider>(12.0f);
            areaShape.setLayer(kUserArea, kCrash);
            areaShape.setBody(&hull);
        }
        fighters_.push_back({&hull.transform(), at, heading(10), 0});
    }

    void addCoin() {
        SceneObject& coin = shaped("Coin", anywhere(1));
        coin.addComponent<CircleCollider>(0.7f).setLayer(kCoin, kCrash);
    }

    void addScoreObject() {
        SceneObject& object = shaped("ScoreObject", anywhere(3));
        object.transform().setLocalRotation(uniform(0, 360));
        float side = uniform(2, 5);
        object.addComponent<BoxCollider>(Vec2{side, side * uniform(0.6f, 1.0f)}).setLayer(kScoreObject, kBullet | kCrash);
    }

    void addBullet() {
        SceneObject& bullet = shaped("Bullet", {});
        bullet.addComponent<CircleCollider>(0.3f).setLayer(kBullet, kFlight | kScoreObject);
        bullets_.push_back({&bullet.transform(), {}, {}, 0});
        fire(bullets_.back());
        bullets_.back().life = uniform(0, 1.4f);  // spread the refires over the frames
    }

    void fire(Mover& b) {
        const Mover& from = fighters_[std::uniform_int_distribution<size_t>(0, fighters_.size() - 1)(rng_)];
        b.position = from.position;
        b.velocity = heading(30);
        b.life = 1.4f;
    }

    void addWalls() {
        const Vec2 at[] = {{0, kHalf}, {0, -kHalf}, {kHalf, 0}, {-kHalf, 0}};
        const Vec2 size[] = {{kArena, 2}, {kArena, 2}, {2, kArena}, {2, kArena}};
        for (int i = 0; i < 4; ++i) shaped("Wall", at[i]).addComponent<BoxCollider>(size[i]).setLayer(kWall, kCrash);
    }

    Scene scene_;
    std::mt19937 rng_;
    std::vector<Mover> fighters_;
    std::vector<Mover> bullets_;
};

// Times the physics step alone; the motion between steps is outside the measured time.
void BM_PhysicsFullArena(benchmark::State& state) {
    Arena arena(float(state.range(0)));
    for (int i = 0; i < 240; ++i) {  // warm: every container has met its peak
        arena.move();
        arena.physics().step();
    }
    double pairs = 0;
    app::AllocScope allocs;
    for (auto _ : state) {
        arena.move();
        auto begin = std::chrono::steady_clock::now();
        arena.physics().step();
        auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - begin).count());
        pairs += double(arena.physics().contactCount());
    }
    using benchmark::Counter;
    state.counters["allocs_per_step"] = Counter(double(allocs.count()), Counter::kAvgIterations);
    state.counters["pairs"] = Counter(pairs, Counter::kAvgIterations);
    state.counters["shapes"] = double(arena.physics().colliderCount());
}
BENCHMARK(BM_PhysicsFullArena)->ArgName("cell")->Arg(4)->Arg(8)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
