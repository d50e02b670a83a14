// The update regulator: ready on the first update, then once per period of frame time,
// the overshoot dropped.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "entity/Regulator.h"
#include "platform/Clock.h"

namespace tanks {
namespace {

struct RegulatorCase {
    std::string name;
    float period;
    std::vector<float> frames;
    std::vector<bool> ready;
    friend void PrintTo(const RegulatorCase& c, std::ostream* os) { *os << c.name; }
};

class RegulatorTest : public testing::TestWithParam<RegulatorCase> {};

TEST_P(RegulatorTest, ReadyFrames) {
    const RegulatorCase& tc = GetParam();
    ASSERT_EQ(tc.frames.size(), tc.ready.size());
    Regulator regulator(tc.period);
    for (std::size_t i = 0; i < tc.frames.size(); ++i) {
        regulator.UpdateGame(tc.frames[i]);
        EXPECT_EQ(regulator.IsReady(), tc.ready[i]) << "frame " << i + 1;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RegulatorTest,
    testing::Values(
        // Ready on frames 1, 4, 7, 10: 0.25 - 0.1 - 0.1 > 0 and 0.25 - 0.3 <= 0, and the
        // 0.05 overshoot is not carried into the next period.
        RegulatorCase{"QuarterSecondAtTenthFrames",
                      0.25f,
                      {0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f},
                      {true, false, false, true, false, false, true, false, false, true}},
        RegulatorCase{"LongFrameThenShortOne", 0.5f, {2.0f, 0.4f, 0.2f}, {true, false, true}},
        RegulatorCase{"LongFrameThenFullPeriod", 0.5f, {2.0f, 0.5f}, {true, true}},
        RegulatorCase{"FramesLongerThanThePeriod", 0.125f, {0.2f, 0.2f, 0.3f}, {true, true, true}},
        RegulatorCase{"ZeroPeriod", 0.0f, {0.016f, 0.016f, 0.0f}, {true, true, true}},
        RegulatorCase{"PausedFrames", 0.5f, {0.1f, 0.0f, 0.0f, 0.0f}, {true, false, false, false}}),
    [](const testing::TestParamInfo<RegulatorCase>& p) { return p.param.name; });

TEST(Regulator, NotReadyBeforeItsFirstUpdate) {
    Regulator regulator(0.5f);
    EXPECT_FALSE(regulator.IsReady());
    EXPECT_FLOAT_EQ(regulator.UpdatePeriod(), 0.5f);
}

TEST(Regulator, ReadyStaysTrueOnlyForTheFrameThePeriodRanOut) {
    Regulator regulator(0.25f);
    regulator.UpdateGame(0.1f);
    EXPECT_TRUE(regulator.IsReady());
    EXPECT_TRUE(regulator.IsReady());  // reading does not consume it
    regulator.UpdateGame(0.1f);
    EXPECT_FALSE(regulator.IsReady());
    EXPECT_NEAR(regulator.NextUpdateTime(), 0.15f, 1e-6f);
}

// The tank's four regulators driven by a game clock at 50 frames per second for ten
// seconds: vision, targeting, weapon choice and trigger tests run at 0.25, 0.5, 0.5 and
// 0.125 s periods; with the overshoot dropped each waits for whole frames.
TEST(Regulator, RatesOverTenSecondsOfGameClock) {
    Clock clock;
    Regulator sensory(0.25f);
    Regulator targeting(0.5f);
    Regulator trigger(0.125f);
    int sensoryReady = 0;
    int targetingReady = 0;
    int triggerReady = 0;
    for (int frame = 0; frame < 500; ++frame) {
        clock.Tick(0.02f);
        sensory.UpdateGame(clock.DeltaTime());
        targeting.UpdateGame(clock.DeltaTime());
        trigger.UpdateGame(clock.DeltaTime());
        sensoryReady += sensory.IsReady() ? 1 : 0;
        targetingReady += targeting.IsReady() ? 1 : 0;
        triggerReady += trigger.IsReady() ? 1 : 0;
    }
    // 0.25 s = 12.5 frames: ready every 13th frame, first on frame 1.
    EXPECT_EQ(sensoryReady, 39);
    // 0.5 s = 25 frames (or 26, as the rounding of 25 steps of 0.02 falls): 20 either way.
    EXPECT_EQ(targetingReady, 20);
    // 0.125 s = 6.25 frames: every 7th frame.
    EXPECT_EQ(triggerReady, 72);
}

TEST(Regulator, APausedClockHoldsItAndDoubleSpeedHalvesTheWait) {
    Clock clock;
    Regulator regulator(0.25f);
    clock.Tick(0.05f);
    regulator.UpdateGame(clock.DeltaTime());
    ASSERT_TRUE(regulator.IsReady());

    clock.SetTimeScale(0.0f);
    for (int i = 0; i < 20; ++i) {
        clock.Tick(0.05f);
        regulator.UpdateGame(clock.DeltaTime());
        EXPECT_FALSE(regulator.IsReady());
    }

    clock.SetTimeScale(2.0f);  // 0.1 s of game time per frame: ready every third frame
    std::vector<bool> ready;
    for (int i = 0; i < 6; ++i) {
        clock.Tick(0.05f);
        regulator.UpdateGame(clock.DeltaTime());
        ready.push_back(regulator.IsReady());
    }
    EXPECT_EQ(ready, (std::vector<bool>{false, false, true, false, false, true}));
}

}  // namespace
}  // namespace tanks
