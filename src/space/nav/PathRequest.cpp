#include "space/nav/PathRequest.h"

#include "space/map/Node.h"
#include "space/nav/AStarSearch.h"
#include "space/nav/NearestItemSearch.h"
#include "space/nav/PathPlanner.h"

namespace tanks {

PathRequest::PathRequest(Node* startNode, Node* endNode, PathPlanner* planner)
    : start(startNode), end(endNode), pathPlanner(planner), isFindingItem(false) {}

PathRequest::PathRequest(Node* startNode, ItemType type, PathPlanner* planner)
    : start(startNode), itemType(type), pathPlanner(planner), isFindingItem(true) {}

void PathRequest::Find(const ItemSource* items, std::vector<ItemCandidate>& scratch) {
    if (isFindingItem) {
        FindItem(items, scratch);
    } else {
        FindPosition();
    }
}

void PathRequest::FindPosition() {
    path = nullptr;
    if (start != nullptr && end != nullptr && end->walkable) {
        path = &AStarSearch::FindPath(start, end);
    }
    pathPlanner->SetPosPath(path);
}

void PathRequest::FindItem(const ItemSource* items, std::vector<ItemCandidate>& scratch) {
    path = nullptr;
    trigger = nullptr;
    std::vector<int>& wanted = NearestItemSearch::GetItemList();
    scratch.clear();
    if (items != nullptr) {
        items->GatherItems(itemType, scratch);
    }
    for (const ItemCandidate& candidate : scratch) {
        wanted.push_back(candidate.graphNodeIndex);
    }
    if (!wanted.empty() && start != nullptr) {
        path = &NearestItemSearch::FindPath(start);
        if (!path->empty()) {
            const int last = path->back()->id;
            for (const ItemCandidate& candidate : scratch) {
                if (candidate.graphNodeIndex == last) {
                    trigger = candidate.trigger;
                    break;
                }
            }
        }
    }
    pathPlanner->SetItemPath(path, trigger);
}

}  // namespace tanks
