#pragma once
// Draws the items lying on the map from the battle view: health as a white cross on a
// green tile turning as its scene object turns, the shotgun, rocket launcher and rail gun
// as small icons in orange, yellow and cyan, each on a soft shadow and bobbing gently.
// Taken items (inactive, waiting to respawn) are not drawn.
#include "frontend/PaintContext.h"

namespace tanks {
class BattleView;
}

namespace tanks::frontend {

void DrawItems(const PaintContext& ctx, const BattleView& view);

}  // namespace tanks::frontend
