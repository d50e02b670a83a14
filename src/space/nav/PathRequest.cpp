/*
 * Runs one search on the shared tables and delivers its outcome. Find fits the tables to the map,
 * then takes the position or the item branch. Both branches deliver even when no search ran,
 * because the planner counts the request as awaited until then. The path points into the search's
 * own storage, so the planner copies the node positions before Find returns.
 */
#include "space/nav/PathRequest.h"

#include <chrono>

#include "space/map/ArenaMap.h"
#include "space/map/Node.h"
#include "space/nav/PathPlanner.h"
#include "space/nav/PathSearches.h"

namespace tanks {

namespace {

using SearchClock = std::chrono::steady_clock;

// A steady clock keeps the measure right when the system time is changed.
float SecondsSince(SearchClock::time_point began) {
    return std::chrono::duration<float>(SearchClock::now() - began).count();
}

}  // namespace

PathRequest::PathRequest(const ArenaMap* arenaMap, const Node* startNode, const Node* endNode,
                         PathPlanner* planner)
    : map(arenaMap), start(startNode), end(endNode), pathPlanner(planner), isFindingItem(false) {}

PathRequest::PathRequest(const ArenaMap* arenaMap, const Node* startNode, ItemType type,
                         PathPlanner* planner)
    : map(arenaMap), start(startNode), itemType(type), pathPlanner(planner), isFindingItem(true) {}

void PathRequest::Find(PathSearches& searches, const ItemSource* items) {
    if (map != nullptr) {
        searches.Fit(*map);
    }
    if (isFindingItem) {
        FindItem(searches, items);
    } else {
        FindPosition(searches);
    }
}

void PathRequest::FindPosition(PathSearches& searches) {
    path = nullptr;
    PathPlanner::SearchFigures figures;
    // Without a start or a walkable goal, path stays null and figures.ran stays false, which the
    // planner publishes as a failure.
    if (start != nullptr && end != nullptr && end->walkable) {
        const SearchClock::time_point began = SearchClock::now();
        path = &searches.aStar.FindPath(start, end);
        figures = {true, false, searches.aStar.LastExpanded(), SecondsSince(began)};
    }
    // Figures go first, since SetPosPath publishes them together with the path.
    pathPlanner->KeepSearchFigures(figures);
    pathPlanner->SetPosPath(path);
}

void PathRequest::FindItem(PathSearches& searches, const ItemSource* items) {
    path = nullptr;
    foundItem = ItemHandle{};
    std::vector<ItemCandidate>& candidates = searches.candidates;
    std::vector<int>& wanted = searches.nearestItem.GetItemList();
    candidates.clear();
    if (items != nullptr) {
        items->GatherItems(itemType, candidates);
    }
    for (const ItemCandidate& candidate : candidates) {
        wanted.push_back(candidate.graphNodeIndex);
    }
    PathPlanner::SearchFigures figures;
    // With nothing to look for, no search runs and the null path is delivered as a failure.
    if (!wanted.empty() && start != nullptr) {
        const SearchClock::time_point began = SearchClock::now();
        path = &searches.nearestItem.FindPath(start);
        figures = {true, true, searches.nearestItem.LastExpanded(), SecondsSince(began)};
        if (!path->empty()) {
            // The search returns nodes, not items, so the last node is matched back to a
            // candidate. With candidates on nodes 12, 40, 40 and a path ending at 40, the second
            // one is taken: the first match wins.
            const int last = path->back()->id;
            for (const ItemCandidate& candidate : candidates) {
                if (candidate.graphNodeIndex == last) {
                    foundItem = candidate.item;
                    break;
                }
            }
        }
    }
    pathPlanner->KeepSearchFigures(figures);
    pathPlanner->SetItemPath(path, foundItem);
}

}  // namespace tanks
