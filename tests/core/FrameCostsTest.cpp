// The frame costs of a series: frames go to the group of the tanks alive when they began,
// and each group's median is the middle frame's cost within the histogram's one percent.
#include "scene/FrameCosts.h"

#include <gtest/gtest.h>

namespace tanks::test {
namespace {

using Crowd = FrameCosts::Crowd;

TEST(FrameCosts, TanksAliveChooseTheGroup) {
    const struct {
        int alive;
        Crowd crowd;
    } cases[] = {{12, Crowd::TenOrMore}, {10, Crowd::TenOrMore},   {9, Crowd::FourToNine},
                 {4, Crowd::FourToNine}, {3, Crowd::ThreeOrFewer}, {0, Crowd::ThreeOrFewer}};
    for (const auto& c : cases) {
        EXPECT_EQ(FrameCosts::CrowdOf(c.alive), c.crowd) << c.alive;
    }
}

TEST(FrameCosts, EachGroupHasItsOwnMedian) {
    FrameCosts costs;
    // Crowded frames: 1, 2, ..., 99 µs, the middle one 50; one huge stall does not move it.
    for (int us = 1; us < 100; ++us) {
        costs.Add(11, static_cast<double>(us));
    }
    costs.Add(12, 5e6);
    costs.Add(6, 20.0);
    costs.Add(6, 20.0);
    costs.Add(5, 900.0);
    EXPECT_EQ(costs.Frames(Crowd::TenOrMore), 100);
    EXPECT_NEAR(costs.MedianMicroseconds(Crowd::TenOrMore), 50.0, 0.5);
    EXPECT_EQ(costs.Frames(Crowd::FourToNine), 3);
    EXPECT_NEAR(costs.MedianMicroseconds(Crowd::FourToNine), 20.0, 0.2);
    EXPECT_EQ(costs.Frames(Crowd::ThreeOrFewer), 0);
    EXPECT_EQ(costs.MedianMicroseconds(Crowd::ThreeOrFewer), 0.0);
}

TEST(FrameCosts, AClockThatDidNotMoveCountsAsTheCheapestFrame) {
    FrameCosts costs;
    costs.Add(2, 0.0);
    costs.Add(2, -1.0);
    costs.Add(2, 3.0);
    EXPECT_EQ(costs.Frames(Crowd::ThreeOrFewer), 3);
    EXPECT_LT(costs.MedianMicroseconds(Crowd::ThreeOrFewer), 0.02);
}

}  // namespace
}  // namespace tanks::test
