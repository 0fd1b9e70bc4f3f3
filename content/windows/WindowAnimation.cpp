/*
 * Gives a window an animation player with two clips, whose tracks drive the alpha of the window's
 * group and the scale of one child.
 */
#include "content/windows/WindowAnimation.h"

#include "engine/anim/AnimProperties.h"
#include "engine/anim/AnimationPlayer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"

namespace {

using engine::Vec3;
using namespace window_animation;

// The panel's size through the pop: in from 85 %, 4 % over at two thirds, then still.
constexpr float kOpenFrom = 0.85f;
constexpr float kOpenOvershoot = 1.04f;
constexpr float kCloseTo = 0.9f;

Vec3 Scale(float tScale) { return {tScale, tScale, 1}; }

}  // namespace

engine::AnimationPlayer& AddWindowAnimation(engine::SceneObject& tWindow, std::string tPanelPath) {
    namespace anim = engine::anim;
    // The fade tracks need a CanvasGroup on the window, or they would find no target and be
    // skipped; one already there is reused.
    if (!tWindow.getComponent<engine::CanvasGroup>()) tWindow.addComponent<engine::CanvasGroup>();
    engine::AnimationPlayer& player = tWindow.addComponent<engine::AnimationPlayer>();

    engine::AnimationClip& open = player.addClip("Open", kOpenSeconds);
    open.unscaledTime = true;
    // Opaque at 0.12 s, just before the panel reaches its largest size at 0.13 s.
    open.track(anim::groupAlpha()).key(0, 0.0f).key(kOpenSeconds * 0.6f, 1.0f);
    open.track(anim::localScale(), tPanelPath)
        .key(0, Scale(kOpenFrom))
        .key(kOpenSeconds * 0.65f, Scale(kOpenOvershoot))
        .key(kOpenSeconds, Scale(1));

    engine::AnimationClip& close = player.addClip("Close", kCloseSeconds);
    close.unscaledTime = true;
    close.track(anim::groupAlpha()).key(0, 1.0f).key(kCloseSeconds, 0.0f);
    // The clip leaves the panel at 90 %; the first key of "Open" sets the scale afresh the next
    // time.
    close.track(anim::localScale(), std::move(tPanelPath)).key(0, Scale(1)).key(kCloseSeconds, Scale(kCloseTo));
    return player;
}
