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
#include <limits>
#include <vector>

namespace tanks {

template <typename T, typename Priority>
class Heap {
public:
    Heap() = default;
    explicit Heap(int maxHeapSize)
        : items(static_cast<std::size_t>(maxHeapSize) + 1),  // and the slot past the last
          itemHeapIdx(static_cast<std::size_t>(maxHeapSize), 0),
          byId(static_cast<std::size_t>(maxHeapSize), nullptr) {}

    int Count() const { return currentItemCount; }
    int Capacity() const { return static_cast<int>(itemHeapIdx.size()); }

    // Positive when a belongs nearer the root, negative when b does, 0 on a tie.
    static int Compare(const Priority& a, const Priority& b) {
        return a < b ? 1 : (b < a ? -1 : 0);
    }

    // Count 0: the heap is empty. Slots and recorded positions are left as they were; a
    // stale position never passes `Contains`, which also checks the slot's id.
    void Clear() { currentItemCount = 0; }

    void Add(T* item, Priority priority) { Add(item->id, item, priority); }
    // The same for an item whose id the caller already holds.
    void Add(int id, T* item, Priority priority) {
        items[Index(currentItemCount)] = Entry{priority, id};
        byId[Index(id)] = item;
        SortUp(currentItemCount);
        ++currentItemCount;
    }

    // Add(id) when the item is not on the heap, else UpdateItem(id): one step without a
    // branch on which of the two it is.
    void Push(int id, Priority priority, bool present) {
        const int pos = present ? itemHeapIdx[Index(id)] : currentItemCount;
        currentItemCount += present ? 0 : 1;
        items[Index(pos)] = Entry{priority, id};
        SortUp(pos);
    }

    // Takes the root off the heap; the heap must not be empty.
    T* RemoveFirst() { return byId[Index(RemoveFirstId())]; }
    // The same, giving the root's id.
    int RemoveFirstId() {
        const int first = items[0].id;
        --currentItemCount;
        if (currentItemCount > 0) {
            SortDownFromRoot(items[Index(currentItemCount)]);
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
        Entry* const slot = items.data();  // locals: the stores below cannot change them
        int* const where = itemHeapIdx.data();
        const Entry moving = slot[pos];
        while (pos > 0) {
            const int parent = (pos - 1) / 2;
            if (!(moving.priority < slot[parent].priority)) {  // Compare <= 0
                break;
            }
            slot[pos] = slot[parent];
            where[slot[pos].id] = pos;
            pos = parent;
        }
        slot[pos] = moving;
        where[moving.id] = pos;
    }

    // Puts `moving` at the root and sorts it down: while it has a child, the candidate is
    // the left child, or the right one when the left belongs farther from the root
    // (Compare(left, right) < 0); they swap when the entry belongs farther still
    // (Compare(entry, candidate) < 0).
    //
    // Done the bottom-up way, which ends in the same place: the candidates along the way
    // down never decrease, so the entry stops above the first candidate that is not
    // smaller than it. The hole left by the root goes down the candidates to a leaf, each
    // candidate moving up one level (the child choice compiles without a branch; the
    // slot past the last item holds the largest priority, so a missing right child is
    // never chosen); then the hole climbs back while the candidate above it is not
    // smaller than the entry, which takes few steps because the entry came from the
    // bottom of the heap.
    void SortDownFromRoot(Entry moving) {
        Entry* const slot = items.data();
        int* const where = itemHeapIdx.data();
        const int count = currentItemCount;
        slot[count] = Entry{std::numeric_limits<Priority>::max(), -1};
        int pos = 0;
        for (int left = 1; left < count; left = pos * 2 + 1) {
            const int candidate =
                left + static_cast<int>(slot[left + 1].priority < slot[left].priority);
            slot[pos] = slot[candidate];
            where[slot[pos].id] = pos;
            pos = candidate;
        }
        while (pos > 0) {
            const int parent = (pos - 1) / 2;
            if (slot[parent].priority < moving.priority) {  // Compare(entry, it) < 0
                break;
            }
            slot[pos] = slot[parent];
            where[slot[pos].id] = pos;
            pos = parent;
        }
        slot[pos] = moving;
        where[moving.id] = pos;
    }

    std::vector<Entry> items;
    std::vector<int> itemHeapIdx;
    std::vector<T*> byId;  // the item of each id added since the last Clear
    int currentItemCount = 0;
};

}  // namespace tanks
