// The lettering the art carries (the game's title, the studio's name, the titles of its other
// games, key caps): capitals, digits and a few signs drawn as thick rounded strokes. Each glyph
// is a skeleton on a grid ten units tall (baseline 0, cap height 10); stroked as wide as
// `weight` x cap height, the skeletons make a heavy, round display face that needs no font.
//
//   LetterStyle style{.capHeight = 40, .weight = 0.3f, .slant = 0.15f};
//   DrawLetters(c, "SKYRAID", {0, 0}, style, {.face = gold, .outline = ink, .outlineWidth = 4});
#pragma once

#include <string_view>

#include "content/art/ArtKit.h"

namespace art {

struct LetterStyle {
    float capHeight = 40;   // user units from the baseline to the top of a capital's skeleton
    float weight = 0.3f;    // stroke width as a share of the cap height
    float slant = 0;        // italic lean: x moves by slant x height above the line's middle
    float tracking = 0.1f;  // gap between the strokes of neighbouring letters, share of cap height
};

// The line of text as one path of strokes, centred on `center` (the middle of its width and of
// its cap height). Characters without a glyph are left out; a space is a gap.
engine::Path LetterPath(std::string_view tText, Vec2 tCenter, const LetterStyle& tStyle);

// The line's width between the outer edges of its first and last strokes (before any slant).
float LetterWidth(std::string_view tText, const LetterStyle& tStyle);

// How lettering is painted, back to front: an extruded side (`depthSteps` copies stepping out to
// `depthOffset`), an ink outline, the face, and a thin shine inside the face, up and to the left.
struct LetterLook {
    Paint face = Color(1, 1, 1, 1);
    Color outline = Color(0, 0, 0, 0);
    float outlineWidth = 0;  // user units on each side of the face
    Color depth = Color(0, 0, 0, 0);
    Vec2 depthOffset{0, 0};
    int depthSteps = 0;
    Color shine = Color(1, 1, 1, 0);
};

void DrawLetters(engine::VectorCanvas& c, std::string_view tText, Vec2 tCenter, const LetterStyle& tStyle,
                 const LetterLook& tLook);
// The two halves of DrawLetters, for lines that touch: paint every line's back (depth and
// outline) first, then the faces, so no outline cuts into a neighbour's face.
void PaintLetterBack(engine::VectorCanvas& c, const engine::Path& tLetters, const LetterStyle& tStyle, const LetterLook& tLook);
void PaintLetterFace(engine::VectorCanvas& c, const engine::Path& tLetters, const LetterStyle& tStyle, const LetterLook& tLook);

// A face gradient for lettering centred on tCenterY: `top` over the upper part, a sharp step to
// `bottom` a little below the middle, the glossy two-tone of the game's titles.
Paint LetterGloss(float tCenterY, float tCapHeight, Color tTop, Color tBottom);

}  // namespace art
