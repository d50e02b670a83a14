#pragma once
// The path request queue of a battle and its one worker thread.
//
// Path planners register requests on the frame thread; the worker takes them off the
// queue first-in first-out, one at a time, runs the search on the manager's own search
// tables (PathSearches) and hands each result straight to its planner, which the frame
// thread polls (PathPlanner::UpdateGame). Each request names the map it plans on.
//
// The worker waits on its queue (a condition variable): an idle worker costs no CPU.
// Destroying the manager ends the worker after the search in hand, if any, and joins it
// before the destructor returns; requests still queued are dropped, and the planners
// still attached to it are detached (their later requests go nowhere). The owner must
// destroy the manager BEFORE what the worker reads: the maps' grids and walls and the item
// source (trigger system). A planner destroyed first is safe too: it withdraws its queued
// requests and waits for a delivery to it in progress.
//
// Lockstep mode (a seeded simulation, tests): no thread; `BeginFrame`, called before each
// frame, runs every search queued so far on the calling thread and delivers it to its
// planner, so results arrive on the same frame in every run.
//
// One manager per battle, handed to the tanks' planners by the battle's context.
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/Vector2.h"
#include "space/nav/ItemSource.h"
#include "space/nav/PathRequest.h"
#include "space/nav/PathSearches.h"
#include "vocabulary/Config.h"

namespace tanks {

class ArenaMap;
class PathPlanner;

class PathManager {
public:
    enum class Mode { Worker, Lockstep };
    // Requests the queue holds without allocating: more than one per tank of a full battle.
    static constexpr std::size_t QueueRoom = 64;

    explicit PathManager(Mode mode = Mode::Worker);
    ~PathManager();
    PathManager(const PathManager&) = delete;
    PathManager& operator=(const PathManager&) = delete;

    // Where item requests find the items of the map (the trigger system); not owned.
    // Set before the first item request; null means no items.
    void SetItemSource(const ItemSource* source);
    // Launches the worker (Worker mode; once). Lockstep mode needs no start.
    void Start();

    // A position request on `map` (null: answered as a failed search): start is clamped
    // onto the grid; an end off the grid gives a request without a goal, answered as a
    // failed search. Frame thread. False when the manager has ended and drops it.
    bool Register(const ArenaMap* map, Vector2 start, Vector2 end, PathPlanner& pathPlanner);
    // A request for the nearest active item of a kind. Frame thread.
    bool Register(const ArenaMap* map, Vector2 start, ItemType itemType, PathPlanner& pathPlanner);

    // Lockstep: runs and delivers every queued search. Worker: nothing. Call before each frame.
    void BeginFrame();
    // Lockstep: runs and delivers the oldest queued search; false when there was none.
    bool RunNext();
    // Returns once every search registered so far has been delivered (in lockstep, runs
    // them). Frame thread.
    void Flush();
    // Ends the manager: the worker finishes the search in hand, if any, and is joined;
    // queued requests are dropped and later ones ignored. The destructor calls it.
    void Stop();

    // Called by a planner built on this manager, and by one being destroyed: a planner
    // leaving drops its queued requests and waits while the worker is delivering to it.
    // Frame thread.
    void Attach(PathPlanner& pathPlanner);
    void Forget(const PathPlanner& pathPlanner);

    Mode GetMode() const { return mode; }
    bool IsPlaying() const { return isPlaying.load(); }
    // Requests waiting in the queue (not counting one in hand).
    int Pending() const;
    // Searches run and delivered since the manager was made. Any thread.
    long SearchesDone() const { return searchesDone.load(std::memory_order_relaxed); }

private:
    bool Enqueue(PathRequest request);
    // Takes the oldest request off the queue, which must not be empty; under the lock.
    PathRequest PopOldest();
    void Process();

    const Mode mode;
    std::atomic<bool> isPlaying{true};
    std::atomic<long> searchesDone{0};
    std::atomic<const ItemSource*> itemSource{nullptr};
    mutable std::mutex queueMutex;
    std::condition_variable queueChanged;   // a request was added, or the manager is ending
    std::condition_variable delivered;      // the worker finished a request
    std::vector<PathRequest> pathRequests;  // oldest first; room for QueueRoom made up front
    const PathPlanner* inHand = nullptr;    // the planner of the request being searched
    std::vector<PathPlanner*> planners;     // attached, frame thread only
    PathSearches searches;                  // the worker's tables (the frame thread's in lockstep)
    std::thread worker;
};

}  // namespace tanks
