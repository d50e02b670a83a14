/*
 * Turns a tank's request into a smoothed list of points, then into one report to the owner.
 * RequestPathTo records start, goal and radius under the lock and registers the request. The
 * delivery calls SetPosPath or SetItemPath, which read those values back, build and smooth the
 * scratch list, and let Publish swap it in. UpdateGame then takes the stored result and calls the
 * owner.
 */
#include "space/nav/PathPlanner.h"

#include <utility>

#include "space/geometry/Wall2D.h"
#include "space/map/ArenaMap.h"
#include "space/map/Node.h"
#include "space/map/WallIndex.h"
#include "space/nav/PathManager.h"

namespace tanks {

PathPlanner::PathPlanner(std::unique_ptr<PathOwner> pathOwner, PathManager* pathManager,
                         const ArenaMap* arenaMap)
    : owner(std::move(pathOwner)), paths(pathManager), map(arenaMap) {
    // Room for the longest path the map allows (every node, the start and the goal), so
    // that planning never allocates.
    const std::size_t room = map != nullptr ? static_cast<std::size_t>(map->NodeCount()) + 2 : 0;
    path.reserve(room);
    scratch.reserve(room);
    nodes.reserve(room);
    scratchNodes.reserve(room);
    if (paths != nullptr) {
        paths->Attach(*this);
    }
}

PathPlanner::~PathPlanner() {
    if (paths != nullptr) {
        paths->Forget(*this);
    }
}

void PathPlanner::RequestPathTo(Vector2 endPos) {
    // A result not yet reported is dropped, so the owner does not take it for the answer to this
    // request.
    result.store(Result::None);
    Vector2 from;
    {
        std::lock_guard<std::mutex> guard(lock);
        start = owner->Pos();
        end = endPos;
        radius = owner->BRadius();
        from = start;
    }
    if (paths != nullptr) {
        // Counted before Register, because the worker may deliver before Register returns. Counted
        // afterwards, that delivery would find zero, and the count would then stay at one with
        // nothing to come.
        awaited.fetch_add(1);
        // A refused request gets no delivery, so its count is taken back here.
        if (!paths->Register(map, from, endPos, *this)) {
            Delivered();
        }
    }
}

void PathPlanner::RequestPathTo(ItemType itemType) {
    result.store(Result::None);
    Vector2 from;
    {
        std::lock_guard<std::mutex> guard(lock);
        // GetItem gives an unset handle until an item search succeeds again.
        item = ItemHandle{};
        start = owner->Pos();
        radius = owner->BRadius();
        from = start;
    }
    if (paths != nullptr) {
        awaited.fetch_add(1);
        if (!paths->Register(map, from, itemType, *this)) {
            Delivered();
        }
    }
}

void PathPlanner::UpdateGame() {
    // Taking and clearing in one step keeps a result the worker stores at the same moment: it is
    // either handled now or left for the next update.
    switch (result.exchange(Result::None)) {
        case Result::Failed:
            owner->NoPath();
            break;
        case Result::FoundPos:
            owner->PathReady(ItemHandle{});
            break;
        case Result::FoundItem:
            // GetItem releases the lock before PathReady runs, so the owner may call GetPath or
            // make a new request from inside its report.
            owner->PathReady(GetItem());
            break;
        case Result::None:
            break;
    }
}

std::vector<Vector2> PathPlanner::GetPath() const {
    std::lock_guard<std::mutex> guard(lock);
    return path;
}

void PathPlanner::CopyPath(std::vector<Vector2>& points) const {
    std::lock_guard<std::mutex> guard(lock);
    points.assign(path.begin(), path.end());
}

float PathPlanner::GetPathCost() const {
    std::lock_guard<std::mutex> guard(lock);
    // Points (0,0), (3,4), (3,10) cost 5 + 6 = 11; a single point gives -999.
    if (path.size() < 2) {
        return NoPathCost;
    }
    float cost = 0.0f;
    for (std::size_t i = 1; i < path.size(); ++i) {
        cost += Vector2::Distance(path[i - 1], path[i]);
    }
    return cost;
}

void PathPlanner::CopyLastSearch(std::vector<Vector2>& nodeCentres,
                                 SearchFigures& searchFigures) const {
    std::lock_guard<std::mutex> guard(lock);
    nodeCentres.assign(nodes.begin(), nodes.end());
    searchFigures = figures;
}

void PathPlanner::KeepSearchFigures(const SearchFigures& searchFigures) {
    scratchFigures = searchFigures;
}

// Both threads may call this, so a failed exchange reloads the count and tries again, stopping at
// zero.
void PathPlanner::Delivered() {
    int count = awaited.load();
    while (count > 0 && !awaited.compare_exchange_weak(count, count - 1)) {
    }
}

ItemHandle PathPlanner::GetItem() const {
    std::lock_guard<std::mutex> guard(lock);
    return item;
}

void PathPlanner::SetWalls(const WallIndex* wallList) {
    walls = wallList;
}

const WallIndex& PathPlanner::Walls() const {
    // Static because a reference to it is returned.
    static const WallIndex noWalls;
    if (walls != nullptr) {
        return *walls;
    }
    return map != nullptr ? map->GetWallIndex() : noWalls;
}

void PathPlanner::BuildPoints(const std::vector<const Node*>& nodePath, bool withEnd) {
    scratch.clear();
    scratch.reserve(nodePath.size() + 2);
    scratchNodes.clear();
    scratchNodes.reserve(nodePath.size());
    std::lock_guard<std::mutex> guard(lock);
    scratch.push_back(start);
    // Nodes A, B, C give the points start, A, B, C, and the goal if withEnd is set; scratchNodes
    // gets only A, B, C.
    for (const Node* node : nodePath) {
        scratch.push_back(node->worldPosition.XY());
        scratchNodes.push_back(node->worldPosition.XY());
    }
    if (withEnd) {
        scratch.push_back(end);
    }
}

void PathPlanner::Publish(Result newResult) {
    {
        std::lock_guard<std::mutex> guard(lock);
        path.swap(scratch);
        nodes.swap(scratchNodes);
        figures = scratchFigures;
    }
    scratchFigures = SearchFigures{};
    // Stored after the swap, so whoever sees the new result also finds its path in place.
    result.store(newResult);
    Delivered();
}

void PathPlanner::SetPosPath(const std::vector<const Node*>* nodePath) {
    // The empty lists published here replace the previous path, so GetPathCost falls back to -999.
    if (nodePath == nullptr || nodePath->size() <= 1) {
        scratch.clear();
        scratchNodes.clear();
        Publish(Result::Failed);
        return;
    }
    BuildPoints(*nodePath, true);
    // Smoothing runs without the lock, so readers of the current path do not wait for the wall
    // tests.
    SmoothPathPrecise(scratch, SmoothingRadius(), Walls());
    Publish(Result::FoundPos);
}

void PathPlanner::SetItemPath(const std::vector<const Node*>* nodePath, ItemHandle foundItem) {
    if (nodePath == nullptr || nodePath->size() <= 1) {
        scratch.clear();
        scratchNodes.clear();
        Publish(Result::Failed);
        return;
    }
    BuildPoints(*nodePath, false);
    SmoothPathPrecise(scratch, SmoothingRadius(), Walls());
    {
        // The item must be in place before Publish stores FoundItem, since UpdateGame fetches it
        // on seeing that result.
        std::lock_guard<std::mutex> guard(lock);
        item = foundItem;
    }
    Publish(Result::FoundItem);
}

float PathPlanner::SmoothingRadius() const {
    std::lock_guard<std::mutex> guard(lock);
    return radius;
}

void PathPlanner::SmoothPathPrecise(std::vector<Vector2>& points, float r,
                                    const WallIndex& wallList) {
    std::size_t i = 0;
    // Written as i + 2 because size() - 2 would wrap round for lists of fewer than two points.
    while (i + 2 < points.size()) {
        if (!wallList.CheckWall(points[i], points[i + 2], r)) {
            points.erase(points.begin() + static_cast<std::ptrdiff_t>(i) + 1);
            // With A B C D E and i = 2, a clear C-E drops D. B's second neighbour is now E, so i
            // goes back to 1 to test B-E. Each step back follows an erase, so the loop ends.
            if (i >= 2) {
                --i;  // test the point before again against its new neighbour
            }
        } else {
            ++i;
        }
    }
}

// A single forward pass without stepping back: each round either erases a point or moves on.
void PathPlanner::SmoothPathQuick(std::vector<Vector2>& points, const WallIndex& wallList) {
    std::size_t i = 0;
    while (i + 2 < points.size()) {
        if (!wallList.CheckWall(points[i], points[i + 2])) {
            points.erase(points.begin() + static_cast<std::ptrdiff_t>(i) + 1);
        } else {
            ++i;
        }
    }
}

}  // namespace tanks
