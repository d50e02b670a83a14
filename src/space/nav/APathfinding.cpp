/*
 * Finds a route between two nodes by a best-first search over the graph and reduces it to its
 * turning points. Costs, parents and search states sit in static arrays indexed by node id, so
 * Init must first size them beyond the largest id, and only one search may run at a time. FindPath
 * resets that state, lets GridSearch::Run fill it, and RetracePath reads the parents back. The
 * returned reference is to the shared path, which the next search overwrites.
 */
#include "space/nav/APathfinding.h"

#include <algorithm>

#include "space/map/Node.h"
#include "space/nav/GridSearch.h"

namespace tanks {

std::vector<int> APathfinding::gCosts;
std::vector<int> APathfinding::hCosts;
std::vector<Node*> APathfinding::parents;
std::vector<SearchState> APathfinding::closedSet;
Heap<Node, APathfinding::Priority> APathfinding::openSet;
std::vector<Node*> APathfinding::path;
int APathfinding::expanded = 0;
NavGraph APathfinding::graph;

void APathfinding::Init(int size) {
    const auto n = static_cast<std::size_t>(size);
    gCosts.assign(n, 0);
    hCosts.assign(n, 0);
    parents.assign(n, nullptr);
    closedSet.assign(n, SearchState::Unseen);
    openSet = Heap<Node, Priority>(size);
    path.clear();
    path.reserve(n);
    graph.Reset(size);
}

// Packs g + h into the high half and h into the low half, so one integer comparison orders by
// total, then by h. With g = 10, h = 4 and g = 8, h = 6 both totals are 14, and the first gives
// the smaller number.
APathfinding::Priority APathfinding::PriorityOf(int g, int h) {
    return (static_cast<Priority>(static_cast<std::uint32_t>(g + h)) << 32) |
           static_cast<std::uint32_t>(h);
}

int APathfinding::Compare(const Node& nodeA, const Node& nodeB) {
    const auto a = static_cast<std::size_t>(nodeA.id);
    const auto b = static_cast<std::size_t>(nodeB.id);
    return Heap<Node, Priority>::Compare(PriorityOf(gCosts[a], hCosts[a]),
                                         PriorityOf(gCosts[b], hCosts[b]));
}

int APathfinding::GCost(const Node& node) {
    return gCosts[static_cast<std::size_t>(node.id)];
}

int APathfinding::HCost(const Node& node) {
    return hCosts[static_cast<std::size_t>(node.id)];
}

const std::vector<Node*>& APathfinding::FindPath(Node* startNode, Node* targetNode) {
    std::fill(closedSet.begin(), closedSet.end(), SearchState::Unseen);
    openSet.Clear();
    path.clear();
    std::fill(gCosts.begin(), gCosts.end(), 0);
    std::fill(hCosts.begin(), hCosts.end(), 0);
    std::fill(parents.begin(), parents.end(), nullptr);
    expanded = 0;

    graph.Ensure(startNode);
    openSet.Add(startNode, PriorityOf(0, 0));
    closedSet[static_cast<std::size_t>(startNode->id)] = SearchState::Open;
    const int target = targetNode->id;
    Node* reached = GridSearch::Run(
        graph, gCosts, parents, closedSet, openSet, expanded,
        [target](int id) { return id == target; },
        [target](int id) {
            // The score reads gCosts, so the node's cost must be stored before this is called.
            const auto i = static_cast<std::size_t>(id);
            hCosts[i] = graph.Distance(id, target);
            return PriorityOf(gCosts[i], hCosts[i]);
        });
    // No route gives an empty path; a start equal to the target gives that one node.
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
        // Going back over (0,0), (1,0), (2,0), (2,1), the direction changes at (2,0), which is
        // kept, but not at (1,0), which is dropped.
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
