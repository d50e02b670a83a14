#pragma once
// The open set of the grid searches: a binary heap of items that remembers where each
// item sits, so that membership tests and priority updates take constant time.
//
// Each entry keeps its item's priority next to it, so the sift steps compare entries in
// one contiguous array. An item belongs nearer the root than another when its priority
// is smaller; two equal priorities are a tie and the heap never swaps on a tie, so among
// full ties the heap's own order decides. Root at 0, children of i at 2i + 1 and 2i + 2.
//
// The heap holds pointers to items it does not own. Each item's `id` indexes the position
// table, so every id must be below the capacity [Limit: 0 <= id < capacity].
#include <algorithm>
#include <cstddef>
#include <vector>

namespace tanks {

template <typename T, typename Priority>
class Heap {
public:
    Heap() = default;
    explicit Heap(int maxHeapSize)
        : items(static_cast<std::size_t>(maxHeapSize)),
          itemHeapIdx(static_cast<std::size_t>(maxHeapSize), 0),
          byId(static_cast<std::size_t>(maxHeapSize), nullptr) {}

    int Count() const { return currentItemCount; }
    int Capacity() const { return static_cast<int>(items.size()); }

    // Positive when a belongs nearer the root, negative when b does, 0 on a tie.
    static int Compare(const Priority& a, const Priority& b) {
        return a < b ? 1 : (b < a ? -1 : 0);
    }

    // Count 0, every slot emptied, every recorded position 0.
    void Clear() {
        std::fill(items.begin(), items.begin() + currentItemCount, Entry{});
        std::fill(itemHeapIdx.begin(), itemHeapIdx.end(), 0);
        currentItemCount = 0;
    }

    void Add(T* item, Priority priority) { Add(item->id, item, priority); }
    // The same for an item whose id the caller already holds.
    void Add(int id, T* item, Priority priority) {
        items[Index(currentItemCount)] = Entry{priority, id};
        byId[Index(id)] = item;
        SortUp(currentItemCount);
        ++currentItemCount;
    }

    // Takes the root off the heap; the heap must not be empty.
    T* RemoveFirst() { return byId[Index(RemoveFirstId())]; }
    // The same, giving the root's id.
    int RemoveFirstId() {
        const int first = items[0].id;
        --currentItemCount;
        const Entry last = items[Index(currentItemCount)];
        items[Index(currentItemCount)] = Entry{};
        if (currentItemCount > 0) {
            Place(0, last);
            SortDown(0);
        }
        return first;
    }

    // After the item's priority improved (priorities only improve during a search).
    void UpdateItem(T* item, Priority priority) { UpdateItem(item->id, priority); }
    void UpdateItem(int id, Priority priority) {
        const int pos = itemHeapIdx[Index(id)];
        items[Index(pos)].priority = priority;
        SortUp(pos);
    }

    // Whether the slot recorded for the item's id holds that item.
    bool Contains(const T* item) const { return Contains(item->id); }
    bool Contains(int id) const {
        const int pos = itemHeapIdx[Index(id)];
        return pos < currentItemCount && items[Index(pos)].id == id;
    }

private:
    struct Entry {
        Priority priority{};
        int id = -1;  // the item's id, kept here so the sift steps need not read the item
    };

    static std::size_t Index(int i) { return static_cast<std::size_t>(i); }

    // While the entry is not at the root and belongs nearer it than its parent, it swaps
    // with the parent. Done by moving the parents down and placing the entry once.
    void SortUp(int pos) {
        const Entry moving = items[Index(pos)];
        while (pos > 0) {
            const int parent = (pos - 1) / 2;
            if (!(moving.priority < items[Index(parent)].priority)) {  // Compare <= 0
                break;
            }
            Place(pos, items[Index(parent)]);
            pos = parent;
        }
        Place(pos, moving);
    }

    // While the entry has a child: the candidate is the left child, or the right one when
    // the left belongs farther from the root (Compare(left, right) < 0); they swap when the
    // entry belongs farther still (Compare(entry, candidate) < 0). Done by moving the
    // candidates up and placing the entry once; the child choice compiles without a branch.
    void SortDown(int pos) {
        const Entry moving = items[Index(pos)];
        while (true) {
            const int left = pos * 2 + 1;
            if (left >= currentItemCount) {
                break;
            }
            int candidate = left;
            if (left + 1 < currentItemCount) {
                candidate +=
                    static_cast<int>(items[Index(left + 1)].priority < items[Index(left)].priority);
            }
            if (!(items[Index(candidate)].priority < moving.priority)) {
                break;
            }
            Place(pos, items[Index(candidate)]);
            pos = candidate;
        }
        Place(pos, moving);
    }

    void Place(int pos, const Entry& entry) {
        items[Index(pos)] = entry;
        itemHeapIdx[Index(entry.id)] = pos;
    }

    std::vector<Entry> items;
    std::vector<int> itemHeapIdx;
    std::vector<T*> byId;  // the item of each id added since the last Clear
    int currentItemCount = 0;
};

}  // namespace tanks
