#pragma once
// Draws the shots in flight from the battle view: the blaster's glowing bolt, the
// shotgun's pellets, the rocket with its smoke trail and, once it has hit, its blast as a
// growing translucent ring, and the rail gun's thin bright lines as they fade.
#include "frontend/PaintContext.h"

namespace tanks {
class BattleView;
}

namespace tanks::frontend {

class SlugTrails;

void DrawProjectiles(const PaintContext& ctx, const BattleView& view, const SlugTrails& slugs);

}  // namespace tanks::frontend
