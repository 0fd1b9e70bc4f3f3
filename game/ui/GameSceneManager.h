// The scene flow: which of the four large scene objects (intro, loading, main menu, in-game
// world) is shown, switched under the full-screen fade cover. The in-game scene object holds the
// arena, so everything spawned into the arena hangs under it, and it stays active behind the
// main menu: the AI fighters fly and fight there from launch on.
#pragma once

#include <cstdint>

#include "game/core/Singleton.h"
#include "game/core/Util.h"

class GameSceneManager : public Singleton<GameSceneManager> {
public:
    enum class SceneType : int32_t { None = -1, Intro = 0, Loading = 1, Main = 2, InGame = 3, Length = 4 };

    using Singleton::Singleton;

    // Switches to tSceneType under the cover (CachedManager.AllCoveredFadeUI): it turns opaque
    // in 0.5 s, the scene objects and windows switch, it clears in 0.5 s, then
    // tAfterFadeOutAction runs (may be empty). Without a cover the switch and the action happen
    // at once. Requests that meet:
    // - one made while an earlier change still turns the cover opaque replaces it: that change
    //   never switches and its action never runs;
    // - one made while the cover clears after a switch first runs that change's action, so no
    //   change loses its action;
    // - one for the scene that is already current switches nothing, and the cover clears again
    //   and the action runs as after any change (a double press of a start or return button).
    static void ChangeScene(SceneType tSceneType, Util::Action tAfterFadeOutAction);
    // The launch arrangement: only the intro and the in-game world active, then the arena's
    // population. The current scene stays None.
    void ResetObjectActive();
    // The transform of the in-game scene object, which everything placed in the arena hangs
    // under; empty without the scene flow or that object.
    static engine::Ref<engine::Transform> InGameRoot();

    // First-frame handler: the launch arrangement.
    void onStart() override { ResetObjectActive(); }

    // No scene current, as in a new process.
    static void ResetClassState() { mClassState = {}; }

private:
    // The class-wide fields with their defaults, in declaration order: one struct, so that
    // ResetClassState puts them all back at once (read and written under the names below).
    struct ClassState {
        SceneType mCurrentSceneType = SceneType::None;
    };
    static ClassState mClassState;  // defined after the class

public:
    static inline auto& mCurrentSceneType = mClassState.mCurrentSceneType;

    // The four scene objects (scene data).
    engine::Ref<engine::SceneObject> mIntroSceneObject;
    engine::Ref<engine::SceneObject> mLoadingSceneObject;
    engine::Ref<engine::SceneObject> mMainSceneObject;
    engine::Ref<engine::SceneObject> mInGameSceneObject;

    // The cover's fade speed each way: 0.5 s from clear to opaque.
    static constexpr float kCoverFadeSpeed = 2.0f;

private:
    // The cover's fade-in end: the switch, then the cover clears.
    void OnCovered();
    // The cover's fade-out end: the change is done.
    void OnUncovered();
    // The action of the change carried out, taken so that it runs once.
    Util::Action TakeAfterFadeOutAction();
    // The switch made while the cover is opaque; false when tSceneType is already current.
    bool SwitchTo(SceneType tSceneType);

    SceneType mRequestedSceneType = SceneType::None;
    Util::Action mAfterFadeOutAction;
    bool mIsUncovering = false;  // switched, the cover clearing
};

inline GameSceneManager::ClassState GameSceneManager::mClassState;
