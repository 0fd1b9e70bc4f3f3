// The virtual joystick: full deflection from the first pixel, the knob held inside its rim,
// release, the last touch winning, and the keys and the gamepad's stick.
#include <gtest/gtest.h>

#include <vector>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "game/match/GameManager.h"
#include "game/presentation/JoystickController.h"
#include "game/ui/CachedManager.h"

namespace {

using engine::Key;
using engine::Vec2;

constexpr float kDt = 1 / 60.f;
constexpr float kEps = 1e-4f;

struct JoystickFixture : ::testing::Test {
    engine::Scene scene;
    engine::SceneObject& managers = scene.createObject("Managers");
    GameManager& gm = managers.addComponent<GameManager>();
    CachedManager& cached = managers.addComponent<CachedManager>();
    engine::SceneObject& cameraObject = scene.createObject("Camera");
    engine::Camera& camera = cameraObject.addComponent<engine::Camera>();
    engine::SceneObject& base = scene.createObject("JoystickBase");
    engine::SceneObject& knob = scene.createObject("Knob", &base.transform());
    JoystickController& joystick = base.addComponent<JoystickController>();
    engine::Input& input = scene.input();

    JoystickFixture() {
        cameraObject.transform().setLocalPosition({0, 0, -10});
        camera.orthographicSize = 5;
        cached.IngameCamera = &camera;
        base.transform().setLocalPosition({-3, -2, 0});
        joystick.joystickImageRectTransform = &knob.addComponent<engine::RectTransform>();
    }

    Vec2 Centre() const { return base.transform().position().xy(); }
    Vec2 Screen(Vec2 world) const { return camera.worldToScreen(world); }
    Vec2 Knob() const { return joystick.joystickImageRectTransform->anchoredPosition; }

    // One frame as the app runs it: the events were given, the frame runs, the input ages.
    void Frame() {
        scene.frame(kDt);
        input.beginFrame();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    void Press(int finger, Vec2 world) {
        input.touchDown(finger, Screen(world));
        joystick.OnPointerDown();
    }
};

void ExpectVec(Vec2 actual, Vec2 expected, float eps = kEps) {
    EXPECT_NEAR(actual.x, expected.x, eps);
    EXPECT_NEAR(actual.y, expected.y, eps);
}

struct FingerCase {
    const char* name;
    Vec2 offset;       // finger minus base centre, world units
    Vec2 direction;    // reported after the first frame and ever after
    Vec2 knobAtRest;   // where the knob settles
};

class JoystickFinger : public JoystickFixture, public testing::WithParamInterface<FingerCase> {};

TEST_P(JoystickFinger, DeflectsFullyAndHoldsTheKnobInsideTheRim) {
    const FingerCase& c = GetParam();
    Press(3, Centre() + c.offset);
    Frame();
    ExpectVec(joystick.currentDirection, c.direction);
    Frames(60);
    ExpectVec(Knob(), c.knobAtRest, 1e-3f);
    ExpectVec(joystick.currentDirection, c.direction);
    EXPECT_EQ(joystick.m_currentTouchId, 3);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, JoystickFinger,
    testing::Values(FingerCase{"FarRight", {5, 0}, {1, 0}, {2, 0}},
                    FingerCase{"JustAbove", {0, 0.1f}, {0, 1}, {0, 0.1f}},
                    FingerCase{"InsideDiagonal", {-1, -1}, {-0.70711f, -0.70711f}, {-1, -1}},
                    FingerCase{"FarDiagonal", {6, 8}, {0.6f, 0.8f}, {1.2f, 1.6f}}),
    [](const testing::TestParamInfo<FingerCase>& info) { return info.param.name; });

TEST_F(JoystickFixture, KnobCatchesUpAtThirtyTimesTheFrameTime) {
    Press(0, Centre() + Vec2{5, 0});
    Frame();
    ExpectVec(Knob(), {1, 0});  // half of the way to the rim at 60 frames per second
    Frame();
    ExpectVec(Knob(), {1.5f, 0});
}

TEST_F(JoystickFixture, ReleaseDropsTheDirectionAtOnceWhileTheKnobGlidesBack) {
    const Vec2 finger = Centre() + Vec2{5, 0};
    Press(0, finger);
    Frames(30);
    input.touchUp(0, Screen(finger));
    Frame();
    EXPECT_FALSE(joystick.isPressed);
    ExpectVec(joystick.currentDirection, {0, 0});
    EXPECT_GT(Knob().x, 0.1f);
    Frames(30);
    ExpectVec(Knob(), {0, 0});
    ExpectVec(joystick.currentDirection, {0, 0});
}

TEST_F(JoystickFixture, PointerUpReleases) {
    Press(0, Centre() + Vec2{0, -4});
    Frames(5);
    joystick.OnPointerUp();
    Frame();
    ExpectVec(joystick.currentDirection, {0, 0});
}

TEST_F(JoystickFixture, FollowsTheLastTouchOfTheDevicesList) {
    input.touchDown(1, Screen({4, 4}));  // a finger elsewhere on the screen
    Frame();
    input.touchDown(2, Screen(Centre() + Vec2{-3, 0}));
    joystick.OnPointerDown();
    Frames(10);
    EXPECT_EQ(joystick.m_currentTouchId, 2);
    ExpectVec(joystick.currentDirection, {-1, 0});
}

TEST_F(JoystickFixture, AFingerComingDownOnTheBasePressesIt) {
    input.touchDown(0, Screen(Centre() + Vec2{0, 1}));
    Frame();
    EXPECT_TRUE(joystick.isPressed);
    ExpectVec(joystick.currentDirection, {0, 1});
}

TEST_F(JoystickFixture, AFingerComingDownFarFromTheBaseDoesNotPressIt) {
    input.touchDown(0, Screen(Centre() + Vec2{6, 0}));
    Frame();
    EXPECT_FALSE(joystick.isPressed);
    ExpectVec(joystick.currentDirection, {0, 0});
}

TEST_F(JoystickFixture, ALostFingerLeavesKnobAndDirectionAsTheyWere) {
    Press(4, Centre() + Vec2{0, 3});
    Frames(3);
    const Vec2 knobBefore = Knob();
    input = engine::Input{};  // the finger is gone without an up
    Frames(3);
    EXPECT_TRUE(joystick.isPressed);
    ExpectVec(Knob(), knobBefore);
    ExpectVec(joystick.currentDirection, {0, 1});
}

TEST_F(JoystickFixture, WithoutAKnobNothingMoves) {
    Press(0, Centre() + Vec2{3, 0});
    Frame();
    joystick.joystickImageRectTransform.reset();
    joystick.OnPointerUp();
    Frame();
    ExpectVec(joystick.currentDirection, {1, 0});
}

struct KeyCase {
    const char* name;
    std::vector<Key> held;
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
    for (Key k : c.held) input.keyUp(k);
    input.setPad(c.pad, {});
    Frame();
    ExpectVec(joystick.currentDirection, {0, 0});
}

constexpr float kDiag = 0.70711f;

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
    input.keyDown(Key::W);
    Press(0, Centre() + Vec2{2, 0});
    Frames(3);
    ExpectVec(joystick.currentDirection, {1, 0});
}

}  // namespace
