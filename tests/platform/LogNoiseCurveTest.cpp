#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <thread>
#include <utility>
#include <vector>

#include "platform/Curve.h"
#include "platform/Log.h"
#include "platform/Noise.h"

namespace tanks {
namespace {

TEST(Log, ACaptureCollectsLinesAndRestoresTheOldSink) {
    int outer = 0;
    Log::Sink previous = Log::SetSink([&](LogLevel, std::string_view) { ++outer; });
    {
        LogCapture capture;
        Log::Debug("Stw");
        Log::Warning("bad file");
        EXPECT_EQ(capture.Count(LogLevel::Debug), 1);
        EXPECT_EQ(capture.Count(LogLevel::Warning), 1);
        EXPECT_TRUE(capture.Contains("bad"));
        EXPECT_EQ(outer, 0);
    }
    Log::Debug("after");
    EXPECT_EQ(outer, 1);
    Log::SetSink(std::move(previous));
}

TEST(Noise, PerlinStaysInZeroToOneAndIsSmooth) {
    float lo = 1.0f, hi = 0.0f;
    for (int i = -200; i < 200; ++i) {
        for (int j = -20; j < 20; ++j) {
            float x = static_cast<float>(i) * 0.137f, y = static_cast<float>(j) * 0.291f;
            float n = Noise::Perlin(x, y);
            ASSERT_GE(n, 0.0f);
            ASSERT_LE(n, 1.0f);
            lo = std::min(lo, n);
            hi = std::max(hi, n);
            EXPECT_LT(std::fabs(Noise::Perlin(x + 0.001f, y) - n), 0.01f);
        }
    }
    EXPECT_LT(lo, 0.3f);  // it varies, not a constant
    EXPECT_GT(hi, 0.7f);
    EXPECT_EQ(Noise::Perlin(1.5f, 2.25f), Noise::Perlin(1.5f, 2.25f));
}

// Perlin remembers its last few answers: asked again, in any order, among points that share
// one input or differ only in its sign of zero, each answer is the one worked out afresh.
TEST(Noise, RememberedAnswersAreTheFreshOnes) {
    std::vector<std::pair<float, float>> points;
    for (int i = 0; i < 12; ++i) {
        points.emplace_back(static_cast<float>(i) * 0.37f + 0.1f, 0.0166f);
        points.emplace_back(0.0166f, static_cast<float>(i) * 0.37f + 0.1f);
    }
    points.emplace_back(0.0f, 0.5f);
    points.emplace_back(-0.0f, 0.5f);
    std::vector<float> fresh;
    for (const auto& [x, y] : points) {
        // A new thread has nothing remembered yet.
        std::thread([&, px = x, py = y] { fresh.push_back(Noise::Perlin(px, py)); }).join();
    }
    for (int round = 0; round < 3; ++round) {
        for (std::size_t k = 0; k < points.size(); ++k) {
            // Forwards, backwards and in short repeating runs.
            const std::size_t i =
                round == 0 ? k : (round == 1 ? points.size() - 1 - k : (k / 3) * 3 + k % 2);
            const float again = Noise::Perlin(points[i].first, points[i].second);
            EXPECT_EQ(std::bit_cast<std::uint32_t>(again), std::bit_cast<std::uint32_t>(fresh[i]))
                << "point " << i << " in round " << round;
        }
    }
}

TEST(Curve, KeysAreMetAndTheEndsAreHeld) {
    Curve linear = Curve::Linear({{0.0f, 0.0f}, {0.5f, 1.0f}, {1.0f, 0.0f}});
    EXPECT_FLOAT_EQ(linear.Evaluate(0.25f), 0.5f);
    EXPECT_FLOAT_EQ(linear.Evaluate(0.5f), 1.0f);
    EXPECT_FLOAT_EQ(linear.Evaluate(-3.0f), 0.0f);
    EXPECT_FLOAT_EQ(linear.Evaluate(9.0f), 0.0f);
    Curve ease = Curve::EaseInOut(0.0f, 2.0f);
    EXPECT_FLOAT_EQ(ease.Evaluate(0.5f), 1.0f);
    EXPECT_LT(ease.Evaluate(0.1f), 0.2f);  // slow start
    EXPECT_FLOAT_EQ(ease.Evaluate(1.0f), 2.0f);
    EXPECT_EQ(Curve().Evaluate(0.3f), 0.0f);
    // A time that is not a number reads no key past the end: it holds the first value.
    EXPECT_EQ(Curve::Linear({{0.0f, 4.0f}, {1.0f, 8.0f}}).Evaluate(std::nanf("")), 4.0f);
}

}  // namespace
}  // namespace tanks
