#pragma once
// Each tank's path planner. A goal asks it for a path to a position or to the nearest
// item of a kind; the planner records where its owner stands, registers the request with
// the battle's PathManager and returns at once. On the worker the result becomes a list
// of world points (the owner's position at the request, the node centres, and for a
// position request the exact goal) smoothed by dropping every point the tank can skip
// without brushing a wall. At the start of each of its owner's updates (frame thread)
// `UpdateGame` reports an arrived result to the owner: PathReady (with the found item's
// handle for an item search) or NoPath, and the owner's report runs inside UpdateGame.
//
// Threads: the worker writes path, item and result; the frame thread reads path and
// item and reads and resets result. The path is built apart (in a scratch list only the
// worker touches) and published whole under
// the planner's lock, before result, so a reader sees the old or the complete new path.
// start and end (written by each request, read by the worker when it delivers) are under
// the same lock. A result delivered after a newer request is reported like the newer one;
// the last delivery wins.
//
// Units: world units. GetPathCost is -999 without a path of at least 2 points.
//
// For onlookers the planner also keeps what the last search left behind: the node
// centres it returned before smoothing, how many nodes it expanded and how long it took,
// and whether a search it asked for is still to come. Keeping them draws nothing from the
// random source and allocates nothing once the lists have their room.
#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/Vector2.h"
#include "space/nav/ItemSource.h"
#include "space/nav/PathOwner.h"
#include "vocabulary/Config.h"

namespace tanks {

class ArenaMap;
class Node;
class PathManager;
class WallIndex;

class PathPlanner {
public:
    enum class Result { None = 0, FoundPos = 1, FoundItem = 2, Failed = 3 };
    // What the last delivered search cost.
    struct SearchFigures {
        bool ran = false;      // a search ran (a request without a map or goal runs none)
        bool forItem = false;  // a nearest-item search, else a search for a position
        int expanded = 0;      // nodes taken off the open set
        float seconds = 0.0f;  // [Units: real seconds] the search alone, smoothing not counted
    };
    static constexpr float NoPathCost = -999.0f;

    // `owner` is the tank the planner plans for. `paths` (null: requests go nowhere) and
    // `map` (null: every search fails) are the battle's, not owned; the planner attaches
    // itself to `paths`, and is detached when the manager goes first.
    PathPlanner(std::unique_ptr<PathOwner> owner, PathManager* paths, const ArenaMap* map);
    // Withdraws this planner's searches still queued with its path manager.
    ~PathPlanner();
    PathPlanner(const PathPlanner&) = delete;
    PathPlanner& operator=(const PathPlanner&) = delete;

    // ---- Frame thread --------------------------------------------------------------------
    void RequestPathTo(Vector2 endPos);
    void RequestPathTo(ItemType itemType);
    // Reports a finished search to the owner (PathReady / NoPath), once.
    void UpdateGame();
    // A copy of the last path found (empty after a failed search).
    std::vector<Vector2> GetPath() const;
    // The same into the caller's list, reusing its room.
    void CopyPath(std::vector<Vector2>& points) const;
    // The length of the last path, or -999 when it has fewer than 2 points.
    float GetPathCost() const;
    Result GetResult() const { return result.load(); }
    // The item found by the last successful item search (unset when none).
    ItemHandle GetItem() const;
    PathOwner& Owner() const { return *owner; }
    // The node centres of the last search before smoothing (empty after a failed one) and
    // its figures, into the caller's list.
    void CopyLastSearch(std::vector<Vector2>& nodeCentres, SearchFigures& figures) const;
    // A search this planner asked for has not been delivered yet.
    bool IsSearchPending() const { return awaited.load() > 0; }
    // Called by the path manager as it is destroyed: later requests go nowhere.
    void Detach() { paths = nullptr; }

    // ---- Worker thread (PathRequest::Find) -----------------------------------------------
    // The figures of the search about to be delivered (before SetPosPath / SetItemPath).
    void KeepSearchFigures(const SearchFigures& figures);
    // A* nodes, start node first; null or fewer than 2 nodes is a failed search.
    void SetPosPath(const std::vector<const Node*>* nodePath);
    // Dijkstra nodes, first step first, the item's node last.
    void SetItemPath(const std::vector<const Node*>* nodePath, ItemHandle foundItem);

    // Drops every point i+1 whose neighbours i and i+2 are joined by a segment clear of the
    // band of half-width r (the owner's radius) around every wall. First and last stay.
    static void SmoothPathPrecise(std::vector<Vector2>& points, float r, const WallIndex& walls);
    // The cheaper variant that tests only the thin line between i and i+2.
    static void SmoothPathQuick(std::vector<Vector2>& points, const WallIndex& walls);

    // The walls that smoothing tests against; by default those of the planner's map.
    // Tests and tools may give their own (not owned; must outlive the searches).
    void SetWalls(const WallIndex* wallList);

private:
    // The owner's position, the node centres and, for a position search, the goal, into
    // the worker's scratch list.
    void BuildPoints(const std::vector<const Node*>& nodePath, bool withEnd);
    // Swaps the scratch list in as the path (an empty one after a failed search).
    void Publish(Result newResult);
    const WallIndex& Walls() const;
    float SmoothingRadius() const;

    // One delivery less awaited; never below none (tests deliver unasked).
    void Delivered();

    const std::unique_ptr<PathOwner> owner;
    PathManager* paths;
    const ArenaMap* const map;
    mutable std::mutex lock;  // guards path, nodes, figures, item, start, end, radius
    Vector2 start;
    Vector2 end;
    float radius = 0.0f;  // the owner's bounding radius at the last request
    std::vector<Vector2> path;
    // The worker builds the next path here; it changes places with path when published,
    // so both keep their room and a planner that has planned a few times allocates nothing.
    std::vector<Vector2> scratch;
    // The node centres of the last search, published with the path, and the worker's
    // scratch list for the next ones.
    std::vector<Vector2> nodes;
    std::vector<Vector2> scratchNodes;
    SearchFigures figures;
    SearchFigures scratchFigures;  // worker only
    std::atomic<int> awaited{0};   // requests registered and not yet delivered
    ItemHandle item;
    std::atomic<Result> result{Result::None};
    const WallIndex* walls = nullptr;
};

}  // namespace tanks
