#include "space/nav/NearestItemSearch.h"

#include <algorithm>
#include <limits>

#include "space/map/Node.h"
#include "space/nav/GridSearch.h"

namespace tanks {

SearchTables NearestItemSearch::tables;
Heap<Node, int> NearestItemSearch::openSet;
std::vector<Node*> NearestItemSearch::path;
std::vector<int> NearestItemSearch::itemList;
std::vector<char> NearestItemSearch::itemMarks;
int NearestItemSearch::expanded = 0;
NavGraph NearestItemSearch::graph;

void NearestItemSearch::Init(int size) {
    const auto n = static_cast<std::size_t>(size);
    tables.Reset(size);
    openSet = Heap<Node, int>(size);
    path.clear();
    path.reserve(n);
    itemList.clear();
    itemList.reserve(64);
    itemMarks.assign(n, 0);
    graph.Reset(size);
}

std::vector<int>& NearestItemSearch::GetItemList() {
    itemList.clear();
    return itemList;
}

int NearestItemSearch::Compare(const Node& nodeA, const Node& nodeB) {
    return Heap<Node, int>::Compare(Cost(nodeA), Cost(nodeB));
}

int NearestItemSearch::Cost(const Node& node) {
    return tables.CostOr(node.id, std::numeric_limits<int>::max());
}

const std::vector<Node*>& NearestItemSearch::FindPath(Node* startNode) {
    for (int id : itemList) {
        if (id >= 0 && static_cast<std::size_t>(id) < itemMarks.size()) {
            itemMarks[static_cast<std::size_t>(id)] = 1;
        }
    }
    const std::vector<Node*>& result =
        Search(startNode, [](int id) { return itemMarks[static_cast<std::size_t>(id)] != 0; });
    for (int id : itemList) {
        if (id >= 0 && static_cast<std::size_t>(id) < itemMarks.size()) {
            itemMarks[static_cast<std::size_t>(id)] = 0;
        }
    }
    return result;
}

const std::vector<Node*>& NearestItemSearch::FindPath(Node* startNode, Node* targetNode) {
    return Search(startNode, [target = targetNode->id](int id) { return id == target; });
}

template <typename Condition>
const std::vector<Node*>& NearestItemSearch::Search(Node* startNode, Condition condition) {
    tables.Begin();  // every node unseen: no cost (the largest int), no parent
    openSet.Clear();
    path.clear();
    expanded = 0;

    graph.Ensure(startNode);
    SearchTables::Mark& startMark = tables.MarkData()[startNode->id];
    startMark.stamp = tables.Open();
    startMark.cost = 0;
    openSet.Add(startNode, 0);
    Node* reached = GridSearch::Run(graph, tables, openSet, expanded, condition,
                                    [](const SearchTables::Mark& m, int) { return m.cost; });
    return reached != nullptr ? RetracePath(startNode, reached) : path;
}

// Every node from the first step up to the end; empty when the search ended on the start.
const std::vector<Node*>& NearestItemSearch::RetracePath(Node* startNode, Node* endNode) {
    for (Node* cur = endNode; cur != startNode; cur = graph.NodeOf(tables.MarkOf(cur->id).parent)) {
        path.push_back(cur);
    }
    std::reverse(path.begin(), path.end());
    return path;
}

}  // namespace tanks
