#pragma once
// The open set of the grid searches: a binary heap of nodes that remembers where each
// node sits, so that membership tests and priority updates take constant time.
//
// The heap holds pointers to items it does not own. Each item's `id` indexes the position
// table, so every id must be below the capacity [Limit: 0 <= id < capacity].
// `Compare(a, b)` is positive when `a` belongs nearer the root, negative when `b` does,
// and 0 on a tie; the heap never swaps two items that compare 0, so among full ties the
// heap's own order decides.
#include <algorithm>
#include <cstddef>
#include <vector>

namespace tanks {

template <typename T, typename CompareFn>
class Heap {
public:
    Heap() = default;
    Heap(int maxHeapSize, CompareFn compare)
        : items(static_cast<std::size_t>(maxHeapSize), nullptr),
          itemHeapIdx(static_cast<std::size_t>(maxHeapSize), 0),
          compareFn(compare) {}

    int Count() const { return currentItemCount; }
    int Capacity() const { return static_cast<int>(items.size()); }

    // Count 0, every slot emptied, every recorded position 0.
    void Clear() {
        for (int i = 0; i < currentItemCount; ++i) {
            items[Index(i)] = nullptr;
        }
        std::fill(itemHeapIdx.begin(), itemHeapIdx.end(), 0);
        currentItemCount = 0;
    }

    void Add(T* item) {
        itemHeapIdx[Index(item->id)] = currentItemCount;
        items[Index(currentItemCount)] = item;
        SortUp(item);
        ++currentItemCount;
    }

    // Takes the root off the heap; the heap must not be empty.
    T* RemoveFirst() {
        T* first = items[0];
        --currentItemCount;
        T* last = items[Index(currentItemCount)];
        items[Index(currentItemCount)] = nullptr;
        if (currentItemCount > 0) {
            items[0] = last;
            itemHeapIdx[Index(last->id)] = 0;
            SortDown(last);
        }
        return first;
    }

    // After the item's priority rose (priorities only improve during a search).
    void UpdateItem(T* item) { SortUp(item); }

    // Whether the slot recorded for the item's id holds that item.
    bool Contains(const T* item) const {
        int pos = itemHeapIdx[Index(item->id)];
        return pos < currentItemCount && items[Index(pos)] == item;
    }

private:
    static std::size_t Index(int i) { return static_cast<std::size_t>(i); }

    int Compare(const T* a, const T* b) const { return compareFn(*a, *b); }

    void SortUp(T* item) {
        int pos = itemHeapIdx[Index(item->id)];
        while (pos > 0) {
            T* parent = items[Index((pos - 1) / 2)];
            if (Compare(item, parent) <= 0) {
                break;
            }
            Swap(item, parent);
            pos = itemHeapIdx[Index(item->id)];
        }
    }

    void SortDown(T* item) {
        while (true) {
            int pos = itemHeapIdx[Index(item->id)];
            int left = pos * 2 + 1;
            int right = pos * 2 + 2;
            if (left >= currentItemCount) {
                return;
            }
            int candidate = left;
            if (right < currentItemCount && Compare(items[Index(left)], items[Index(right)]) < 0) {
                candidate = right;
            }
            T* child = items[Index(candidate)];
            if (Compare(item, child) >= 0) {
                return;
            }
            Swap(item, child);
        }
    }

    void Swap(T* a, T* b) {
        int posA = itemHeapIdx[Index(a->id)];
        int posB = itemHeapIdx[Index(b->id)];
        items[Index(posA)] = b;
        items[Index(posB)] = a;
        itemHeapIdx[Index(a->id)] = posB;
        itemHeapIdx[Index(b->id)] = posA;
    }

    std::vector<T*> items;
    std::vector<int> itemHeapIdx;
    int currentItemCount = 0;
    CompareFn compareFn{};
};

}  // namespace tanks
