/*
 * Draws a small set of sprites in code, packs them into one atlas, and fills a scene with moving
 * objects and a clickable overlay. The constructor does all the building: the art comes first,
 * because the world and the overlay fetch their sprites from the atlas by name. After that the
 * motion lives in small behaviours that each change only their own object's transform, while draw
 * submits the current state to the renderer. Button clicks and the Space key meet in one handler,
 * which rewrites the button's caption.
 */
#include "app/DemoScene.h"

#include <array>
#include <string>

#include "engine/app/Application.h"
#include "engine/app/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/VectorCanvas.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiWorld.h"

namespace app {

using namespace engine;

namespace {

constexpr Color kSea = Color::rgb(0x1d5f8a);

// --- Art: every sprite is drawn here, nose of a fighter toward +x -------------------------------

struct Livery {
    // The marking colour fills the inner wing discs and the fin at the tail; trim is the ring
    // around those discs.
    Color body, wing, marking, trim;
};

// Paints from back to front, so each later shape covers the earlier ones: wing, tail, body,
// canopy, wing discs, fin, propeller.
RgbaImage drawFighter(const Livery& l) {
    VectorCanvas c(128, 128);
    // Puts the origin at the middle of the 128 x 128 canvas, so the shapes below can be given
    // symmetrically around the fighter's centre.
    c.setTransform(Affine2::trs({64, 64}, 0, {1, 1}));
    const Color outline = Color::rgb(0x1b1f24, 0.9f);
    Path wing = Path().addRoundedRect({-10, -58, 30, 116}, 12);
    c.fill(wing, Paint::linear({0, -58}, l.wing, {0, 58}, Color(l.wing.r * 0.8f, l.wing.g * 0.8f, l.wing.b * 0.8f)));
    c.stroke(wing, 2, outline);
    Path tail = Path().addRoundedRect({-52, -24, 14, 48}, 6);
    c.fill(tail, l.wing);
    c.stroke(tail, 2, outline);
    Path body = Path().addEllipse({0, 0}, {58, 11});
    // The lighter edge is the body colour times 1.25. Both liveries stay below 1 after that; a
    // body channel above 0.8 would not.
    c.fill(body, Paint::linear({0, -11}, l.body, {0, 11}, Color(l.body.r * 1.25f, l.body.g * 1.25f, l.body.b * 1.25f)));
    c.stroke(body, 2, outline);
    c.fillEllipse({16, 0}, {11, 6}, 0,
                  Paint::linear({10, -6}, Color::rgb(0x9fd6ff), {22, 6}, Color::rgb(0x2c5d86)));
    // Radius 9 under radius 6 leaves a trim ring 3 wide around each marking.
    for (float y : {-38.0f, 38.0f}) {
        c.fillCircle({5, y}, 9, l.trim);
        c.fillCircle({5, y}, 6, l.marking);
    }
    c.fillEllipse({-45, 0}, {4, 16}, 0, l.marking);
    c.fillCircle({58, 0}, 16, Color(0.85f, 0.85f, 0.85f, 0.22f));  // the spinning propeller
    c.fillCircle({58, 0}, 4.5f, Color::rgb(0x30343a));
    return c.image();
}

RgbaImage drawCloud() {
    VectorCanvas c(192, 128);
    const Vec2 puffs[] = {{60, 60}, {96, 74}, {130, 62}, {96, 50}, {76, 80}, {118, 86}};
    // Paired with puffs by index, so both arrays need the same length. Each puff fades to nothing
    // at its rim, and the overlaps build up the denser middle.
    const float radii[] = {38, 44, 36, 40, 28, 26};
    for (size_t i = 0; i < std::size(puffs); ++i)
        c.fillCircle(puffs[i], radii[i],
                     Paint::radial(puffs[i], radii[i], {{0, Color(1, 1, 1, 0.55f)}, {0.7f, Color(1, 1, 1, 0.4f)},
                                                        {1, Color(1, 1, 1, 0)}}));
    return c.image();
}

RgbaImage drawCoin() {
    VectorCanvas c(64, 64);
    c.fillCircle({32, 32}, 29, Paint::radial({26, 40}, 34, {{0, Color::rgb(0xfff2a8)}, {1, Color::rgb(0xd9911a)}}));
    c.strokeCircle({32, 32}, 27, 3, Color::rgb(0x8a5a0a));
    std::array<Vec2, 10> star;
    // Ten corners 36 degrees apart, alternating between radius 16 for the tips and 7 for the
    // notches. Corner 0 lies at 90 degrees, {32, 48}; corner 1 at 126 degrees, about {27.9, 37.7}.
    for (int i = 0; i < 10; ++i) {
        float r = i % 2 ? 7.0f : 16.0f, a = (90 + i * 36) * kDegToRad;
        star[size_t(i)] = {32 + r * std::cos(a), 32 + r * std::sin(a)};
    }
    c.fillPolygon(star, Color::rgb(0xfffbe0));
    return c.image();
}

RgbaImage drawCrate() {
    VectorCanvas c(96, 96);
    Rect box{6, 6, 84, 84};
    c.fillRoundedRect(box, 10, Paint::linear({0, 6}, Color::rgb(0x7a4b22), {0, 90}, Color::rgb(0xb77b3d)));
    c.strokeLine({16, 16}, {80, 80}, 7, Color::rgb(0x5b3616));
    c.strokeLine({16, 80}, {80, 16}, 7, Color::rgb(0x5b3616));
    c.stroke(Path().addRoundedRect(box, 10), 5, Color::rgb(0x3d230c));
    return c.image();
}

RgbaImage drawWave() {
    VectorCanvas c(96, 32);
    // The control points on either side of {48, 16} are both {8, 12} away in opposite directions,
    // so the two curves join without a kink.
    c.stroke(Path().moveTo({6, 12}).cubicTo({26, 28}, {40, 28}, {48, 16}).cubicTo({56, 4}, {72, 6}, {90, 20}), 3,
             Color(1, 1, 1, 0.22f));
    return c.image();
}

RgbaImage drawButton() {
    VectorCanvas c(320, 88);
    // The inset of 4 leaves room for the outer half of the 4 wide border, which reaches 2 beyond
    // this rectangle.
    Rect r{4, 4, 312, 80};
    c.fillRoundedRect(r, 24, Paint::linear({0, 4}, Color::rgb(0xd9541e), {0, 84}, Color::rgb(0xffa24a)));
    c.stroke(Path().addRoundedRect(r, 24), 4, Color::rgb(0xfff1d6));
    return c.image();
}

// --- Behaviours ---------------------------------------------------------------------------------

// Flies a circle around a centre and faces along it.
class Orbiter final : public Behaviour {
public:
    Orbiter(SceneObject& o, Vec2 centre, float radius, float degreesPerSecond, float phase)
        : Behaviour(o), centre_(centre), radius_(radius), speed_(degreesPerSecond), angle_(phase) {}
    void onUpdate() override {
        angle_ += speed_ * scene().deltaTime();
        Vec2 p = centre_ + rotate({radius_, 0}, angle_);
        // Only x and y are driven; z keeps the depth the object was created with.
        transform().setLocalPosition({p.x, p.y, transform().localPosition().z});
        // The heading is the tangent of the circle, a quarter turn from the radius, on the side
        // the sign of the speed selects. At angle 0 with a positive speed the fighter sits at
        // {radius, 0} and is turned by 90 degrees, which works because the art's nose points
        // toward +x.
        transform().setLocalRotation(angle_ + (speed_ > 0 ? 90.0f : -90.0f));
    }

private:
    Vec2 centre_;
    // Speed and angle are in degrees; the starting phase is simply the first angle.
    float radius_, speed_, angle_;
};

// Turns in place and breathes in size.
class Spinner final : public Behaviour {
public:
    Spinner(SceneObject& o, float degreesPerSecond, float pulse) : Behaviour(o), speed_(degreesPerSecond), pulse_(pulse) {}
    void onUpdate() override {
        time_ += scene().deltaTime();
        transform().setLocalRotation(transform().localRotation() + speed_ * scene().deltaTime());
        // A pulse of 0.12 swings the scale between 0.88 and 1.12 about every 2.1 seconds (2π / 3);
        // a pulse of 0 holds it at 1. The scale is overwritten each update, so one set elsewhere
        // does not last.
        float s = 1 + pulse_ * std::sin(time_ * 3);
        transform().setLocalScale({s, s, 1});
    }

private:
    float speed_, pulse_, time_ = 0;
};

// Drifts right and wraps around the view.
class Drifter final : public Behaviour {
public:
    Drifter(SceneObject& o, float speed, float wrap) : Behaviour(o), speed_(speed), wrap_(wrap) {}
    void onUpdate() override {
        Vec3 p = transform().localPosition();
        p.x += speed_ * scene().deltaTime();
        // Subtracting the full width keeps the overshoot, so the spacing between drifters
        // survives: with wrap 21, 21.01 becomes -20.99. Only the right edge is checked, so the
        // speed must not be negative.
        if (p.x > wrap_) p.x -= 2 * wrap_;
        transform().setLocalPosition(p);
    }

private:
    float speed_, wrap_;
};

}  // namespace

// Counts the demo button's clicks into its label.
class DemoOverlay final : public Behaviour {
public:
    DemoOverlay(SceneObject& o, TextLabel& label) : Behaviour(o), label_(&label) {}

