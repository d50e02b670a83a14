#pragma once
// A* search over the map's node graph, from a start node to a target node.
//
// Each search object keeps its own working tables, sized once per map by `Init` and
// reused by every search, so one object runs one search at a time: each path worker owns
// one (see PathSearches), and searches of different objects never share anything. A
// search reads the nodes and allocates nothing.
//
// Entering neighbour n from m costs Distance(m, n) (10 straight, 14 diagonal) plus n's
// cost; unwalkable nodes are never entered; a diagonal step is allowed whenever the
// diagonal node is walkable. The heuristic is the plain step distance, which never
// overestimates. Of two open nodes the one with the smaller f = g + h is expanded first,
// and on equal f the one with the smaller h.
#include <cstdint>
#include <vector>

#include "space/nav/Heap.h"
#include "space/nav/NavGraph.h"
#include "space/nav/SearchTables.h"

namespace tanks {

class Node;

class AStarSearch {
public:
    // Sizes the tables for a grid of `size` nodes [Limit: every node id < size]; forgets
    // the copy of the node graph.
    void Init(int size);

    // The start node, the nodes where the path turns, and the target node; the start
    // alone when start and target are the same node; empty when the target cannot be
    // reached. The caller guarantees a walkable target. The list is reused by the next
    // search, so consume it before searching again.
    const std::vector<const Node*>& FindPath(const Node* startNode, const Node* targetNode);

    // Positive when a belongs nearer the root of the open set.
    int Compare(const Node& nodeA, const Node& nodeB) const;

    // Nodes taken off the open set by the last search.
    int LastExpanded() const { return expanded; }
    // The g cost of a node in the last search (0 when it was never reached).
    int GCost(const Node& node) const;
    // The heuristic recorded for a node in the last search.
    int HCost(const Node& node) const;

private:
    // f in the high half, h in the low half: smaller f first, then smaller h.
    using Priority = std::uint64_t;
    static Priority PriorityOf(int g, int h);

    const std::vector<const Node*>& RetracePath(const Node* startNode, const Node* endNode);

    SearchTables tables;  // g and h costs, parents, open and closed sets by node id
    Heap<const Node, Priority> openSet;
    std::vector<const Node*> path;
    int expanded = 0;
    NavGraph graph;
};

}  // namespace tanks
