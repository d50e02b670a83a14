#pragma once
// Draws a tank as seen from above, and the health bar and name above it, in world units.
//
// The tank is about one unit across: a rounded hull between two darker tracks, turned
// toward where it drives, and a turret (a disc with a barrel) turned toward where it
// aims, all in shades of its team colour, with a soft shadow under it. A hit flashes the
// hull white.
#include <string_view>

#include "frontend/Canvas.h"
#include "platform/Color.h"
#include "platform/Vector2.h"

namespace tanks::frontend {

struct TankLook {
    Color team{1.0f, 1.0f, 1.0f, 1.0f};
    float hullDegrees = 0.0f;    // the direction of travel, counter-clockwise from +x
    float turretDegrees = 0.0f;  // the heading
    float flash = 0.0f;          // [Limit: 0 to 1] the white of a fresh hit
    float trackPhase = 0.0f;     // [Units: world units] distance driven, moves the treads
};

void DrawTank(Canvas& canvas, Vector2 centre, const TankLook& look);

// The name and the health bar above a tank at `centre`. health and trailing are 0..1
// (the trailing bar is the lighter one that catches up after a hit); the player's own bar
// is green, the others are in the team colour.
void DrawTankLabel(Canvas& canvas, Vector2 centre, std::string_view name, float health,
                   float trailing, bool isPlayer, Color team = {1.0f, 1.0f, 1.0f, 1.0f});

}  // namespace tanks::frontend
