// The studio's intro (UIWindowIntro) under the intro scene object: the logo on a deep-sea
// backdrop, and the black blind over it, which the intro fades. It covers the whole screen
// above the arena, the HUD and the windows, below the scene changes' cover. At launch the
// blind is opaque, as the first frame the app shows before the scene exists is black.
//
//   Intro intro = IntroBuilder::Build(flow.mIntroSceneObject->transform(), book);
#pragma once

#include "engine/scene/SceneObject.h"

namespace engine {
class CanvasScaler;
class Image;
}  // namespace engine
class SpriteBook;
class UIWindowIntro;

struct Intro {
    engine::Ref<engine::SceneObject> root;  // the intro's canvas
    engine::Ref<UIWindowIntro> intro;       // on the root
    engine::Ref<engine::CanvasScaler> scaler;
    engine::Ref<engine::SceneObject> logo;  // the logo with its backdrop (the intro's mpLogo)
    engine::Ref<engine::Image> blind;       // the intro's mBlindImg
};

class IntroBuilder {
public:
    // Above the HUD and every window, under the scene changes' cover.
    static constexpr int kSortOrder = 900;

    static Intro Build(engine::Transform& tParent, const SpriteBook& tBook);
};
