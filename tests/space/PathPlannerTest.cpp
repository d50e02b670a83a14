// The path planner: requests, the points it builds and smooths, the reports it makes to
// its tank and the path it publishes, with the path manager in lockstep mode.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "NavBattle.h"
#include "space/geometry/Wall2D.h"
#include "space/map/WallIndex.h"
#include "space/map/WallTests.h"

namespace tanks {
namespace {

using test::NavArena;
using test::PathReport;
using test::RecordingBot;

class PathPlannerTest : public ::testing::Test {
protected:
    PathPlannerTest()
        : arena({
              "..........",
              "..........",
              "..........",
              "..........",
              "..........",
              "..........",
          }),
          manager(PathManager::Mode::Lockstep) {}

    NavArena arena;
    PathManager manager;
};

TEST_F(PathPlannerTest, OpenGroundGivesTheTwoEndsAndTheirDistance) {
    RecordingBot bot(manager, arena, arena.Centre(1, 1) + Vector2(0.1f, 0.2f));
    const Vector2 goal = arena.Centre(8, 4) + Vector2(-0.2f, 0.1f);
    bot.planner->RequestPathTo(goal);
    EXPECT_EQ(bot.planner->GetResult(), PathPlanner::Result::None);
    manager.BeginFrame();
    EXPECT_EQ(bot.planner->GetResult(), PathPlanner::Result::FoundPos);
    bot.planner->UpdateGame();
    ASSERT_EQ(bot.reports.size(), 1u);
    EXPECT_EQ(bot.reports[0].kind, PathReport::Kind::Ready);
    EXPECT_FALSE(bot.reports[0].item.IsSet());
    const std::vector<Vector2> path = bot.planner->GetPath();
    ASSERT_EQ(path.size(), 2u);
    EXPECT_TRUE(path[0].ExactlyEquals(bot.Pos()));
    EXPECT_TRUE(path[1].ExactlyEquals(goal));
    EXPECT_FLOAT_EQ(bot.planner->GetPathCost(), Vector2::Distance(bot.Pos(), goal));
    bot.planner->UpdateGame();  // reported once
    EXPECT_EQ(bot.reports.size(), 1u);
}

TEST_F(PathPlannerTest, AGoalOnTheTanksOwnNodeIsAFailedSearch) {
    RecordingBot bot(manager, arena, arena.Centre(3, 3));
    bot.planner->RequestPathTo(arena.Centre(3, 3) + Vector2(0.2f, 0.2f));
    manager.BeginFrame();
    bot.planner->UpdateGame();
    ASSERT_EQ(bot.reports.size(), 1u);
    EXPECT_EQ(bot.reports[0].kind, PathReport::Kind::NoPath);
    EXPECT_EQ(bot.planner->GetPathCost(), -999.0f);
    EXPECT_TRUE(bot.planner->GetPath().empty());
}

TEST(PathPlannerGoalTest, AGoalOffTheGridOrOnAWallIsAFailedSearch) {
    NavArena arena({
        "....",
        ".#..",
        "....",
    });
    PathManager manager(PathManager::Mode::Lockstep);
    for (Vector2 goal : {Vector2(9.0f, 0.0f), arena.Centre(1, 1)}) {
        RecordingBot bot(manager, arena, arena.Centre(3, 0));
        bot.planner->RequestPathTo(goal);
        manager.BeginFrame();
        bot.planner->UpdateGame();
        ASSERT_EQ(bot.reports.size(), 1u);
        EXPECT_EQ(bot.reports[0].kind, PathReport::Kind::NoPath);
        EXPECT_EQ(bot.planner->GetPathCost(), -999.0f);
    }
}

TEST(PathPlannerGoalTest, AWalledOffGoalFailsAndAStartOffTheGridIsClamped) {
    NavArena arena({
        "...#..",
        "...#.#",
        "...###",
    });
    PathManager manager(PathManager::Mode::Lockstep);
    RecordingBot walledOff(manager, arena, arena.Centre(0, 0));
    walledOff.planner->RequestPathTo(arena.Centre(4, 1));
    RecordingBot outside(manager, arena,
                         Vector2(-40.0f, 0.0f));  // clamped onto the left border cell
    outside.planner->RequestPathTo(arena.Centre(2, 2));
    manager.BeginFrame();
    walledOff.planner->UpdateGame();
    outside.planner->UpdateGame();
    ASSERT_EQ(walledOff.reports.size(), 1u);
    EXPECT_EQ(walledOff.reports[0].kind, PathReport::Kind::NoPath);
    ASSERT_EQ(outside.reports.size(), 1u);
    EXPECT_EQ(outside.reports[0].kind, PathReport::Kind::Ready);
    EXPECT_TRUE(outside.planner->GetPath().front().ExactlyEquals(Vector2(-40.0f, 0.0f)));
}

TEST_F(PathPlannerTest, ARequestDropsAResultNotYetReported) {
    RecordingBot bot(manager, arena, arena.Centre(0, 0));
    bot.planner->RequestPathTo(arena.Centre(9, 0));
    manager.BeginFrame();
    bot.planner->RequestPathTo(arena.Centre(9, 5));
    EXPECT_EQ(bot.planner->GetResult(), PathPlanner::Result::None);
    bot.planner->UpdateGame();
    EXPECT_TRUE(bot.reports.empty());
}

TEST_F(PathPlannerTest, TwoRequestsBeforeDeliveryGiveTwoMessagesBetweenTheNewestEnds) {
    RecordingBot bot(manager, arena, arena.Centre(0, 0));
    bot.planner->RequestPathTo(arena.Centre(9, 0));
    bot.SetPos(arena.Centre(0, 5));
    const Vector2 secondGoal = arena.Centre(9, 5);
    bot.planner->RequestPathTo(secondGoal);

    ASSERT_TRUE(manager.RunNext());  // the first search is delivered
    bot.planner->UpdateGame();
    std::vector<Vector2> first = bot.planner->GetPath();
    ASSERT_EQ(first.size(), 2u);  // its nodes, between the second request's points
    EXPECT_TRUE(first[0].ExactlyEquals(arena.Centre(0, 5)));
    EXPECT_TRUE(first[1].ExactlyEquals(secondGoal));

    ASSERT_TRUE(manager.RunNext());
    EXPECT_FALSE(manager.RunNext());
    bot.planner->UpdateGame();
    ASSERT_EQ(bot.reports.size(), 2u);
    EXPECT_EQ(bot.reports[0].kind, PathReport::Kind::Ready);
    EXPECT_EQ(bot.reports[1].kind, PathReport::Kind::Ready);
}

// Items as the worker reads them, listed by the test: every request gets the whole list.
class ListedItems : public ItemSource {
public:
    void GatherItems(ItemType, std::vector<ItemCandidate>& out) const override {
        out.insert(out.end(), listed.begin(), listed.end());
    }
    std::vector<ItemCandidate> listed;
};

// The planner hands on the handle of the first listed item on the node found; the kinds
// of items a search may take are the trigger system's business (tests/arms).
TEST_F(PathPlannerTest, AnItemSearchReportsTheFirstListedItemOnTheNodeFound) {
    ListedItems items;
    const ItemHandle first{1, 4};
    items.listed = {{arena.At(0, 0)->id, ItemHandle{0, 0}},
                    {arena.At(8, 1)->id, first},
                    {arena.At(8, 1)->id, ItemHandle{2, 0}}};
    manager.SetItemSource(&items);
    RecordingBot bot(manager, arena, arena.Centre(6, 4));
    bot.planner->RequestPathTo(ItemType::Health);
    manager.BeginFrame();
    EXPECT_EQ(bot.planner->GetResult(), PathPlanner::Result::FoundItem);
    bot.planner->UpdateGame();
    ASSERT_EQ(bot.reports.size(), 1u);
    EXPECT_EQ(bot.reports[0].kind, PathReport::Kind::Ready);
    EXPECT_EQ(bot.reports[0].item, first);
    EXPECT_EQ(bot.planner->GetItem(), first);
    EXPECT_TRUE(bot.planner->GetPath().back().ExactlyEquals(arena.Centre(8, 1)));

    items.listed.clear();  // nothing to fetch: the next search fails and forgets the item
    bot.planner->RequestPathTo(ItemType::Health);
    EXPECT_FALSE(bot.planner->GetItem().IsSet());
    manager.BeginFrame();
    bot.planner->UpdateGame();
    ASSERT_EQ(bot.reports.size(), 2u);
    EXPECT_EQ(bot.reports[1].kind, PathReport::Kind::NoPath);
    EXPECT_FALSE(bot.planner->GetItem().IsSet());
}

// A tank standing still that ignores the reports.
class StandingOwner : public PathOwner {
public:
    explicit StandingOwner(Vector2 pos) : where(pos) {}
    Vector2 Pos() const override { return where; }
    float BRadius() const override { return 0.5f; }
    void PathReady(ItemHandle) override {}
    void NoPath() override {}

private:
    Vector2 where;
};

// Without a map every search fails; without a path manager a request goes nowhere.
TEST_F(PathPlannerTest, NoMapFailsEverySearchAndNoManagerAnswersNothing) {
    PathPlanner mapless(std::make_unique<StandingOwner>(arena.Centre(0, 0)), &manager, nullptr);
    mapless.RequestPathTo(arena.Centre(5, 5));
    PathPlanner unmanaged(std::make_unique<StandingOwner>(arena.Centre(0, 0)), nullptr,
                          arena.map.get());
    unmanaged.RequestPathTo(arena.Centre(5, 5));
    manager.BeginFrame();
    EXPECT_EQ(mapless.GetResult(), PathPlanner::Result::Failed);
    EXPECT_EQ(unmanaged.GetResult(), PathPlanner::Result::None);
}

// Smoothing over one wall from (-5, 0) to (0, 0), with r = 0.5.
struct SmoothCase {
    const char* name;
    std::vector<Vector2> points;
    std::size_t expectedSize;
    friend void PrintTo(const SmoothCase& c, std::ostream* os) { *os << c.name; }
};

class SmoothingTest : public ::testing::TestWithParam<SmoothCase> {};

TEST_P(SmoothingTest, DropsOnlyPointsThatCanBeSkippedClearOfTheWallBand) {
    const WallIndex walls({Wall2D(Vector2(-5, 0), Vector2(0, 0))});
    std::vector<Vector2> points = GetParam().points;
    PathPlanner::SmoothPathPrecise(points, 0.5f, walls);
    ASSERT_EQ(points.size(), GetParam().expectedSize);
    EXPECT_TRUE(points.front().ExactlyEquals(GetParam().points.front()));
    EXPECT_TRUE(points.back().ExactlyEquals(GetParam().points.back()));
}

INSTANTIATE_TEST_SUITE_P(
    Shortcuts, SmoothingTest,
    ::testing::Values(
        // Straight across the band: refused.
        SmoothCase{"ThroughTheBand", {{-0.3f, -2}, {2, 0}, {-0.3f, 2}}, 3},
        // Past the wall's end, 0.3 from it: the band is not lengthened, so accepted.
        SmoothCase{"PastTheEnd", {{0.3f, -2}, {2, 0}, {0.3f, 2}}, 2},
        // Open ground far from the wall: every middle point goes.
        SmoothCase{"OpenGround", {{2, 1}, {3, 1}, {4, 2}, {4, 3}, {5, 5}, {6, 5}}, 2},
        // Round the wall's end: the corner points stay, the rest go.
        SmoothCase{"RoundTheEnd", {{-2, -2}, {-1, -2}, {1, -1}, {1, 1}, {-1, 2}, {-2, 2}}, 4}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(SmoothingQuickTest, TestsOnlyTheThinLine) {
    const WallIndex walls({Wall2D(Vector2(-5, 0), Vector2(0, 0))});
    std::vector<Vector2> grazing = {{0.2f, -2}, {2, 0}, {-0.1f, 2}};  // misses the wall itself
    PathPlanner::SmoothPathQuick(grazing, walls);
    EXPECT_EQ(grazing.size(), 2u);
    std::vector<Vector2> crossing = {{-1, -2}, {2, 0}, {-1, 2}};
    PathPlanner::SmoothPathQuick(crossing, walls);
    EXPECT_EQ(crossing.size(), 3u);
}

TEST_F(PathPlannerTest, TheArenaWallsShapeTheSmoothedPath) {
    // A wall across the middle of the arena, open past its right end.
    arena.AddWall(Vector2(-5, 0), Vector2(2, 0));
    for (int x = 0; x < 7; ++x) {
        arena.At(x, 2)->walkable = false;
        arena.At(x, 3)->walkable = false;
    }
    RecordingBot bot(manager, arena, arena.Centre(1, 0));
    bot.planner->RequestPathTo(arena.Centre(1, 5));
    manager.BeginFrame();
    bot.planner->UpdateGame();
    ASSERT_EQ(bot.reports.at(0).kind, PathReport::Kind::Ready);
    const std::vector<Vector2> path = bot.planner->GetPath();
    ASSERT_GE(path.size(), 3u);
    for (std::size_t i = 1; i < path.size(); ++i) {
        EXPECT_FALSE(WallTests::CheckWall(arena.map->GetWalls(), path[i - 1], path[i], 0.5f))
            << "leg " << i;
    }
    EXPECT_GT(bot.planner->GetPathCost(), 8.0f);  // round the wall's end, not through it
}

}  // namespace
}  // namespace tanks
