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
        Iterator(const IdleQueue* queue, std::size_t position) : queue_(queue), at_(position) {}
        reference operator*() const { return queue_->At(at_); }
        Iterator& operator++() {
            ++at_;
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            ++at_;
            return before;
        }
        bool operator==(const Iterator& other) const { return at_ == other.at_; }

    private:
        const IdleQueue* queue_ = nullptr;
        std::size_t at_ = 0;  // position from the oldest
    };

    bool empty() const { return count_ == 0; }
    std::size_t size() const { return count_; }
    T* front() const { return At(0); }
    T* back() const { return At(count_ - 1); }
    Iterator begin() const { return {this, 0}; }
    Iterator end() const { return {this, count_}; }

    void push_back(T* object) {
        if (count_ == ring_.size()) {
            Grow();
        }
        ring_[(first_ + count_) % ring_.size()] = object;
        ++count_;
    }
    // The queue must not be empty.
    void pop_front() {
        first_ = (first_ + 1) % ring_.size();
        --count_;
    }
    // Makes room for at least `room` objects, so that many go in without allocating.
    void reserve(std::size_t room) {
        while (ring_.size() < room) {
            Grow();
        }
    }
    // Empties the queue; the room stays.
    void clear() {
        first_ = 0;
        count_ = 0;
    }

private:
    T* const& At(std::size_t position) const { return ring_[(first_ + position) % ring_.size()]; }
    void Grow() {
        std::vector<T*> larger;
        larger.reserve(ring_.empty() ? 8 : 2 * ring_.size());
        for (std::size_t i = 0; i < count_; ++i) {
            larger.push_back(At(i));
        }
        larger.resize(larger.capacity(), nullptr);
        ring_ = std::move(larger);
        first_ = 0;
    }

    std::vector<T*> ring_;
    std::size_t first_ = 0;  // index of the oldest object in ring_
    std::size_t count_ = 0;
};

}  // namespace tanks
