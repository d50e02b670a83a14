/*
 * Feeds Clock made-up frame lengths through Tick and checks the game and real times it derives.
 * Time adds up over the ticks, so the expected values build on the ticks before them.
 */
#include "platform/Clock.h"

#include <gtest/gtest.h>

namespace tanks {
namespace {

TEST(Clock, GameTimeFollowsTheTimeScaleAndRealTimeDoesNot) {
    Clock clock;
    clock.Tick(0.1f);
    EXPECT_FLOAT_EQ(clock.Time(), 0.1f);
    EXPECT_FLOAT_EQ(clock.DeltaTime(), 0.1f);

    clock.SetTimeScale(3.0f);
    // Scaled, 0.1 * 3 = 0.3, so game time goes from 0.1 to 0.4.
    clock.Tick(0.1f);
    EXPECT_FLOAT_EQ(clock.DeltaTime(), 0.3f);
    EXPECT_FLOAT_EQ(clock.UnscaledDeltaTime(), 0.1f);
    EXPECT_FLOAT_EQ(clock.Time(), 0.4f);

    clock.SetTimeScale(0.0f);  // paused
    clock.Tick(0.25f);
    EXPECT_EQ(clock.DeltaTime(), 0.0f);
    EXPECT_FLOAT_EQ(clock.Time(), 0.4f);
    // Real time ignores the scale: 0.1 + 0.1 + 0.25.
    EXPECT_FLOAT_EQ(clock.RealTime(), 0.45f);
    EXPECT_EQ(clock.FrameCount(), 3);

    // A negative scale is held at 0, so game time cannot run backwards.
    clock.SetTimeScale(-2.0f);
    EXPECT_EQ(clock.TimeScale(), 0.0f);
}

TEST(Clock, LoadingABattleRestartsGameTimeOnly) {
    Clock clock;
    clock.Tick(0.2f);
    clock.ResetSceneTime();
    EXPECT_EQ(clock.Time(), 0.0f);
    EXPECT_FLOAT_EQ(clock.RealTime(), 0.2f);
    clock.Tick(0.05f);
    EXPECT_FLOAT_EQ(clock.Time(), 0.05f);
}

TEST(Clock, AStallCountsAsTheLongestFrameAndNegativeAsNone) {
    Clock clock;
    clock.Tick(5.0f);
    EXPECT_FLOAT_EQ(clock.DeltaTime(), clock.MaximumDeltaTime());
    EXPECT_FLOAT_EQ(clock.RealTime(), 5.0f);
    clock.Tick(-1.0f);
    EXPECT_EQ(clock.DeltaTime(), 0.0f);
}

TEST(Clock, AFixedStepRepeatsExactlyAndSmoothsToIt) {
    Clock a, b;
    for (int i = 0; i < 600; ++i) {
        a.Tick(1.0f / 60.0f);
        b.Tick(1.0f / 60.0f);
    }
    // Exact equality holds because both clocks add the same floats in the same order; 600 steps of
    // 1/60 come near 10 but gather rounding error.
    EXPECT_EQ(a.Time(), b.Time());
    EXPECT_NEAR(a.Time(), 10.0f, 1e-3f);
    EXPECT_FLOAT_EQ(a.SmoothDeltaTime(), 1.0f / 60.0f);
    a.Tick(0.1f);
    EXPECT_GT(a.SmoothDeltaTime(), 1.0f / 60.0f);
    EXPECT_LT(a.SmoothDeltaTime(), 0.1f);
    a.Reset();
    EXPECT_EQ(a.Time(), 0.0f);
    EXPECT_EQ(a.TimeScale(), 1.0f);
}

}  // namespace
}  // namespace tanks
