// The art forge: every sprite the game looks up exists and shows something, the 48 fighters are
// told apart, the two sides' liveries differ in colour, and drawing is deterministic whatever
// the thread count.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <set>

#include "content/art/ArtForge.h"
#include "content/windows/HudBuilder.h"
#include "content/windows/UiKit.h"
#include "engine/render/NullRenderer.h"
#include "engine/scene/Scene.h"
#include "game/ui/CachedManager.h"

namespace {

class ArtForgeTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { art_ = new ArtPictures(DrawArtPictures()); }
    static void TearDownTestSuite() {
        delete art_;
        art_ = nullptr;
    }

    static const ArtPicture* find(const std::string& name) {
        for (const ArtPicture& p : art_->pictures)
            if (p.name == name) return &p;
        return nullptr;
    }

    static inline ArtPictures* art_ = nullptr;
};

bool HasVisiblePixel(const engine::RgbaImage& image) {
    for (uint32_t px : image.pixels)
        if (engine::RgbaImage::alphaOf(px) > 16) return true;
    return false;
}

uint64_t PixelHash(const engine::RgbaImage& image) {
    uint64_t h = 1469598103934665603ull;
    for (uint32_t px : image.pixels) h = (h ^ px) * 1099511628211ull;
    return h;
}

// The hue (degrees) of most of the coloured area: a histogram of 10-degree bins over the opaque
// pixels that have any colour at all, so grey metal counts for nothing.
float DominantHue(const engine::RgbaImage& image) {
    std::array<float, 36> bins{};
    for (uint32_t px : image.pixels) {
        float a = float(px & 0xff) / 255, r = float(px >> 24) / 255, g = float((px >> 16) & 0xff) / 255,
              b = float((px >> 8) & 0xff) / 255;
        float hi = std::max({r, g, b}), lo = std::min({r, g, b}), chroma = hi - lo;
        if (chroma < 0.08f || a < 0.5f) continue;
        float hue = hi == r ? std::fmod((g - b) / chroma + 6, 6.0f) : hi == g ? (b - r) / chroma + 2 : (r - g) / chroma + 4;
        bins[size_t(hue * 6) % 36] += 1;
    }
    return float(std::max_element(bins.begin(), bins.end()) - bins.begin()) * 10 + 5;
}

float HueDistance(float a, float b) {  // degrees round the colour wheel
    float d = std::fmod(std::abs(a - b), 360.0f);
    return std::min(d, 360 - d);
}

