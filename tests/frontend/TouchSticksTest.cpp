/*
 * Drives the on-screen sticks with made-up pointers and checks both what TouchSticks reports and
 * what the Input sticks behind it pass on. A pointer id takes a stick by going down near its
 * centre, steers it by moving and frees it by going up; a pointer that holds no stick is refused.
 * Screen y grows downwards while directions have y up, so the expected values flip the sign.
 */
#include "frontend/TouchSticks.h"

#include <gtest/gtest.h>

#include <vector>

namespace tanks::frontend {
namespace {

using Stick = TouchSticks::Stick;

class TouchSticksTest : public ::testing::Test {
protected:
    // With these centres and a radius of 80, an offset of 80 pixels is full deflection. The input
    // is declared before the sticks because they are built from its two stick objects.
    TouchSticksTest() : sticks(input.MoveStick(), input.AimStick()) {
        sticks.SetLayout({{100, 600}, {1180, 600}, 80});
    }
    Input input;
    TouchSticks sticks;
};

TEST_F(TouchSticksTest, APointerOnAStickSteersItByItsOffsetOverTheRadiusWithYUp) {
    struct Case {
        Vector2 down, move;
        Stick stick;
        Vector2 direction;
    };
    // Offsets count from the stick's centre, not from where the pointer went down: (60, 640) is
    // (-40, 40) from (100, 600), over 80 gives (-0.5, 0.5), and flipping y gives (-0.5, -0.5). The
    // last case is (-0.75, 0.75), 1.06 long, so it is cut to length 1.
    const Case cases[] = {
        {{100, 600}, {180, 600}, Stick::Move, {1, 0}},
        {{100, 600}, {100, 560}, Stick::Move, {0, 0.5f}},  // up the screen is +y
        {{90, 610}, {60, 640}, Stick::Move, {-0.5f, -0.5f}},
        {{100, 600}, {400, 600}, Stick::Move, {1, 0}},  // cut to length 1
        {{1180, 600}, {1180, 680}, Stick::Aim, {0, -1}},
        {{1200, 620}, {1120, 540}, Stick::Aim, {-0.7071f, 0.7071f}},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(sticks.PointerDown(7, c.down));
        EXPECT_TRUE(sticks.IsHeld(c.stick));
        ASSERT_TRUE(sticks.PointerMove(7, c.move));
        const Vector2 d = sticks.Direction(c.stick);
        EXPECT_NEAR(d.x, c.direction.x, 1e-3f) << c.move.x << "," << c.move.y;
        EXPECT_NEAR(d.y, c.direction.y, 1e-3f) << c.move.x << "," << c.move.y;
        EXPECT_TRUE(sticks.PointerUp(7));
        EXPECT_FALSE(sticks.IsHeld(c.stick));
        EXPECT_EQ(sticks.Direction(c.stick), Vector2::Zero());
    }
}

// The first move alone would give (0.5, 0). The listener must hear once, with the direction held
// at the moment of release and not the zero that follows it.
TEST_F(TouchSticksTest, LettingGoTellsTheListenersTheLastDirection) {
    std::vector<Vector2> released;
    input.AimStick().AddReleaseListener([&](Vector2 d) { released.push_back(d); });
    sticks.PointerDown(3, {1180, 600});
    sticks.PointerMove(3, {1220, 600});
    sticks.PointerMove(3, {1180, 520});
    EXPECT_TRUE(input.AimStick().IsHeld());
    sticks.PointerUp(3);
    ASSERT_EQ(released.size(), 1u);
    EXPECT_EQ(released[0], Vector2(0, 1));
    EXPECT_FALSE(input.AimStick().IsHeld());
}

TEST_F(TouchSticksTest, AHeldStickIsNotTakenByAnotherPointerAndTwoFingersWorkAtOnce) {
    ASSERT_TRUE(sticks.PointerDown(1, {100, 600}));
    EXPECT_FALSE(sticks.PointerDown(2, {120, 600}));  // the move stick is taken
    // The refused pointer holds nothing, so its moves change no stick, yet it may still go down on
    // the other one.
    EXPECT_FALSE(sticks.PointerMove(2, {180, 600}));
    EXPECT_EQ(sticks.Direction(Stick::Move), Vector2::Zero());
    ASSERT_TRUE(sticks.PointerDown(2, {1180, 600}));
    sticks.PointerMove(1, {100, 520});
    sticks.PointerMove(2, {1260, 600});
    EXPECT_EQ(sticks.Direction(Stick::Move), Vector2(0, 1));
    EXPECT_EQ(sticks.Direction(Stick::Aim), Vector2(1, 0));
    // Pointer 9 never went down, so there is nothing to let go.
    EXPECT_FALSE(sticks.PointerUp(9));
}

TEST_F(TouchSticksTest, APointerAwayFromBothSticksTakesNeither) {
    // The third point is 144.8 pixels from the move centre and the accepted one below is 143.2, so
    // the two bracket the edge of the zone, which reaches well past the radius of 80.
    const Vector2 away[] = {{640, 360}, {100, 300}, {100 + 80 * 1.81f, 600}, {1180, 0}};
    for (Vector2 p : away) {
        EXPECT_FALSE(sticks.PointerDown(4, p)) << p.x << "," << p.y;
        EXPECT_FALSE(sticks.IsHeld(Stick::Move));
        EXPECT_FALSE(sticks.IsHeld(Stick::Aim));
    }
    EXPECT_TRUE(sticks.PointerDown(4, {100 + 80 * 1.79f, 600}));  // just inside the zone
}

TEST_F(TouchSticksTest, ReleaseAllLetsGoOfBoth) {
    int releases = 0;
    input.MoveStick().AddReleaseListener([&](Vector2) { ++releases; });
    input.AimStick().AddReleaseListener([&](Vector2) { ++releases; });
    sticks.PointerDown(1, {100, 600});
    sticks.PointerDown(2, {1180, 600});
    sticks.ReleaseAll();
    // One listener sits on each stick, so two calls mean that both were told.
    EXPECT_EQ(releases, 2);
    EXPECT_FALSE(sticks.IsHeld(Stick::Move));
    // Pointer 1 lost its stick without a PointerUp of its own; a late move from it must not steer
    // again.
    EXPECT_FALSE(sticks.PointerMove(1, {0, 0}));
}

// The offset (40, -40) is 0.71 of the radius long and so is not cut. The knob then lies right
// under the pointer, which also shows that y is flipped back for the screen.
TEST_F(TouchSticksTest, TheKnobFollowsTheDirectionOnScreen) {
    sticks.PointerDown(1, {100, 600});
    sticks.PointerMove(1, {140, 560});
    const Vector2 knob = sticks.KnobPosition(Stick::Move);
    EXPECT_NEAR(knob.x, 140, 1e-3f);
    EXPECT_NEAR(knob.y, 560, 1e-3f);
}

TEST(TouchStickLayoutTest, SticksSitInTheLowerCornersOfAnyScreen) {
    // The upright screen is the narrowest, with the least width for two zones side by side.
    const PixelSize screens[] = {{1280, 720}, {720, 1280}, {3840, 2160}};
    for (PixelSize s : screens) {
        const TouchSticks::Layout layout = TouchSticks::LayoutFor(s);
        const float w = static_cast<float>(s.width), h = static_cast<float>(s.height);
        EXPECT_LT(layout.moveCentre.x, w * 0.5f);
        EXPECT_GT(layout.aimCentre.x, w * 0.5f);
        EXPECT_GT(layout.moveCentre.y, h * 0.5f);
        EXPECT_EQ(layout.moveCentre.y, layout.aimCentre.y);
        // the whole zone stays on screen
        const float zone = layout.radius * TouchSticks::kZoneRadii;
        EXPECT_GE(layout.moveCentre.x - layout.radius, 0.0f);
        EXPECT_LE(layout.aimCentre.x + layout.radius, w);
        EXPECT_LE(layout.moveCentre.y + layout.radius, h);
        // The zones are apart, so no press can belong to both sticks.
        EXPECT_LT(layout.moveCentre.x + zone, layout.aimCentre.x - zone);
    }
}

}  // namespace
}  // namespace tanks::frontend
