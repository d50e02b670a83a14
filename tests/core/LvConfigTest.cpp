/*
 * Checks that kills turn into levels at triangular totals: level L starts at L(L-1)/2 kills, so
 * 406 = 28*29/2 opens level 29. Negative counts stay at level 1, and anything from 435 up stays at
 * level 30.
 */
#include "vocabulary/LvConfig.h"

#include <gtest/gtest.h>

namespace tanks {
namespace {

TEST(LvConfig, GetLvAtTheBoundsOfEachLevel) {
    const std::vector<std::pair<int, int>> cases = {
        {-5, 1}, {0, 1},    {1, 2},    {2, 2},    {3, 3},    {5, 3},    {6, 4},    {9, 4},
        {10, 5}, {405, 28}, {406, 29}, {434, 29}, {435, 30}, {464, 30}, {465, 30}, {10000, 30},
    };
    for (auto [kills, level] : cases)
        EXPECT_EQ(LvConfig::GetLv(kills), level) << kills;
}

TEST(LvConfig, TablesHoldTheTriangularTotals) {
    EXPECT_EQ(LvConfig::totalLvDict[0], 0);
    for (int k = 1; k <= LvConfig::MaxLv; ++k) {
        EXPECT_EQ(LvConfig::totalLvDict[static_cast<std::size_t>(k)], k * (k + 1) / 2);
        EXPECT_EQ(LvConfig::lvDict[static_cast<std::size_t>(k)], k);
    }
    EXPECT_EQ(LvConfig::totalLvDict[30], 465);
}

}  // namespace
}  // namespace tanks
