#pragma once
// Draws the timed effects of the battle view: muzzle flashes (a pale yellow burst at the
// barrel, then a wisp of smoke), small explosions where a shot ends and the big explosion
// of a destroyed tank, orange turning dark red as they expand and fade over their life.
#include "frontend/PaintContext.h"

namespace tanks {
class BattleView;
}

namespace tanks::frontend {

void DrawEffects(const PaintContext& ctx, const BattleView& view);

}  // namespace tanks::frontend
