/*
 * Turns a world point into a cell index by flooring its distance from the grid's corner.
 */
#include "space/editor/GridPick.h"

#include <cmath>

#include "space/map/ArenaMap.h"

namespace tanks {

Node* NodeUnder(const ArenaMap& map, Vector2 worldPoint) {
    if (map.nodeDiameter <= 0.0f)
        return nullptr;
    // The lower left corner of cell (0, 0).
    const Vector2 corner = map.position - map.gridWorldSize * 0.5f;
    const float fx = std::floor((worldPoint.x - corner.x) / map.nodeDiameter);
    const float fy = std::floor((worldPoint.y - corner.y) / map.nodeDiameter);
    // Floor turns -0.3 cells into -1, which is rejected here; a plain cast would give cell 0. NaN
    // fails too.
    if (!(fx >= 0.0f && fy >= 0.0f && fx < static_cast<float>(map.gridSizeX) &&
          fy < static_cast<float>(map.gridSizeY)))
        return nullptr;
    return map.GetNode(static_cast<int>(fx), static_cast<int>(fy));
}

}  // namespace tanks
