#pragma once
// Draws the scene's decoration props (rocks, trees, bushes, crates, puddles, lamps) from
// the battle view, each at its position, size and turn. Puddles lie flat on the floor and
// are drawn with it; the rest stand on it with a soft shadow.
#include "frontend/PaintContext.h"

namespace tanks {
class BattleView;
}

namespace tanks::frontend {

void DrawFlatProps(const PaintContext& ctx, const BattleView& view);
void DrawStandingProps(const PaintContext& ctx, const BattleView& view);

}  // namespace tanks::frontend
