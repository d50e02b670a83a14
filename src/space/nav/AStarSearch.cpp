/*
 * Searches from one start to one target and reduces the route to its corner nodes. FindPath resets
 * the per-search state, seeds the open set with the start and lets GridSearch::Run record costs
 * and parents in the tables; RetracePath then follows those parents back from the target. Init
 * must come before the first search, because every table is indexed by node id. GCost, HCost and
 * Compare read what the last search left in the tables.
 */
#include "space/nav/AStarSearch.h"

#include <algorithm>

#include "space/map/Node.h"
#include "space/nav/GridSearch.h"

namespace tanks {

void AStarSearch::Init(int size) {
    const auto n = static_cast<std::size_t>(size);
    tables.Reset(size);
    openSet = Heap<const Node, Priority>(size);
    path.clear();
    path.reserve(n);
    graph.Reset(size);
}

AStarSearch::Priority AStarSearch::PriorityOf(int g, int h) {
    // For example, g 20 with h 14 and g 10 with h 24 both have f = 34 in the high half; the low
    // halves 14 and 24 then put the first one ahead. Both sums must be non-negative for this order
    // to hold.
    return (static_cast<Priority>(static_cast<std::uint32_t>(g + h)) << 32) |
           static_cast<std::uint32_t>(h);
}

int AStarSearch::Compare(const Node& nodeA, const Node& nodeB) const {
    return Heap<const Node, Priority>::Compare(PriorityOf(GCost(nodeA), HCost(nodeA)),
                                               PriorityOf(GCost(nodeB), HCost(nodeB)));
}

int AStarSearch::GCost(const Node& node) const {
    return tables.CostOr(node.id, 0);
}

int AStarSearch::HCost(const Node& node) const {
    return tables.Reached(node.id) ? tables.MarkOf(node.id).h : 0;
}

// The tables start each search afresh: a node not reached yet has no g, h or parent.
const std::vector<const Node*>& AStarSearch::FindPath(const Node* startNode,
                                                      const Node* targetNode) {
    tables.Begin();
    openSet.Clear();
    path.clear();
    expanded = 0;

    graph.Ensure(startNode);
    const int start = startNode->id;
    SearchTables::Mark& startMark = tables.MarkData()[start];
    // Open() is read only after Begin(), since the stamp values belong to the current search.
    startMark.stamp = tables.Open();
    startMark.cost = 0;
    startMark.h = 0;
    openSet.Add(start, startNode, PriorityOf(0, 0));
    const int target = targetNode->id;
    const Node* reached = GridSearch::Run(
        graph, tables, openSet, expanded, [target](int id) { return id == target; },
        [&cells = graph, goal = NavGraph::Cell{targetNode->gridX, targetNode->gridY}](
            SearchTables::Mark& m, int id) {
            // The same on every visit of a node, so an update may store it again.
            m.h = cells.Distance(id, goal);
            // A node 3 columns and 1 row from the goal gets h = 10 * 4 - 6 * 1 = 34; with cost 20
            // its f is 54.
            return PriorityOf(m.cost, m.h);
        });
    return reached != nullptr ? RetracePath(startNode, targetNode) : path;
}

// Keeps the start, the nodes where the direction of travel changes, and the end.
const std::vector<const Node*>& AStarSearch::RetracePath(const Node* startNode,
                                                         const Node* endNode) {
    if (startNode == endNode) {
        path.push_back(startNode);
        return path;
    }
    const Node* prev = endNode;
    const Node* cur = endNode;
    while (cur != startNode) {
        const Node* parent = graph.NodeOf(tables.MarkOf(cur->id).parent);
        // On the first pass prev and cur are both the end node, so a node's direction to itself is
        // compared with a real step; that is how the end gets into the list.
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
