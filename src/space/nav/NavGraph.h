#pragma once
// A compact copy of the map's node graph for the grid searches: per node id its grid
// cell and its edges to walkable neighbours (in the stored neighbour order) with the cost
// of entering each (Distance + the neighbour's cost). The searches walk these flat tables
// instead of the scattered node objects.
//
// Every node gets the same number of edge slots (`Degree()`, the most walkable neighbours
// of any node: 8 on a grid), so a search's edge loop always runs the same number of times.
// The slots a node does not need lead to `Sentinel()`, the id past the last node, which a
// search keeps closed (see SearchTables).
//
// The copy is made lazily: the first search from a node not yet known copies everything
// reachable through neighbour links from it (every cell of a grid, walkable or not, links
// to its neighbours, so one copy usually covers the map). `Reset` (the searches' Init, at
// the first search after every map set-up, see PathSearches) forgets it, so nodes changed
// after set-up but before the first search are seen; the node graph must not change
// between searches of one set-up.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace tanks {

class Node;

class NavGraph {
public:
    struct Edge {
        std::int32_t to;    // neighbour id, or Sentinel() in an unused slot
        std::int32_t cost;  // Distance(node, neighbour) + neighbour's cost
    };

    // The slots per node of a grid, and of any graph until a node has more neighbours.
    static constexpr int GridDegree = 8;

    // Forgets the copy; ids of the next map lie below `size`.
    void Reset(int size);
    // Makes sure `node` and everything linked to it are copied.
    void Ensure(const Node* node);

    const Node* NodeOf(int id) const { return nodes[static_cast<std::size_t>(id)]; }
    int Sentinel() const { return static_cast<int>(nodes.size()); }
    int Degree() const { return degree; }
    const Edge* EdgesBegin(int id) const { return edges.data() + Index(id) * Index(degree); }
    const Edge* EdgesEnd(int id) const { return EdgesBegin(id) + degree; }
    struct Cell {
        std::int32_t x = 0;
        std::int32_t y = 0;
    };
    Cell CellOf(int id) const { return cells[Index(id)]; }

    // Node::Distance from a copied node to a cell: 14 per diagonal step, 10 per straight
    // one, that is 14 min + 10 (max - min) = 10 (dx + dy) - 6 min, without a branch.
    int Distance(int a, Cell b) const {
        const Cell cell = cells[Index(a)];
        const int dx = std::abs(cell.x - b.x);
        const int dy = std::abs(cell.y - b.y);
        return 10 * (dx + dy) - 6 * std::min(dx, dy);
    }

private:
    static std::size_t Index(int id) { return static_cast<std::size_t>(id); }
    static int WalkableNeighbours(const Node& node);
    void Copy(const Node* node);

    std::vector<const Node*> nodes;
    std::vector<Cell> cells;         // grid column and row by id
    std::vector<Edge> edges;         // Degree() slots per node id
    std::vector<const Node*> known;  // every node copied, in discovery order
    int degree = 0;
};

}  // namespace tanks
