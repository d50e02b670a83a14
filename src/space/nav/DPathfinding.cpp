#include "space/nav/DPathfinding.h"

#include <algorithm>
#include <limits>

#include "space/map/Node.h"
#include "space/nav/GridSearch.h"

namespace tanks {

std::vector<int> DPathfinding::costs;
std::vector<Node*> DPathfinding::parents;
std::vector<char> DPathfinding::closedSet;
Heap<Node, DPathfinding::OpenCompare> DPathfinding::openSet;
std::vector<Node*> DPathfinding::path;
std::vector<int> DPathfinding::itemList;
std::vector<char> DPathfinding::itemMarks;
int DPathfinding::expanded = 0;

void DPathfinding::Init(int size) {
    const auto n = static_cast<std::size_t>(size);
    costs.assign(n, std::numeric_limits<int>::max());
    parents.assign(n, nullptr);
    closedSet.assign(n, 0);
    openSet = Heap<Node, OpenCompare>(size, OpenCompare{});
    path.clear();
    path.reserve(n);
    itemList.clear();
    itemList.reserve(64);
    itemMarks.assign(n, 0);
}

std::vector<int>& DPathfinding::GetItemList() {
    itemList.clear();
    return itemList;
}

int DPathfinding::Compare(const Node& nodeA, const Node& nodeB) {
    const int a = costs[static_cast<std::size_t>(nodeA.id)];
    const int b = costs[static_cast<std::size_t>(nodeB.id)];
    if (a == b) {
        return 0;
    }
    return a < b ? 1 : -1;
}

int DPathfinding::Cost(const Node& node) {
    return costs[static_cast<std::size_t>(node.id)];
}

const std::vector<Node*>& DPathfinding::FindPath(Node* startNode) {
    for (int id : itemList) {
        if (id >= 0 && static_cast<std::size_t>(id) < itemMarks.size()) {
            itemMarks[static_cast<std::size_t>(id)] = 1;
        }
    }
    const std::vector<Node*>& result = Search(
        startNode, [](const Node* n) { return itemMarks[static_cast<std::size_t>(n->id)] != 0; });
    std::fill(itemMarks.begin(), itemMarks.end(), 0);
    return result;
}

const std::vector<Node*>& DPathfinding::FindPath(Node* startNode, Node* targetNode) {
    return Search(startNode, [targetNode](const Node* n) { return n == targetNode; });
}

template <typename Condition>
const std::vector<Node*>& DPathfinding::Search(Node* startNode, Condition condition) {
    std::fill(closedSet.begin(), closedSet.end(), 0);
    openSet.Clear();
    std::fill(parents.begin(), parents.end(), nullptr);
    path.clear();
    std::fill(costs.begin(), costs.end(), std::numeric_limits<int>::max());
    expanded = 0;

    costs[static_cast<std::size_t>(startNode->id)] = 0;
    openSet.Add(startNode);
    Node* reached = GridSearch::Run(costs, parents, closedSet, openSet, expanded, condition,
                                    [](const Node*) {});
    return reached != nullptr ? RetracePath(startNode, reached) : path;
}

// Every node from the first step up to the end; empty when the search ended on the start.
const std::vector<Node*>& DPathfinding::RetracePath(Node* startNode, Node* endNode) {
    for (Node* cur = endNode; cur != startNode; cur = parents[static_cast<std::size_t>(cur->id)]) {
        path.push_back(cur);
    }
    std::reverse(path.begin(), path.end());
    return path;
}

}  // namespace tanks