// Every name the templates, the scene builder and the windows look up.
std::vector<std::string> NamesTheGameNeeds() {
    std::vector<std::string> names;
    for (int type = 0; type < 6; ++type) {
        for (int grade = 0; grade < 4; ++grade) {
            names.push_back(FlightSpriteName(true, type, grade));
            names.push_back(FlightSpriteName(false, type, grade));
        }
        names.push_back(SkillSpriteName(type, true));
        names.push_back(SkillSpriteName(type, false));
        names.push_back(FrameSpriteName("flight/shadow", type));
    }
    const std::pair<const char*, int> sequences[] = {
        {"coin", ArtFrames::kCoin},           {"laser", ArtFrames::kLaser},     {"fx/explosion", ArtFrames::kExplosion},
        {"fx/hit", ArtFrames::kHit},          {"fx/heal", ArtFrames::kHeal},    {"fx/laser_charge", ArtFrames::kLaserCharge},
        {"fx/dash", ArtFrames::kDash},        {"fx/bomb", ArtFrames::kBomb},    {"fx/upgrade", ArtFrames::kUpgrade},
        {"fx/coin_get", ArtFrames::kCoinGet}, {"score", 5},                     {"badge", 4},
        {"icon/stat", 8},                     {"bg/wave", 8},                   {"bg/cloud", 4},
        {"bg/ripple", 4},                      {"bg/island", 4},
        {"ui/housead", 3},                    {"ui/housead/tile", 3},           {"fx/unlock", ArtFrames::kUnlock},
    };
    for (const auto& [prefix, count] : sequences)
        for (int i = 0; i < count; ++i) names.push_back(FrameSpriteName(prefix, i));
    for (const char* name :
         {"wingman/user", "wingman/ai", "bullet/ally", "bullet/enemy", "laser/body", "fx/shield", "fx/shield_hit",
          "icon/crown", "icon/skull", "icon/coin", "icon/lock", "icon/video", "icon/sound_on", "icon/sound_off",
          "icon/minimap", "icon/control_left", "icon/control_right", "icon/gear", "icon/share", "icon/trophy",
          "icon/leaderboard", "icon/help", "icon/star", "icon/exit", "icon/back", "icon/plus", "icon/home", "icon/games",
          "icon/store", "icon/review", "icon/arrow", "icon/new", "joystick/base", "joystick/knob", "ui/button/orange",
          "ui/button/blue", "ui/button/green", "ui/button/red", "ui/button/grey", "ui/button/round", "ui/button/close",
          "ui/button/left", "ui/button/right", "ui/panel/window", "ui/panel/dark", "ui/panel/header", "ui/panel/slot",
          "ui/bar/frame", "ui/bar/hp", "ui/bar/hp_lerp", "ui/bar/enemy", "ui/bar/exp", "ui/bar/stat", "ui/bar/timer",
          "ui/cooldown", "ui/check/on", "ui/check/off", "ui/lock", "ui/logo", "ui/title", "minimap/frame",
          "minimap/player", "minimap/cursor", "bg/shade", "bg/border"})
        names.push_back(name);
    // The intro, the main menu and the windows.
    for (const char* name :
         {"branding/app_icon", "ui/menu/stage", "ui/menu/lock_veil", "ui/menu/trial_badge", "ui/menu/score_panel",
          "ui/menu/price_panel", "ui/menu/coin_counter", "ui/menu/free_coin_wait", "ui/menu/name_field",
          "ui/panel/dialog", "ui/panel/row", "ui/panel/toast", "ui/bar/countdown_frame", "ui/bar/countdown",
          "ui/badge/record", "ui/badge/bonus", "ui/toggle/on", "ui/toggle/off", "ui/cover", "ui/help/keyboard",
          "ui/help/mouse", "ui/help/gamepad", "ui/help/touch"})
        names.push_back(name);
    for (const char* name :
         {"ui/button/orange", "ui/button/blue", "ui/button/green", "ui/button/red", "ui/button/video", "ui/button/close",
          "ui/button/left", "ui/button/right", "ui/button/start", "ui/button/trial", "ui/button/dice",
          "ui/button/options", "ui/button/help", "ui/button/free_coin", "ui/button/house_ad", "ui/button/achievements",
          "ui/button/leaderboard", "ui/button/share", "ui/button/more_games"}) {
        names.push_back(name);
        names.push_back(PressedSpriteName(name));
    }
    return names;
}

TEST_F(ArtForgeTest, EveryNeededSpriteIsDrawnAndVisible) {
    for (const std::string& name : NamesTheGameNeeds()) {
        const ArtPicture* p = find(name);
        ASSERT_NE(p, nullptr) << name << " is not drawn";
        EXPECT_FALSE(p->image.empty()) << name;
        EXPECT_TRUE(HasVisiblePixel(p->image)) << name << " has no visible pixel";
    }
}

TEST_F(ArtForgeTest, NamesAreUniqueAndSliceBordersFitTheirPicture) {
    std::set<std::string> seen;
    for (const ArtPicture& p : art_->pictures) {
        EXPECT_TRUE(seen.insert(p.name).second) << p.name << " drawn twice";
        if (p.border.empty()) continue;
        EXPECT_LT(p.border.left + p.border.right, float(p.image.width)) << p.name;
        EXPECT_LT(p.border.bottom + p.border.top, float(p.image.height)) << p.name;
    }
}

