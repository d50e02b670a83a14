#pragma once
// The colours of the debug overlay: bright enough to read over the floor, walls and
// tanks, and apart from the team colours.
#include "platform/Color.h"

namespace tanks::frontend {

inline constexpr Color kDebugNode = Color::FromBytes(0x5c, 0xe0, 0xf0);        // search nodes
inline constexpr Color kDebugRun = Color::FromBytes(0xf2, 0xc9, 0x4c);         // straight runs
inline constexpr Color kDebugCurve = Color::FromBytes(0xe8, 0x7c, 0xf2);       // corner curves
inline constexpr Color kDebugSeen = Color::FromBytes(0x6c, 0xe0, 0x7a);        // in view
inline constexpr Color kDebugHeard = Color::FromBytes(0xff, 0xa8, 0x3c);       // only heard
inline constexpr Color kDebugOutOfSight = Color::FromBytes(0xb4, 0xbe, 0xd2);  // out of view
inline constexpr Color kDebugForgotten = Color::FromBytes(0x80, 0x84, 0x88);   // past the span
inline constexpr Color kDebugTarget = Color::FromBytes(0xff, 0x4a, 0x4a);
inline constexpr Color kDebugCone = Color::FromBytes(0xf4, 0xf0, 0xdc);
inline constexpr Color kDebugShotRange = Color::FromBytes(0xff, 0x7a, 0x5a);
inline constexpr Color kDebugAim = Color::FromBytes(0xf4, 0xf6, 0xff);
inline constexpr Color kDebugNoise = Color::FromBytes(0xff, 0x6a, 0xc8);
inline constexpr Color kDebugPanel{0.04f, 0.06f, 0.05f, 0.82f};

}  // namespace tanks::frontend
