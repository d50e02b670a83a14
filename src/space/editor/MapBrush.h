#pragma once
// The editing tool's brush: paints walkable ground, blocked ground or a cost over every
// node within `radius` cells of the node under the pointer (a round patch; radius 0 is
// that node alone). Blocking keeps each node's cost, as a right click does.
#include <vector>

#include "platform/Vector2.h"

namespace tanks {

class ArenaMap;
class Node;

enum class BrushMode { Walkable, Blocked, Cost };

struct MapBrush {
    static constexpr int MaxRadius = 8;  // [Units: cells]

    BrushMode mode = BrushMode::Blocked;
    int radius = 1;  // [Units: cells] [Limit: 0 to MaxRadius]
    int cost = 10;   // what BrushMode::Cost paints [Limit: 0 to Node::MaxCost]

    // The nodes the brush covers at world point `at`; none off the grid.
    std::vector<Node*> Covered(const ArenaMap& map, Vector2 at) const;
    // Paints the covered nodes; true when some node changed.
    bool Paint(const ArenaMap& map, Vector2 at) const;
};

}  // namespace tanks
