#pragma once
// The idle objects of a pool, first in first out, in a ring that keeps its room: objects
// going in and out allocate nothing once the ring has held as many as it ever holds at
// once (it doubles when full). Iteration runs from the oldest to the newest.
#include <cstddef>
#include <iterator>
#include <vector>

namespace tanks {

template <class T>
class IdleQueue {
public:
    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = T*;
        using difference_type = std::ptrdiff_t;
        using pointer = T* const*;
        using reference = T* const&;

        Iterator() = default;
        Iterator(const IdleQueue* owner, std::size_t position) : queue(owner), at(position) {}
        reference operator*() const { return queue->At(at); }
        Iterator& operator++() {
            ++at;
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            ++at;
            return before;
        }
        bool operator==(const Iterator& other) const { return at == other.at; }

    private:
        const IdleQueue* queue = nullptr;
        std::size_t at = 0;  // position from the oldest
    };

    bool empty() const { return count == 0; }
    std::size_t size() const { return count; }
    T* front() const { return At(0); }
    T* back() const { return At(count - 1); }
    Iterator begin() const { return {this, 0}; }
    Iterator end() const { return {this, count}; }

    void push_back(T* object) {
        if (count == ring.size()) {
            Grow();
        }
        ring[(first + count) % ring.size()] = object;
        ++count;
    }
    // The queue must not be empty.
    void pop_front() {
        first = (first + 1) % ring.size();
        --count;
    }
    // Makes room for at least `room` objects, so that many go in without allocating.
    void reserve(std::size_t room) {
        while (ring.size() < room) {
            Grow();
        }
    }
    // Empties the queue; the room stays.
    void clear() {
        first = 0;
        count = 0;
    }

private:
    T* const& At(std::size_t position) const { return ring[(first + position) % ring.size()]; }
    void Grow() {
        std::vector<T*> larger;
        larger.reserve(ring.empty() ? 8 : 2 * ring.size());
        for (std::size_t i = 0; i < count; ++i) {
            larger.push_back(At(i));
        }
        larger.resize(larger.capacity(), nullptr);
        ring = std::move(larger);
        first = 0;
    }

    std::vector<T*> ring;
    std::size_t first = 0;  // index of the oldest object in ring
    std::size_t count = 0;
};

}  // namespace tanks
