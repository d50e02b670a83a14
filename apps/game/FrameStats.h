#pragma once
// Per-frame timings of a benchmark run, summed up as median and 99th percentile.
#include <string>
#include <vector>

namespace tanks::game {

class FrameStats {
public:
    explicit FrameStats(std::size_t frames) { seconds.reserve(frames); }
    void Add(double frameSeconds) { seconds.push_back(frameSeconds); }
    std::size_t Count() const { return seconds.size(); }
    // [Units: milliseconds]
    double MedianMs() const { return PercentileMs(50); }
    double P99Ms() const { return PercentileMs(99); }
    // "median 1.23 ms, p99 2.34 ms"
    std::string Summary() const;

private:
    double PercentileMs(int percent) const;
    std::vector<double> seconds;
};

// Seconds of processor time this process has used, all threads together.
double ProcessCpuSeconds();

}  // namespace tanks::game
