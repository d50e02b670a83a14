#pragma once
// A clip's mono float samples made ready for the sound device: resampled (linearly) to
// the device's rate, cut to [-1, 1], as signed 16-bit values repeated on each channel.
#include <cstdint>
#include <span>
#include <vector>

namespace tanks::frontend {

std::vector<std::int16_t> ToDeviceSamples(std::span<const float> mono, int sourceRate,
                                          int deviceRate, int channels);

}  // namespace tanks::frontend
