// The idle queue of a pool: first in first out across the ring's wrap and its growth.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "arms/pools/IdleQueue.h"

namespace tanks {
namespace {

std::vector<int*> Listed(const IdleQueue<int>& queue) {
    return {queue.begin(), queue.end()};
}

TEST(IdleQueue, HandsOutOldestFirstAcrossTheWrapAndGrowth) {
    std::array<int, 40> objects{};
    IdleQueue<int> queue;
    std::vector<int*> expected;  // what a plain first-in first-out list holds
    std::size_t next = 0;
    // Fill and drain unevenly so that the ring wraps before, while and after it grows.
    for (const auto& [in, out] :
         std::vector<std::pair<int, int>>{{6, 4}, {5, 3}, {7, 2}, {9, 8}, {10, 10}, {3, 13}}) {
        for (int i = 0; i < in; ++i) {
            queue.push_back(&objects[next]);
            expected.push_back(&objects[next]);
            ++next;
        }
        for (int i = 0; i < out; ++i) {
            ASSERT_EQ(queue.front(), expected.front());
            queue.pop_front();
            expected.erase(expected.begin());
        }
        ASSERT_EQ(queue.size(), expected.size());
        ASSERT_EQ(Listed(queue), expected);
        if (!expected.empty()) {
            EXPECT_EQ(queue.back(), expected.back());
        }
    }
    EXPECT_TRUE(queue.empty());
}

TEST(IdleQueue, ClearEmptiesAndTheQueueFillsAgainInOrder) {
    std::array<int, 3> objects{};
    IdleQueue<int> queue;
    queue.push_back(&objects[0]);
    queue.push_back(&objects[1]);
    queue.pop_front();
    queue.clear();
    EXPECT_TRUE(queue.empty());
    EXPECT_EQ(queue.begin(), queue.end());
    queue.push_back(&objects[2]);
    queue.push_back(&objects[0]);
    EXPECT_EQ(Listed(queue), (std::vector<int*>{&objects[2], &objects[0]}));
}

}  // namespace
}  // namespace tanks
