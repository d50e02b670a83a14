#pragma once
// A map drawn from above into RGB pixels, without a window (the picture of
// `tanks-sim render` and the editor's "Export PNG"): the floor, blocked cells shaded by
// cost, walls, node centres, decoration, the lights of a lit map, spawn points in team
// colours with their numbers and the items.
#include <cstdint>
#include <vector>

#include "platform/Color.h"
#include "space/map/MapInfo.h"
#include "space/map/Node.h"

namespace tanks {

class ArenaMap;
class MapScene;

struct MapPixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;  // rows from the top, 3 bytes a pixel
};

// `pixelsPerUnit` [Limit: 2 to 64]
MapPixels DrawMapPicture(const MapScene& scene, const ArenaMap& map, const MapInfo& info,
                         int pixelsPerUnit);

// How a cell is shaded by its cost on `floor` (walkable) or `blocked` ground: the dearer,
// the darker.
Color CellShade(const Node& node, Color floor, Color blocked);

}  // namespace tanks
