/*
 * Creates the scene objects and UI components that window builders ask for, each helper resting on
 * simpler ones: Box makes and places an object, Picture or Text puts a graphic on it, and the
 * buttons, captions and dialogs combine these. Nothing is kept between calls; callers get
 * references or pointers to what was made. Siblings draw in the order they are created, so the
 * order of calls decides what lies on top.
 */
#include "content/windows/UiKit.h"

#include "content/art/ArtForge.h"
#include "content/art/SpriteBook.h"
#include "content/windows/HudBuilder.h"
#include "content/windows/WindowAnimation.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "game/ui/LanguageText.h"

using namespace engine;

namespace uikit {
namespace {

// Keeps a drop shadow saying what its label says: the game writes only the labels it knows, and
// a stale shadow would show through.
class ShadowFollower final : public Behaviour {
public:
    ShadowFollower(SceneObject& tOwner, TextLabel& tSource, TextLabel& tShadow)
        : Behaviour(tOwner), mSource(&tSource), mShadow(&tShadow) {}

    // Runs on the shadow's object and copies only when the texts differ, so an unchanged label
    // costs one comparison. Either label may be gone by now, hence both checks.
    void onLateUpdate() override {
        const TextLabel* source = mSource.get();
        TextLabel* shadow = mShadow.get();
        if (source && shadow && shadow->text != source->text) shadow->text.assign(source->text);
    }

private:
    Ref<TextLabel> mSource;
    Ref<TextLabel> mShadow;
};

}  // namespace

// Both anchors are one point, so tSize is the real size and does not follow the parent's. On a
// 1280 x 720 parent, anchor and pivot {1, 0}, position {-24, 24} and size {340, 113} cover x 916
// to 1256 and y 24 to 137 from the bottom left.
RectTransform& Box(Transform& tParent, const char* tName, Vec2 tAnchor, Vec2 tPivot, Vec2 tPosition, Vec2 tSize) {
    SceneObject& o = tParent.sceneObject().scene().createObject(tName, &tParent);
    RectTransform& r = o.addComponent<RectTransform>();
    r.setAnchors(tAnchor, tAnchor);
    r.pivot = tPivot;
    r.anchoredPosition = tPosition;
    r.sizeDelta = tSize;
    return r;
}

RectTransform& Centered(Transform& tParent, const char* tName, Vec2 tPosition, Vec2 tSize) {
    return Box(tParent, tName, {0.5f, 0.5f}, {0.5f, 0.5f}, tPosition, tSize);
}

// With anchors on opposite corners the size delta is added to the parent's size: an inset of 10
// gives -20, so a 300 x 200 parent yields 280 x 180. The centre pivot at position zero keeps the
// margins equal.
RectTransform& Stretched(Transform& tParent, const char* tName, float tInset) {
    RectTransform& r = Box(tParent, tName, {0, 0}, {0.5f, 0.5f}, {}, {-2 * tInset, -2 * tInset});
    r.setAnchors({0, 0}, {1, 1});
    return r;
}

Image& Picture(RectTransform& tRect, const SpriteBook& tBook, std::string_view tName, bool tCatches) {
    Image& image = tRect.sceneObject().addComponent<Image>();
    image.sprite = tBook.Sprite(tName);
    image.sliceBorder = tBook.Border(tName);
    image.drawWithoutSprite = false;
    image.raycastTarget = tCatches;
    return image;
}

Image& Fill(RectTransform& tRect, const SpriteBook& tBook, std::string_view tName, float tAmount) {
    Image& image = Picture(tRect, tBook, tName);
    image.fillMethod = FillMethod::Horizontal;
    image.fillOrigin = FillOrigin::Left;
    image.fillAmount = tAmount;
    return image;
}

TextLabel& Text(RectTransform& tRect, std::string tText, int tSize, Color tColor, TextAnchor tAlign) {
    TextLabel& t = tRect.sceneObject().addComponent<TextLabel>();
    t.text = std::move(tText);
    t.fontSize = tSize;
    t.color = tColor;
    t.alignment = tAlign;
    // Letters let presses through, or a caption would take them from the button beneath it.
    t.raycastTarget = false;
    return t;
}

TextLabel& Say(RectTransform& tRect, const char* tKorean, const char* tEnglish, int tSize, Color tColor,
               TextAnchor tAlign) {
    TextLabel& label = Text(tRect, tEnglish, tSize, tColor, tAlign);
    tRect.sceneObject().addComponent<LanguageText>(tKorean, tEnglish);
    return label;
}

Caption ShadowedText(Transform& tParent, const char* tName, Vec2 tAnchor, Vec2 tPivot, Vec2 tPosition, Vec2 tBox,
                     std::string tText, int tSize, Color tColor, TextAnchor tAlign) {
    const float drop = tSize >= 28 ? 3.0f : 2.0f;
    // Made before the front object so that it draws beneath; at size 30 it lies 3 right and 3
    // down. Both objects carry tName, so tell them apart by the returned pointers, not by name.
    RectTransform& back = Box(tParent, tName, tAnchor, tPivot, tPosition + Vec2{drop, -drop}, tBox);
    TextLabel& shadow = Text(back, tText, tSize, kShadow, tAlign);
    RectTransform& front = Box(tParent, tName, tAnchor, tPivot, tPosition, tBox);
    TextLabel& text = Text(front, std::move(tText), tSize, tColor, tAlign);
    back.sceneObject().addComponent<ShadowFollower>(text, shadow);
    return {&text, &shadow};
}

Caption SayShadowed(Transform& tParent, const char* tName, Vec2 tAnchor, Vec2 tPivot, Vec2 tPosition, Vec2 tBox,
                    const char* tKorean, const char* tEnglish, int tSize, Color tColor, TextAnchor tAlign) {
    Caption caption = ShadowedText(tParent, tName, tAnchor, tPivot, tPosition, tBox, tEnglish, tSize, tColor, tAlign);
    for (TextLabel* label : {caption.text, caption.shadow})
        label->sceneObject().addComponent<LanguageText>(tKorean, tEnglish);
    return caption;
}

Button& PictureButton(RectTransform& tRect, const SpriteBook& tBook, std::string_view tSprite, std::string tHandler) {
    Picture(tRect, tBook, tSprite, true);
    Button& button = tRect.sceneObject().addComponent<Button>(std::move(tHandler));
    const std::string pressed = PressedSpriteName(tSprite);
    if (!tBook.Contains(pressed)) return button;
    button.pressedSprite = tBook.Sprite(pressed);
    // The picture already shows the press, so the pressed tint equals the normal one. A caller
    // that changes colors.normal afterwards must set colors.pressed again.
    button.colors.pressed = button.colors.normal;
    return button;
}

CanvasRoot MakeCanvas(Transform& tParent, const char* tName, int tSortOrder) {
    SceneObject& root = tParent.sceneObject().scene().createObject(tName, &tParent);
    root.addComponent<Canvas>().sortOrder = tSortOrder;
    CanvasScaler& scaler = root.addComponent<CanvasScaler>();
    scaler.referenceResolution = HudBuilder::kReference;
    return {&root, &scaler};
}

Dialog DialogFrame(Transform& tTop, const SpriteBook& tBook, const char* tName, Vec2 tSize, const char* tKorean,
                   const char* tEnglish, const char* tCloseHandler) {
    RectTransform& window = Stretched(tTop, tName);
    // Comes before the panel so that it lies under it; made later, it would cover the panel and
    // take its presses.
    Picture(Stretched(window.transform(), "Dim"), tBook, "ui/cover", true).color = Color(1, 1, 1, 0.8f);
    RectTransform& panel = Centered(window.transform(), "Panel", {}, tSize);
    Picture(panel, tBook, "ui/panel/dialog", true);
    RectTransform& title = Box(panel.transform(), "Title", {0.5f, 1}, {0.5f, 0.5f}, {0, -kTitleBarMiddle + 2},
                               {tSize.x - 140, 44});
    // Without a Korean title no LanguageText is attached that could overwrite what the window
    // writes. tEnglish must not be null in either case, as it becomes a std::string.
    TextLabel& label = tKorean ? Say(title, tKorean, tEnglish, 30, kText)
                               : Text(title, tEnglish, 30, kText, TextAnchor::MiddleCenter);
    label.bold = true;
    if (tCloseHandler) {
        RectTransform& close = Box(panel.transform(), "Close", {1, 1}, {0.5f, 0.5f}, {-44, -kTitleBarMiddle}, {58, 58});
        PictureButton(close, tBook, "ui/button/close", tCloseHandler);
    }
    // The path must match the panel's object name above; if no such child is found, the scale
    // tracks are skipped and the window only fades.
    AddWindowAnimation(window.sceneObject(), "Panel");
    window.sceneObject().setActive(false);
    return {&window.sceneObject(), &panel, &label};
}

Button& LabelButton(RectTransform& tParent, const SpriteBook& tBook, const char* tSprite, const char* tHandler,
                    float tX, const char* tKorean, const char* tEnglish, float tLabelX, float tY, Vec2 tSize) {
    RectTransform& box = Box(tParent.transform(), tHandler, {0.5f, 0}, {0.5f, 0}, {tX, tY}, tSize);
    Button& button = PictureButton(box, tBook, tSprite, tHandler);
    // The caption moves right by tLabelX and narrows by twice that, which keeps its right margin
    // at 12: width 224 with tLabelX 30 gives a box 140 wide, from 72 to 212.
    RectTransform& label = Centered(box.transform(), "Label", {tLabelX, 3}, {tSize.x - 24 - 2 * tLabelX, 48});
    Say(label, tKorean, tEnglish, 28, kText).bold = true;
    return button;
}

}  // namespace uikit
