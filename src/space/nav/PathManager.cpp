#include "space/nav/PathManager.h"

#include <algorithm>
#include <utility>

#include "space/map/ArenaMap.h"

namespace tanks {

std::atomic<PathManager*> PathManager::instance{nullptr};

PathManager::PathManager(Mode managerMode) : mode(managerMode) {
    instance.store(this);
}

PathManager::~PathManager() {
    Stop();
    PathManager* self = this;
    instance.compare_exchange_strong(self, nullptr);
}

void PathManager::Stop() {
    {
        std::lock_guard<std::mutex> guard(queueMutex);
        isPlaying.store(false);
        pathRequests.clear();
    }
    queueChanged.notify_all();
    if (worker.joinable()) {
        worker.join();
    }
    delivered.notify_all();
}

PathManager* PathManager::Instance() {
    return instance.load();
}

void PathManager::SetItemSource(const ItemSource* source) {
    itemSource.store(source);
}

void PathManager::Start() {
    if (mode == Mode::Worker && !worker.joinable() && isPlaying.load()) {
        worker = std::thread([this] { Process(); });
    }
}

void PathManager::Register(Vector2 start, Vector2 end, PathPlanner* pathPlanner) {
    const ArenaMap* map = ArenaMap::Instance();
    Node* startNode = map != nullptr ? map->NodeFromWorldPoint(start, false) : nullptr;
    Node* endNode = map != nullptr ? map->NodeFromWorldPoint(end, true) : nullptr;
    Enqueue(PathRequest(startNode, endNode, pathPlanner));
}

void PathManager::Register(Vector2 start, ItemType itemType, PathPlanner* pathPlanner) {
    const ArenaMap* map = ArenaMap::Instance();
    Node* startNode = map != nullptr ? map->NodeFromWorldPoint(start, false) : nullptr;
    Enqueue(PathRequest(startNode, itemType, pathPlanner));
}

void PathManager::Enqueue(PathRequest request) {
    {
        std::lock_guard<std::mutex> guard(queueMutex);
        if (!isPlaying.load()) {
            return;
        }
        pathRequests.push_back(request);
    }
    queueChanged.notify_one();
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
    delivered.wait(guard, [this] { return pathRequests.empty() && inHand == nullptr; });
}

// Lockstep searches run on the calling thread, oldest first.
bool PathManager::RunNext() {
    std::unique_lock<std::mutex> guard(queueMutex);
    if (pathRequests.empty() || worker.joinable()) {
        return false;
    }
    PathRequest request = pathRequests.front();
    pathRequests.pop_front();
    guard.unlock();
    request.Find(itemSource.load(), scratch);
    return true;
}

void PathManager::Forget(const PathPlanner* pathPlanner) {
    std::unique_lock<std::mutex> guard(queueMutex);
    std::erase_if(pathRequests, [pathPlanner](const PathRequest& request) {
        return request.Planner() == pathPlanner;
    });
    delivered.wait(guard, [this, pathPlanner] { return inHand != pathPlanner; });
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
        PathRequest request = pathRequests.front();
        pathRequests.pop_front();
        inHand = request.Planner();
        guard.unlock();
        request.Find(itemSource.load(), scratch);
        guard.lock();
        inHand = nullptr;
        delivered.notify_all();
    }
}

}  // namespace tanks
