#pragma once
// One square cell of an arena's grid: whether a tank may stand on it, what it costs to
// cross, where its centre lies and which cells touch it.
//
// The grid searches index their tables by `id`, the node's slot in the map's node array.
// Row 0 is the bottom row; column 0 the left column.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/Vector3.h"

namespace tanks {

// Stored in map files and edited by the map tool; no search or movement reads it.
enum class NodeType : std::int32_t { Normal = 0, Door = 1 };

class Node {
public:
    // Open ground costs this much to enter; a cell under a wall this much before the blur.
    static constexpr int OpenCost = 10;
    static constexpr int WallCost = 250;
    // The dearest a map file may make a node, so that no path over a grid of a million
    // cells adds up to more than an int holds.
    static constexpr int MaxCost = 1000;

    Node(int newId, bool _walkable, Vector3 _worldPos, int _gridX, int _gridY, int _cost,
         NodeType _type);

    // Step distance in grid cells: 14 per diagonal step, 10 per straight step.
    int Distance(const Node& other) const;
    // The keypad code of `other` as seen from this node, top row first ("up" is +gridY):
    //   1 2 3 / 4 0 6 / 7 8 9.
    int Dir(const Node& other) const;

    int id;                        // slot in the node array and in the search tables
    bool walkable;                 // a tank may stand here
    Vector3 worldPosition;         // cell centre, world units, z = 0
    int gridX;                     // column, 0-based
    int gridY;                     // row, 0-based, 0 at the bottom
    std::vector<Node*> neighbors;  // up to 8, in the order of ArenaMap::GetNeighbours
    int cost;                      // added to every step that enters the node
    NodeType type;
};

// A map's nodes, row-major (cell (x, y) at x + y * gridSizeX). A slot may be empty when
// the grid does not fill the arena exactly.
using NodeArray = std::vector<std::unique_ptr<Node>>;

}  // namespace tanks
