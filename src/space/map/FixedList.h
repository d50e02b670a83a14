#pragma once
// A list of fixed capacity that never allocates after construction: the scratch list
// of the random-node search. Reading or writing past the count raises std::out_of_range
// ("Out of bound", or "Out of bound: <index>" for a write).
#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

namespace tanks {

template <typename T>
class FixedList {
public:
    explicit FixedList(int capacity = 0) : items(static_cast<std::size_t>(capacity)) {}

    // Stores at the end; the caller stays within the capacity.
    void Add(T item) { items[static_cast<std::size_t>(currentIndex++)] = item; }

    T Get(int i) const {
        if (i < 0 || i >= currentIndex) {
            throw std::out_of_range("Out of bound");
        }
        return items[static_cast<std::size_t>(i)];
    }
    void Set(int i, T item) {
        if (i < 0 || i >= currentIndex) {
            throw std::out_of_range("Out of bound: " + std::to_string(i));
        }
        items[static_cast<std::size_t>(i)] = item;
    }
    T operator[](int i) const { return Get(i); }

    // Empties the used slots.
    void Clear() {
        for (int i = 0; i < currentIndex; ++i) {
            items[static_cast<std::size_t>(i)] = T{};
        }
        currentIndex = 0;
    }
    int Count() const { return currentIndex; }
    int MaxLength() const { return static_cast<int>(items.size()); }

private:
    std::vector<T> items;
    int currentIndex = 0;
};

}  // namespace tanks
