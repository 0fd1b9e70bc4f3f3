/*
 * Builds the intro's object tree under the given parent: a canvas root with two full-screen
 * siblings, the backdrop carrying vignette and logo picture, and the blind. The same objects are
 * handed to the UIWindowIntro on the root and returned to the caller as references.
 */
#include "content/windows/IntroBuilder.h"

#include "content/art/SpriteBook.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/UIWindowIntro.h"

using namespace engine;

namespace {

// The deep sea behind the logo, darker toward the edges under the screen cover's vignette.
constexpr Color kBackdrop = Color::rgb(0x1b4a7a);
constexpr Vec2 kLogoSize{512, 320};

Image& FullScreen(Transform& tParent, const char* tName) {
    SceneObject& o = tParent.sceneObject().scene().createObject(tName, &tParent);
    o.addComponent<RectTransform>().stretchToParent();
    Image& image = o.addComponent<Image>();
    // A sheet this size would otherwise catch every touch on the screen.
    image.raycastTarget = false;
    return image;
}

}  // namespace

Intro IntroBuilder::Build(Transform& tParent, const SpriteBook& tBook) {
    Intro out;
    SceneObject& root = tParent.sceneObject().scene().createObject("Intro", &tParent);
    root.addComponent<Canvas>().sortOrder = kSortOrder;
    out.scaler = &root.addComponent<CanvasScaler>();
    out.root = &root;

    Image& backdrop = FullScreen(root.transform(), "Logo");
    backdrop.color = kBackdrop;
    Image& vignette = FullScreen(backdrop.transform(), "Vignette");
    vignette.sprite = tBook.Sprite("ui/cover");
    // Without its sprite the vignette draws nothing; a plain sheet would hide the backdrop.
    vignette.drawWithoutSprite = false;
    SceneObject& mark = root.scene().createObject("Mark", &backdrop.transform());
    RectTransform& markRect = mark.addComponent<RectTransform>();
    markRect.sizeDelta = kLogoSize;
    Image& logo = mark.addComponent<Image>();
    logo.sprite = tBook.Sprite("ui/logo");
    logo.drawWithoutSprite = false;
    logo.preserveAspect = true;
    logo.raycastTarget = false;
    // The backdrop, not the mark: vignette and mark are its children, so switching it off hides
    // all three.
    out.logo = &backdrop.sceneObject();

    // A sibling created after the backdrop, so it draws over the logo and stays when the logo is
    // hidden.
    Image& blind = FullScreen(root.transform(), "Blind");
    blind.color = colors::black;
    out.blind = &blind;

    UIWindowIntro& intro = root.addComponent<UIWindowIntro>();
    intro.mBlindImg = &blind;
    intro.mpLogo = &backdrop.sceneObject();
    out.intro = &intro;
    return out;
}
