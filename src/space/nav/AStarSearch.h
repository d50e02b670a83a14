#pragma once
// A* search over the map's node graph, from a start node to a target node.
//
// The working tables are shared and sized once per map by `Init` (the map's set-up), then
// reused by every search, so searches run one at a time: on the path worker thread, or
// on the frame thread in lockstep mode (see PathManager). A search allocates nothing.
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
    // Sizes the tables for a grid of `size` nodes [Limit: every node id < size].
    static void Init(int size);

    // The start node, the nodes where the path turns, and the target node; the start
    // alone when start and target are the same node; empty when the target cannot be
    // reached. The caller guarantees a walkable target. The list is reused by the next
    // search, so consume it before searching again.
    static const std::vector<Node*>& FindPath(Node* startNode, Node* targetNode);

    // Positive when a belongs nearer the root of the open set.
    static int Compare(const Node& nodeA, const Node& nodeB);

    // Nodes taken off the open set by the last search.
    static int LastExpanded() { return expanded; }
    // The g cost of a node in the last search (0 when it was never reached).
    static int GCost(const Node& node);
    // The heuristic recorded for a node in the last search.
    static int HCost(const Node& node);

private:
    // f in the high half, h in the low half: smaller f first, then smaller h.
    using Priority = std::uint64_t;
    static Priority PriorityOf(int g, int h);

    static const std::vector<Node*>& RetracePath(Node* startNode, Node* endNode);

    static SearchTables tables;  // g and h costs, parents, open and closed sets by node id
    static Heap<Node, Priority> openSet;
    static std::vector<Node*> path;
    static int expanded;
    static NavGraph graph;
};

}  // namespace tanks
