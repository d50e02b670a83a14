#pragma once
// Draws every living, shown tank of the battle view from its scene objects: the hull mesh
// (one of four hull shapes by its variant) turned toward where it drives, the turret mesh
// (one of four turret shapes) turned to the heading and moved by the recoil and the shake
// its transforms carry, a barrel for the weapon it holds, all in shades of the team colour
// with soft shadows. A mesh's rim amount flashes it white.
#include "frontend/PaintContext.h"

namespace tanks {
class BattleView;
class Tank;
}  // namespace tanks

namespace tanks::frontend {

inline constexpr int kHullShapes = 4;
inline constexpr int kTurretShapes = 4;

// The tank is drawn this frame: alive and its view shown (the field of view may hide it).
bool IsTankShown(const Tank& tank);
void DrawTanks(const PaintContext& ctx, const BattleView& view);

}  // namespace tanks::frontend
