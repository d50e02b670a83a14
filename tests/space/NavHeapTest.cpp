// The open set of the grid searches: order, positions by id, updates and ties.
#include <gtest/gtest.h>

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

}  // namespace
}  // namespace tanks
