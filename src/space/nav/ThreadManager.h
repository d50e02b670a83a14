#pragma once
// A general queue of parameterless actions that run on the frame thread, one per frame.
// Any thread may add an action; the frame loop calls `Update` once per frame. The battle
// scene owns one. The path results do not go through it.
#include <deque>
#include <functional>
#include <mutex>

namespace tanks {

class ThreadManager {
public:
    using Action = std::function<void()>;

    ThreadManager() = default;
    ThreadManager(const ThreadManager&) = delete;
    ThreadManager& operator=(const ThreadManager&) = delete;

    // Enqueues an action. Any thread.
    void AddAction(Action action);

    // Frame thread, once per frame: takes the oldest action, if any, and runs it.
    void Update();
    int Count() const;

private:
    mutable std::mutex mutex;
    std::deque<Action> actions;
};

}  // namespace tanks
