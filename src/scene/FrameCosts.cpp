/*
 * Sorts frame times into three histograms, one for each crowd size, and reads medians back from
 * them. Add picks the group and bin and raises the group's frame total with it; MedianMicroseconds
 * relies on that total matching the sum of the bins.
 */
#include "scene/FrameCosts.h"

#include <algorithm>
#include <cmath>

namespace tanks {
namespace {

// Bins grow by one percent from 0.01 µs; the last one holds everything from about 4 s.
constexpr double Smallest = 0.01;
constexpr double Step = 1.01;
constexpr int BinCount = 2000;

}  // namespace

FrameCosts::FrameCosts() {
    for (auto& group : bins) {
        group.assign(BinCount, 0);
    }
}

FrameCosts::Crowd FrameCosts::CrowdOf(int tanksAlive) {
    if (tanksAlive >= 10) {
        return Crowd::TenOrMore;
    }
    return tanksAlive >= 4 ? Crowd::FourToNine : Crowd::ThreeOrFewer;
}

int FrameCosts::Bin(double microseconds) {
    // Written as a negated test so that NaN lands here too, and no logarithm is taken of zero or a
    // negative time.
    if (!(microseconds > Smallest)) {
        return 0;  // also a clock that did not move
    }
    // For 1 µs, log(100) / log(1.01) is about 462.8, so bin 462, whose centre reads back as about
    // 0.997 µs.
    const double bin = std::floor(std::log(microseconds / Smallest) / std::log(Step));
    // Capped while still a double, since converting an oversized value to int would be undefined.
    return static_cast<int>(std::min(bin, static_cast<double>(BinCount - 1)));
}

double FrameCosts::BinCentre(int bin) {
    return Smallest * std::pow(Step, static_cast<double>(bin) + 0.5);
}

void FrameCosts::Add(int tanksAlive, double microseconds) {
    const auto group = static_cast<std::size_t>(CrowdOf(tanksAlive));
    ++bins[group][static_cast<std::size_t>(Bin(microseconds))];
    ++frames[group];
}

std::int64_t FrameCosts::Frames(Crowd crowd) const {
    return frames[static_cast<std::size_t>(crowd)];
}

double FrameCosts::MedianMicroseconds(Crowd crowd) const {
    const auto group = static_cast<std::size_t>(crowd);
    if (frames[group] == 0) {
        return 0.0;
    }
    // The lower median: the frame at rank ceil(n / 2).
    const std::int64_t rank = (frames[group] + 1) / 2;
    // With 4 frames the rank is 2, so the walk stops at the bin holding the second cheapest.
    std::int64_t seen = 0;
    for (int bin = 0; bin < BinCount; ++bin) {
        seen += bins[group][static_cast<std::size_t>(bin)];
        if (seen >= rank) {
            return BinCentre(bin);
        }
    }
    return BinCentre(BinCount - 1);
}

}  // namespace tanks
