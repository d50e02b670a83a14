#pragma once
// A general queue of parameterless actions that run on the frame thread, one per frame.
// Any thread may add an action; the frame loop calls `Update` once per frame. One
// instance lives for the whole run. The path results do not go through it.
#include <deque>
#include <functional>
#include <mutex>

namespace tanks {

class ThreadManager {
public:
    using Action = std::function<void()>;

    // The one instance, created on first use with an empty queue.
    static ThreadManager& Instance();
    // Enqueues an action on the instance's queue. Any thread.
    static void AddAction(Action action);

    // Frame thread, once per frame: takes the oldest action, if any, and runs it.
    void Update();
    int Count() const;

private:
    ThreadManager() = default;

    mutable std::mutex mutex;
    std::deque<Action> actions;
};

}  // namespace tanks
