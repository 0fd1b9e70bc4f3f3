// What the game reads while a cover takes the input for a frame.
#include <gtest/gtest.h>

#include "engine/input/Input.h"

using engine::Input;
using engine::Key;
using engine::PadButton;

TEST(InputTest, ABlockedFrameHidesKeysAndPadAndKeysHeldThroughItStayHiddenUntilReleased) {
    Input input;
    input.beginFrame();
    input.keyDown(Key::W);
    input.keyDown(Key::Escape);
    input.keyDown(Key::F11);
    input.setPad(true, {0.5f, 0});
    input.padDown(PadButton::A);
    input.touchDown(0, {10, 10});
    input.blockForFrame();
    EXPECT_FALSE(input.keyHeld(Key::W));
    EXPECT_FALSE(input.backPressed());
    EXPECT_TRUE(input.backPressedUnderCover()) << "the cover reads its own close";
    EXPECT_FALSE(input.padPressed(PadButton::A));
    EXPECT_EQ(input.padStick(), (engine::Vec2{}));
    EXPECT_TRUE(input.keyPressed(Key::F11)) << "the window's fullscreen key stays the window's";
    EXPECT_EQ(input.touches().size(), 1u) << "the cover's own buttons take the touches";

    // The next frame is the game's again, but a key held under the cover must be pressed anew.
    input.beginFrame();
    input.keyDown(Key::Space);
    EXPECT_FALSE(input.keyHeld(Key::W));
    EXPECT_TRUE(input.keyPressed(Key::Space));
    EXPECT_EQ(input.padStick(), (engine::Vec2{0.5f, 0}));
    input.keyUp(Key::W);
    input.beginFrame();
    input.keyDown(Key::W);
    EXPECT_TRUE(input.keyHeld(Key::W));
}
