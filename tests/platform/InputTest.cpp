/*
 * Drives Input and Joystick by hand, without a window, and checks what game code would read.
 * BeginFrame starts a frame by dropping the went-down and went-up marks while held keys stay held,
 * so reports must follow it to count for that frame. A stick instead reports its release to
 * listeners.
 */
#include "platform/Input.h"

#include <gtest/gtest.h>

namespace tanks {
namespace {

TEST(Input, AKeyIsDownForOneFrameAndHeldUntilReleased) {
    Input input;
    input.BeginFrame();
    input.SetKey(Key::Space, true);
    EXPECT_TRUE(input.GetKeyDown(Key::Space));
    EXPECT_TRUE(input.GetKey(Key::Space));
    input.BeginFrame();
    input.SetKey(Key::Space, true);  // a repeat report changes nothing
    EXPECT_FALSE(input.GetKeyDown(Key::Space));
    EXPECT_TRUE(input.GetKey(Key::Space));
    input.BeginFrame();
    input.SetKey(Key::Space, false);
    EXPECT_TRUE(input.GetKeyUp(Key::Space));
    EXPECT_FALSE(input.GetKey(Key::Space));
    EXPECT_FALSE(input.GetKeyDown(Key::W));
}

TEST(Input, ATapWithinOneFrameStillCountsAsWentDown) {
    Input input;
    input.BeginFrame();
    input.SetMouseButton(MouseButton::Right, true);
    // The release clears the held state but not the went-down mark, so a click shorter than a
    // frame is not lost.
    input.SetMouseButton(MouseButton::Right, false);
    EXPECT_TRUE(input.GetMouseButtonDown(MouseButton::Right));
    EXPECT_FALSE(input.GetMouseButton(MouseButton::Right));
    input.BeginFrame();
    EXPECT_FALSE(input.GetMouseButtonDown(MouseButton::Right));
}

TEST(Joystick, ReleaseReportsTheLastDirectionOnce) {
    Joystick stick;
    std::vector<Vector2> heard;
    int id = stick.AddReleaseListener([&](Vector2 d) { heard.push_back(d); });
    // (3, 4) has length 5 and becomes (0.6, 0.8); the shorter (0.1, 0) below is kept as it is.
    stick.Hold({3.0f, 4.0f});  // cut to length 1
    EXPECT_NEAR(stick.Direction().Length(), 1.0f, 1e-6f);
    stick.Hold({0.1f, 0.0f});
    stick.Release();
    stick.Release();  // not held: no event
    ASSERT_EQ(heard.size(), 1u);
    // The listener gets the direction from before the release, although Direction() is zero
    // afterwards.
    EXPECT_TRUE(heard[0].ExactlyEquals({0.1f, 0.0f}));
    EXPECT_TRUE(stick.Direction().ExactlyEquals(Vector2::Zero()));
    stick.RemoveReleaseListener(id);
    stick.Hold({0, 1});
    stick.Release();
    EXPECT_EQ(heard.size(), 1u);
}

TEST(Input, ResetReleasesEverything) {
    Input input;
    input.SetKey(Key::W, true);
    input.SetPointer({10, 20});
    input.SetPointerOverWidget(true);
    input.MoveStick().Hold({1, 0});
    input.Reset();
    EXPECT_FALSE(input.GetKey(Key::W));
    EXPECT_FALSE(input.IsPointerOverWidget());
    EXPECT_FALSE(input.MoveStick().IsHeld());
    EXPECT_TRUE(input.PointerPosition().ExactlyEquals(Vector2::Zero()));
}

}  // namespace
}  // namespace tanks
