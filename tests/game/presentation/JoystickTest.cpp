// The virtual joystick: full deflection from the first pixel, the knob held inside its rim,
// release, the last touch winning, and the keys and the gamepad's stick.
#include <gtest/gtest.h>

#include <vector>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiWorld.h"
#include "game/match/GameManager.h"
#include "game/presentation/JoystickController.h"
#include "game/ui/CachedManager.h"
#include "support/FreshClassState.h"
#include "support/TestServices.h"

namespace {

using engine::Key;
using engine::Vec2;

constexpr float kDt = 1 / 60.f;
constexpr float kEps = 1e-4f;

// Plain functions, because the UI projection takes function pointers and hands the camera back as
// an untyped pointer. The cast is right only as long as an engine::Camera is what setProjection
// was given.
Vec2 CameraWorldToScreen(const void* camera, Vec2 world) { return static_cast<const engine::Camera*>(camera)->worldToScreen(world); }
Vec2 CameraScreenToWorld(const void* camera, Vec2 pixels) { return static_cast<const engine::Camera*>(camera)->screenToWorld(pixels); }

// A 200-unit base near the lower-left corner of a 1280 x 720 canvas, seen through a camera of
// 72 pixels per world unit (the base is 2.8 world units across).
struct JoystickFixture : ::testing::Test {
    // The order of these members matters: each reference is made from something declared above it,
    // such as the game manager from the services and the knob from the base's transform.
    FreshClassState classState;
    TestServices services;
    engine::Scene scene;
    engine::SceneObject& managers = scene.createObject("Managers");
    GameManager& gm = managers.addComponent<GameManager>(services);
    CachedManager& cached = managers.addComponent<CachedManager>();
    engine::SceneObject& cameraObject = scene.createObject("Camera");
    engine::Camera& camera = cameraObject.addComponent<engine::Camera>();
    engine::SceneObject& canvasObject = scene.createObject("Canvas");
    engine::Canvas& canvas = canvasObject.addComponent<engine::Canvas>();
    engine::SceneObject& base = scene.createObject("JoystickBase", &canvasObject.transform());
    engine::RectTransform& baseRect = base.addComponent<engine::RectTransform>();
    engine::Image& baseImage = base.addComponent<engine::Image>();
    JoystickController& joystick = base.addComponent<JoystickController>();
    engine::SceneObject& knob = scene.createObject("Knob", &base.transform());
    engine::RectTransform& knobRect = knob.addComponent<engine::RectTransform>();
    engine::Input& input = scene.input();

    JoystickFixture() {
        cameraObject.transform().setLocalPosition({0, 0, -10});
        // Half the visible height in world units, so 720 pixels cover 10 units, which gives the 72
        // pixels per unit that Knob() divides by.
        camera.orthographicSize = 5;
        cached.IngameCamera = &camera;
        // Without this link the UI couldn't turn the touches, given in window pixels, into the
        // world positions the tests work with.
        scene.service<engine::UiWorld>().setProjection({&CameraWorldToScreen, &CameraScreenToWorld, &camera, camera.id()});
        // Both anchors sit in the canvas's lower-left corner, so the position below counts from
        // there.
        baseRect.setAnchors({0, 0}, {0, 0});
        baseRect.anchoredPosition = {200, 150};
        baseRect.sizeDelta = {200, 200};
        knobRect.sizeDelta = {80, 80};
        joystick.joystickImageRectTransform = &knobRect;
    }

    Vec2 Centre() const { return baseRect.worldPosition(); }
    Vec2 Screen(Vec2 world) const { return camera.worldToScreen(world); }
    // Canvas units are window pixels here: 72 to the world unit.
    Vec2 Knob() const { return knobRect.anchoredPosition / 72.0f; }

