/*
 * Tests the sound code as plain arithmetic on sample vectors, with no audio device opened. The
 * conversion tests compare exact lengths and 16-bit values, so a change of rounding or scaling
 * shows up at once. The ambient loop is measured instead, by its length, loudness and largest jump
 * between neighbours.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "frontend/AmbientLoop.h"
#include "frontend/SampleConversion.h"

namespace tanks::frontend {
namespace {

TEST(SampleConversionTest, ResamplesToTheDeviceRateOnEveryChannel) {
    struct Case {
        std::size_t samples;
        int from, to, channels;
        std::size_t frames;
    };
    // Frames are samples * to / from, rounded: 1000 * 48000 / 22050 is 2176.87, so 2177 frames, or
    // 13062 values over six channels.
    const Case cases[] = {{22050, 22050, 44100, 2, 44100},
                          {22050, 22050, 22050, 1, 22050},
                          {44100, 44100, 22050, 2, 22050},
                          {1000, 22050, 48000, 6, 2177}};
    for (const Case& c : cases) {
        const std::vector<float> mono(c.samples, 0.25f);
        const auto out = ToDeviceSamples(mono, c.from, c.to, c.channels);
        ASSERT_EQ(out.size(), c.frames * static_cast<std::size_t>(c.channels))
            << c.from << "->" << c.to;
        // 0.25 * 32767 is 8191.75, which rounds to 8192; a constant input must stay constant in
        // every channel, up to the last frame.
        EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](std::int16_t s) { return s == 8192; }));
    }
}

TEST(SampleConversionTest, ValuesAreInterpolatedAndCutToFullScale) {
    const std::vector<float> mono{0.0f, 1.0f, 3.0f, -2.0f};
    const auto out = ToDeviceSamples(mono, 1, 2, 1);  // doubled: halfway values between, cut after
    // Halfway between 3 and -2 lies 0.5, hence 16384; cutting to full scale first would have given
    // 0. The last input has no successor, so its value is repeated.
    const std::vector<std::int16_t> expected{0, 16384, 32767, 32767, 32767, 16384, -32767, -32767};
    EXPECT_EQ(out, expected);
    EXPECT_TRUE(ToDeviceSamples({}, 22050, 44100, 2).empty());
    // A source rate of zero gives an empty result rather than a division by zero.
    EXPECT_TRUE(ToDeviceSamples(mono, 0, 44100, 2).empty());
}

TEST(AmbientLoopTest, EightQuietSecondsThatLoopWithoutAClick) {
    const AudioClip loop = MakeAmbientLoop(22050);
    const auto& s = loop.Samples();
    EXPECT_NEAR(loop.Length(), kAmbientLoopSeconds, 1e-3f);
    float peak = 0.0f;
    double energy = 0.0;
    float biggestStep = 0.0f;
    for (std::size_t i = 0; i < s.size(); ++i) {
        peak = std::max(peak, std::abs(s[i]));
        energy += static_cast<double>(s[i]) * s[i];
        if (i > 0)
            biggestStep = std::max(biggestStep, std::abs(s[i] - s[i - 1]));
    }
    const double rms = std::sqrt(energy / static_cast<double>(s.size()));
    EXPECT_GT(rms, 0.02);   // heard
    EXPECT_LT(peak, 0.5f);  // under the battle
    // from the last sample back to the first is a step like any other
    EXPECT_LE(std::abs(s.front() - s.back()), biggestStep * 1.05f);
}

}  // namespace
}  // namespace tanks::frontend