    void Btn_Demo() {
        ++clicks_;
        // Replaces the whole text, so the caption given at creation shows only until the first
        // press.
        label_->text = std::to_string(clicks_) + "번 · Pressed " + std::to_string(clicks_);
    }
    void onUpdate() override {
        if (scene().input().keyPressed(Key::Space)) Btn_Demo();
    }

private:
    // Not owned; the label must live as long as this behaviour keeps updating it.
    TextLabel* label_;
    int clicks_ = 0;
};

namespace {

// The pointer arrives untyped and is cast without a check, so whoever registers these two
// functions must pass a Camera with them, as buildWorld does.
Vec2 cameraWorldToScreen(const void* camera, Vec2 world) { return static_cast<const Camera*>(camera)->worldToScreen(world); }
Vec2 cameraScreenToWorld(const void* camera, Vec2 pixels) { return static_cast<const Camera*>(camera)->screenToWorld(pixels); }

// A UI rectangle anchored at a point of its parent (0..1 each way).
RectTransform& box(Scene& scene, const char* name, Transform& parent, Vec2 anchor, Vec2 position, Vec2 size) {
    SceneObject& o = scene.createObject(name, &parent);
    RectTransform& r = o.addComponent<RectTransform>();
    r.setAnchors(anchor, anchor);
    r.anchoredPosition = position;
    r.sizeDelta = size;
    return r;
}

TextLabel& label(RectTransform& r, const char* text, int size, Color color) {
    TextLabel& t = r.sceneObject().addComponent<TextLabel>();
    t.text = text;
    t.fontSize = size;
    t.color = color;
    // The caption's rectangle covers the whole button, so it must not catch the pointer in the
    // button's place.
    t.raycastTarget = false;
    return t;
}

}  // namespace

DemoScene::DemoScene(Scene& scene, Renderer& renderer) : scene_(scene), atlas_(1024, 2) {
    buildArt(renderer);
    buildWorld();
}

void DemoScene::buildArt(Renderer& renderer) {
    const Livery player{Color::rgb(0x5d7a3a), Color::rgb(0x6f8f45), Color::rgb(0xc8102e), Color::rgb(0xf2f2f2)};
    const Livery rival{Color::rgb(0x7b8794), Color::rgb(0x95a3b0), Color::rgb(0x1f3f8f), Color::rgb(0xf2d64b)};
    // These names are the keys that buildWorld and buildOverlay look up, so renaming one means
    // changing both places.
    atlas_.add("Fighter_Player", drawFighter(player), {0.5f, 0.5f}, 32);
    atlas_.add("Fighter_Rival", drawFighter(rival), {0.5f, 0.5f}, 32);
    atlas_.add("Cloud", drawCloud(), {0.5f, 0.5f}, 16);
    atlas_.add("Coin", drawCoin(), {0.5f, 0.5f}, 48);
    atlas_.add("Crate", drawCrate(), {0.5f, 0.5f}, 40);
    atlas_.add("Wave", drawWave(), {0.5f, 0.5f}, 32);
    atlas_.add("Button", drawButton(), {0.5f, 0.5f}, 100);
    std::string error;
    // A failed build is only logged; the constructor still goes on to build the world.
    if (!atlas_.build(renderer, error)) logLine("demo art: " + error);
}

void DemoScene::buildWorld() {
    // Held to the end of the function, so buildOverlay, called last, runs inside the same scope.
    Scene::BuildScope build(scene_);
    SceneObject& cam = scene_.createObject("Main Camera");
    cam.transform().setLocalPosition({0, 0, -10});
    Camera& camera = cam.addComponent<Camera>();
    camera.orthographicSize = 11;
    camera.backgroundColor = kSea;

    // Returns the new object so that the caller can attach its behaviour in the same expression.
    // The orders used below run from -10 for the waves to 10 for the clouds.
    auto sprite = [this](const char* name, const char* art, Vec3 at, int order) -> SceneObject& {
        SceneObject& o = scene_.createObject(name);
        o.transform().setLocalPosition(at);
        o.addComponent<SpriteRenderer>(atlas_.sprite(art)).sortingOrder = order;
        return o;
    };
    // The shared generator: the layout follows from its state on entry and from the order of the
    // calls below, so adding or moving one shifts everything placed after it.
    Random& rng = engine::random();
    // The waves start within 20 of the centre, inside their wrap distance of 21, so none jumps on
    // its first update.
    for (int i = 0; i < 40; ++i)
        sprite("Wave", "Wave", {rng.range(-20.0f, 20.0f), rng.range(-11.0f, 11.0f), 0}, -10)
            .addComponent<Drifter>(0.4f, 21.0f);
    for (int i = 0; i < 6; ++i)
        sprite("Crate", "Crate", {rng.range(-15.0f, 15.0f), rng.range(-8.0f, 8.0f), 0}, 0)
            .addComponent<Spinner>(rng.range(-40.0f, 40.0f), 0.0f);
    for (int i = 0; i < 10; ++i)
        sprite("Coin", "Coin", {rng.range(-16.0f, 16.0f), rng.range(-9.0f, 9.0f), 0}, 1)
            .addComponent<Spinner>(90.0f, 0.12f);
    for (int i = 0; i < 7; ++i) {
        // The empty position is a placeholder, since the Orbiter sets x and y from its first
        // update on.
        SceneObject& f = sprite("Fighter", i == 0 ? "Fighter_Player" : "Fighter_Rival", {}, 5);
        // Outer fighters circle more slowly and neighbours turn opposite ways: fighter 0 has
        // radius 3 at 70 degrees per second, fighter 1 has 4.6 at -64, fighter 6 has 12.6 at 34.
        // The phase step of 51 degrees spreads the seven over almost a full turn.
        float radius = 3.0f + float(i) * 1.6f, speed = (i % 2 ? -1.0f : 1.0f) * (70.0f - float(i) * 6.0f);
        f.addComponent<Orbiter>(Vec2{float(i % 3) - 1.0f, 0}, radius, speed, float(i) * 51.0f);
    }
    for (int i = 0; i < 5; ++i) {
        SceneObject& c = sprite("Cloud", "Cloud", {rng.range(-20.0f, 20.0f), rng.range(-9.0f, 9.0f), -1}, 10);
        c.getComponent<SpriteRenderer>()->color = Color(1, 1, 1, 0.85f);
        c.addComponent<Drifter>(1.2f, 24.0f);
    }
    // Hands over the camera's address together with the two functions that cast it back, so the
    // camera has to outlive the projection's use.
    scene_.service<UiWorld>().setProjection({&cameraWorldToScreen, &cameraScreenToWorld, &camera, camera.id()});
    buildOverlay();
}

// The title with its shadow at the top, the button at the bottom; canvas units of 1280 x 720.
void DemoScene::buildOverlay() {
    SceneObject& root = scene_.createObject("Canvas");
    root.addComponent<Canvas>();
    root.addComponent<CanvasScaler>().matchWidthOrHeight = 0.5f;
    Transform& top = root.transform();
    const char* title = "스카이레이드\nSkyraid";
    // The shadow is the same text 3 units right and 3 down, created before the title so that the
    // title lies over it.
    label(box(scene_, "TitleShadow", top, {0.5f, 1}, {3, -123}, {800, 160}), title, 56, Color(0, 0, 0, 0.45f));
    label(box(scene_, "Title", top, {0.5f, 1}, {0, -120}, {800, 160}), title, 56, colors::white);

    // The size equals the 320 x 88 canvas of drawButton, so the picture keeps its proportions.
    RectTransform& buttonRect = box(scene_, "Button", top, {0.5f, 0}, {0, 92}, {320, 88});
    SceneObject& buttonObject = buttonRect.sceneObject();
    buttonObject.addComponent<Image>().sprite = atlas_.sprite("Button");
    Button& button = buttonObject.addComponent<Button>("Btn_Demo");
    RectTransform& text = box(scene_, "Label", buttonObject.transform(), {0.5f, 0.5f}, {}, {320, 88});
    TextLabel& caption = label(text, "눌러 보세요 · Press me", 26, Color::rgb(0x3a1606));
    DemoOverlay& overlay = root.addComponent<DemoOverlay>(caption);
    // The order of creation matters: the overlay needs the caption it rewrites, and the click
    // callback needs the overlay it is bound to.
    button.onClick.add(Callback::member<&DemoOverlay::Btn_Demo>(overlay));
}

// Both draws have to fall between beginFrame and endFrame, and the UI goes second so that it
// covers the sprites. Nothing is updated here.
void DemoScene::draw(Renderer& renderer) {
    RenderWorld& world = scene_.service<RenderWorld>();
    renderer.beginFrame(world.clearColor());
    world.draw(renderer);
    scene_.service<UiWorld>().draw(renderer);
    renderer.endFrame();
}

}  // namespace app