    // One frame as the app runs it: the events were given, the frame runs, the input ages.
    void Frame() {
        // The scene has to run before the input ages, or an event given just before this call
        // would no longer be new when the joystick looks at it.
        scene.frame(kDt);
        input.beginFrame();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    // A finger down on the base's centre, then moved to `offset` from it.
    void Hold(int finger, Vec2 offset) {
        // The press always lands on the centre, so it hits the base however far away the offset
        // is. The move is only queued: the caller must run a frame before the joystick follows it.
        input.touchDown(finger, Screen(Centre()));
        Frame();
        input.touchMove(finger, Screen(Centre() + offset));
    }
};

void ExpectVec(Vec2 actual, Vec2 expected, float eps = kEps) {
    EXPECT_NEAR(actual.x, expected.x, eps);
    EXPECT_NEAR(actual.y, expected.y, eps);
}

struct FingerCase {
    // Becomes part of the test's name, so it must be unique in its suite and made of letters and
    // digits only.
    const char* name;
    Vec2 offset;       // finger minus base centre, world units
    Vec2 direction;    // reported after the first frame and ever after
    Vec2 knobAtRest;   // where the knob settles
};

class JoystickFinger : public JoystickFixture, public testing::WithParamInterface<FingerCase> {};

TEST_P(JoystickFinger, DeflectsFullyAndHoldsTheKnobInsideTheRim) {
    const FingerCase& c = GetParam();
    Hold(3, c.offset);
    Frame();
    ExpectVec(joystick.currentDirection, c.direction);
    // Long enough for the knob to settle. The direction is checked again afterwards because
    // holding the knob back at the rim must not change it.
    Frames(60);
    ExpectVec(Knob(), c.knobAtRest, 1e-3f);
    ExpectVec(joystick.currentDirection, c.direction);
    EXPECT_EQ(joystick.m_currentTouchId, 3);
}

// The knob goes no further than 2 world units from the centre. {6, 8} is 10 long, so its direction
// is {0.6, 0.8} and the knob rests at twice that, {1.2, 1.6}. {-1, -1} is 1.41 long and stays
// under the finger. Even an offset of 0.1 reports a direction of length 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, JoystickFinger,
    testing::Values(FingerCase{"FarRight", {5, 0}, {1, 0}, {2, 0}},
                    FingerCase{"JustAbove", {0, 0.1f}, {0, 1}, {0, 0.1f}},
                    FingerCase{"InsideDiagonal", {-1, -1}, {-0.70711f, -0.70711f}, {-1, -1}},
                    FingerCase{"FarDiagonal", {6, 8}, {0.6f, 0.8f}, {1.2f, 1.6f}}),
    [](const testing::TestParamInfo<FingerCase>& info) { return info.param.name; });

TEST_F(JoystickFixture, KnobCatchesUpAtThirtyTimesTheFrameTime) {
    Hold(0, {5, 0});
    Frame();
    // 30 x 1/60 is 0.5, so each frame covers half of what remains to the rim at 2: from 0 to 1,
    // then from 1 to 1.5.
    ExpectVec(Knob(), {1, 0});  // half of the way to the rim at 60 frames per second
    Frame();
    ExpectVec(Knob(), {1.5f, 0});
}

TEST_F(JoystickFixture, ReleaseDropsTheDirectionAtOnceWhileTheKnobGlidesBack) {
    Hold(0, {5, 0});
    // Brings the knob practically to the rim, so the single frame after the release has a long way
    // back to show.
    Frames(30);
    input.touchUp(0, Screen(Centre() + Vec2{5, 0}));
    Frame();
    EXPECT_FALSE(joystick.isPressed);
    ExpectVec(joystick.currentDirection, {0, 0});
    // The knob is still on its way while the direction is already zero; steering must not wait for
    // the picture.
    EXPECT_GT(Knob().x, 0.1f);
    Frames(30);
    ExpectVec(Knob(), {0, 0});
    ExpectVec(joystick.currentDirection, {0, 0});
}

TEST_F(JoystickFixture, AFingerComingDownOnTheBasePressesIt) {
    // One unit up is inside the base, whose half width is about 1.39. The press and its direction
    // both arrive in the frame of the touch, with no move needed.
    input.touchDown(0, Screen(Centre() + Vec2{0, 1}));
    Frame();
    EXPECT_TRUE(joystick.isPressed);
    ExpectVec(joystick.currentDirection, {0, 1});
}

TEST_F(JoystickFixture, AFingerComingDownOffTheBaseDoesNotPressIt) {
    // Two units is within the knob's reach but outside the base's half width of about 1.39, so it
    // is the base's own area that decides on a press.
    input.touchDown(0, Screen(Centre() + Vec2{2, 0}));
    Frame();
    EXPECT_FALSE(joystick.isPressed);
    ExpectVec(joystick.currentDirection, {0, 0});
}

struct TwoFingerCase {
    const char* name;
    bool otherFirst;  // the other finger is earlier in the device's list
    // The touch id the joystick ends up with, which is the last one in the list and not always the
    // finger that pressed the base.
    int followed;
    Vec2 direction;
};

class JoystickTwoFingers : public JoystickFixture, public testing::WithParamInterface<TwoFingerCase> {};

// The finger on the base is 2; finger 1 is elsewhere on the screen, to the right of the base.
TEST_P(JoystickTwoFingers, FollowTheLastTouchOfTheDevicesList) {
    const TwoFingerCase& c = GetParam();
    const Vec2 onBase = Screen(Centre() + Vec2{0, -1});
    const Vec2 elsewhere = Screen(Centre() + Vec2{8, 0});
    // The order of the touchDown calls sets the order of the list, and it is all that differs
    // between the two cases.
    if (c.otherFirst) input.touchDown(1, elsewhere);
    input.touchDown(2, onBase);
    if (!c.otherFirst) input.touchDown(1, elsewhere);
    Frames(3);
    EXPECT_EQ(joystick.m_currentTouchId, c.followed);
    ExpectVec(joystick.currentDirection, c.direction);
}

// With the other finger last, the joystick points right, towards a touch 8 units away that never
// came down on the base.
INSTANTIATE_TEST_SUITE_P(Cases, JoystickTwoFingers,
                         testing::Values(TwoFingerCase{"OtherFingerFirst", true, 2, {0, -1}},
                                         TwoFingerCase{"OtherFingerLast", false, 1, {1, 0}}),
                         [](const testing::TestParamInfo<TwoFingerCase>& info) { return info.param.name; });

TEST_F(JoystickFixture, ALostFingerLeavesKnobAndDirectionAsTheyWere) {
    Hold(4, {0, 3});
    // Three frames take the knob to 1.75 on its way to 2. It is stopped in mid-glide on purpose:
    // if it still followed anything, the next frames would move it.
    Frames(3);
    const Vec2 knobBefore = Knob();
    // Replaces the scene's whole input state through the reference, so the touch vanishes and no
    // release is ever reported.
    input = engine::Input{};  // the finger is gone without an up
    Frames(3);
    EXPECT_TRUE(joystick.isPressed);
    ExpectVec(Knob(), knobBefore);
    ExpectVec(joystick.currentDirection, {0, 1});
}

TEST_F(JoystickFixture, WithoutAKnobNothingMoves) {
    Hold(0, {3, 0});
    Frame();
    // With the knob gone the update leaves everything as it was, so even the release that follows
    // doesn't clear the direction.
    joystick.joystickImageRectTransform.reset();
    input.touchUp(0, Screen(Centre()));
    Frame();
    ExpectVec(joystick.currentDirection, {1, 0});
}

struct KeyCase {
    const char* name;
    std::vector<Key> held;
    // Whether a gamepad is connected; the stick value counts only if it is.
    bool pad;
    Vec2 stick;
    Vec2 direction;
};

class JoystickKeys : public JoystickFixture, public testing::WithParamInterface<KeyCase> {};

TEST_P(JoystickKeys, SteerAtFullDeflection) {
    const KeyCase& c = GetParam();
    for (Key k : c.held) input.keyDown(k);
    input.setPad(c.pad, c.stick);
    Frames(2);
    ExpectVec(joystick.currentDirection, c.direction);
    // Letting go of the keys and centring the stick must bring the direction back to zero within
    // one frame.
    for (Key k : c.held) input.keyUp(k);
    input.setPad(c.pad, {});
    Frame();
    ExpectVec(joystick.currentDirection, {0, 0});
}

// One over the square root of two: each part of a diagonal of length 1.
constexpr float kDiag = 0.70711f;

// A stick at 0.2 steers as fully as a key, since only its direction counts. Left and D add up to
// zero. Keys win over the stick: Down with the stick held right gives straight down. A
// disconnected pad is ignored even with a stick value.
INSTANTIATE_TEST_SUITE_P(
    Cases, JoystickKeys,
    testing::Values(KeyCase{"W", {Key::W}, false, {}, {0, 1}},
                    KeyCase{"ArrowLeft", {Key::Left}, false, {}, {-1, 0}},
                    KeyCase{"SAndD", {Key::S, Key::D}, false, {}, {kDiag, -kDiag}},
                    KeyCase{"UpAndLeftArrows", {Key::Up, Key::A}, false, {}, {-kDiag, kDiag}},
                    KeyCase{"OppositeKeysCancel", {Key::Left, Key::D}, false, {}, {0, 0}},
                    KeyCase{"SlightStick", {}, true, {0.2f, 0}, {1, 0}},
                    KeyCase{"StickDiagonal", {}, true, {-0.5f, -0.5f}, {-kDiag, -kDiag}},
                    KeyCase{"KeysBeforeStick", {Key::Down}, true, {1, 0}, {0, -1}},
                    KeyCase{"DisconnectedPad", {}, false, {1, 0}, {0, 0}}),
    [](const testing::TestParamInfo<KeyCase>& info) { return info.param.name; });

TEST_F(JoystickFixture, AFingerOnTheBaseOverridesTheKeys) {
    // Held all the while. On its own it would steer to {0, 1}, so {1, 0} can only come from the
    // finger.
    input.keyDown(Key::W);
    Hold(0, {2, 0});
    Frames(3);
    ExpectVec(joystick.currentDirection, {1, 0});
}

}  // namespace
