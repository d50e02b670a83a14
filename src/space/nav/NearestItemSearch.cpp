/*
 * Expands from a start node in order of cost until it takes a wanted node off the open set, then
 * lists the steps that lead there. The caller fills the list from GetItemList, FindPath turns it
 * into marks by node id, and Search tests those marks through its condition. Costs and parents
 * live in the object's tables until the next search begins, and Cost, Compare and RetracePath read
 * them there. Init must run first.
 */
#include "space/nav/NearestItemSearch.h"

#include <algorithm>
#include <limits>

#include "space/map/Node.h"
#include "space/nav/GridSearch.h"

namespace tanks {

void NearestItemSearch::Init(int size) {
    const auto n = static_cast<std::size_t>(size);
    tables.Reset(size);
    openSet = Heap<const Node, int>(size);
    path.clear();
    path.reserve(n);
    itemList.clear();
    itemList.reserve(64);
    // One mark per node id makes the goal test a single lookup, however many items are wanted.
    itemMarks.assign(n, 0);
    graph.Reset(size);
}

std::vector<int>& NearestItemSearch::GetItemList() {
    itemList.clear();
    return itemList;
}

int NearestItemSearch::Compare(const Node& nodeA, const Node& nodeB) const {
    return Heap<const Node, int>::Compare(Cost(nodeA), Cost(nodeB));
}

int NearestItemSearch::Cost(const Node& node) const {
    // An unreached node reports the largest int, so Compare ranks it behind each node reached at a
    // lower cost.
    return tables.CostOr(node.id, std::numeric_limits<int>::max());
}

const std::vector<const Node*>& NearestItemSearch::FindPath(const Node* startNode) {
    for (int id : itemList) {
        // An id outside the grid is ignored here and again when clearing, so both loops touch the
        // same marks.
        if (id >= 0 && static_cast<std::size_t>(id) < itemMarks.size()) {
            itemMarks[static_cast<std::size_t>(id)] = 1;
        }
    }
    const char* const marks = itemMarks.data();
    const std::vector<const Node*>& result =
        Search(startNode, [marks](int id) { return marks[static_cast<std::size_t>(id)] != 0; });
    // Only the listed marks are cleared, so the work follows the number of items and not the grid
    // size. The list must still hold the ids that were marked, or an old mark would end a later
    // search at the wrong node.
    for (int id : itemList) {
        if (id >= 0 && static_cast<std::size_t>(id) < itemMarks.size()) {
            itemMarks[static_cast<std::size_t>(id)] = 0;
        }
    }
    return result;
}

const std::vector<const Node*>& NearestItemSearch::FindPath(const Node* startNode,
                                                            const Node* targetNode) {
    return Search(startNode, [target = targetNode->id](int id) { return id == target; });
}

template <typename Condition>
const std::vector<const Node*>& NearestItemSearch::Search(const Node* startNode,
                                                          Condition condition) {
    tables.Begin();  // every node unseen: no cost (the largest int), no parent
    openSet.Clear();
    path.clear();
    expanded = 0;

    graph.Ensure(startNode);
    SearchTables::Mark& startMark = tables.MarkData()[startNode->id];
    // Without the open stamp the start would count as unseen, and a neighbour could reach it again
    // and give it a parent.
    startMark.stamp = tables.Open();
    startMark.cost = 0;
    openSet.Add(startNode, 0);
    // The goal test comes when a node is taken off, not when it is first reached: an item first
    // reached at cost 28 can still drop to 20 by another route before it is accepted.
    const Node* reached = GridSearch::Run(graph, tables, openSet, expanded, condition,
                                          [](const SearchTables::Mark& m, int) { return m.cost; });
    return reached != nullptr ? RetracePath(startNode, reached) : path;
}

// Every node from the first step up to the end; empty when the search ended on the start.
const std::vector<const Node*>& NearestItemSearch::RetracePath(const Node* startNode,
                                                               const Node* endNode) {
    // If the start is itself the goal, the loop body never runs and the list stays empty, the same
    // result as when nothing is reachable.
    for (const Node* cur = endNode; cur != startNode;
         cur = graph.NodeOf(tables.MarkOf(cur->id).parent)) {
        path.push_back(cur);
    }
    std::reverse(path.begin(), path.end());
    return path;
}

}  // namespace tanks
