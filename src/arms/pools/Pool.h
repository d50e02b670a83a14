#pragma once
// A pool of reusable objects: the handed-out ones and a first-in first-out queue of idle
// ones, so the object given back earliest is handed out first. A pool never refuses: with
// nothing idle its Get makes a new object, so it grows to the most objects ever in use at
// once. The pool owns every object it ever made, handed out or idle. Once it has grown,
// lending and taking back allocate nothing.
#include <algorithm>
#include <memory>
#include <vector>

#include "arms/pools/IdleQueue.h"

namespace tanks {

template <class T>
class Pool {
public:
    Pool() = default;
    virtual ~Pool() = default;
    Pool(const Pool&) = delete;
    Pool& operator=(const Pool&) = delete;

    // Takes a handed-out object back: it leaves the handed-out list and joins the end of
    // the idle queue. An object that is not handed out (already idle, or not of this pool)
    // is ignored, so no object is ever queued twice and lent to two users at once.
    void Retrieve(T* entity) {
        auto it = std::find(actives.begin(), actives.end(), entity);
        if (it == actives.end())
            return;
        actives.erase(it);
        inactives.push_back(entity);
    }
    // Forgets which objects are handed out or idle (the objects themselves are kept).
    virtual void Clear() {
        actives.clear();
        inactives.clear();
    }

    const std::vector<T*>& Actives() const { return actives; }
    const IdleQueue<T>& Inactives() const { return inactives; }
    // Every object the pool has made.
    std::size_t Size() const { return owned.size(); }
    // The most objects handed out at once since the pool was made.
    std::size_t HighWater() const { return highWater; }
    bool Owns(const T* entity) const {
        return std::any_of(owned.begin(), owned.end(),
                           [entity](const std::unique_ptr<T>& o) { return o.get() == entity; });
    }

protected:
    // Makes room for `count` more objects in every list, so that many can be made, lent and
    // taken back without allocating.
    void Reserve(std::size_t count) {
        owned.reserve(owned.size() + count);
        actives.reserve(owned.size() + count);
        inactives.reserve(owned.size() + count);
    }
    // Keeps a new object as idle, at the end of the queue (null is ignored).
    void AdoptIdle(std::unique_ptr<T> made) {
        if (T* raw = Adopt(std::move(made)))
            inactives.push_back(raw);
    }
    // The oldest idle object, taken out of the queue, or null when none is idle.
    T* TakeOldestIdle() {
        if (inactives.empty())
            return nullptr;
        T* oldest = inactives.front();
        inactives.pop_front();
        return oldest;
    }
    // Keeps a new object; returns it (null stays null).
    T* Adopt(std::unique_ptr<T> made) {
        T* raw = made.get();
        if (raw)
            owned.push_back(std::move(made));
        return raw;
    }
    // Records an object as handed out.
    T* HandOut(T* entity) {
        if (entity) {
            actives.push_back(entity);
            highWater = std::max(highWater, actives.size());
        }
        return entity;
    }

    std::vector<T*> actives;
    IdleQueue<T> inactives;
    std::vector<std::unique_ptr<T>> owned;
    std::size_t highWater = 0;
};

}  // namespace tanks
