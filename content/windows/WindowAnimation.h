// The pop of a window opening and closing, for any window builder to give its window: an
// animation player on the window's object with the "Open" clip (the panel grows from a little
// small to full size with a slight overshoot as the window fades in) and the "Close" clip (it
// shrinks a little as the window fades out), 0.2 s each on real time. The window framework
// plays them (UIWindow).
//
//   engine::SceneObject& window = ...;                      // the object of the UIWindow
//   AddWindowAnimation(window, "Panel");                     // the dialog panel pops, all fades
#pragma once

#include <string>

namespace engine {
class AnimationPlayer;
class SceneObject;
}  // namespace engine

// Adds the player with both clips to tWindow, and a UI group for the fade when it has none.
// tPanelPath names the child that grows and shrinks ("Panel", "Frame/Panel"); empty: tWindow
// itself. A window that is the root of its canvas needs a child here: a canvas root always
// covers the screen at its own size.
engine::AnimationPlayer& AddWindowAnimation(engine::SceneObject& tWindow, std::string tPanelPath = {});

namespace window_animation {
inline constexpr float kOpenSeconds = 0.2f;
inline constexpr float kCloseSeconds = 0.2f;
}  // namespace window_animation
