/*
 * Walks the output frames one by one, blending the two source samples around each frame's
 * position.
 */
#include "frontend/SampleConversion.h"

#include <algorithm>
#include <cmath>

namespace tanks::frontend {
namespace {

// Both ends scale by 32767, so -1 gives -32767 and -32768 is not reached.
std::int16_t ToInt16(float sample) {
    return static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f));
}

}  // namespace

std::vector<std::int16_t> ToDeviceSamples(std::span<const float> mono, int sourceRate,
                                          int deviceRate, int channels) {
    if (mono.empty() || sourceRate <= 0 || deviceRate <= 0 || channels <= 0)
        return {};
    const double step = static_cast<double>(sourceRate) / deviceRate;  // source per device
    // Keeps the clip's duration: 4 samples at 22050 Hz for a 44100 Hz device give step 0.5 and 8
    // frames.
    const auto frames = static_cast<std::size_t>(std::llround(mono.size() / step));
    std::vector<std::int16_t> out;
    out.reserve(frames * static_cast<std::size_t>(channels));
    for (std::size_t f = 0; f < frames; ++f) {
        const double at = static_cast<double>(f) * step;
        const auto i = std::min(static_cast<std::size_t>(at), mono.size() - 1);
        // Past the last sample there is nothing to blend towards, so it is held: in that example
        // frame 7 sits at 3.5, and i and j are both 3.
        const std::size_t j = std::min(i + 1, mono.size() - 1);
        const auto t = static_cast<float>(at - static_cast<double>(i));
        const std::int16_t value = ToInt16(mono[i] + (mono[j] - mono[i]) * t);
        out.insert(out.end(), static_cast<std::size_t>(channels), value);
    }
    return out;
}

}  // namespace tanks::frontend
