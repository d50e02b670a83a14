#include "space/nav/ThreadManager.h"

#include <utility>

namespace tanks {

ThreadManager& ThreadManager::Instance() {
    static ThreadManager instance;
    return instance;
}

void ThreadManager::AddAction(Action action) {
    ThreadManager& manager = Instance();
    std::lock_guard<std::mutex> guard(manager.mutex);
    manager.actions.push_back(std::move(action));
}

void ThreadManager::Update() {
    Action action;
    {
        std::lock_guard<std::mutex> guard(mutex);
        if (actions.empty()) {
            return;
        }
        action = std::move(actions.front());
        actions.pop_front();
    }
    // Run outside the lock so that an action may add further actions.
    if (action) {
        action();
    }
}

int ThreadManager::Count() const {
    std::lock_guard<std::mutex> guard(mutex);
    return static_cast<int>(actions.size());
}

}  // namespace tanks
