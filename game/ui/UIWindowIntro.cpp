#include "game/ui/UIWindowIntro.h"

#include <algorithm>

#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "game/ui/GameSceneManager.h"

void UIWindowIntro::onStart() { StartBlindRoutine(); }

void UIWindowIntro::StartBlindRoutine() { mBlindRoutine = startRoutine(BlindRoutine(kBlindFadeSpeed)); }

void UIWindowIntro::StopOnBlack() {
    if (mBlindRoutine) stopRoutine(mBlindRoutine);
    mBlindRoutine.reset();
    SetBlindAlpha(1);
}

void UIWindowIntro::SetBlindAlpha(float tAlpha) {
    if (engine::Image* blind = mBlindImg.get()) blind->color.a = std::clamp(tAlpha, 0.0f, 1.0f);
}

// Steps 0 and 2 clear the blind, step 1 closes it; each fade starts from its far end, and its
// first step comes before its first wait.
engine::Routine UIWindowIntro::BlindRoutine(float tFadeSpeed) {
    if (mNum_Count < 0 || mNum_Count > 2) co_return;
    const engine::Scene& clock = scene();
    const bool closing = mNum_Count == 1;
    const float direction = closing ? 1.0f : -1.0f;
    float alpha = closing ? 0.0f : 1.0f;
    while (closing ? alpha < 1 : alpha > 0) {
        alpha += direction * clock.deltaTime() * tFadeSpeed;
        SetBlindAlpha(alpha);
        co_await engine::NextFrame();
    }
    SetBlindAlpha(closing ? 1.0f : 0.0f);
    switch (mNum_Count) {
    case 0:  // the logo is out
        co_await mHoldWait;
        mNum_Count = 1;
        StartBlindRoutine();
        break;
    case 1:  // black again: the logo goes
        mNum_Count = 2;
        if (engine::SceneObject* logo = mpLogo.get()) logo->setActive(false);
        StartBlindRoutine();
        break;
    default:  // the arena is out
        co_await mHoldWait;
        GameSceneManager::ChangeScene(GameSceneManager::SceneType::Main, {});
        break;
    }
}
