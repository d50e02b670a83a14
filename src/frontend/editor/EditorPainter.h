#pragma once
// Draws the map being edited: the game's floor and walls, every cell shaded by its cost
// as the map previews shade them, the spawn points in team colours with their numbers,
// the items by kind, and over them the selected node, the brush or the node under the
// pointer, and the place of the problem the map maker picked.
#include <optional>

#include "frontend/PaintContext.h"
#include "space/editor/MapBrush.h"
#include "space/editor/MapPlaces.h"

namespace tanks {
class MapManager;
}

namespace tanks::frontend {

struct EditorMarks {
    std::optional<Vector2> pointer;       // [Units: world units] on the map, if over it
    const MapBrush* brush = nullptr;      // outline the nodes it would paint
    std::optional<PlaceRef> heldPlace;    // a spawn point or item being dragged
    std::optional<Vector2> problemPlace;  // the problem picked in the list
};

void DrawEditedMap(const PaintContext& ctx, const MapManager& tool, const EditorMarks& marks);

}  // namespace tanks::frontend