// A button swaps its normal picture for its pressed one in place: same size, pivot and slices,
// but a picture that does look pressed.
TEST_F(ArtForgeTest, PressedPicturesMatchTheirNormalPicture) {
    const std::string suffix = PressedSpriteName("");
    int pairs = 0;
    for (const ArtPicture& pressed : art_->pictures) {
        if (!pressed.name.ends_with(suffix)) continue;
        const std::string normalName = pressed.name.substr(0, pressed.name.size() - suffix.size());
        const ArtPicture* normal = find(normalName);
        ASSERT_NE(normal, nullptr) << pressed.name << " has no normal picture";
        EXPECT_EQ(pressed.image.width, normal->image.width) << pressed.name;
        EXPECT_EQ(pressed.image.height, normal->image.height) << pressed.name;
        EXPECT_EQ(pressed.pivot, normal->pivot) << pressed.name;
        EXPECT_EQ(pressed.pixelsPerUnit, normal->pixelsPerUnit) << pressed.name;
        EXPECT_EQ(pressed.border.left, normal->border.left) << pressed.name;
        EXPECT_EQ(pressed.border.bottom, normal->border.bottom) << pressed.name;
        EXPECT_EQ(pressed.border.right, normal->border.right) << pressed.name;
        EXPECT_EQ(pressed.border.top, normal->border.top) << pressed.name;
        EXPECT_NE(PixelHash(pressed.image), PixelHash(normal->image)) << pressed.name << " looks unpressed";
        ++pairs;
    }
    EXPECT_GT(pairs, 0);
}

TEST_F(ArtForgeTest, EveryFighterPictureIsDistinct) {
    std::map<uint64_t, std::string> byHash;
    for (bool user : {true, false}) {
        for (int type = 0; type < 6; ++type) {
            for (int grade = 0; grade < 4; ++grade) {
                const std::string name = FlightSpriteName(user, type, grade);
                const ArtPicture* p = find(name);
                ASSERT_NE(p, nullptr) << name;
                auto [it, fresh] = byHash.emplace(PixelHash(p->image), name);
                EXPECT_TRUE(fresh) << name << " looks exactly like " << it->second;
            }
        }
    }
}

// The player flies olive and sky blue, the rivals grey and red: told apart at a glance.
TEST_F(ArtForgeTest, PlayerLiveryIsGreenOrBlueAndRivalsAreRed) {
    for (int type = 0; type < 6; ++type) {
        for (int grade = 0; grade < 4; ++grade) {
            float user = DominantHue(find(FlightSpriteName(true, type, grade))->image);
            float rival = DominantHue(find(FlightSpriteName(false, type, grade))->image);
            EXPECT_TRUE(user >= 60 && user <= 240) << "type " << type << " grade " << grade << ": player hue " << user;
            EXPECT_LE(HueDistance(rival, 0), 30.0f) << "type " << type << " grade " << grade << ": rival hue " << rival;
        }
    }
}

// A picture averaged down to n x n pixels, as the arena shows a fighter (about 50 pixels across
// at 1280 x 720): premultiplied RGB per pixel.
std::vector<std::array<float, 3>> Shrunk(const engine::RgbaImage& image, int n) {
    std::vector<std::array<float, 3>> out(size_t(n * n));
    std::vector<float> weight(size_t(n * n));
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const uint32_t px = image.at(x, y);
            const float a = float(px & 0xff) / 255;
            const size_t cell = size_t(y * n / image.height * n + x * n / image.width);
            for (int k = 0; k < 3; ++k) out[cell][size_t(k)] += a * float((px >> (24 - 8 * k)) & 0xff) / 255;
            weight[cell] += 1;
        }
    }
    for (size_t i = 0; i < out.size(); ++i)
        for (float& v : out[i]) v /= weight[i];
    return out;
}

// How many of the small pixels differ clearly (by more than a tenth in some channel).
float ShareChanged(const engine::RgbaImage& a, const engine::RgbaImage& b, int n) {
    const auto sa = Shrunk(a, n), sb = Shrunk(b, n);
    int changed = 0;
    for (size_t i = 0; i < sa.size(); ++i) {
        float d = 0;
        for (size_t k = 0; k < 3; ++k) d = std::max(d, std::abs(sa[i][k] - sb[i][k]));
        changed += d > 0.1f;
    }
    return float(changed) / float(sa.size());
}

