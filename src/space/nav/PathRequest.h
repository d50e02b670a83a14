#pragma once
// One registered path search: to a position (A*) or to the nearest item of a kind
// (Dijkstra). Owned by the path manager's queue until the worker takes it; `Find` runs
// the search on the worker's tables and hands the result to the requesting planner before
// it returns.
#include <vector>

#include "space/nav/ItemSource.h"
#include "vocabulary/Config.h"

namespace tanks {

class ArenaMap;
class Node;
class PathPlanner;
class PathSearches;

class PathRequest {
public:
    // A position request on `map` (null: no map, a failed search); `endNode` is null when
    // the goal lies off the grid.
    PathRequest(const ArenaMap* map, const Node* startNode, const Node* endNode,
                PathPlanner* planner);
    // An item request.
    PathRequest(const ArenaMap* map, const Node* startNode, ItemType type, PathPlanner* planner);

    // Runs the search on `searches` (fitted to the request's map first) and delivers the
    // result (SetPosPath / SetItemPath). `items` lists the map's items for an item request
    // (null: none).
    void Find(PathSearches& searches, const ItemSource* items);

    PathPlanner* Planner() const { return pathPlanner; }
    bool IsFindingItem() const { return isFindingItem; }
    const ArenaMap* Map() const { return map; }
    const Node* Start() const { return start; }
    const Node* End() const { return end; }
    ItemType GetItemType() const { return itemType; }
    // The result of Find: null when no search ran; owned by the searches, so only valid
    // until their next search.
    const std::vector<const Node*>* Path() const { return path; }
    // The item found by the last Find (unset when none).
    ItemHandle FoundItem() const { return foundItem; }

private:
    void FindPosition(PathSearches& searches);
    void FindItem(PathSearches& searches, const ItemSource* items);

    const ArenaMap* map = nullptr;
    const Node* start = nullptr;
    const Node* end = nullptr;
    ItemType itemType = ItemType::Health;
    PathPlanner* pathPlanner = nullptr;
    bool isFindingItem = false;
    const std::vector<const Node*>* path = nullptr;
    ItemHandle foundItem;
};

}  // namespace tanks
