#include "space/nav/ThreadManager.h"

#include <utility>

namespace tanks {

void ThreadManager::AddAction(Action action) {
    std::lock_guard<std::mutex> guard(mutex);
    actions.push_back(std::move(action));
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