// Each grade a fighter climbs shows at play size: a clear part of its small picture changes (a
// new scheme, bands, tips), not only the colour of the nose and the tail tip, which change a few
// pixels.
TEST_F(ArtForgeTest, EachGradeStepShowsAtPlaySize) {
    for (bool user : {true, false}) {
        for (int type = 0; type < 6; ++type) {
            for (int grade = 0; grade < 3; ++grade) {
                const float share = ShareChanged(find(FlightSpriteName(user, type, grade))->image,
                                                 find(FlightSpriteName(user, type, grade + 1))->image, 50);
                EXPECT_GE(share, 0.08f) << (user ? "player" : "rival") << " type " << type << ": grade " << grade
                                      << " to " << grade + 1 << " changes " << share * 100 << " % of the picture";
            }
        }
    }
}

// WCAG 2 relative luminance of an opaque colour, and the contrast ratio of two.
double Luminance(engine::Color c) {
    auto linear = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
}
double Contrast(engine::Color a, engine::Color b) {
    double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

engine::Color ColorOf(uint32_t px) {
    return {float(px >> 24) / 255, float((px >> 16) & 0xff) / 255, float((px >> 8) & 0xff) / 255, float(px & 0xff) / 255};
}

// `top` (straight alpha) laid over an opaque `below`.
engine::Color Over(engine::Color top, engine::Color below) {
    auto mix = [&](float t, float b) { return t * top.a + b * (1 - top.a); };
    return {mix(top.r, below.r), mix(top.g, below.g), mix(top.b, below.b), 1};
}

// The HUD's texts sit on the ribbon, on the dark panels, and on the player's lit ranking row, the
// windows' titles on their title bar;
// the panels lie over the moving arena, whose brightest spots (whitecaps, clouds, the hazard
// stripes) come close to white. Every pixel behind a text, over white, must leave the text
// WCAG AA contrast (4.5:1; the HUD's texts are 16 to 22 units, normal-size text).
TEST_F(ArtForgeTest, TextsReadOnEveryPanelOverAnyBackground) {
    struct Layer {
        const char* sprite;
        engine::Color tint;
    };
    struct Case {
        std::vector<Layer> layers;  // bottom first, laid over white
        engine::Rect behindText;    // where the texts sit, as fractions of each picture (y down)
        std::vector<engine::Color> texts;
        const char* where;
    };
    const engine::Rect middle{0.3f, 0.3f, 0.4f, 0.4f};
    const engine::Rect ribbonMiddle{36.0f / 256, 18.0f / 80, 184.0f / 256, 44.0f / 80};
    const engine::Rect dialogTitle{60.0f / 288, 27.0f / 288, 168.0f / 288, 36.0f / 288};
    const engine::Color white = engine::colors::white;
    using uikit::kGold, uikit::kMuted, uikit::kText;
    const Case cases[] = {
        {{{"ui/panel/header", white}}, ribbonMiddle, {kText, kGold}, "the header ribbon (RANKING, SHOT DOWN, SKILL POINT)"},
        {{{"ui/panel/dialog", white}}, dialogTitle, {kText}, "the windows' title bar"},
        {{{"ui/panel/solid", white}}, middle, {kText, kGold, kMuted}, "the ranking's and the upgrade panel's plate"},
        {{{"ui/panel/solid", white}, {"ui/panel/slot", HudBuilder::kOwnRow}}, middle, {kText, kGold},
         "the player's ranking row"},
    };
    for (const Case& c : cases) {
        double worst = 1e9;
        for (int j = 0; j < 16; ++j) {
            for (int i = 0; i < 32; ++i) {
                const float u = c.behindText.x + c.behindText.w * (float(i) + 0.5f) / 32;
                const float v = c.behindText.y + c.behindText.h * (float(j) + 0.5f) / 16;
                engine::Color behind = white;
                for (const Layer& layer : c.layers) {
                    const ArtPicture* p = find(layer.sprite);
                    ASSERT_NE(p, nullptr) << layer.sprite;
                    engine::Color px = ColorOf(p->image.at(int(u * float(p->image.width)), int(v * float(p->image.height))));
                    px = {px.r * layer.tint.r, px.g * layer.tint.g, px.b * layer.tint.b, px.a * layer.tint.a};
                    behind = Over(px, behind);
                }
                for (engine::Color text : c.texts) worst = std::min(worst, Contrast(text, behind));
            }
        }
        EXPECT_GE(worst, 4.5) << c.where << ": the least readable text has a contrast of " << worst << ":1";
    }
}

// The pictures are drawn on several threads; drawn a part at a time on one thread (as a browser page
// draws them) they must come out the same, in the same order.
TEST_F(ArtForgeTest, DrawingIsTheSameAPartAtATimeOnOneThreadAsOnMany) {
    ArtPictures single;
    for (int part = 0; part < ArtPartCount(); ++part) DrawArtPart(part, single);
    ASSERT_EQ(single.pictures.size(), art_->pictures.size());
    for (size_t i = 0; i < single.pictures.size(); ++i) {
        const ArtPicture &a = single.pictures[i], &b = art_->pictures[i];
        ASSERT_EQ(a.name, b.name);
        EXPECT_EQ(a.image.pixels, b.image.pixels) << a.name;
        EXPECT_EQ(a.pivot, b.pivot) << a.name;
        EXPECT_EQ(a.pixelsPerUnit, b.pixelsPerUnit) << a.name;
    }
}

TEST_F(ArtForgeTest, UploadFillsTheBookAndTheSceneTables) {
    engine::NullRenderer renderer;
    SpriteBook book;
    std::string error;
    ASSERT_TRUE(UploadArtPictures(*art_, renderer, book, error)) << error;
    for (const std::string& name : NamesTheGameNeeds()) EXPECT_TRUE(book.Sprite(name).valid()) << name;
    EXPECT_FALSE(book.Sprite("no/such/sprite").valid());
    EXPECT_EQ(book.Frames("fx/explosion").size(), size_t(ArtFrames::kExplosion));
    EXPECT_FALSE(book.Border("ui/panel/window").empty());
    EXPECT_TRUE(book.Border("icon/crown").empty());

    engine::Scene scene;
    CachedManager& cached = scene.createObject("Managers").addComponent<CachedManager>();
    FillCachedSpriteTables(book, cached);
    auto same = [](const engine::Sprite& a, const engine::Sprite& b) { return a.texture == b.texture && a.uv == b.uv; };
    for (int type = 0; type < 6; ++type) {
        for (int grade = 0; grade < 4; ++grade) {
            const size_t index = size_t(type * 4 + grade);
            EXPECT_TRUE(same(cached.mUserFlight_Sprite[index], book.Sprite(FlightSpriteName(true, type, grade)))) << index;
            EXPECT_TRUE(same(cached.mAIFlight_Sprite[index], book.Sprite(FlightSpriteName(false, type, grade)))) << index;
        }
        EXPECT_TRUE(same(cached.mUserSkill_Sprite[size_t(type)], book.Sprite(SkillSpriteName(type, true))));
        EXPECT_TRUE(same(cached.mUserSkill_UnActive_Sprite[size_t(type)], book.Sprite(SkillSpriteName(type, false))));
    }
    EXPECT_TRUE(same(cached.mFlight_RankIcon[0], book.Sprite("icon/crown")));
    EXPECT_TRUE(same(cached.mFlight_RankIcon[1], book.Sprite("icon/skull")));
    for (const engine::Sprite& s : cached.mFlightGrade_Sprite) EXPECT_TRUE(s.valid());
    for (const engine::Sprite& s : cached.mScoreObject_Sprite) EXPECT_TRUE(s.valid());
    EXPECT_TRUE(cached.mUserBullet_Sprite[0].valid());
    EXPECT_TRUE(cached.mAIBullet_Sprite[0].valid());
}

}  // namespace
