#pragma once
// The open set of the grid searches: a binary heap of items that remembers where each
// item sits, so that membership tests and priority updates take constant time.
//
// An item belongs nearer the root than another when its priority is smaller; two equal
// priorities are a tie and the heap never swaps on a tie, so among full ties the heap's
// own order decides. Root at 0, children of i at 2i + 1 and 2i + 2. The priorities of
// the slots lie in one array and the ids in another, so the sift steps compare
// neighbouring values of one array.
//
// The heap holds pointers to items it does not own. Each item's `id` indexes the position
// table, so every id must be below the capacity [Limit: 0 <= id < capacity].
#include <cstddef>
#include <limits>
#include <vector>

namespace tanks {

template <typename T, typename Priority>
class Heap {
public:
    Heap() = default;
    explicit Heap(int maxHeapSize)
        : priorities(Index(maxHeapSize) + 1),  // and the slot past the last item
          ids(Index(maxHeapSize) + 1, -1),
          itemHeapIdx(Index(maxHeapSize), 0),
          byId(Index(maxHeapSize), nullptr) {}

    int Count() const { return static_cast<int>(currentItemCount); }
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
        byId[Index(id)] = item;
        Push(id, priority, false);
    }

    // Add(id) when the item is not on the heap, else UpdateItem(id): one step without a
    // branch on which of the two it is.
    void Push(int id, Priority priority, bool present) {
        const std::size_t pos = present ? itemHeapIdx[Index(id)] : currentItemCount;
        currentItemCount += present ? 0 : 1;
        SortUp(pos, id, priority);
    }

    // Takes the root off the heap; the heap must not be empty.
    T* RemoveFirst() { return byId[Index(RemoveFirstId())]; }
    // The same, giving the root's id.
    int RemoveFirstId() {
        const int first = ids[0];
        --currentItemCount;
        if (currentItemCount > 0) {
            SortDownFromRoot(ids[currentItemCount], priorities[currentItemCount]);
        }
        return first;
    }

    // After the item's priority improved (priorities only improve during a search).
    void UpdateItem(T* item, Priority priority) { UpdateItem(item->id, priority); }
    void UpdateItem(int id, Priority priority) { Push(id, priority, true); }

    // Whether the slot recorded for the item's id holds that item.
    bool Contains(const T* item) const { return Contains(item->id); }
    bool Contains(int id) const {
        const std::size_t pos = itemHeapIdx[Index(id)];
        return pos < currentItemCount && ids[pos] == id;
    }

private:
    static std::size_t Index(int i) { return static_cast<std::size_t>(i); }

    // The item enters slot `pos` with its priority and, while it is not at the root and
    // belongs nearer it than its parent, swaps with the parent. Done by moving the parents
    // down and placing the item once.
    void SortUp(std::size_t pos, int id, Priority priority) {
        Priority* const key = priorities.data();  // locals: the stores cannot change them
        int* const slotId = ids.data();
        std::size_t* const where = itemHeapIdx.data();
        while (pos > 0) {
            const std::size_t parent = (pos - 1) / 2;
            if (!(priority < key[parent])) {  // Compare <= 0
                break;
            }
            Move(key, slotId, where, parent, pos);
            pos = parent;
        }
        key[pos] = priority;
        slotId[pos] = id;
        where[Index(id)] = pos;
    }

    // Puts the item at the root and sorts it down: while it has a child, the candidate
    // is the left child, or the right one when the left belongs farther from the root
    // (Compare(left, right) < 0); they swap when the item belongs farther still
    // (Compare(item, candidate) < 0).
    //
    // Done the bottom-up way, which ends in the same place: the candidates along the way
    // down never decrease, so the item stops above the first candidate that is not
    // smaller than it. The hole left by the root goes down the candidates to a leaf, each
    // candidate moving up one level (the child choice compiles without a branch; the
    // slot past the last item holds the largest priority, so a missing right child is
    // never chosen); then the hole climbs back while the candidate above it is not
    // smaller than the item, which takes few steps because the item came from the bottom
    // of the heap.
    void SortDownFromRoot(int id, Priority priority) {
        Priority* const key = priorities.data();
        int* const slotId = ids.data();
        std::size_t* const where = itemHeapIdx.data();
        const std::size_t count = currentItemCount;
        key[count] = std::numeric_limits<Priority>::max();
        std::size_t pos = 0;
        for (std::size_t left = 1; left < count; left = pos * 2 + 1) {
            const std::size_t candidate =
                left + static_cast<std::size_t>(key[left + 1] < key[left]);
            Move(key, slotId, where, candidate, pos);
            pos = candidate;
        }
        while (pos > 0) {
            const std::size_t parent = (pos - 1) / 2;
            if (key[parent] < priority) {  // Compare(item, it) < 0
                break;
            }
            Move(key, slotId, where, parent, pos);
            pos = parent;
        }
        key[pos] = priority;
        slotId[pos] = id;
        where[Index(id)] = pos;
    }

    static void Move(Priority* key, int* slotId, std::size_t* where, std::size_t from,
                     std::size_t to) {
        key[to] = key[from];
        slotId[to] = slotId[from];
        where[Index(slotId[to])] = to;
    }

    std::vector<Priority> priorities;      // by slot
    std::vector<int> ids;                  // by slot
    std::vector<std::size_t> itemHeapIdx;  // by id: the item's slot
    std::vector<T*> byId;                  // the item of each id added since the last Clear
    std::size_t currentItemCount = 0;
};

}  // namespace tanks
