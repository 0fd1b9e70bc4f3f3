// The scene flow: which of the four large scene objects (intro, loading, main menu, in-game
// world) is shown. The in-game scene object holds the arena, so everything spawned into the
// arena hangs under it.
#pragma once

#include "game/core/Singleton.h"

class GameSceneManager : public Singleton<GameSceneManager> {
public:
    using Singleton::Singleton;

    // The four scene objects (scene data).
    engine::Ref<engine::SceneObject> mIntroSceneObject;
    engine::Ref<engine::SceneObject> mLoadingSceneObject;
    engine::Ref<engine::SceneObject> mMainSceneObject;
    engine::Ref<engine::SceneObject> mInGameSceneObject;
};
