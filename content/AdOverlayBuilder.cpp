/*
 * Builds the ad overlay's object tree on its own canvas and wires it to the AdOverlay component.
 * The component is created first, because the widget builders store pointers to their objects,
 * pictures and labels in it and bind the buttons to its methods. Both layouts start with the first
 * card's picture and texts, while the data of all the cards goes into mCards. The two are switched
 * off once they are complete.
 */
#include "content/AdOverlayBuilder.h"

#include "content/art/ArtForge.h"
#include "content/art/SpriteBook.h"
#include "content/windows/HudBuilder.h"
#include "content/windows/UiKit.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "game/presentation/AdOverlay.h"

using namespace engine;
using namespace uikit;

namespace {

// Over the scene-change cover (1000), under the screen notice (1100): a toast stays readable
// over a card.
constexpr int kSortOrder = 1050;

constexpr Vec2 kBannerSize{336, 280};
// The full-screen card's key art, 1.375 times its picture, a little above the centre.
constexpr Vec2 kArtSize{704, 396};
constexpr float kArtY = 30;
constexpr Color kCardBack = Color::rgb(0x0d1828);

// The maker's games, in the order of their pictures.
struct CardText {
    const char* name;
    const char* korean;
    const char* english;
};
// The index is shared with the frames of ui/housead and ui/housead/tile: entry 1 goes with frame 1
// of each, so a new order here needs the pictures reordered too.
constexpr CardText kCardTexts[AdOverlay::kCardCount] = {
    {"Pebble Pop", "조약돌을 맞춰 터뜨리는 바닷가 퍼즐", "Match shiny pebbles in the tide pools"},
    {"Canyon Karts", "노을 진 협곡을 질주하는 카트 레이스", "Race down the canyon at sunset"},
    {"Lucky Lure", "행운의 미끼로 전설의 물고기를 낚아라", "Cast the lucky lure, land the legend"},
};

// The small mark every ad carries in a corner.
void AdMark(Transform& tParent, const SpriteBook& tBook, Vec2 tAnchor, Vec2 tPivot, Vec2 tPosition, Vec2 tSize,
            int tTextSize) {
    RectTransform& mark = Box(tParent, "AdMark", tAnchor, tPivot, tPosition, tSize);
    Picture(mark, tBook, "ui/panel/dark");
    RectTransform& text = Stretched(mark.transform(), "AdMarkText");
    Say(text, "광고", "AD", tTextSize, kGold).bold = true;
}

// The "play" pill of a card: the promoted game's store page.
void PlayPill(Transform& tParent, const SpriteBook& tBook, AdOverlay& tOverlay, Vec2 tAnchor, Vec2 tPivot,
              Vec2 tPosition, Vec2 tSize, int tTextSize) {
    RectTransform& pill = Box(tParent, "Play", tAnchor, tPivot, tPosition, tSize);
    // The callback carries the overlay but no card, and both layouts' pills use it, so which game
    // is meant has to come from the overlay's own state.
    PictureButton(pill, tBook, "ui/button/green", "Btn_PlayAd").onClick.add(
        Callback::member<&AdOverlay::Btn_PlayAd>(tOverlay));
    RectTransform& text = Stretched(pill.transform(), "PlayText");
    Say(text, "무료 플레이", "PLAY FREE", tTextSize, kText).bold = true;
}

// The half banner sits in the bottom right corner: anchor and pivot are both {1, 0}, so an offset
// of zero puts corner on corner. The art takes the upper part; the tile, the texts and the pill
// share the strip below it.
void BuildBanner(Transform& tRoot, const SpriteBook& tBook, AdOverlay& tOverlay) {
    RectTransform& banner = Box(tRoot, "HalfBanner", {1, 0}, {1, 0}, {0, 0}, kBannerSize);
    // A banner takes the taps that land on it, as a real one does.
    Picture(banner, tBook, "ui/panel/dark", true);
    tOverlay.mBanner = &banner.sceneObject();

    // Centred, 320 of the banner's 336 units wide, which leaves 8 at each side to match the 8
    // above. It reaches down to 280 - 8 - 180 = 92, clear of the tile, whose top is at 14 + 64 =
    // 78.
    RectTransform& art = Box(banner.transform(), "Art", {0.5f, 1}, {0.5f, 1}, {0, -8}, {320, 180});
    tOverlay.mBannerArt = &Picture(art, tBook, FrameSpriteName("ui/housead", 0));
    AdMark(banner.transform(), tBook, {0, 1}, {0, 1}, {12, -12}, {44, 24}, 14);

    RectTransform& tile = Box(banner.transform(), "Tile", {0, 0}, {0, 0}, {12, 14}, {64, 64});
    tOverlay.mBannerTile = &Picture(tile, tBook, FrameSpriteName("ui/housead/tile", 0));
    RectTransform& name = Box(banner.transform(), "Name", {0, 0}, {0, 0}, {84, 50}, {150, 30});
    TextLabel& nameText = Text(name, kCardTexts[0].name, 20, kText, TextAnchor::MiddleLeft);
    nameText.bold = true;
    tOverlay.mBannerName = &nameText;
    // Runs under the pill: it ends at 84 + 240 = 324, the pill's right edge, and its top at 16 +
    // 30 = 46 stays below the pill's bottom at 48.
    RectTransform& line = Box(banner.transform(), "Line", {0, 0}, {0, 0}, {84, 16}, {240, 30});
    tOverlay.mBannerLine = &Text(line, kCardTexts[0].english, 12, kMuted, TextAnchor::MiddleLeft);
    PlayPill(banner.transform(), tBook, tOverlay, {1, 0}, {1, 0}, {-12, 48}, {92, 36}, 12);
}

// The art and the strip under it are placed from the card's centre; the mark, the close button and
// the video bar are anchored to its corners and top, so they stay there when the canvas changes
// shape.
void BuildFullScreen(Transform& tRoot, const SpriteBook& tBook, AdOverlay& tOverlay) {
    RectTransform& card = Stretched(tRoot, "FullScreenAd");
    // Opaque and catching every touch: nothing of the game is seen or pressed under it.
    Image& back = card.sceneObject().addComponent<Image>();
    back.color = kCardBack;
    back.raycastTarget = true;
    tOverlay.mFullScreen = &card.sceneObject();

    RectTransform& frame = Centered(card.transform(), "Frame", {0, kArtY}, kArtSize + Vec2{24, 24});
    Picture(frame, tBook, "ui/panel/dark");
    RectTransform& art = Centered(card.transform(), "Art", {0, kArtY}, kArtSize);
    tOverlay.mFullArt = &Picture(art, tBook, FrameSpriteName("ui/housead", 0));

    // The frame's lower edge is at 30 - 198 - 12 = -180 and the 96 unit tile, centred at -240,
    // begins at -192, so 12 units part them. The name and the line are centred 22 above and below
    // this height.
    constexpr float kStripY = -240;  // the line under the art
    RectTransform& tile = Centered(card.transform(), "Tile", {-300, kStripY}, {96, 96});
    tOverlay.mFullTile = &Picture(tile, tBook, FrameSpriteName("ui/housead/tile", 0));
    RectTransform& name = Box(card.transform(), "Name", {0.5f, 0.5f}, {0, 0.5f}, {-236, kStripY + 22}, {380, 44});
    TextLabel& nameText = Text(name, kCardTexts[0].name, 36, kText, TextAnchor::MiddleLeft);
    nameText.bold = true;
    tOverlay.mFullName = &nameText;
    RectTransform& line = Box(card.transform(), "Line", {0.5f, 0.5f}, {0, 0.5f}, {-236, kStripY - 22}, {420, 32});
    tOverlay.mFullLine = &Text(line, kCardTexts[0].english, 20, kMuted, TextAnchor::MiddleLeft);
    PlayPill(card.transform(), tBook, tOverlay, {0.5f, 0.5f}, {0.5f, 0.5f}, {300, kStripY}, {240, 80}, 24);
    AdMark(card.transform(), tBook, {0, 1}, {0, 1}, {24, -24}, {64, 34}, 18);

    RectTransform& close = Box(card.transform(), "Close", {1, 1}, {1, 1}, {-24, -24}, {72, 72});
    PictureButton(close, tBook, "ui/button/close", "Btn_CloseAd").onClick.add(
        Callback::member<&AdOverlay::Btn_CloseAd>(tOverlay));
    tOverlay.mCloseButton = &close.sceneObject();

    // The countdown bar of a video: the stopwatch frame and its fill, the seconds under it.
    RectTransform& bar = Box(card.transform(), "VideoBar", {0.5f, 1}, {0.5f, 1}, {0, -20}, {560, 64});
    Picture(bar, tBook, "ui/bar/countdown_frame");
    tOverlay.mVideoBar = &bar.sceneObject();
    RectTransform& fill = Box(bar.transform(), "Fill", {0, 0}, {0, 0}, {76, 18}, {468, 28});
    tOverlay.mVideoFill = &Fill(fill, tBook, "ui/bar/countdown", 1);
    // Anchored to the bar's lower edge with its own top as pivot, so it hangs 4 units below. As a
    // child of the bar it is hidden along with it.
    RectTransform& seconds = Box(bar.transform(), "Seconds", {0.5f, 0}, {0.5f, 1}, {0, -4}, {400, 30});
    tOverlay.mVideoText = &Text(seconds, "", 20, kText, TextAnchor::MiddleCenter);
}

}  // namespace

AdOverlay& AdOverlayBuilder::Build(Scene& tScene, const SpriteBook& tBook, platform::AdNetwork& tNetwork) {
    SceneObject& root = tScene.createObject("AdOverlay");
    root.addComponent<Canvas>().sortOrder = kSortOrder;
    root.addComponent<CanvasScaler>().referenceResolution = HudBuilder::kReference;
    AdOverlay& overlay = root.addComponent<AdOverlay>(tNetwork);
    for (int i = 0; i < AdOverlay::kCardCount; ++i) {
        AdOverlay::Card& card = overlay.mCards[static_cast<size_t>(i)];
        card.art = tBook.Sprite(FrameSpriteName("ui/housead", i));
        card.tile = tBook.Sprite(FrameSpriteName("ui/housead/tile", i));
        card.name = kCardTexts[i].name;
        card.korean = kCardTexts[i].korean;
        card.english = kCardTexts[i].english;
    }
    BuildBanner(root.transform(), tBook, overlay);
    BuildFullScreen(root.transform(), tBook, overlay);
    // Only the two layouts are switched off; the root stays active, and with it the AdOverlay
    // component.
    overlay.mBanner->setActive(false);
    overlay.mFullScreen->setActive(false);
    return overlay;
}
