/*
 * Holds the shared colours as compile-time constants, with small pure functions that derive
 * variants from them. Colour channels run from 0 to 1, while FromBytes takes them as 0 to 255,
 * written in hexadecimal or decimal. The functions return a new colour and leave their argument
 * unchanged.
 */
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
    // The clamp matters for factors above 1: a channel of 0.8 scaled by 1.5 would be 1.2 and is
    // held at 1. LightField::Shade is a different function, taking a position.
    return {std::clamp(c.r * factor, 0.0f, 1.0f), std::clamp(c.g * factor, 0.0f, 1.0f),
            std::clamp(c.b * factor, 0.0f, 1.0f), c.a};
}

// `c` moved toward white by `amount` (0: unchanged, 1: white), alpha kept.
constexpr Color Tint(Color c, float amount) {
    // Not clamped, so `amount` must stay within 0 to 1. A channel of 0.2 moved by 0.6 becomes 0.2
    // + 0.8 * 0.6 = 0.68.
    return {c.r + (1.0f - c.r) * amount, c.g + (1.0f - c.g) * amount, c.b + (1.0f - c.b) * amount,
            c.a};
}

// Replaces the alpha rather than scaling it, so any transparency `c` had is lost.
constexpr Color WithAlpha(Color c, float alpha) {
    return {c.r, c.g, c.b, alpha};
}

}  // namespace tanks::frontend

namespace tanks::frontend {

inline constexpr Color kHealthItem = Color::FromBytes(0x3c, 0xb8, 0x5a);
inline constexpr Color kShotgunItem = Color::FromBytes(0xff, 0x9a, 0x2e);
inline constexpr Color kRocketItem = Color::FromBytes(0xff, 0xd8, 0x3a);
inline constexpr Color kRailItem = Color::FromBytes(0x4c, 0xe8, 0xf0);
inline constexpr Color kMuzzleFlash = Color::FromBytes(0xff, 0xf3, 0xb0);
inline constexpr Color kFireOrange = Color::FromBytes(0xff, 0x8a, 0x2a);
inline constexpr Color kFireRed = Color::FromBytes(0x7a, 0x14, 0x0c);
inline constexpr Color kHudText{0.95f, 0.96f, 0.94f, 1.0f};
// Partly transparent, so what lies beneath a panel still shows through.
inline constexpr Color kHudPanel{0.05f, 0.07f, 0.06f, 0.62f};
inline constexpr Color kHudAccent = Color::FromBytes(0xf2, 0xc9, 0x4c);

}  // namespace tanks::frontend
