// Components live on a scene object. Behaviour is the base of all game code attached to objects
// and carries the handlers the frame loop calls, in this order within one frame:
//   trigger contacts -> frame updates (first-frame handler just before the first one)
//   -> timed routine steps -> late frame updates -> drawing.
// While the app is in the background a frame calls only the background updates.
#pragma once

#include <string>

#include "engine/scene/Object.h"

namespace engine {

class SceneObject;
class Transform;
class Scene;
class Collider;
class Routine;
struct RoutineHandle;

class Component : public Object {
public:
    explicit Component(SceneObject& owner) : owner_(&owner) {}

    SceneObject& sceneObject() const { return *owner_; }
    Transform& transform() const;
    Scene& scene() const;
    bool activeInHierarchy() const;

    // Engine-internal hooks, called when the owner becomes active / inactive in the hierarchy.
    virtual void engineActivated() {}
    virtual void engineDeactivated() {}

private:
    SceneObject* owner_;
};

class Behaviour : public Component {
public:
    using Component::Component;

    // Game handlers. Each runs only while the owner is active in the hierarchy.
    virtual void onCreate() {}                   // once, at creation (or first activation)
    virtual void onEnable() {}                   // each time the owner becomes active
    virtual void onStart() {}                    // once, before the first frame update
    virtual void onUpdate() {}                   // every frame
    virtual void onLateUpdate() {}               // every frame, after all updates and routines
    virtual void onTriggerEnter(Collider&) {}    // a trigger shape here began to touch another
    virtual void onAppPause(bool /*paused*/) {}  // app to background (true) or back (false)
    // Every frame while the app is in the background, when nothing of the game runs: for what
    // drives the app from outside the game (scripted play), never for game rules.
    virtual void onBackgroundUpdate() {}
    virtual void onAppQuit() {}                  // app quits

    // Starts a timed routine owned by this behaviour. Its first step runs inside this call.
    // Returns an empty handle when the owner is inactive (the routine does not run).
    RoutineHandle startRoutine(Routine routine);
    void stopRoutine(RoutineHandle handle);
    // Stops the routine `handle` names, when it still runs, and clears the handle.
    void cancelRoutine(RoutineHandle& handle);
    bool isRoutineRunning(RoutineHandle handle) const;

    void engineDeactivated() final;

private:
    friend class Scene;
    friend class SceneObject;
    friend class RoutineScheduler;
    bool created_ = false;
    bool started_ = false;
    // Whether the concrete type has frame and late-frame handlers of its own (set when it is
    // added): once started, a behaviour without them is passed over by the frame loop.
    bool updates_ = true;
    bool lateUpdates_ = true;
    uint32_t sceneIndex_ = 0;    // position in the scene's behaviour list
    uint32_t routineCount_ = 0;  // running routines owned by this behaviour
};

}  // namespace engine
