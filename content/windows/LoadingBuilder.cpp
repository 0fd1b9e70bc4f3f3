/*
 * Builds the loading screen as a canvas root with a full-screen backdrop and a centred word, then
 * puts the UIWindowLoading on that root. The window gets no references to the parts, and the
 * caller receives only the window and the canvas scaler.
 */
#include "content/windows/LoadingBuilder.h"

#include "content/windows/IntroBuilder.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "game/ui/UIWindowLoading.h"

using namespace engine;

namespace {

constexpr Color kBackdrop = Color::rgb(0x0e2440);
constexpr Color kText = Color::rgb(0xf4f1e8);

}  // namespace

LoadingScreen LoadingBuilder::Build(Transform& tParent) {
    LoadingScreen out;
    SceneObject& root = tParent.sceneObject().scene().createObject("Loading", &tParent);
    // Where the intro is drawn: it never shows at the same time.
    root.addComponent<Canvas>().sortOrder = IntroBuilder::kSortOrder;
    out.scaler = &root.addComponent<CanvasScaler>();
    // Created before the word, so the word draws over it.
    SceneObject& backdrop = root.scene().createObject("Backdrop", &root.transform());
    backdrop.addComponent<RectTransform>().stretchToParent();
    // No sprite is set, so the image is a flat sheet of this colour.
    backdrop.addComponent<Image>().color = kBackdrop;

    SceneObject& word = root.scene().createObject("LoadingText", &root.transform());
    RectTransform& rect = word.addComponent<RectTransform>();
    rect.sizeDelta = {600, 60};
    TextLabel& label = word.addComponent<TextLabel>();
    label.text = "LOADING";
    label.fontSize = 36;
    label.color = kText;
    label.alignment = TextAnchor::MiddleCenter;
    label.raycastTarget = false;

    // The result has no root of its own; the root is reached through this window, which sits on
    // it.
    out.window = &root.addComponent<UIWindowLoading>();
    return out;
}
