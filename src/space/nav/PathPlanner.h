#pragma once
// Each tank's path planner. A goal asks it for a path to a position or to the nearest
// item of a kind; the planner records where the tank stands, registers the request with
// the battle's PathManager and returns at once. On the worker the result becomes a list
// of world points (the tank's position at the request, the node centres, and for a
// position request the exact goal) smoothed by dropping every point the tank can skip
// without brushing a wall. At the start of each of its owner's updates (frame thread)
// `UpdateGame` reports an arrived result as PathReady (with the found item's trigger for
// an item search) or NoPathAvailable.
//
// Threads: the worker writes path, trigger and result; the frame thread reads path and
// trigger and reads and resets result. The path is built apart and published whole
// under the planner's lock, before result, so a reader sees the old or the complete new
// path. start and end (written by each request, read by the worker when it delivers) are
// under the same lock. A result delivered after a newer request is reported like the
// newer one; the last delivery wins.
//
// Units: world units. GetPathCost is -999 without a path of at least 2 points.
#include <atomic>
#include <mutex>
#include <vector>

#include "vocabulary/Config.h"
#include "platform/Vector2.h"

namespace tanks {

class BaseGameEntity;
class Node;
class Trigger;
class Wall2D;

class PathPlanner {
public:
    enum class Result { None = 0, FoundPos = 1, FoundItem = 2, Failed = 3 };
    static constexpr float NoPathCost = -999.0f;

    // `owner` is the tank (its ID, Pos and BRadius are used); not owned.
    explicit PathPlanner(BaseGameEntity& owner);
    // Withdraws this planner's searches still queued with the battle's path manager.
    ~PathPlanner();
    PathPlanner(const PathPlanner&) = delete;
    PathPlanner& operator=(const PathPlanner&) = delete;

    // ---- Frame thread --------------------------------------------------------------------
    void RequestPathTo(Vector2 endPos);
    void RequestPathTo(ItemType itemType);
    // Reports a finished search to the owner (PathReady / NoPathAvailable), once.
    void UpdateGame();
    // A copy of the last path found (empty after a failed search).
    std::vector<Vector2> GetPath() const;
    // The length of the last path, or -999 when it has fewer than 2 points.
    float GetPathCost() const;
    Result GetResult() const { return result.load(); }
    // The item found by the last successful item search, or null.
    Trigger* GetTrigger() const;

    // ---- Worker thread (PathRequest::Find) -----------------------------------------------
    // A* nodes, start node first; null or fewer than 2 nodes is a failed search.
    void SetPosPath(const std::vector<Node*>* nodePath);
    // Dijkstra nodes, first step first, the item's node last.
    void SetItemPath(const std::vector<Node*>* nodePath, Trigger* foundTrigger);

    // Drops every point i+1 whose neighbours i and i+2 are joined by a segment clear of the
    // band of half-width r (the owner's radius) around every wall. First and last stay.
    static void SmoothPathPrecise(std::vector<Vector2>& points, float r,
                                  const std::vector<Wall2D>& walls);
    // The cheaper variant that tests only the thin line between i and i+2.
    static void SmoothPathQuick(std::vector<Vector2>& points, const std::vector<Wall2D>& walls);

    // The walls that smoothing tests against; by default those of the battle's ArenaMap.
    // Tests and tools may give their own list (not owned; must outlive the searches).
    void SetWalls(const std::vector<Wall2D>* wallList);

private:
    // The owner's position, the node centres and, for a position search, the goal.
    std::vector<Vector2> BuildPoints(const std::vector<Node*>& nodePath, bool withEnd) const;
    void Publish(std::vector<Vector2>&& points, Result newResult);
    const std::vector<Wall2D>& Walls() const;
    float SmoothingRadius() const;

    BaseGameEntity& owner;
    mutable std::mutex lock;  // guards path, trigger, start, end, radius
    Vector2 start;
    Vector2 end;
    float radius = 0.0f;  // the owner's bounding radius at the last request
    std::vector<Vector2> path;
    Trigger* trigger = nullptr;
    std::atomic<Result> result{Result::None};
    const std::vector<Wall2D>* walls = nullptr;
};

}  // namespace tanks
