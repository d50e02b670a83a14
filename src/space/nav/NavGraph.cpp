/*
 * Builds flat arrays of cells and edges from linked node objects, so that searches can work by id
 * alone. Ensure first discovers everything linked to a new node, then has Copy write its cell and
 * edges. Each id owns a block of `degree` edge slots, so a change of degree moves every block.
 * Reset must come first to set the size and fill the slots with the sentinel.
 */
#include "space/nav/NavGraph.h"

#include <algorithm>

#include "space/map/Node.h"

namespace tanks {

void NavGraph::Reset(int size) {
    const auto n = static_cast<std::size_t>(size);
    nodes.assign(n, nullptr);
    cells.assign(n, Cell{});
    degree = GridDegree;
    // The sentinel id equals `size`, one past the last node; Copy relies on finding it already in
    // the slots it leaves unwritten.
    edges.assign(n * GridDegree, Edge{size, 0});
    known.clear();
    known.reserve(n);
}

int NavGraph::WalkableNeighbours(const Node& node) {
    return static_cast<int>(std::count_if(node.neighbors.begin(), node.neighbors.end(),
                                          [](const Node* n) { return n->walkable; }));
}

void NavGraph::Ensure(const Node* node) {
    if (NodeOf(node->id) == node) {
        return;
    }
    const std::size_t firstNew = known.size();
    known.push_back(node);
    nodes[Index(node->id)] = node;
    int most = degree;
    // The list grows while it is walked, which makes this a breadth-first walk; indexes are used
    // because push_back may move the elements.
    for (std::size_t next = firstNew; next < known.size(); ++next) {
        const Node* n = known[next];
        most = std::max(most, WalkableNeighbours(*n));
        for (const Node* neighbour : n->neighbors) {
            // Recording the pointer before queueing also marks the node as seen, so cycles end and
            // no node is queued twice.
            if (nodes[Index(neighbour->id)] != neighbour) {
                nodes[Index(neighbour->id)] = neighbour;
                known.push_back(neighbour);
            }
        }
    }
    // With degree 8 and a node that has 10 walkable neighbours, the block of id 3 moves from slot
    // 24 to slot 30, so the old layout can't be kept.
    if (most > degree) {  // not a grid: wider slots, and every known node laid out again
        degree = most;
        edges.assign(nodes.size() * Index(degree), Edge{Sentinel(), 0});
        for (const Node* n : known) {
            Copy(n);
        }
        return;
    }
    for (std::size_t next = firstNew; next < known.size(); ++next) {
        Copy(known[next]);
    }
}

// Copies one node: its cell and its edges, the unused slots left leading to the sentinel.
void NavGraph::Copy(const Node* node) {
    const int id = node->id;
    cells[Index(id)] = Cell{node->gridX, node->gridY};
    Edge* slot = edges.data() + Index(id) * Index(degree);
    for (const Node* n : node->neighbors) {
        // Only the neighbour's walkability counts, so an unwalkable node still gets edges out of
        // it. A diagonal step onto a node of cost 5 is stored as 14 + 5 = 19.
        if (n->walkable) {
            *slot++ = Edge{n->id, node->Distance(*n) + n->cost};
        }
    }
}

}  // namespace tanks
