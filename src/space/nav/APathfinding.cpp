#include "space/nav/APathfinding.h"

#include <algorithm>

#include "space/map/Node.h"
#include "space/nav/GridSearch.h"

namespace tanks {

std::vector<int> APathfinding::gCosts;
std::vector<int> APathfinding::hCosts;
std::vector<Node*> APathfinding::parents;
std::vector<char> APathfinding::closedSet;
Heap<Node, APathfinding::OpenCompare> APathfinding::openSet;
std::vector<Node*> APathfinding::path;
int APathfinding::expanded = 0;

void APathfinding::Init(int size) {
    const auto n = static_cast<std::size_t>(size);
    gCosts.assign(n, 0);
    hCosts.assign(n, 0);
    parents.assign(n, nullptr);
    closedSet.assign(n, 0);
    openSet = Heap<Node, OpenCompare>(size, OpenCompare{});
    path.clear();
    path.reserve(n);
}

int APathfinding::Compare(const Node& nodeA, const Node& nodeB) {
    const auto a = static_cast<std::size_t>(nodeA.id);
    const auto b = static_cast<std::size_t>(nodeB.id);
    const int fA = gCosts[a] + hCosts[a];
    const int fB = gCosts[b] + hCosts[b];
    if (fA != fB) {
        return fA < fB ? 1 : -1;
    }
    if (hCosts[a] != hCosts[b]) {
        return hCosts[a] < hCosts[b] ? 1 : -1;
    }
    return 0;
}

int APathfinding::GCost(const Node& node) {
    return gCosts[static_cast<std::size_t>(node.id)];
}

int APathfinding::HCost(const Node& node) {
    return hCosts[static_cast<std::size_t>(node.id)];
}

const std::vector<Node*>& APathfinding::FindPath(Node* startNode, Node* targetNode) {
    std::fill(closedSet.begin(), closedSet.end(), 0);
    openSet.Clear();
    path.clear();
    std::fill(gCosts.begin(), gCosts.end(), 0);
    std::fill(hCosts.begin(), hCosts.end(), 0);
    std::fill(parents.begin(), parents.end(), nullptr);
    expanded = 0;

    openSet.Add(startNode);
    Node* reached = GridSearch::Run(
        gCosts, parents, closedSet, openSet, expanded,
        [targetNode](const Node* n) { return n == targetNode; },
        [targetNode](const Node* n) {
            hCosts[static_cast<std::size_t>(n->id)] = n->Distance(*targetNode);
        });
    return reached != nullptr ? RetracePath(startNode, targetNode) : path;
}

// Keeps the start, the nodes where the direction of travel changes, and the end.
const std::vector<Node*>& APathfinding::RetracePath(Node* startNode, Node* endNode) {
    if (startNode == endNode) {
        path.push_back(startNode);
        return path;
    }
    Node* prev = endNode;
    Node* cur = endNode;
    while (cur != startNode) {
        Node* parent = parents[static_cast<std::size_t>(cur->id)];
        if (prev->Dir(*cur) != cur->Dir(*parent)) {
            path.push_back(cur);
        }
        prev = cur;
        cur = parent;
    }
    path.push_back(startNode);
    std::reverse(path.begin(), path.end());
    return path;
}

}  // namespace tanks
