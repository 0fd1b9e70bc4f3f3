// The bare frame of the scene flow for tests, as the game builds it: a managers object with
// CachedManager and GameSceneManager, the four scene objects, and the fade cover, clear and
// inactive. Call inside the scene's build scope; windows go under the scene objects after it.
#pragma once

#include "engine/scene/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "game/presentation/FadeUI.h"
#include "game/ui/CachedManager.h"
#include "game/ui/GameSceneManager.h"

struct SceneFlowRig {
    engine::SceneObject* managers = nullptr;
    GameSceneManager* flow = nullptr;
    FadeUI* cover = nullptr;
    engine::CanvasGroup* coverGroup = nullptr;
};

inline SceneFlowRig BuildSceneFlowRig(engine::Scene& tScene) {
    SceneFlowRig rig;
    rig.managers = &tScene.createObject("Managers");
    CachedManager& cached = rig.managers->addComponent<CachedManager>();
    rig.flow = &rig.managers->addComponent<GameSceneManager>();
    rig.flow->mIntroSceneObject = &tScene.createObject("IntroScene");
    rig.flow->mLoadingSceneObject = &tScene.createObject("LoadingScene");
    rig.flow->mMainSceneObject = &tScene.createObject("MainScene");
    rig.flow->mInGameSceneObject = &tScene.createObject("InGameScene");

    engine::SceneObject& coverObject = tScene.createObject("Cover");
    rig.coverGroup = &coverObject.addComponent<engine::CanvasGroup>();
    rig.coverGroup->alpha = 0;
    rig.cover = &coverObject.addComponent<FadeUI>();
    coverObject.setActive(false);
    cached.AllCoveredFadeUI = rig.cover;
    return rig;
}
