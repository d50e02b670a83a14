#pragma once
// Uniform-cost (Dijkstra) search over the map's node graph that expands outward from a
// start node until it reaches a node holding a wanted item (or a given node): the nearest
// item of a kind.
//
// Shares the arrangement of AStarSearch: tables sized once per map by `Init`, reused by
// every search, one search at a time (the path worker). Step costs are those of A*.
#include <vector>

#include "space/nav/Heap.h"
#include "space/nav/NavGraph.h"
#include "space/nav/SearchTables.h"

namespace tanks {

class Node;

class NearestItemSearch {
public:
    static void Init(int size);

    // The cleared list of wanted node ids (repeats are harmless); fill it, then call
    // FindPath(startNode).
    static std::vector<int>& GetItemList();

    // The nodes from the first step after the start up to the nearest node whose id is in
    // the item set, every node kept; empty when none is reachable or when the start node
    // itself holds an item. Reused by the next search.
    static const std::vector<Node*>& FindPath(Node* startNode);
    // The same search stopping at targetNode.
    static const std::vector<Node*>& FindPath(Node* startNode, Node* targetNode);

    // Positive when a (the smaller cost) belongs nearer the root.
    static int Compare(const Node& nodeA, const Node& nodeB);

    static int LastExpanded() { return expanded; }
    // Cost from the start in the last search (2147483647 when never reached).
    static int Cost(const Node& node);

private:
    template <typename Condition>
    static const std::vector<Node*>& Search(Node* startNode, Condition condition);
    static const std::vector<Node*>& RetracePath(Node* startNode, Node* endNode);

    static SearchTables tables;  // costs, parents, open and closed sets by node id
    static Heap<Node, int> openSet;
    static std::vector<Node*> path;
    static std::vector<int> itemList;
    static std::vector<char> itemMarks;  // by node id: holds a wanted item
    static int expanded;
    static NavGraph graph;
};

}  // namespace tanks
