// The pieces every window builder lays its widgets out with: rectangles placed by anchor and
// pivot, pictures from the art forge's book, texts with or without a drop shadow, and buttons
// that show their pressed picture. Sizes are canvas units at the 1280 x 720 reference.
//
//   RectTransform& box = uikit::Box(parent, "Start", {1, 0}, {1, 0}, {-24, 24}, {340, 113});
//   uikit::PictureButton(box, book, "ui/button/start", "Btn_GameStart");
#pragma once

#include <string>
#include <string_view>

#include "engine/math/Math.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"

namespace engine {
class Button;
class Image;
}  // namespace engine
class SpriteBook;

namespace uikit {

// The game's text colours: warm white on dark panels, gold for points and prices.
inline constexpr engine::Color kText = engine::Color::rgb(0xf4f1e8);
inline constexpr engine::Color kGold = engine::Color::rgb(0xffd25a);
inline constexpr engine::Color kMuted = engine::Color::rgb(0xa9b4c2);
inline constexpr engine::Color kShadow = engine::Color(0, 0, 0, 0.6f);

// A UI rectangle at anchor tAnchor of its parent, its own pivot at tPivot.
engine::RectTransform& Box(engine::Transform& tParent, const char* tName, engine::Vec2 tAnchor, engine::Vec2 tPivot,
                           engine::Vec2 tPosition, engine::Vec2 tSize);
engine::RectTransform& Centered(engine::Transform& tParent, const char* tName, engine::Vec2 tPosition,
                                engine::Vec2 tSize);
// Fills its parent, inset by tInset on every side.
engine::RectTransform& Stretched(engine::Transform& tParent, const char* tName, float tInset = 0);

// The book's picture tName (nine-sliced when the book gives it a border). tCatches: it takes
// presses (and keeps them from what lies under it).
engine::Image& Picture(engine::RectTransform& tRect, const SpriteBook& tBook, std::string_view tName,
                       bool tCatches = false);
// A horizontal gauge from the left, tAmount full.
engine::Image& Fill(engine::RectTransform& tRect, const SpriteBook& tBook, std::string_view tName, float tAmount);
engine::TextLabel& Text(engine::RectTransform& tRect, std::string tText, int tSize, engine::Color tColor,
                        engine::TextAnchor tAlign);

// A caption in the game's two languages: English here, and Korean instead when the start-up
// chooses Korean (before the caption first shows). For texts the game never rewrites.
engine::TextLabel& Say(engine::RectTransform& tRect, const char* tKorean, const char* tEnglish, int tSize,
                       engine::Color tColor, engine::TextAnchor tAlign = engine::TextAnchor::MiddleCenter);

// A label over its own drop shadow, which is drawn first and keeps saying what the label says.
struct Caption {
    engine::TextLabel* text;
    engine::TextLabel* shadow;
};
Caption ShadowedText(engine::Transform& tParent, const char* tName, engine::Vec2 tAnchor, engine::Vec2 tPivot,
                     engine::Vec2 tPosition, engine::Vec2 tBox, std::string tText, int tSize, engine::Color tColor,
                     engine::TextAnchor tAlign);
// The same in the player's language, as Say gives it.
Caption SayShadowed(engine::Transform& tParent, const char* tName, engine::Vec2 tAnchor, engine::Vec2 tPivot,
                    engine::Vec2 tPosition, engine::Vec2 tBox, const char* tKorean, const char* tEnglish, int tSize,
                    engine::Color tColor, engine::TextAnchor tAlign);

// The picture tSprite as a button named tHandler; it sinks into its pressed picture while held
// (when the book has one), so it is not darkened as well.
engine::Button& PictureButton(engine::RectTransform& tRect, const SpriteBook& tBook, std::string_view tSprite,
                              std::string tHandler);

// A screen canvas of its own under tParent, drawn in tSortOrder among the others, scaled from the
// 1280 x 720 reference (the screen-ratio rule is given to every scaler once the scene is built).
struct CanvasRoot {
    engine::SceneObject* root;
    engine::CanvasScaler* scaler;
};
CanvasRoot MakeCanvas(engine::Transform& tParent, const char* tName, int tSortOrder);

// A dialog window under tTop: the screen dimmed behind it (and kept from presses), the dialog
// panel of tSize with its title in the title bar and the close button tCloseHandler at the bar's
// right end (none when null); the panel pops as the window opens and closes. Without a Korean
// title the window writes its own. The window's object starts inactive.
struct Dialog {
    engine::SceneObject* window;
    engine::RectTransform* panel;
    engine::TextLabel* title;
};
Dialog DialogFrame(engine::Transform& tTop, const SpriteBook& tBook, const char* tName, engine::Vec2 tSize,
                   const char* tKorean, const char* tEnglish, const char* tCloseHandler);
// The dialog picture's title bar: 60 tall, its middle this far below the panel's top edge.
inline constexpr float kTitleBarMiddle = 45;

// A captioned button of tSize (the video button's emblem fills its left 96 x 96, so buttons keep
// that height) with its bottom edge tY above the bottom of tParent and its middle tX from the
// middle; tLabelX moves the caption off a picture's emblem.
inline constexpr engine::Vec2 kDialogButtonSize{224, 96};
engine::Button& LabelButton(engine::RectTransform& tParent, const SpriteBook& tBook, const char* tSprite,
                            const char* tHandler, float tX, const char* tKorean, const char* tEnglish,
                            float tLabelX = 0, float tY = 30, engine::Vec2 tSize = kDialogButtonSize);

}  // namespace uikit
