/*
 * Fills in a cell's fields and answers two questions about another cell from columns and rows
 * alone: how many steps away it is, and in which keypad direction.
 */
#include "space/map/Node.h"

#include <algorithm>
#include <cstdlib>

namespace tanks {

Node::Node(int newId, bool _walkable, Vector3 _worldPos, int _gridX, int _gridY, int _cost,
           NodeType _type)
    : id(newId),
      walkable(_walkable),
      worldPosition(_worldPos),
      gridX(_gridX),
      gridY(_gridY),
      cost(_cost),
      type(_type) {}

int Node::Distance(const Node& other) const {
    int dx = std::abs(gridX - other.gridX);
    int dy = std::abs(gridY - other.gridY);
    // Offsets of 5 and 2 make 2 diagonal and 3 straight steps: 28 + 30 = 58.
    int diagonal = std::min(dx, dy);
    return 14 * diagonal + 10 * (std::max(dx, dy) - diagonal);
}

int Node::Dir(const Node& other) const {
    // Rows of the keypad from the top: above, same row, below.
    static constexpr int codes[3][3] = {{1, 2, 3}, {4, 0, 6}, {7, 8, 9}};
    int column = other.gridX < gridX ? 0 : (other.gridX == gridX ? 1 : 2);
    int row = other.gridY > gridY ? 0 : (other.gridY == gridY ? 1 : 2);
    return codes[row][column];
}

}  // namespace tanks
