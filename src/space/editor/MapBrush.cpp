/*
 * Collects the cells around the pointer and writes the brush's mode into them. Paint changes the
 * map's nodes directly and records no undo step, so that is left to the caller.
 */
#include "space/editor/MapBrush.h"

#include <algorithm>

#include "space/editor/GridPick.h"
#include "space/map/ArenaMap.h"

namespace tanks {

std::vector<Node*> MapBrush::Covered(const ArenaMap& map, Vector2 at) const {
    std::vector<Node*> nodes;
    const Node* centre = NodeUnder(map, at);
    if (centre == nullptr)
        return nodes;
    const int r = std::clamp(radius, 0, MaxRadius);
    for (int dy = -r; dy <= r; ++dy) {
        for (int dx = -r; dx <= r; ++dx) {
            // Radius 1 allows up to 2, so the diagonals stay and 9 cells are covered; radius 2
            // allows up to 6, which drops the four corners (8) and leaves 21.
            if (dx * dx + dy * dy > r * r + r)  // a round patch, not a diamond at radius 1
                continue;
            if (Node* node = map.GetNode(centre->gridX + dx, centre->gridY + dy))
                nodes.push_back(node);
        }
    }
    return nodes;
}

bool MapBrush::Paint(const ArenaMap& map, Vector2 at) const {
    bool changed = false;
    for (Node* node : Covered(map, at)) {
        const bool walkable = mode == BrushMode::Blocked    ? false
                              : mode == BrushMode::Walkable ? true
                                                            : node->walkable;
        const int newCost =
            mode == BrushMode::Cost ? std::clamp(cost, 0, Node::MaxCost) : node->cost;
        // Compared before the writes below, which would otherwise hide every change.
        changed = changed || walkable != node->walkable || newCost != node->cost;
        node->walkable = walkable;
        node->cost = newCost;
    }
    return changed;
}

}  // namespace tanks
