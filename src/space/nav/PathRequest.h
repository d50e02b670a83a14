#pragma once
// One registered path search: to a position (A*) or to the nearest item of a kind
// (Dijkstra). Owned by the path manager's queue until the worker takes it; `Find` runs
// the search and hands the result to the requesting planner before it returns.
#include <vector>

#include "vocabulary/Config.h"
#include "space/nav/ItemSource.h"

namespace tanks {

class Node;
class PathPlanner;
class Trigger;

class PathRequest {
public:
    // A position request; `endNode` is null when the goal lies off the grid.
    PathRequest(Node* startNode, Node* endNode, PathPlanner* planner);
    // An item request.
    PathRequest(Node* startNode, ItemType type, PathPlanner* planner);

    // Runs the search and delivers the result (SetPosPath / SetItemPath). `items` lists the
    // map's items for an item request (null: none); `scratch` is reused between requests.
    void Find(const ItemSource* items, std::vector<ItemCandidate>& scratch);

    PathPlanner* Planner() const { return pathPlanner; }
    bool IsFindingItem() const { return isFindingItem; }
    Node* Start() const { return start; }
    Node* End() const { return end; }
    ItemType GetItemType() const { return itemType; }
    // The result of Find: null when no search ran; owned by the search classes, so only
    // valid until the next search.
    const std::vector<Node*>* Path() const { return path; }
    Trigger* FoundTrigger() const { return trigger; }

private:
    void FindPosition();
    void FindItem(const ItemSource* items, std::vector<ItemCandidate>& scratch);

    Node* start = nullptr;
    Node* end = nullptr;
    ItemType itemType = ItemType::Health;
    PathPlanner* pathPlanner = nullptr;
    bool isFindingItem = false;
    const std::vector<Node*>* path = nullptr;
    Trigger* trigger = nullptr;
};

}  // namespace tanks
