/*
 * Sorts recorded frame times to pick percentiles, and reads the process's CPU clock.
 */
#include "FrameStats.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

namespace tanks::game {

double FrameStats::PercentileMs(int percent) const {
    if (seconds.empty())
        return 0.0;
    std::vector<double> sorted = seconds;
    std::sort(sorted.begin(), sorted.end());
    // Integer division picks the rank: with 10 samples, 50 gives index 5 and 99 gives 9. The
    // minimum keeps 100 in range.
    const std::size_t at =
        std::min(sorted.size() - 1, sorted.size() * static_cast<std::size_t>(percent) / 100);
    return sorted[at] * 1000.0;
}

std::string FrameStats::Summary() const {
    char text[96];
    std::snprintf(text, sizeof text, "median %.2f ms, p99 %.2f ms", MedianMs(), P99Ms());
    return text;
}

double ProcessCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

}  // namespace tanks::game
