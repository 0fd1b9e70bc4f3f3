// The one scene of the game: owns every scene object, the behaviour list, the routine scheduler,
// the trigger physics and the clock, and runs the frame in its fixed order:
//   1 physics pass, then its queued begin-contacts   2 first-frame handlers and frame updates
//   3 timed routine steps                            4 late frame updates
//   5 destruction of objects whose (delayed) destroy fell due.  Drawing follows, by the app.
// While the app is in the background the game holds: a frame then runs only the behaviours'
// background updates, and only the app's clock moves.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"

namespace engine {

// A per-scene system created on first use (render world, UI world, ...): derive from this and
// take a Scene& in the constructor. Services outlive every scene object.
class SceneService {
public:
    virtual ~SceneService() = default;
};

class Scene {
public:
    explicit Scene(std::string name = "Game");
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // The scene game code reaches through class-wide accessors (the most recently made one).
    static Scene* current();

    const std::string& name() const { return name_; }

    SceneObject& createObject(std::string name, Transform* parent = nullptr);
    // Clones a template: a root object named after it, built by its builder.
    SceneObject& instantiate(const Template& t, Transform* parent = nullptr);
    // Destroys at the end of this frame (delay 0) or of the first frame `delay` seconds later.
    void destroy(SceneObject& object, float delay = 0);

    // While a build scope is open, creation and enable handlers are held back and then run, in
    // the order the behaviours were added or activated, when the outermost scope closes, so
    // builders can wire components freely. A behaviour inactive by then, or destroyed, is skipped.
    class BuildScope {
    public:
        explicit BuildScope(Scene& s) : scene_(s) { ++scene_.buildDepth_; }
        ~BuildScope() { scene_.endBuild(); }
    private:
        Scene& scene_;
    };

    // First active behaviour of exact or derived type T, or nullptr.
    template <class T>
    T* findFirstActive() const {
        for (Behaviour* b : behaviours_)
            if (b->activeInHierarchy())
                if (auto* t = dynamic_cast<T*>(b)) return t;
        return nullptr;
    }
    // Every behaviour of type T in this scene, active or not, in the scene's list order: creation
    // order until a behaviour is destroyed, whose place the last one in the list then takes.
    template <class T>
    void findAll(std::vector<T*>& out) const {
        for (Behaviour* b : behaviours_)
            if (auto* t = dynamic_cast<T*>(b)) out.push_back(t);
    }

    // Every component of type T on the objects of this scene, active or not.
    template <class T>
    void findAllComponents(std::vector<T*>& out) const {
        for (const auto& object : objects_)
            for (const auto& c : object->components())
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }

    // Called at the start of every frame, after the clock advanced and before any handler.
    using FrameBeginHook = void (*)(Scene&);
    void addFrameBeginHook(FrameBeginHook hook) { frameBeginHooks_.push_back(hook); }
    void removeFrameBeginHook(FrameBeginHook hook) { std::erase(frameBeginHooks_, hook); }

    // One frame. `deltaTime` is the real frame time in seconds.
    void frame(float deltaTime);
    // The app goes to the background (true) or comes back (false): the pause handlers run, and
    // from the next frame on the game holds or goes on.
    void appPause(bool paused);
    bool inBackground() const { return inBackground_; }
    void appQuit();

    // Clock of the current frame. The game's clock stands while the app is in the background
    // (its frame times are 0 there); the app's goes on.
    double time() const { return time_; }              // scaled seconds since start
    float deltaTime() const { return deltaTime_; }      // scaled
    float unscaledDeltaTime() const { return unscaledDeltaTime_; }
    uint64_t frameCount() const { return frameCount_; }
    double appTime() const { return appTime_; }         // real seconds of every frame since start
    float timeScale() const { return timeScale_; }
    void setTimeScale(float s) { timeScale_ = s; }

    RoutineScheduler& routines() { return routines_; }
    PhysicsWorld& physics() { return physics_; }
    Input& input() { return input_; }
    // Size of the window (or the headless output) in pixels.
    Vec2 screenSize() const { return screenSize_; }
    void setScreenSize(Vec2 s) { screenSize_ = s; }
    size_t objectCount() const { return objects_.size(); }

    template <class T>
    T& service() {
        static const size_t id = nextServiceId();
        if (id >= services_.size()) services_.resize(id + 1);
        if (!services_[id]) services_[id] = std::make_unique<T>(*this);
        return static_cast<T&>(*services_[id]);
    }

private:
    friend class SceneObject;
    void registerBehaviour(Behaviour& b);
    void unregisterBehaviour(Behaviour& b);
    void markAwake(const Behaviour& b, bool awake);  // its object became active or inactive
    void activate(Behaviour& b);  // creation (once) + enable
    void endBuild();
    void backgroundFrame();
    void destroyNow(SceneObject& object);
    void runDueDestroys();

    struct PendingDestroy {
        Ref<SceneObject> object;
        double due;
    };

    static size_t nextServiceId();

    std::string name_;
    std::vector<std::unique_ptr<SceneService>> services_;  // declared first: destroyed last
    std::vector<std::unique_ptr<SceneObject>> objects_;
    // No holes: a destroyed behaviour's place is taken at once by the last one (sceneIndex_).
    std::vector<Behaviour*> behaviours_;
    // Beside each behaviour, which of the frame's two passes still call it and whether its object
    // is active. The frame loop reads these instead of every behaviour, most of which have nothing
    // to do in a frame or wait parked in pools.
    static constexpr uint8_t kVisitUpdate = 1;  // not started yet, or has a frame handler
    static constexpr uint8_t kVisitLate = 2;    // started and has a late-frame handler
    static constexpr uint8_t kVisitAwake = 4;   // its object is active in the hierarchy
    std::vector<uint8_t> visits_;
    std::vector<Behaviour*> held_;        // activation held back by a build scope
    std::vector<PendingDestroy> pendingDestroy_;
    std::vector<SceneObject*> destroyBatch_;
    std::vector<FrameBeginHook> frameBeginHooks_;
    int buildDepth_ = 0;
    bool inFrame_ = false;
    RoutineScheduler routines_;
    PhysicsWorld physics_;
    Input input_;
    Vec2 screenSize_{1280, 720};
    double time_ = 0;
    float deltaTime_ = 0;
    float unscaledDeltaTime_ = 0;
    float timeScale_ = 1;
    uint64_t frameCount_ = 0;
    double appTime_ = 0;
    bool inBackground_ = false;
};

}  // namespace engine
