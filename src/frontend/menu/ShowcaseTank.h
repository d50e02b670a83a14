#pragma once
// The tank that turns slowly behind the main menu's panels: a large tank in the team
// colours on the arena floor, its hull turning one way and its turret the other, drawn
// with the canvas in screen pixels.
#include "frontend/Canvas.h"
#include "frontend/PixelSize.h"

namespace tanks::frontend {

// [Units: degrees per second] How fast the hull turns.
inline constexpr float kShowcaseTurnRate = 12.0f;

// Fills `screen` with the floor and its grid and draws the tank as it stands `seconds`
// after the menu opened.
void DrawShowcase(Canvas& canvas, PixelSize screen, float seconds);

}  // namespace tanks::frontend
