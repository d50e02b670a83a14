#pragma once
// The game's colours, and lighter and darker shades of any colour.
#include <algorithm>

#include "platform/Color.h"

namespace tanks::frontend {

inline constexpr Color kFloorColour = Color::FromBytes(0x1f, 0x2a, 0x22);
inline constexpr Color kGridColour = Color::FromBytes(0x2a, 0x37, 0x2d);
inline constexpr Color kWallColour = Color::FromBytes(0x9a, 0x94, 0x8a);
inline constexpr Color kWallEdgeColour = Color::FromBytes(0x7e, 0x78, 0x6f);
inline constexpr Color kBlueTeam = Color::FromBytes(126, 107, 255);
inline constexpr Color kRedTeam = Color::FromBytes(255, 11, 28);
inline constexpr Color kPlayerHealth = Color::FromBytes(88, 214, 104);

// `c` with each channel scaled by `factor` (below 1: darker), alpha kept.
constexpr Color Shade(Color c, float factor) {
    return {std::clamp(c.r * factor, 0.0f, 1.0f), std::clamp(c.g * factor, 0.0f, 1.0f),
            std::clamp(c.b * factor, 0.0f, 1.0f), c.a};
}

// `c` moved toward white by `amount` (0: unchanged, 1: white), alpha kept.
constexpr Color Tint(Color c, float amount) {
    return {c.r + (1.0f - c.r) * amount, c.g + (1.0f - c.g) * amount, c.b + (1.0f - c.b) * amount,
            c.a};
}

constexpr Color WithAlpha(Color c, float alpha) {
    return {c.r, c.g, c.b, alpha};
}

}  // namespace tanks::frontend
