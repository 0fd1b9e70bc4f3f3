// The studio's logo for the intro, the game's title for the main menu, and the application icon
// the desktop shows. The studio is Gullspark: a white gull gliding over a sunset sea.
#include <cmath>

#include "content/art/ArtGroups.h"
#include "content/art/Lettering.h"

namespace art {
namespace {

using engine::VectorCanvas;

const Color kCream = Hex(0xfdf6ea);
const Color kNavy = Hex(0x0e2440);

// A gull gliding toward the viewer, wings in a shallow M; about 160 x 60 units at scale 1.
void Gull(VectorCanvas& c, Vec2 at, float s) {
    // Up to popTransform everything is in the gull's own units, so the shadow offset grows with s
    // as well: the 160-unit span becomes 240 at the studio logo's scale of 1.5.
    c.pushTransform(engine::Affine2::trs(at, 0, {s, s}));
    // Only the right wing is listed, out along its upper edge to the tip at x = 80 and back along
    // the lower one. MirrorX supplies the left.
    const Poly wing = SmoothClosed(std::vector<Vec2>{{0, 2}, {22, 14}, {48, 22}, {80, 14}, {62, 12}, {44, 8}, {20, -4}, {0, -8}}, 8);
    const Poly body = Ellipse({0, -2}, {9, 15}, 0, 32);
    const Poly head = Ellipse({0, 10}, {8, 7.5f}, 0, 28);
    for (const Poly& p : {wing, MirrorX(wing), body, head}) Fill(c, Translate(p, {3, -5}), Color(0.1f, 0.02f, 0.06f, 0.3f));
    // All four halos go down before any feathers, so the fills below cover what falls inside the
    // bird and the dark edge stays round its outside.
    for (const Poly& p : {wing, MirrorX(wing), body, head}) Halo(c, p, 3, kInk);
    const Paint feathers = Paint::linear({0, 24}, {0, -10}, {{0, Hex(0xffffff)}, {1, Hex(0xc9d6e2)}});
    Fill(c, wing, feathers);
    Fill(c, MirrorX(wing), feathers);
    // Dark wingtips.
    for (const Poly& w : {wing, MirrorX(wing)})
        Fill(c, ClipConvex(w, w[3].x > 0 ? BandX(60, 200, -0.4f) : BandX(-200, -60, 0.4f)), Hex(0x3a4654));
    // Body and head come after the wings to hide where the two wing roots meet at x = 0.
    Fill(c, body, feathers);
    Fill(c, head, Hex(0xffffff));
    Fill(c, {{-4, 6}, {4, 6}, {0, -2}}, Hex(0xffa21e));
    Outline(c, {{-4, 6}, {4, 6}, {0, -2}}, 1.5f, Hex(0xb85a0a));
    c.fillCircle({-4, 11}, 1.8f, kInk);
    c.fillCircle({4, 11}, 1.8f, kInk);
    c.popTransform();
}

// A soft four-pointed spark.
void Spark(VectorCanvas& c, Vec2 at, float r, Color color) {
    SoftDot(c, at, r * 1.1f, color.withAlpha(0.45f));
    Fill(c, Star(at, r, r * 0.2f, 4, 0), color);
    // The half-size star is turned 45 degrees to put short rays between the long ones.
    Fill(c, Star(at, r * 0.5f, r * 0.15f, 4, 45), color);
}

// The sunset-and-sea disc behind the gull, radius r.
void SunsetDisc(VectorCanvas& c, Vec2 at, float r) {
    // The sky fills the whole disc and the sea later covers its foot. The horizon at -0.16 r falls
    // 0.58 of the way down the gradient, so the stops at 0.62 and 1 end up under water.
    c.fillCircle(at, r, Paint::linear(at + Vec2{0, r}, at - Vec2{0, r},
                                      {{0, Hex(0xffd36a)}, {0.45f, Hex(0xf37a2e)}, {0.62f, Hex(0xd8403a)}, {1, Hex(0x8a1e3a)}}));
    const Poly disc = Ellipse(at, {r, r}, 0, 96);
    // The sun reaches from -0.54 r to 0.3 r and must be drawn before the sea, which hides the part
    // below the horizon and makes it look half sunk.
    c.fillCircle(at + Vec2{0, -r * 0.12f}, r * 0.42f, Paint::radial(at + Vec2{0, -r * 0.12f}, r * 0.42f,
                                                                     {{0, Hex(0xfffbe0)}, {0.7f, Hex(0xffe27a)}, {1, Hex(0xffc24a)}}));
    Poly sea;
    for (int i = 0; i <= 24; ++i) {
        const float x = -r + 2 * r * float(i) / 24;
        sea.push_back(at + Vec2{x, -r * 0.16f + std::sin(float(i) * 1.3f) * r * 0.015f});
    }
    // The two closing corners lie at -1.2 r, below the disc, so that clipping gives the sea the
    // disc's own round edge.
    sea.push_back(at + Vec2{r, -r * 1.2f});
    sea.push_back(at + Vec2{-r, -r * 1.2f});
    Fill(c, ClipConvex(sea, disc), Paint::linear(at + Vec2{0, -r * 0.15f}, at - Vec2{0, r}, {{0, Hex(0x2a86c0)}, {1, Hex(0x0c2c56)}}));
    for (int i = 0; i < 4; ++i) {
        // Each glint is lower, shorter and fainter than the last: from y = -0.28 r with half-width
        // 0.5 r down to y = -0.79 r with 0.26 r.
        const float y = -r * (0.28f + 0.17f * float(i)), half = r * (0.5f - 0.08f * float(i));
        Fill(c, ClipConvex(Rect({at.x - half, at.y + y, half * 2, r * 0.035f}), disc), Hex(0xffe27a, 0.55f - 0.1f * float(i)));
    }
}

// --- Studio logo -----------------------------------------------------------------------------

// The gull over its sunset in a cream-rimmed badge, the name under it. 512 x 320.
engine::RgbaImage DrawStudioLogo() {
    // The last argument is the length of the shorter side in drawing units, so here one unit is
    // one pixel and y runs from -160 to 160.
    VectorCanvas c = MakeCanvas(512, 320, 320);
    const Vec2 badge{0, 58};
    c.fillCircle(badge + Vec2{3, -5}, 96, Color(0, 0, 0, 0.3f));
    // Concentric discs, largest first, leave rings where the next is smaller: 5 units of ink, 9 of
    // cream, then 2 of ink round the sunset.
    c.fillCircle(badge, 96, kInk);
    c.fillCircle(badge, 91, kCream);
    c.fillCircle(badge, 82, kInk);
    SunsetDisc(c, badge, 80);
    c.fillEllipse(badge + Vec2{-30, 44}, {30, 12}, 28, Color(1, 1, 1, 0.22f));
    // The gull's wings reach out over the rim.
    Gull(c, badge + Vec2{0, 14}, 1.5f);
    Spark(c, badge + Vec2{84, 70}, 18, Hex(0xffd24a));
    Spark(c, badge + Vec2{-64, -50}, 10, Hex(0xfff6c8));

    const LetterStyle name{.capHeight = 50, .weight = 0.3f, .slant = 0.08f, .tracking = 0.08f};
    // The gloss takes the same centre height and cap height as the text, -66 and 50. Change them
    // together, or the gradient no longer fits the letters.
    DrawLetters(c, "GULLSPARK", {0, -66}, name,
                {.face = LetterGloss(-66, 50, Hex(0xffffff), Hex(0xd8e8f4)), .outline = kInk, .outlineWidth = 6,
                 .depth = kNavy, .depthOffset = {3, -7}, .depthSteps = 3, .shine = Color(1, 1, 1, 0.6f)});
    const LetterStyle games{.capHeight = 17, .weight = 0.3f, .tracking = 0.5f};
    // The pill is sized from the measured word plus 22 units at each end, so it follows changes to
    // the lettering.
    const float w = LetterWidth("GAMES", games) + 44;
    const engine::Rect pill{-w * 0.5f, -140, w, 30};
    // The backing shows 3 units at the sides, 2 above and 5 below, which gives the pill a heavier
    // lower edge.
    c.fillRoundedRect({pill.x - 3, pill.y - 5, pill.w + 6, pill.h + 7}, 17, kInk);
    c.fillRoundedRect(pill, 15, Paint::linear({0, pill.y + pill.h}, {0, pill.y}, {{0, Hex(0xffb25a)}, {0.5f, Hex(0xf27a2e)}, {1, Hex(0xcc4a1a)}}));
    DrawLetters(c, "GAMES", {0, pill.y + pill.h * 0.5f}, games, {.face = Hex(0xffffff)});
    return c.image();
}

// --- The game's title ------------------------------------------------------------------------

// Gold wings spread from a starred medallion behind "SKY" in sky blue and "RAID" in gold, with
// a deep navy side. 430 x 172, the size the menu shows it at.
engine::RgbaImage DrawTitle() {
    // The shorter side, 172 pixels, holds 256 units, so the picture is 640 units wide and the
    // longest feathers, reaching 300 from the middle, fit.
    VectorCanvas c = MakeCanvas(430, 172, 256);
    const Paint gold = Paint::linear({0, 110}, {0, 10}, {{0, Hex(0xfff0a6)}, {0.5f, Hex(0xf2b632)}, {1, Hex(0x93600c)}});
    for (float side : {-1.0f, 1.0f}) {
        for (int f = 0; f < 6; ++f) {
            const float y = 76.0f - 11.0f * float(f), reach = 300.0f - 34.0f * float(f);
            Poly feather{{side * 40, y - 4}, {side * (reach - 26), y + 16}, {side * reach, y + 8}, {side * (reach - 18), y - 8}, {side * 40, y - 18}};
            // Negating x reverses the winding of the points. Listing them backwards gives both
            // wings the same direction.
            if (side < 0) feather = Poly(feather.rbegin(), feather.rend());
            Outline(c, feather, 6, kInk);
            Fill(c, feather, gold);
            Line(c, {{side * 60, y - 9}, {side * (reach - 30), y + 7}}, 1.5f, Hex(0x93600c, 0.5f));
        }
    }
    const Vec2 medal{0, 84};
    c.fillCircle(medal, 40, kInk);
    c.fillCircle(medal, 35, gold);
    c.fillCircle(medal, 28, Paint::linear(medal + Vec2{0, 28}, medal - Vec2{0, 28}, {{0, Hex(0x2b5a8a)}, {1, Hex(0x142848)}}));
    Fill(c, Translate(Star({0, 0}, 21, 8.5f, 5), medal), gold);
    c.fillEllipse(medal + Vec2{-12, 18}, {12, 5}, 25, Color(1, 1, 1, 0.4f));

    const LetterStyle style{.capHeight = 94, .weight = 0.31f, .slant = 0.14f, .tracking = 0.03f};
    // Measuring the whole word as well keeps the normal gap between Y and R. With widths of, say,
    // 500, 210 and 275, the centres are -145 and 112.5 and the gap is 15.
    const float all = LetterWidth("SKYRAID", style), sky = LetterWidth("SKY", style), raid = LetterWidth("RAID", style);
    const float y = -30;
    const engine::Path skyPath = LetterPath("SKY", {-all * 0.5f + sky * 0.5f, y}, style);
    const engine::Path raidPath = LetterPath("RAID", {all * 0.5f - raid * 0.5f, y}, style);
    const LetterLook skyLook{.face = LetterGloss(y, 94, Hex(0xc8f4ff), Hex(0x2a9ae8)), .outline = kInk, .outlineWidth = 7,
                             .depth = kNavy, .depthOffset = {6, -13}, .depthSteps = 3, .shine = Color(1, 1, 1, 0.55f)};
    LetterLook raidLook = skyLook;
    raidLook.face = LetterGloss(y, 94, Hex(0xfff27a), Hex(0xf08a1a));
    // Both backs are painted before either face, so the outline and side of RAID cannot cover the
    // face of the Y beside it.
    PaintLetterBack(c, skyPath, style, skyLook);
    PaintLetterBack(c, raidPath, style, raidLook);
    PaintLetterFace(c, skyPath, style, skyLook);
    PaintLetterFace(c, raidPath, style, raidLook);
    Spark(c, {all * 0.5f - 18, y + 50}, 16, Hex(0xffffff));
    Spark(c, {-all * 0.5f + 30, y - 44}, 10, Hex(0xffffff));
    return c.image();
}

// --- Application icon ------------------------------------------------------------------------

// The player's fighter banking over the sea, its shadow on the water, in a rounded square.
engine::RgbaImage DrawAppIcon() {
    VectorCanvas c = MakeCanvas(256, 256, 256);
    const Poly tile = RoundedRect({-124, -124, 248, 248}, 52, 12);
    Fill(c, tile, Paint::linear({-110, 120}, {110, -120}, {{0, Hex(0x4fc0ee)}, {0.55f, Hex(0x1f7ab8)}, {1, Hex(0x0c3a6a)}}));
    // Whitecaps on the water.
    for (int i = 0; i < 9; ++i) {
        // Four columns step across while y falls 26 with every cap, so the rows slant: cap 5
        // starts from (-48, -30) before its jitter.
        const Vec2 at{-100 + 52.0f * float(i % 4) + 20 * Hash01(i, 1, 5), 100 - 26.0f * float(i) + 10 * Hash01(i, 2, 5)};
        Fill(c, ClipConvex(Ellipse(at, {14 + 8 * Hash01(i, 3, 5), 3}, 0, 24), tile), Color(1, 1, 1, 0.35f));
    }
    // The shadow has the fighter's turn but is smaller, 1.55 against 1.75, and lies 16 to the
    // right and 38 lower, which makes the plane look high above the water.
    c.pushTransform(engine::Affine2::trs({24, -30}, -35, {1.55f, 1.55f}));
    PaintFighterSilhouette(c, 0, Color(0.02f, 0.08f, 0.16f, 0.35f));
    c.popTransform();
    // Vapour trails from the wingtips.
    for (float side : {-1.0f, 1.0f}) {
        // These are canvas units, outside the fighter's transform, so 66 already includes its
        // scale. The position, the turn and this offset must be changed by hand if the transform
        // below changes.
        const Vec2 tip = Vec2{8, 8} + engine::rotate({side * 66, -6}, -35);
        const Vec2 back = tip + engine::rotate({0, -90}, -35);
        Fill(c, ClipConvex(Poly{tip + engine::rotate({-1.5f, 0}, -35), tip + engine::rotate({1.5f, 0}, -35), back + engine::rotate({4, 0}, -35),
                                back + engine::rotate({-4, 0}, -35)},
                           tile),
             Paint::linear(tip, back, {{0, Color(1, 1, 1, 0.8f)}, {1, Color(1, 1, 1, 0)}}));
    }
    c.pushTransform(engine::Affine2::trs({8, 8}, -35, {1.75f, 1.75f}));
    PaintFighterPicture(c, 0, true, 2);
    c.popTransform();
    // A cloud across one corner, lit from above, and the tile's glassy rim.
    const Vec2 puffs[] = {{-104, -104}, {-70, -110}, {-116, -68}, {-86, -80}, {-40, -120}};
    const float sizes[] = {30, 26, 24, 22, 20};
    // All the shaded discs come before the white ones, so no puff's shade cuts across a
    // neighbour's lit top. The white discs are 3 smaller and shifted 5 to the upper left, leaving
    // up to 8 units of shade at the lower right.
    for (int i = 0; i < 5; ++i) Fill(c, ClipConvex(Ellipse(puffs[i], {sizes[i], sizes[i]}, 0, 40), tile), Hex(0xb8d8ec));
    for (int i = 0; i < 5; ++i)
        Fill(c, ClipConvex(Ellipse(puffs[i] + Vec2{-3, 4}, {sizes[i] - 3, sizes[i] - 3}, 0, 40), tile), Hex(0xffffff));
    Fill(c, ClipConvex(Ellipse({-10, 120}, {170, 90}, 0, 64), tile), Color(1, 1, 1, 0.12f));
    Rim(c, Offset(tile, -3), 6, Color(1, 1, 1, 0.25f));
    return c.image();
}

}  // namespace

void DrawBranding(Sheet& tSheet) {
    // The last argument is pixels per world unit: at 100 the 512 x 320 logo measures 5.12 x 3.2
    // units.
    tSheet.Add("ui/logo", DrawStudioLogo(), 100);
    tSheet.Add("ui/title", DrawTitle(), 100);
    tSheet.Add("branding/app_icon", DrawAppIcon(), 100);
}

}  // namespace art
