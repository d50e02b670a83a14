// The grid searches: A* to a node (turning points only) and the nearest-item Dijkstra
// search (every node), on small grids drawn as text.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "NavGrid.h"

namespace tanks {
namespace {

using test::NavGrid;
using Cells = std::vector<std::pair<int, int>>;

const std::vector<std::string> kOpen = {
    "........",
    "........",
    "........",
    "........",
};

// The four columns on the left are walled off from the rest.
const std::vector<std::string> kWalledOff = {
    "....#...",
    "....#.#.",
    "....#.##",
    "....#...",
};

TEST(AStarTest, StraightRunOnOpenGroundKeepsOnlyTheEnds) {
    NavGrid grid(kOpen);
    const auto& path = grid.aStar.FindPath(grid.At(0, 0), grid.At(5, 0));
    // The four nodes in between continue in the same direction, so they are left out of the path.
    EXPECT_EQ(NavGrid::Cells(path), (Cells{{0, 0}, {5, 0}}));
    EXPECT_EQ(grid.aStar.GCost(*grid.At(5, 0)), 5 * 20);
}

TEST(AStarTest, ARunThatTurnsOnceGivesThreeNodes) {
    // A corridor that runs along the bottom row and then climbs diagonally: the path
    // keeps the start, the corner and the end.
    NavGrid grid({
        "#######.",
        "######.#",
        "#####.##",
        ".....###",
    });
    const auto& path = grid.aStar.FindPath(grid.At(0, 0), grid.At(7, 3));
    // (5, 1) and (6, 2) lie on the diagonal that begins at (4, 0), so neither is a turning point.
    EXPECT_EQ(NavGrid::Cells(path), (Cells{{0, 0}, {4, 0}, {7, 3}}));
}

TEST(AStarTest, ACornerOfAnLCorridorIsCutDiagonally) {
    // One cell wide: the step past the inner corner is a diagonal onto open ground.
    NavGrid grid({
        "#.######",
        "#.######",
        "#.######",
        "#.......",
    });
    const auto& path = grid.aStar.FindPath(grid.At(1, 3), grid.At(7, 0));
    // Two straight steps, one diagonal and five straight steps cost 40 + 24 + 100 = 164; going
    // through the corner cell (1, 0) takes nine straight steps, 180. The diagonal begins at (1, 1)
    // and ends at (2, 0), so both are kept as turns.
    EXPECT_EQ(NavGrid::Cells(path), (Cells{{1, 3}, {1, 1}, {2, 0}, {7, 0}}));
}

TEST(AStarTest, ASearchFromANodeToItselfIsThatNode) {
    NavGrid grid(kOpen);
    const auto& path = grid.aStar.FindPath(grid.At(2, 2), grid.At(2, 2));
    EXPECT_EQ(NavGrid::Cells(path), (Cells{{2, 2}}));
    // The start itself counts as an expanded node, even when it is also the goal.
    EXPECT_EQ(grid.aStar.LastExpanded(), 1);
}

TEST(AStarTest, AWalledOffTargetIsUnreachableAfterVisitingEveryReachableNode) {
    NavGrid grid(kWalledOff);
    const auto& path = grid.aStar.FindPath(grid.At(0, 0), grid.At(7, 2));
    EXPECT_TRUE(path.empty());
    // Column 4 is wall in all four rows, so no diagonal gets past it. The search can only give up
    // once all 4 x 4 nodes on the left have been expanded.
    EXPECT_EQ(grid.aStar.LastExpanded(), 16);  // the four open columns on the left
}

// The tables are reused without clearing: a search must see nothing of the one before.
TEST(AStarTest, ASearchSeesNothingOfTheSearchBefore) {
    NavGrid grid(kWalledOff);
    const auto& right = grid.aStar.FindPath(grid.At(5, 3), grid.At(7, 0));
    EXPECT_FALSE(right.empty());
    // This search leaves a cost of 84 at (7, 0): two straight steps, a diagonal and one more
    // straight step. The searches below must not report that value.
    EXPECT_GT(grid.aStar.GCost(*grid.At(7, 0)), 0);
    for (int search = 0; search < 2; ++search) {  // the same result twice running
        EXPECT_TRUE(grid.aStar.FindPath(grid.At(0, 0), grid.At(7, 2)).empty());
        EXPECT_EQ(grid.aStar.LastExpanded(), 16);
        EXPECT_EQ(grid.aStar.GCost(*grid.At(7, 0)), 0);  // reached only before
        EXPECT_EQ(grid.aStar.HCost(*grid.At(7, 0)), 0);
    }
    grid.nearestItem.FindPath(grid.At(5, 3), grid.At(7, 0));
    grid.nearestItem.FindPath(grid.At(0, 0), grid.At(3, 3));
    // A node the latest search did not reach reads as the largest int here, whereas the A* tables
    // read 0 for it.
    EXPECT_EQ(grid.nearestItem.Cost(*grid.At(7, 0)), 2147483647);
}

// Each figure is the step distance plus the cost of 10 of the node entered: 10 + 10 straight and
// 14 + 10 diagonal. One diagonal at 24 therefore beats two straight steps at 40.
TEST(AStarTest, StepsCost20Straight24DiagonalOnUniformGround) {
    NavGrid grid(kOpen);
    grid.aStar.FindPath(grid.At(0, 0), grid.At(1, 1));
    EXPECT_EQ(grid.aStar.GCost(*grid.At(1, 1)), 24);
    grid.aStar.FindPath(grid.At(0, 0), grid.At(0, 1));
    EXPECT_EQ(grid.aStar.GCost(*grid.At(0, 1)), 20);
}

// Both diagonals have the wall at (1, 1) on one side and an open cell on the other. The wall does
// not block them, so the direct step of 24 wins over the 40 of going round by the open cell.
TEST(AStarTest, ADiagonalSlipsBetweenWallsThatTouchAtACorner) {
    NavGrid grid({
        "..#",
        ".#.",
        "#..",
    });
    const auto& path = grid.aStar.FindPath(grid.At(1, 0), grid.At(2, 1));
    EXPECT_EQ(NavGrid::Cells(path), (Cells{{1, 0}, {2, 1}}));
    const auto& across = grid.aStar.FindPath(grid.At(0, 1), grid.At(1, 2));
    EXPECT_EQ(NavGrid::Cells(across), (Cells{{0, 1}, {1, 2}}));
}

// Walkability matters for the nodes a search enters, not for the one it starts from, so a path can
// lead out of a wall cell.
TEST(AStarTest, AnUnwalkableStartStillExpands) {
    NavGrid grid({
        "....",
        ".#..",
        "....",
    });
    const auto& path = grid.aStar.FindPath(grid.At(1, 1), grid.At(3, 1));
    EXPECT_EQ(NavGrid::Cells(path), (Cells{{1, 1}, {3, 1}}));
}

TEST(AStarTest, CostlyCellsAreWalkedRound) {
    NavGrid grid({
        "......",
        "......",
        "......",
    });
    // Costs are changed after the grid is built, so the search has to read them from the nodes as
    // it runs. Crossing column 2 low down costs 4 x 20 + 210 = 290; climbing to row 2 and back
    // takes four diagonals and one straight step, 116.
    for (int y = 0; y < 2; ++y)
        grid.At(2, y)->cost = 200;
    const auto& path = grid.aStar.FindPath(grid.At(0, 0), grid.At(5, 0));
    ASSERT_GE(path.size(), 3u);
    bool crossesTop = false;
    // The path lists turning points only, but the detour changes direction in the top row, so a
    // node of that row is among them.
    for (const Node* n : path)
        crossesTop = crossesTop || n->gridY == 2;
    EXPECT_TRUE(crossesTop);
}

// Over the search state of a real search: smaller f first, then smaller h, else a tie.
TEST(AStarTest, CompareOrdersByFThenByH) {
    NavGrid grid(kOpen);
    grid.aStar.FindPath(grid.At(0, 0), grid.At(7, 3));
    // Counts pairs where h has to decide; without any, the loop could pass while leaving that rule
    // untested.
    int tiesOnF = 0;
    for (const auto& a : grid.nodes) {
        for (const auto& b : grid.nodes) {
            const int fA = grid.aStar.GCost(*a) + grid.aStar.HCost(*a);
            const int fB = grid.aStar.GCost(*b) + grid.aStar.HCost(*b);
            const int hA = grid.aStar.HCost(*a);
            const int hB = grid.aStar.HCost(*b);
            // 1 means that a goes first: with f equal at 100, an h of 40 against 60 gives 1, and
            // the swapped pair gives -1. A node paired with itself gives 0.
            const int expected =
                fA != fB ? (fA < fB ? 1 : -1) : (hA != hB ? (hA < hB ? 1 : -1) : 0);
            ASSERT_EQ(grid.aStar.Compare(*a, *b), expected);
            tiesOnF += (fA == fB && hA != hB) ? 1 : 0;
        }
    }
    EXPECT_GT(tiesOnF, 0);  // the case of interest occurred
}

TEST(DijkstraTest, FindsTheNearestItemAndKeepsEveryNodeButTheStart) {
    NavGrid grid(kOpen);
    auto& items = grid.nearestItem.GetItemList();
    items.push_back(grid.At(7, 0)->id);
    items.push_back(grid.At(0, 3)->id);
    const auto& path = grid.nearestItem.FindPath(grid.At(0, 0));
    // (0, 3) is three steps away at cost 60, while (7, 0) needs seven at 140. Unlike the A* path,
    // this one keeps nodes in the middle of a straight run.
    EXPECT_EQ(NavGrid::Cells(path), (Cells{{0, 1}, {0, 2}, {0, 3}}));
}

TEST(DijkstraTest, AStartOnTheItemGivesAnEmptyPath) {
    NavGrid grid(kOpen);
    grid.nearestItem.GetItemList().push_back(grid.At(3, 2)->id);
    // The start is left out of the path, so nothing remains. The path alone cannot tell this case
    // from a failed search.
    EXPECT_TRUE(grid.nearestItem.FindPath(grid.At(3, 2)).empty());
}

TEST(DijkstraTest, NoReachableItemGivesAnEmptyPath) {
    NavGrid grid({
        "..#.",
        "..#.",
    });
    grid.nearestItem.GetItemList().push_back(grid.At(3, 0)->id);
    EXPECT_TRUE(grid.nearestItem.FindPath(grid.At(0, 0)).empty());
    EXPECT_EQ(grid.nearestItem.LastExpanded(), 4);
}

TEST(DijkstraTest, TheItemListStartsEmptyForEverySearch) {
    NavGrid grid(kOpen);
    grid.nearestItem.GetItemList().push_back(grid.At(1, 0)->id);
    EXPECT_EQ(grid.nearestItem.FindPath(grid.At(0, 0)).size(), 1u);
    // The search empties the list itself. If the id of (1, 0) stayed behind, the next search would
    // end there instead of at (7, 3).
    EXPECT_TRUE(grid.nearestItem.GetItemList().empty());
    grid.nearestItem.GetItemList().push_back(grid.At(7, 3)->id);
    EXPECT_EQ(NavGrid::Cells(grid.nearestItem.FindPath(grid.At(0, 0))).back(),
              (std::pair<int, int>{7, 3}));
}

TEST(DijkstraTest, NearestCountsNodeCostsNotSteps) {
    NavGrid grid({
        ".......",
    });
    for (int x = 1; x < 3; ++x)
        grid.At(x, 0)->cost = 100;
    grid.nearestItem.GetItemList().push_back(grid.At(0, 0)->id);  // 3 costly steps away
    grid.nearestItem.GetItemList().push_back(grid.At(6, 0)->id);  // 3 cheap steps away
    const auto& path = grid.nearestItem.FindPath(grid.At(3, 0));
    // Going left costs 110 + 110 + 20 = 240 and going right 3 x 20 = 60, although both items are
    // three steps away.
    EXPECT_EQ(NavGrid::Cells(path), (Cells{{4, 0}, {5, 0}, {6, 0}}));
    EXPECT_EQ(grid.nearestItem.Cost(*grid.At(6, 0)), 60);
}

// This form takes its goal as an argument, so nothing is put in the item list; the start is still
// left out of the path.
TEST(DijkstraTest, TheTargetFormStopsAtTheGivenNode) {
    NavGrid grid(kOpen);
    const auto& path = grid.nearestItem.FindPath(grid.At(0, 0), grid.At(3, 0));
    EXPECT_EQ(NavGrid::Cells(path), (Cells{{1, 0}, {2, 0}, {3, 0}}));
    EXPECT_EQ(grid.nearestItem.Cost(*grid.At(3, 0)), 60);
}

}  // namespace
}  // namespace tanks
