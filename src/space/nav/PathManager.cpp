/*
 * Queues path requests and runs them oldest first, either on a worker thread or on the thread that
 * calls BeginFrame or Flush. Register turns world points into nodes and Enqueue stores the
 * request; Process or RunNext then takes it off and lets it search with the shared `searches`
 * object. `queueMutex` guards the queue and `inHand`, the planner the worker is serving, but is
 * released during a search. Stop is final: Start won't launch a worker afterwards and new requests
 * are refused.
 */
#include "space/nav/PathManager.h"

#include <algorithm>
#include <utility>

#include "space/map/ArenaMap.h"
#include "space/nav/PathPlanner.h"

namespace tanks {

PathManager::PathManager(Mode managerMode) : mode(managerMode) {
    pathRequests.reserve(QueueRoom);
}

PathManager::~PathManager() {
    // The worker must have ended before the planners are detached, so that it can't be serving one
    // of them at that moment.
    Stop();
    for (PathPlanner* planner : planners) {
        planner->Detach();
    }
}

void PathManager::Stop() {
    {
        std::lock_guard<std::mutex> guard(queueMutex);
        // Set under the lock so that the worker can't check the flag, miss the notification and
        // then sleep for good. Requests still queued are dropped without a search.
        isPlaying.store(false);
        pathRequests.clear();
    }
    queueChanged.notify_all();
    if (worker.joinable()) {
        // A search already running is finished first, so this can block for its length.
        worker.join();
    }
    delivered.notify_all();
}

void PathManager::SetItemSource(const ItemSource* source) {
    // The source is not owned. It is loaded afresh for each request, so a change applies from the
    // next search and the old source must outlive one in progress.
    itemSource.store(source);
}

void PathManager::Start() {
    if (mode == Mode::Worker && !worker.joinable() && isPlaying.load()) {
        worker = std::thread([this] { Process(); });
    }
}

bool PathManager::Register(const ArenaMap* map, Vector2 start, Vector2 end,
                           PathPlanner& pathPlanner) {
    const Node* startNode = map != nullptr ? map->NodeFromWorldPoint(start, false) : nullptr;
    const Node* endNode = map != nullptr ? map->NodeFromWorldPoint(end, true) : nullptr;
    // A null map still gives a queued request, with null nodes; the returned value tells only
    // whether the request was accepted.
    return Enqueue(PathRequest(map, startNode, endNode, &pathPlanner));
}

bool PathManager::Register(const ArenaMap* map, Vector2 start, ItemType itemType,
                           PathPlanner& pathPlanner) {
    const Node* startNode = map != nullptr ? map->NodeFromWorldPoint(start, false) : nullptr;
    return Enqueue(PathRequest(map, startNode, itemType, &pathPlanner));
}

bool PathManager::Enqueue(PathRequest request) {
    {
        std::lock_guard<std::mutex> guard(queueMutex);
        // Checked under the same lock that Stop uses to clear the queue, so no request can slip in
        // after the clearing.
        if (!isPlaying.load()) {
            return false;
        }
        pathRequests.push_back(request);
    }
    queueChanged.notify_one();
    return true;
}

PathRequest PathManager::PopOldest() {
    // The caller must hold the lock and have found the queue non-empty.
    PathRequest oldest = pathRequests.front();
    pathRequests.erase(pathRequests.begin());
    return oldest;
}

void PathManager::BeginFrame() {
    if (mode == Mode::Lockstep) {
        while (RunNext()) {
        }
    }
}

void PathManager::Flush() {
    if (mode == Mode::Lockstep || !worker.joinable()) {
        while (RunNext()) {
        }
        return;
    }
    std::unique_lock<std::mutex> guard(queueMutex);
    // An empty queue is not enough: the last request leaves it before its search starts, so
    // `inHand` must be null too.
    delivered.wait(guard, [this] { return pathRequests.empty() && inHand == nullptr; });
}

// Lockstep searches run on the calling thread, oldest first.
bool PathManager::RunNext() {
    std::unique_lock<std::mutex> guard(queueMutex);
    // A running worker uses `searches`, which serves one search at a time, so the calling thread
    // must stay out.
    if (pathRequests.empty() || worker.joinable()) {
        return false;
    }
    PathRequest request = PopOldest();
    guard.unlock();
    request.Find(searches, itemSource.load());
    searchesDone.fetch_add(1, std::memory_order_relaxed);
    return true;
}

void PathManager::Attach(PathPlanner& pathPlanner) {
    planners.push_back(&pathPlanner);
}

void PathManager::Forget(const PathPlanner& pathPlanner) {
    std::erase(planners, &pathPlanner);
    std::unique_lock<std::mutex> guard(queueMutex);
    std::erase_if(pathRequests, [&pathPlanner](const PathRequest& request) {
        return request.Planner() == &pathPlanner;
    });
    // Once its queued requests are gone, only the one in hand can still reach the planner. The
    // worker clears `inHand` after Find returns, so calling this from inside that Find for the
    // same planner would wait forever.
    delivered.wait(guard, [this, &pathPlanner] { return inHand != &pathPlanner; });
}

int PathManager::Pending() const {
    std::lock_guard<std::mutex> guard(queueMutex);
    return static_cast<int>(pathRequests.size());
}

// The worker: waits for a request, takes the oldest, searches and delivers it, and again,
// until the manager ends.
void PathManager::Process() {
    std::unique_lock<std::mutex> guard(queueMutex);
    while (true) {
        queueChanged.wait(guard, [this] { return !isPlaying.load() || !pathRequests.empty(); });
        if (!isPlaying.load()) {
            return;
        }
        PathRequest request = PopOldest();
        // Set before unlocking, so a waiting thread never sees the request as neither queued nor
        // in hand.
        inHand = request.Planner();
        guard.unlock();
        request.Find(searches, itemSource.load());
        searchesDone.fetch_add(1, std::memory_order_relaxed);
        guard.lock();
        inHand = nullptr;
        delivered.notify_all();
    }
}

}  // namespace tanks
