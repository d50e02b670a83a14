#pragma once
// Draws the battle's world from its read-only view, through the camera, in this order:
// the floor and its grid (on the lit map: dark, then the light pools), puddles, items,
// walls and props with their shadows, tanks, shots, effects, the field-of-view cone and
// the labels above the tanks. Owns the frame's light field; keeps nothing else between
// frames.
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
    LightField lights;
};

}  // namespace tanks::frontend
