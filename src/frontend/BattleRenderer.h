#pragma once
// Draws the battle's world from its read-only view, through the camera, in this order:
// the arena that stays put (floor and grid, on the lit map dark with the lamps' pools,
// puddles, walls and props with their shadows: the ArenaLayer's picture), the moving
// light pools of the lit map, items, tanks, shots, effects, the field-of-view cone and
// the labels above the tanks. When no picture can be kept, the arena is drawn shape by
// shape instead, with the items between the puddles and the walls. Owns the arena's
// picture and the frame's light field.
#include "frontend/ArenaLayer.h"
#include "frontend/Camera.h"
#include "frontend/Canvas.h"
#include "frontend/LightField.h"

namespace tanks {
class BattleView;
}

namespace tanks::frontend {

class SlugTrails;

class BattleRenderer {
public:
    void DrawWorld(Canvas& canvas, const Camera& camera, const BattleView& view,
                   const SlugTrails& slugs, float realTime);

private:
    ArenaLayer arena;
    LightField lights;
};

}  // namespace tanks::frontend
