#pragma once
// The battle report's frame costs: the median cost of a frame with 10 or more tanks
// alive, with 4 to 9 and with 3 or fewer, beside the whole run's speed.
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "scene/FrameCosts.h"

namespace tanks::sim {

inline constexpr struct {
    FrameCosts::Crowd crowd;
    const char* key;
    const char* text;
} FrameCrowds[] = {{FrameCosts::Crowd::TenOrMore, "tenOrMore", "10 or more"},
                   {FrameCosts::Crowd::FourToNine, "fourToNine", "4 to 9"},
                   {FrameCosts::Crowd::ThreeOrFewer, "threeOrFewer", "3 or fewer"}};

// {"tenOrMore": {"frames": n, "medianMicroseconds": x}, ...}
inline nlohmann::json FrameCostJson(const FrameCosts& costs) {
    nlohmann::json groups = nlohmann::json::object();
    for (const auto& group : FrameCrowds) {
        groups[group.key] = {{"frames", costs.Frames(group.crowd)},
                             {"medianMicroseconds", costs.MedianMicroseconds(group.crowd)}};
    }
    return groups;
}

// "Frame cost (median by tanks alive): 10 or more 12.3 µs (4000 frames), ..."
inline std::string FrameCostText(const FrameCosts& costs) {
    std::ostringstream out;
    out.setf(std::ios::fixed);
    out.precision(1);
    out << "Frame cost (median by tanks alive):";
    const char* separator = " ";
    for (const auto& group : FrameCrowds) {
        out << separator << group.text << " ";
        if (costs.Frames(group.crowd) == 0) {
            out << "no frames";
        } else {
            out << costs.MedianMicroseconds(group.crowd) << " µs (" << costs.Frames(group.crowd)
                << " frames)";
        }
        separator = ", ";
    }
    out << "\n";
    return out.str();
}

}  // namespace tanks::sim
