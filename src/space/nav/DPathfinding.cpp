/*
 * Finds the cheapest route outward from a start node, ending at a listed item node or at one given
 * node. Both FindPath forms pass a stop condition to Search, which resets the tables and seeds the
 * start, and RetracePath builds the list from the recorded parents. All state is static, so the
 * whole program shares one set of tables and one result list, and searches must not overlap. Init
 * has to size the tables before anything else is called.
 */
#include "space/nav/DPathfinding.h"

#include <algorithm>
#include <limits>

#include "space/map/Node.h"
#include "space/nav/GridSearch.h"

namespace tanks {

std::vector<int> DPathfinding::costs;
std::vector<Node*> DPathfinding::parents;
std::vector<SearchState> DPathfinding::closedSet;
Heap<Node, int> DPathfinding::openSet;
std::vector<Node*> DPathfinding::path;
std::vector<int> DPathfinding::itemList;
std::vector<char> DPathfinding::itemMarks;
int DPathfinding::expanded = 0;
NavGraph DPathfinding::graph;

void DPathfinding::Init(int size) {
    const auto n = static_cast<std::size_t>(size);
    // The largest int stands for "not reached", so any real cost compares as lower.
    costs.assign(n, std::numeric_limits<int>::max());
    parents.assign(n, nullptr);
    closedSet.assign(n, SearchState::Unseen);
    openSet = Heap<Node, int>(size);
    path.clear();
    path.reserve(n);
    itemList.clear();
    itemList.reserve(64);
    itemMarks.assign(n, 0);
    graph.Reset(size);
}

std::vector<int>& DPathfinding::GetItemList() {
    // Clearing keeps the capacity, so refilling the list seldom allocates. The ids stay after a
    // search: calling FindPath again without this call looks for the same items.
    itemList.clear();
    return itemList;
}

int DPathfinding::Compare(const Node& nodeA, const Node& nodeB) {
    return Heap<Node, int>::Compare(costs[static_cast<std::size_t>(nodeA.id)],
                                    costs[static_cast<std::size_t>(nodeB.id)]);
}

int DPathfinding::Cost(const Node& node) {
    return costs[static_cast<std::size_t>(node.id)];
}

const std::vector<Node*>& DPathfinding::FindPath(Node* startNode) {
    for (int id : itemList) {
        // Ids outside the grid are skipped, so a negative or too large entry can't write past the
        // marks; a repeated id just sets the same mark twice.
        if (id >= 0 && static_cast<std::size_t>(id) < itemMarks.size()) {
            itemMarks[static_cast<std::size_t>(id)] = 1;
        }
    }
    const std::vector<Node*>& result =
        Search(startNode, [](int id) { return itemMarks[static_cast<std::size_t>(id)] != 0; });
    // The marks may be cleared only now, because the stop condition reads them throughout the
    // search. The result refers to the path list, which this does not touch.
    std::fill(itemMarks.begin(), itemMarks.end(), 0);
    return result;
}

const std::vector<Node*>& DPathfinding::FindPath(Node* startNode, Node* targetNode) {
    return Search(startNode, [target = targetNode->id](int id) { return id == target; });
}

template <typename Condition>
const std::vector<Node*>& DPathfinding::Search(Node* startNode, Condition condition) {
    // Every table is refilled in full, so even a search that ends after a few nodes costs time in
    // proportion to the grid size.
    std::fill(closedSet.begin(), closedSet.end(), SearchState::Unseen);
    openSet.Clear();
    std::fill(parents.begin(), parents.end(), nullptr);
    path.clear();
    std::fill(costs.begin(), costs.end(), std::numeric_limits<int>::max());
    expanded = 0;

    costs[static_cast<std::size_t>(startNode->id)] = 0;
    graph.Ensure(startNode);
    openSet.Add(startNode, 0);
    closedSet[static_cast<std::size_t>(startNode->id)] = SearchState::Open;
    Node* reached = GridSearch::Run(graph, costs, parents, closedSet, openSet, expanded, condition,
                                    [](int id) { return costs[static_cast<std::size_t>(id)]; });
    return reached != nullptr ? RetracePath(startNode, reached) : path;
}

// Every node from the first step up to the end; empty when the search ended on the start.
const std::vector<Node*>& DPathfinding::RetracePath(Node* startNode, Node* endNode) {
    // The loop tests for the start before following a parent, so the start's null parent is never
    // used.
    for (Node* cur = endNode; cur != startNode; cur = parents[static_cast<std::size_t>(cur->id)]) {
        path.push_back(cur);
    }
    std::reverse(path.begin(), path.end());
    return path;
}

}  // namespace tanks
