#pragma once
// Draws the arena from the battle view: the floor (tinted by the scene's floor colour,
// dark on the lit map) with a faint grid that fades as the view zooms out, and the walls
// (the border and every wall shape's surface) in warm stone with a soft shadow and a
// darker rim along their edge. Blocked cells are not drawn in the game. On a lit arena the
// border's band is drawn with the floor, under the light pools, so they light it too.
#include "frontend/PaintContext.h"

namespace tanks {
class BattleView;
class MapScene;
}  // namespace tanks

namespace tanks::frontend {

// The floor colour of a scene: the game's floor tinted toward the scene's own colour.
Color FloorColourFor(Color sceneFloor);
// [Limit: 0 to 1] How strongly the grid shows at a zoom of `pixelsPerUnit`.
float GridOpacity(float pixelsPerUnit);

// [Units: world units] Where the arena's floor is centred.
Vector2 ArenaCentre(const MapScene& scene);
// The floor colour beyond the arena's edge (darker), lit as `ctx` lights it.
Color BeyondArenaColour(const PaintContext& ctx, const MapScene& scene);

void DrawFloor(const PaintContext& ctx, const BattleView& view);
void DrawWalls(const PaintContext& ctx, const BattleView& view);
// The same for a scene with no battle in it (the set-up panel's map picture, the map
// editor).
void DrawFloor(const PaintContext& ctx, const MapScene& scene);
void DrawWalls(const PaintContext& ctx, const MapScene& scene);

}  // namespace tanks::frontend
