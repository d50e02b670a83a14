// The open set of the grid searches: order, positions by id, updates and ties.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "space/nav/Heap.h"

namespace tanks {
namespace {

struct Item {
    int id = 0;
};

class HeapTest : public ::testing::Test {
protected:
    HeapTest() : heap(16) {
        for (int i = 0; i < 16; ++i)
            items.push_back({i});
    }
    Item* Put(int id, int priority) {
        heap.Add(&items[static_cast<std::size_t>(id)], priority);
        return &items[static_cast<std::size_t>(id)];
    }
    std::vector<int> Drain() {
        std::vector<int> ids;
        while (heap.Count() > 0)
            ids.push_back(heap.RemoveFirst()->id);
        return ids;
    }
    std::vector<Item> items;
    Heap<Item, int> heap;
};

TEST_F(HeapTest, RemovesInPriorityOrder) {
    const int priorities[] = {7, 3, 9, 1, 5, 8, 2, 6, 4, 0};
    for (int id = 0; id < 10; ++id)
        Put(id, priorities[id]);
    EXPECT_EQ(heap.Count(), 10);
    EXPECT_EQ(Drain(), (std::vector<int>{9, 3, 6, 1, 8, 4, 7, 0, 5, 2}));
}

TEST_F(HeapTest, ContainsFollowsAddRemoveAndClear) {
    Item* a = Put(4, 2);
    Item* b = Put(9, 1);
    EXPECT_TRUE(heap.Contains(a));
    EXPECT_TRUE(heap.Contains(b));
    EXPECT_FALSE(heap.Contains(&items[0]));  // position 0 recorded, slot holds another item
    EXPECT_EQ(heap.RemoveFirst(), b);
    EXPECT_FALSE(heap.Contains(b));
    EXPECT_TRUE(heap.Contains(a));
    heap.Clear();
    EXPECT_EQ(heap.Count(), 0);
    EXPECT_FALSE(heap.Contains(a));
}

TEST(HeapCompareTest, SmallerPriorityBelongsNearerTheRoot) {
    EXPECT_GT((Heap<Item, int>::Compare(1, 2)), 0);
    EXPECT_LT((Heap<Item, int>::Compare(2, 1)), 0);
    EXPECT_EQ((Heap<Item, int>::Compare(2, 2)), 0);
}

TEST_F(HeapTest, UpdateItemMovesAnImprovedItemUp) {
    for (int id = 0; id < 8; ++id)
        Put(id, 10 + id);
    heap.UpdateItem(&items[7], 1);
    EXPECT_EQ(heap.RemoveFirst()->id, 7);
    EXPECT_EQ(heap.RemoveFirst()->id, 0);
}

TEST_F(HeapTest, EqualPrioritiesAreNeverSwapped) {
    // All ties: the root stays the first added; after removal the last item moves to the
    // root and stays there, since ties never sift down.
    for (int id = 0; id < 5; ++id)
        Put(id, 3);
    EXPECT_EQ(heap.RemoveFirst()->id, 0);
    EXPECT_EQ(heap.RemoveFirst()->id, 4);
    EXPECT_EQ(heap.RemoveFirst()->id, 3);
}

TEST_F(HeapTest, RemovingTheLastItemLeavesAnEmptyHeapThatCanBeRefilled) {
    Item* a = Put(2, 5);
    EXPECT_EQ(heap.RemoveFirst(), a);
    EXPECT_EQ(heap.Count(), 0);
    Put(3, 1);
    Put(2, 0);
    EXPECT_EQ(Drain(), (std::vector<int>{2, 3}));
}

// The sift rules written out plainly: SortUp swaps while the item belongs strictly nearer
// the root than its parent; SortDown takes the left child unless the right one is
// strictly smaller, and swaps while that candidate is strictly smaller than the item.
class PlainHeap {
public:
    void Add(int id, int priority) {
        slots.push_back({id, priority});
        SortUp(slots.size() - 1);
    }
    void Update(int id, int priority) {
        for (std::size_t i = 0; i < slots.size(); ++i) {
            if (slots[i].id == id) {
                slots[i].priority = priority;
                SortUp(i);
                return;
            }
        }
    }
    int RemoveFirst() {
        const int first = slots.front().id;
        slots.front() = slots.back();
        slots.pop_back();
        std::size_t i = 0;
        while (i * 2 + 1 < slots.size()) {
            std::size_t c = i * 2 + 1;
            if (c + 1 < slots.size() && slots[c + 1].priority < slots[c].priority)
                ++c;
            if (!(slots[c].priority < slots[i].priority))
                break;
            std::swap(slots[c], slots[i]);
            i = c;
        }
        return first;
    }
    std::size_t Size() const { return slots.size(); }

private:
    struct Slot {
        int id;
        int priority;
    };
    void SortUp(std::size_t i) {
        while (i > 0 && slots[i].priority < slots[(i - 1) / 2].priority) {
            std::swap(slots[i], slots[(i - 1) / 2]);
            i = (i - 1) / 2;
        }
    }
    std::vector<Slot> slots;
};

// Our heap takes shortcuts in its sift steps; with priorities from a small range (many
// ties, where only the heap's own order decides) it must hand out items in exactly the
// order of the plain rules through a long run of adds, improvements and removals.
TEST(HeapOrderTest, MatchesThePlainSiftRulesThroughTiesAndUpdates) {
    constexpr int Ids = 200;
    std::vector<Item> items(Ids);
    for (int id = 0; id < Ids; ++id)
        items[static_cast<std::size_t>(id)].id = id;
    Heap<Item, int> heap(Ids);
    PlainHeap plain;
    std::vector<int> priority(Ids, 0);
    std::vector<bool> inHeap(Ids, false);
    std::uint32_t seed = 12345;
    auto next = [&seed](std::uint32_t range) {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<int>((seed >> 8) % range);
    };
    for (int step = 0; step < 20000; ++step) {
        const int id = next(Ids);
        const auto i = static_cast<std::size_t>(id);
        const int roll = next(10);
        if (roll < 4 && !inHeap[i]) {
            priority[i] = next(12);
            heap.Add(&items[i], priority[i]);
            plain.Add(id, priority[i]);
            inHeap[i] = true;
        } else if (roll < 6 && inHeap[i] && priority[i] > 0) {
            priority[i] -= 1 + next(static_cast<std::uint32_t>(priority[i]));
            heap.UpdateItem(&items[i], priority[i]);
            plain.Update(id, priority[i]);
        } else if (plain.Size() > 0) {
            const int expected = plain.RemoveFirst();
            ASSERT_EQ(heap.RemoveFirst()->id, expected) << "at step " << step;
            inHeap[static_cast<std::size_t>(expected)] = false;
        }
        ASSERT_EQ(heap.Count(), static_cast<int>(plain.Size()));
    }
}

}  // namespace
}  // namespace tanks
