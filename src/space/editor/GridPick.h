#pragma once
// The node whose square cell holds a world point, for the editing tool's pointer.
//
// The battle's ArenaMap::NodeFromWorldPoint spreads the grid's cells over the arena by
// rounding and so may give a neighbour of the cell under the point, up to half a cell
// off near the arena's edges; what a map maker clicks must be the cell drawn there.
#include "platform/Vector2.h"

namespace tanks {

class ArenaMap;
class Node;

// Null off the grid (or for an empty slot).
Node* NodeUnder(const ArenaMap& map, Vector2 worldPoint);

}  // namespace tanks
