// The arena's grid: sizes and centres, neighbours, cost blur, point look-ups and the
// random-node searches.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "ArenaTestSupport.h"
#include "CaseNames.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "space/map/ArenaMap.h"
#include "space/map/FixedList.h"
#include "space/map/MapError.h"

namespace tanks::test {
namespace {

struct GridCase {
    Vector2 worldSize;
    float radius;
    int sizeX, sizeY;
    float firstX, lastX, firstY, lastY;
    friend void PrintTo(const GridCase& c, std::ostream* os) {
        *os << c.worldSize.x << " by " << c.worldSize.y << " cell radius " << c.radius;
    }
};

class GridSizes : public ::testing::TestWithParam<GridCase> {};

TEST_P(GridSizes, CellCountsAndCentresFillTheArena) {
    const GridCase& c = GetParam();
    LogCapture quiet;
    auto map = MakeArena(c.worldSize.x, c.worldSize.y, nullptr, c.radius);
    ASSERT_EQ(map->gridSizeX, c.sizeX);
    ASSERT_EQ(map->gridSizeY, c.sizeY);
    ASSERT_EQ(map->NodeCount(), c.sizeX * c.sizeY);
    for (int i = 0; i < map->NodeCount(); ++i) {
        Node* n = map->GetNode(i);
        ASSERT_NE(n, nullptr) << "slot " << i;
        EXPECT_EQ(n->id, i);
        EXPECT_EQ(n->gridX + n->gridY * map->gridSizeX, i);
        EXPECT_TRUE(n->walkable);
        EXPECT_EQ(n->cost, 10);
    }
    EXPECT_FLOAT_EQ(map->GetNode(0, 0)->worldPosition.x, c.firstX);
    EXPECT_FLOAT_EQ(map->GetNode(0, 0)->worldPosition.y, c.firstY);
    EXPECT_FLOAT_EQ(map->GetNode(c.sizeX - 1, c.sizeY - 1)->worldPosition.x, c.lastX);
    EXPECT_FLOAT_EQ(map->GetNode(c.sizeX - 1, c.sizeY - 1)->worldPosition.y, c.lastY);
    EXPECT_TRUE(quiet.Contains(std::to_string(c.sizeX * c.sizeY)));
}

INSTANTIATE_TEST_SUITE_P(Arena, GridSizes,
                         ::testing::Values(GridCase{{10, 6}, 0.5f, 10, 6, -4.5f, 4.5f, -2.5f, 2.5f},
                                           GridCase{{9, 6}, 0.5f, 9, 6, -4.0f, 4.0f, -2.5f, 2.5f},
                                           GridCase{
                                               {30, 20}, 0.5f, 30, 20, -14.5f, 14.5f, -9.5f, 9.5f},
                                           GridCase{{8, 4}, 1.0f, 4, 2, -3.0f, 3.0f, -1.0f, 1.0f}),
                         ::tanks::test::PrintedName());

TEST(ArenaGrid, GridSizeRoundsHalvesToEvenAndLooksUpAroundEmptySlots) {
    LogCapture quiet;
    // 5 / 2 = 2.5 cells rounds down to 2; 7 / 2 = 3.5 rounds up to 4. Such a grid does not
    // fill: row 0 has no nodes, and a point there finds the nearest node around its cell.
    ArenaMap map({5.0f, 7.0f}, 1.0f, nullptr);
    map.Setup(std::nullopt);
    EXPECT_EQ(map.gridSizeX, 2);
    EXPECT_EQ(map.gridSizeY, 4);
    EXPECT_EQ(map.GetNode(0, 0), nullptr);
    Node* n = map.NodeFromWorldPoint({-2.5f, -3.5f}, true);
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->gridX, 0);
    EXPECT_EQ(n->gridY, 1);
}

TEST(ArenaGrid, NeighboursComeColumnOffsetOuterRowOffsetInner) {
    LogCapture quiet;
    auto map = MakeArena(10, 6);
    const Node* centre = map->GetNode(4, 2);
    std::vector<std::pair<int, int>> cells;
    for (const Node* n : centre->neighbors)
        cells.emplace_back(n->gridX - 4, n->gridY - 2);
    std::vector<std::pair<int, int>> expected = {{-1, -1}, {-1, 0}, {-1, 1}, {0, -1},
                                                 {0, 1},   {1, -1}, {1, 0},  {1, 1}};
    EXPECT_EQ(cells, expected);
    EXPECT_EQ(map->GetNode(0, 0)->neighbors.size(), 3u);
    EXPECT_EQ(map->GetNode(9, 3)->neighbors.size(), 5u);
}

TEST(ArenaGrid, BlurAveragesTheThreeByThreeBoxWithClampedEdges) {
    LogCapture quiet;
    auto map = MakeArena(10, 6);
    map->GetNode(4, 2)->cost = 250;
    map->GetNode(4, 2)->walkable = false;
    map->BlurCostMap(1);
    EXPECT_EQ(map->GetNode(4, 2)->cost, 36);  // (250 + 8 * 10) / 9
    EXPECT_FALSE(map->GetNode(4, 2)->walkable);
    EXPECT_EQ(map->GetNode(5, 3)->cost, 36);  // one wall cell among the neighbours
    EXPECT_EQ(map->GetNode(7, 2)->cost, 10);  // open all round
    EXPECT_EQ(map->GetNode(0, 0)->cost, 10);  // a corner counts itself four times

    map->GetNode(0, 0)->cost = 100;
    map->BlurCostMap(1);
    EXPECT_EQ(map->GetNode(0, 0)->cost, (4 * 100 + 5 * 10) / 9);  // corner counted 4 times
    EXPECT_EQ(map->GetNode(1, 0)->cost, (2 * 100 + 7 * 10) / 9);  // edge row counted twice
}

TEST(ArenaGrid, WallsBlockCellsSquareToThemButNotBeyondTheirEnds) {
    LogCapture quiet;
    WallScene scene;
    // A horizontal wall on y = 0 from x = -1 to x = 1.6; the columns lie at x = -4.5 ... 4.5.
    scene.AddBorderWall({0.3f, 0.0f}, 2.6f);
    auto map = MakeArena(10, 6, &scene.container);
    // Rows 2 and 3 (y = -0.5 and 0.5) lie exactly 0.5 from the wall: blocked, at cost 250
    // before the blur, in the columns whose centre is over the wall (x = -0.5, 0.5, 1.5).
    for (int x : {4, 5, 6}) {
        EXPECT_FALSE(map->GetNode(x, 2)->walkable) << x;
        EXPECT_FALSE(map->GetNode(x, 3)->walkable) << x;
    }
    // Column 3 (x = -1.5) is beyond the end at x = -1 though within 0.5 of the end point.
    EXPECT_TRUE(map->GetNode(3, 2)->walkable);
    EXPECT_TRUE(map->GetNode(5, 4)->walkable);  // 1.5 from the wall
    EXPECT_EQ(map->GetNode(5, 2)->cost, (6 * 250 + 3 * 10) / 9);
}

TEST(ArenaGrid, NodeFromWorldPointRoundsHalvesToEvenAndClampsWhenImprecise) {
    LogCapture quiet;
    auto map = MakeArena(10, 6);
    struct Case {
        Vector2 point;
        bool precise;
        int x, y;  // -1: no node
    };
    const Case cases[] = {
        {{0.0f, 0.0f}, true, 4, 2},      // 4.5 and 2.5 round to the even neighbour
        {{-5.01f, 0.0f}, true, -1, -1},  // just outside the left border
        {{-5.01f, 0.0f}, false, 0, 2},
        {{100.0f, -100.0f}, false, 9, 0},
        {{std::nanf(""), 0.0f}, true, -1, -1},  // not a point: off the grid
        {{std::nanf(""), 0.0f}, false, 0, 2},
        {{5.0f, 3.0f}, true, 9, 5},   // the far corner is still on the grid
        {{4.4f, -2.4f}, true, 8, 0},  // not the inverse of the layout: x = 4.5 is nearer
    };
    for (const Case& c : cases) {
        Node* n = map->NodeFromWorldPoint(c.point, c.precise);
        if (c.x < 0) {
            EXPECT_EQ(n, nullptr) << c.point.x << "," << c.point.y;
        } else {
            ASSERT_NE(n, nullptr) << c.point.x << "," << c.point.y;
            EXPECT_EQ(n->gridX, c.x) << c.point.x << "," << c.point.y;
            EXPECT_EQ(n->gridY, c.y) << c.point.x << "," << c.point.y;
        }
    }
}

TEST(ArenaGrid, WanderWindowGrowsWithTheLargerSide) {
    LogCapture quiet;
    auto small = MakeArena(30, 20);
    EXPECT_EQ(small->wanderDist, 12);
    EXPECT_EQ(small->randomList.MaxLength(), 24 * 24);
    auto large = MakeArena(90, 60);
    EXPECT_EQ(large->wanderDist, 15);
}

TEST(ArenaGrid, RandomNodeNearAPointStaysInItsWindow) {
    LogCapture quiet;
    Random::Seed(7);
    auto map = MakeArena(90, 60);
    Node* centre = map->NodeFromWorldPoint({0.0f, 0.0f}, true);
    std::set<int> columns;
    for (int i = 0; i < 2000; ++i) {
        Node* n = map->GetRandomMovableNode({0.0f, 0.0f});
        ASSERT_NE(n, nullptr);
        EXPECT_LE(std::abs(n->gridX - centre->gridX), 14);
        EXPECT_LE(std::abs(n->gridY - centre->gridY), 14);
        columns.insert(n->gridX);
    }
    EXPECT_EQ(columns.size(), 29u);  // the whole window of 2 * 15 - 1 columns is used
    EXPECT_EQ(map->randomList.Count(), 0);
}

TEST(ArenaGrid, RandomNodeNearAPointIsNoneOffTheGridOrWithNoWalkableCell) {
    LogCapture log;
    auto map = MakeArena(90, 60);
    EXPECT_EQ(map->GetRandomMovableNode({100.0f, 0.0f}), nullptr);
    EXPECT_FALSE(log.Contains("Stw"));
    // Block everything but one far corner cell.
    for (const auto& n : map->nodes)
        n->walkable = false;
    map->GetNode(89, 59)->walkable = true;
    EXPECT_EQ(map->GetRandomMovableNode({0.0f, 0.0f}), nullptr);
    EXPECT_TRUE(log.Contains("Stw"));
    EXPECT_EQ(map->GetRandomMovableNode(), map->GetNode(89, 59));
}

TEST(ArenaGrid, AnArenaWithoutAWalkableNodeIsRefused) {
    LogCapture quiet;
    WallScene scene;
    // Horizontal walls on every row line block every cell of a 4 x 4 arena.
    for (float y = -1.5f; y <= 1.5f; y += 1.0f)
        scene.AddBorderWall({0.0f, y}, 4.0f);
    ArenaMap map({4.0f, 4.0f}, 0.5f, &scene.container);
    try {
        map.Setup(std::nullopt, "Scene/9");
        FAIL() << "no error";
    } catch (const MapError& e) {
        EXPECT_NE(std::string(e.what()).find("Scene/9"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("walkable"), std::string::npos) << e.what();
    }
}

TEST(ArenaGrid, NodesThatDoNotFitTheGridAreRefused) {
    LogCapture quiet;
    struct Case {
        int count;    // nodes in the list, row-major over a 4 x 3 grid
        int badSlot;  // the node that lists (badX, badY) instead of its own cell; -1: none
        int badX, badY;
        std::string message;
    };
    const Case cases[] = {
        {5, -1, 0, 0,
         "Map/4: the Nodes section has 5 nodes but the scene's grid of 4 x 3 cells needs 12"},
        {12, 7, 4, 1,
         "Map/4: node 7 lists the cell (4, 1), outside the scene's grid of 4 x 3 cells"},
        {12, 0, 0, -1,
         "Map/4: node 0 lists the cell (0, -1), outside the scene's grid of 4 x 3 cells"},
        {12, 11, 2000000000, -2000000000,
         "Map/4: node 11 lists the cell (2000000000, -2000000000), outside the scene's grid of "
         "4 x 3 cells"},
    };
    for (const Case& c : cases) {
        NodeArray nodes;
        for (int i = 0; i < c.count; ++i) {
            bool bad = i == c.badSlot;
            nodes.push_back(std::make_unique<Node>(i, true, Vector3(), bad ? c.badX : i % 4,
                                                   bad ? c.badY : i / 4, 10, NodeType::Normal));
        }
        ArenaMap map({4.0f, 3.0f}, 0.5f, nullptr);
        try {
            map.Setup(std::move(nodes), "Map/4");
            ADD_FAILURE() << "no error for: " << c.message;
        } catch (const MapError& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
}

TEST(FixedList, ReadsAndWritesPastTheCountRaiseOutOfBound) {
    FixedList<int> list(4);
    list.Add(5);
    list.Add(6);
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(list.MaxLength(), 4);
    EXPECT_EQ(list[1], 6);
    try {
        (void)list.Get(2);
        FAIL();
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "Out of bound");
    }
    try {
        list.Set(3, 1);
        FAIL();
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "Out of bound: 3");
    }
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
    EXPECT_THROW((void)list.Get(0), std::out_of_range);
}

TEST(NodeSteps, DistanceAndDirectionCodes) {
    Node a(0, true, Vector3(), 5, 5, 10, NodeType::Normal);
    auto at = [](int x, int y) { return Node(1, true, Vector3(), x, y, 10, NodeType::Normal); };
    EXPECT_EQ(a.Distance(at(8, 5)), 30);
    EXPECT_EQ(a.Distance(at(7, 8)), 2 * 14 + 10);
    EXPECT_EQ(a.Dir(at(4, 6)), 1);
    EXPECT_EQ(a.Dir(at(5, 9)), 2);
    EXPECT_EQ(a.Dir(at(6, 6)), 3);
    EXPECT_EQ(a.Dir(at(4, 5)), 4);
    EXPECT_EQ(a.Dir(at(5, 5)), 0);
    EXPECT_EQ(a.Dir(at(6, 5)), 6);
    EXPECT_EQ(a.Dir(at(4, 4)), 7);
    EXPECT_EQ(a.Dir(at(5, 0)), 8);
    EXPECT_EQ(a.Dir(at(9, 1)), 9);
}

}  // namespace
}  // namespace tanks::test
