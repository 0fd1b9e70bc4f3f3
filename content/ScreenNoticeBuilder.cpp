#include "content/ScreenNoticeBuilder.h"

#include "content/windows/HudBuilder.h"
#include "content/art/SpriteBook.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "game/presentation/ScreenNotice.h"
#include "platform/DeviceBridge.h"

using namespace engine;

namespace {

// Over the scene-change cover (1000): a notice stays readable while the screen fades.
constexpr int kSortOrder = 1100;
// At the bottom centre, between the joystick and the skill button (neither of which it may
// cover: a click on it closes it).
constexpr Vec2 kPanelSize{700, 108};
constexpr float kPanelBottom = 24;
constexpr int kTextSize = 17;
// Characters of kTextSize that fit a line of the panel, and the lines under the heading.
constexpr size_t kLineLength = 66;
constexpr size_t kMaxLines = 2;
// The HUD's text colours: gold headings, warm white text.
constexpr Color kHeading = Color::rgb(0xffd25a);
constexpr Color kText = Color::rgb(0xf4f1e8);
// The toast's pill: as wide as its text (at most a little wider than the notice), a line of
// kToastTextSize for each line of text. Alone it sits a little above the notice's place; over a
// notice it rises above the notice.
constexpr float kToastWidth = 720;
constexpr int kToastTextSize = 20;
constexpr float kToastCharWidth = 0.5f * kToastTextSize;  // a narrow character's, about
constexpr float kToastLineHeight = 26;
constexpr float kToastPadding = 26;
constexpr float kToastBottom = 40;
constexpr float kToastGap = 12;

TextLabel& Line(Transform& tPanel, const char* tName, float tTop, float tHeight, int tSize, Color tColor) {
    SceneObject& o = tPanel.sceneObject().scene().createObject(tName, &tPanel);
    RectTransform& rect = o.addComponent<RectTransform>();
    rect.setAnchors({0.5f, 1}, {0.5f, 1});
    rect.pivot = {0.5f, 1};
    rect.anchoredPosition = {0, tTop};
    rect.sizeDelta = {kPanelSize.x - 40, tHeight};
    TextLabel& label = o.addComponent<TextLabel>();
    label.fontSize = tSize;
    label.color = tColor;
    label.alignment = TextAnchor::MiddleCenter;
    label.raycastTarget = false;
    return label;
}

void BuildToast(Transform& tRoot, const SpriteBook& tBook, ScreenNotice& tNotice) {
    SceneObject& toast = tRoot.sceneObject().scene().createObject("Toast", &tRoot);
    RectTransform& rect = toast.addComponent<RectTransform>();
    rect.setAnchors({0.5f, 0}, {0.5f, 0});
    rect.pivot = {0.5f, 0};
    rect.anchoredPosition = {0, kToastBottom};
    rect.sizeDelta = {kToastWidth, kToastPadding + kToastLineHeight};
    tNotice.mToastGroup = &toast.addComponent<CanvasGroup>();
    tNotice.mToastGroup->blocksRaycasts = false;
    Image& back = toast.addComponent<Image>();
    back.sprite = tBook.Sprite("ui/panel/toast");
    back.sliceBorder = tBook.Border("ui/panel/toast");
    back.drawWithoutSprite = false;
    back.raycastTarget = false;

    SceneObject& text = tRoot.sceneObject().scene().createObject("ToastText", &toast.transform());
    RectTransform& textRect = text.addComponent<RectTransform>();
    textRect.stretchToParent();
    TextLabel& label = text.addComponent<TextLabel>();
    label.fontSize = kToastTextSize;
    label.color = kText;
    label.alignment = TextAnchor::MiddleCenter;
    label.raycastTarget = false;

    tNotice.mToastPanel = &rect;
    tNotice.mToastLabel = &label;
    tNotice.mToastLineHeight = kToastLineHeight;
    tNotice.mToastPadding = kToastPadding;
    tNotice.mToastCharWidth = kToastCharWidth;
    tNotice.mToastMaxWidth = kToastWidth;
    tNotice.mToastBottom = kToastBottom;
    tNotice.mToastBottomOverNotice = kPanelBottom + kPanelSize.y + kToastGap;
    toast.setActive(false);
}

}  // namespace

ScreenNotice& ScreenNoticeBuilder::Build(Scene& tScene, const SpriteBook& tBook) {
    SceneObject& root = tScene.createObject("ScreenNotice");
    root.addComponent<Canvas>().sortOrder = kSortOrder;
    CanvasScaler& scaler = root.addComponent<CanvasScaler>();
    scaler.referenceResolution = HudBuilder::kReference;
    ScreenNotice& notice = root.addComponent<ScreenNotice>();

    SceneObject& panel = tScene.createObject("NoticePanel", &root.transform());
    RectTransform& rect = panel.addComponent<RectTransform>();
    rect.setAnchors({0.5f, 0}, {0.5f, 0});
    rect.pivot = {0.5f, 0};
    rect.anchoredPosition = {0, kPanelBottom};
    rect.sizeDelta = kPanelSize;
    Image& back = panel.addComponent<Image>();
    back.sprite = tBook.Sprite("ui/panel/dark");
    back.sliceBorder = tBook.Border("ui/panel/dark");
    back.drawWithoutSprite = false;
    back.color = Color(1, 1, 1, 0.94f);
    back.raycastTarget = true;  // a click anywhere on it closes it
    panel.addComponent<Button>("Btn_CloseNotice").onClick.add(Callback::member<&ScreenNotice::Btn_CloseNotice>(notice));

    notice.mPanel = &panel;
    notice.mTitle = &Line(panel.transform(), "NoticeTitle", -12, 30, 22, kHeading);
    notice.mText = &Line(panel.transform(), "NoticeText", -46, 50, kTextSize, kText);
    notice.mLineLength = kLineLength;
    notice.mMaxLines = kMaxLines;
    panel.setActive(false);
    BuildToast(root.transform(), tBook, notice);
    // The device's toasts show here for as long as this scene lives.
    platform::DeviceBridge::setToastHandler([](const std::string& tText) { ScreenNotice::Toast(tText); });
    return notice;
}
