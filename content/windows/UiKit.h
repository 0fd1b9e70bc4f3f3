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

// The picture tSprite as a button named tHandler; it sinks into its pressed picture while held
// (when the book has one), so it is not darkened as well.
engine::Button& PictureButton(engine::RectTransform& tRect, const SpriteBook& tBook, std::string_view tSprite,
                              std::string tHandler);

}  // namespace uikit
