#include "frontend/FrameSchedule.h"

#include <gtest/gtest.h>

#include "frontend/FramePacer.h"

namespace tanks::frontend {
namespace {

constexpr double kSixty = 1.0 / 60.0;

TEST(FrameScheduleTest, QuickFramesBeginExactlyOneIntervalApart) {
    FrameSchedule schedule(kSixty);
    double now = 10.0;
    now += schedule.WaitAfterFrame(now);  // the first call sets the rhythm going
    const double work[] = {0.002, 0.009, 0.0001, 0.015, 0.004};
    for (double w : work) {
        const double frameStart = now;
        now += w;
        const double wait = schedule.WaitAfterFrame(now);
        EXPECT_GE(wait, 0.0);
        now += wait;
        EXPECT_NEAR(now - frameStart, kSixty, 1e-9) << "work " << w;
    }
}

TEST(FrameScheduleTest, ALateFrameStartsTheNextAtOnceWithoutABurstAfter) {
    FrameSchedule schedule(kSixty);
    double now = 0.0;
    now += schedule.WaitAfterFrame(now);  // first frame due one interval on
    now += 0.05;                          // three intervals of work
    EXPECT_EQ(schedule.WaitAfterFrame(now), 0.0);
    // the frame after a late one is a whole interval after it began, not a catch-up
    now += 0.001;
    EXPECT_NEAR(schedule.WaitAfterFrame(now), kSixty - 0.001, 1e-9);
}

TEST(FrameScheduleTest, ARestartForgetsAPauseAndIntervalsHaveAFloor) {
    FrameSchedule schedule(kSixty);
    schedule.WaitAfterFrame(1.0);
    schedule.Restart();
    EXPECT_NEAR(schedule.WaitAfterFrame(500.0), kSixty, 1e-9);
    schedule.SetInterval(0.0);
    EXPECT_GT(schedule.Interval(), 0.0);
}

TEST(FramePacerTest, TheCapIsSixtyWithoutVsyncAndTheRefreshRateWithIt) {
    struct Case {
        bool vsync;
        int refresh;
        double rate;
    };
    const Case cases[] = {{false, 0, 60.0}, {false, 144, 60.0}, {true, 0, 60.0},
                          {true, 60, 60.0}, {true, 144, 144.0}, {true, 30, 60.0}};
    for (const Case& c : cases)
        EXPECT_EQ(FramePacer::RateFor(c.vsync, c.refresh), c.rate) << c.vsync << " " << c.refresh;
}

}  // namespace
}  // namespace tanks::frontend
