#pragma once
// Uniform-cost (Dijkstra) search over the map's node graph that expands outward from a
// start node until it reaches a node holding a wanted item (or a given node): the nearest
// item of a kind.
//
// Shares the arrangement of AStarSearch: each object keeps its own tables, sized once per
// map by `Init` and reused by every search, one search at a time (its path worker). Step
// costs are those of A*.
#include <vector>

#include "space/nav/Heap.h"
#include "space/nav/NavGraph.h"
#include "space/nav/SearchTables.h"

namespace tanks {

class Node;

class NearestItemSearch {
public:
    void Init(int size);

    // The cleared list of wanted node ids (repeats are harmless); fill it, then call
    // FindPath(startNode).
    std::vector<int>& GetItemList();

    // The nodes from the first step after the start up to the nearest node whose id is in
    // the item set, every node kept; empty when none is reachable or when the start node
    // itself holds an item. Reused by the next search.
    const std::vector<const Node*>& FindPath(const Node* startNode);
    // The same search stopping at targetNode.
    const std::vector<const Node*>& FindPath(const Node* startNode, const Node* targetNode);

    // Positive when a (the smaller cost) belongs nearer the root.
    int Compare(const Node& nodeA, const Node& nodeB) const;

    int LastExpanded() const { return expanded; }
    // Cost from the start in the last search (2147483647 when never reached).
    int Cost(const Node& node) const;

private:
    template <typename Condition>
    const std::vector<const Node*>& Search(const Node* startNode, Condition condition);
    const std::vector<const Node*>& RetracePath(const Node* startNode, const Node* endNode);

    SearchTables tables;  // costs, parents, open and closed sets by node id
    Heap<const Node, int> openSet;
    std::vector<const Node*> path;
    std::vector<int> itemList;
    std::vector<char> itemMarks;  // by node id: holds a wanted item
    int expanded = 0;
    NavGraph graph;
};

}  // namespace tanks
