// The path planner: requests, the points it builds and smooths, the messages it sends
// and the path it publishes, with the path manager in lockstep mode.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "NavBattle.h"
#include "arms/triggers/TriggerHealthGiver.h"
#include "arms/triggers/TriggerSystem.h"
#include "arms/triggers/TriggerWeaponGiver.h"
#include "space/geometry/Wall2D.h"
#include "space/map/WallTests.h"

namespace tanks {
namespace {

using test::NavArena;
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
    RecordingBot bot(arena.Centre(1, 1) + Vector2(0.1f, 0.2f));
    const Vector2 goal = arena.Centre(8, 4) + Vector2(-0.2f, 0.1f);
    bot.planner->RequestPathTo(goal);
    EXPECT_EQ(bot.planner->GetResult(), PathPlanner::Result::None);
    manager.BeginFrame();
    EXPECT_EQ(bot.planner->GetResult(), PathPlanner::Result::FoundPos);
    bot.planner->UpdateGame();
    ASSERT_EQ(bot.messages.size(), 1u);
    EXPECT_EQ(bot.messages[0].type, MessageType::PathReady);
    EXPECT_EQ(bot.messages[0].sender, -1);
    EXPECT_EQ(bot.messages[0].extraInfo, nullptr);
    const std::vector<Vector2> path = bot.planner->GetPath();
    ASSERT_EQ(path.size(), 2u);
    EXPECT_TRUE(path[0].ExactlyEquals(bot.Pos()));
    EXPECT_TRUE(path[1].ExactlyEquals(goal));
    EXPECT_FLOAT_EQ(bot.planner->GetPathCost(), Vector2::Distance(bot.Pos(), goal));
    bot.planner->UpdateGame();  // reported once
    EXPECT_EQ(bot.messages.size(), 1u);
}

TEST_F(PathPlannerTest, AGoalOnTheTanksOwnNodeIsAFailedSearch) {
    RecordingBot bot(arena.Centre(3, 3));
    bot.planner->RequestPathTo(arena.Centre(3, 3) + Vector2(0.2f, 0.2f));
    manager.BeginFrame();
    bot.planner->UpdateGame();
    ASSERT_EQ(bot.messages.size(), 1u);
    EXPECT_EQ(bot.messages[0].type, MessageType::NoPathAvailable);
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
        RecordingBot bot(arena.Centre(3, 0));
        bot.planner->RequestPathTo(goal);
        manager.BeginFrame();
        bot.planner->UpdateGame();
        ASSERT_EQ(bot.messages.size(), 1u);
        EXPECT_EQ(bot.messages[0].type, MessageType::NoPathAvailable);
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
    RecordingBot walledOff(arena.Centre(0, 0));
    walledOff.planner->RequestPathTo(arena.Centre(4, 1));
    RecordingBot outside(Vector2(-40.0f, 0.0f));  // clamped onto the left border cell
    outside.planner->RequestPathTo(arena.Centre(2, 2));
    manager.BeginFrame();
    walledOff.planner->UpdateGame();
    outside.planner->UpdateGame();
    ASSERT_EQ(walledOff.messages.size(), 1u);
    EXPECT_EQ(walledOff.messages[0].type, MessageType::NoPathAvailable);
    ASSERT_EQ(outside.messages.size(), 1u);
    EXPECT_EQ(outside.messages[0].type, MessageType::PathReady);
    EXPECT_TRUE(outside.planner->GetPath().front().ExactlyEquals(Vector2(-40.0f, 0.0f)));
}

TEST_F(PathPlannerTest, ARequestDropsAResultNotYetReported) {
    RecordingBot bot(arena.Centre(0, 0));
    bot.planner->RequestPathTo(arena.Centre(9, 0));
    manager.BeginFrame();
    bot.planner->RequestPathTo(arena.Centre(9, 5));
    EXPECT_EQ(bot.planner->GetResult(), PathPlanner::Result::None);
    bot.planner->UpdateGame();
    EXPECT_TRUE(bot.messages.empty());
}

TEST_F(PathPlannerTest, TwoRequestsBeforeDeliveryGiveTwoMessagesBetweenTheNewestEnds) {
    RecordingBot bot(arena.Centre(0, 0));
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
    ASSERT_EQ(bot.messages.size(), 2u);
    EXPECT_EQ(bot.messages[0].type, MessageType::PathReady);
    EXPECT_EQ(bot.messages[1].type, MessageType::PathReady);
}

// Items on the open arena: health at (8, 1) and a rocket launcher at (2, 1).
class PlannerItemTest : public PathPlannerTest {
protected:
    PlannerItemTest() {
        health = AddItem<TriggerHealthGiver>(healthObject, 8, 1);
        health->Setup(30.0f, arena.Centre(8, 1), arena.At(8, 1)->id);
        health->SetActive();
        weapon = AddItem<TriggerWeaponGiver>(weaponObject, 2, 1);
        weapon->Setup(ItemType::Rocket, arena.Centre(2, 1), arena.At(2, 1)->id);
        manager.SetItemSource(&triggers);
    }
    template <typename T>
    T* AddItem(SceneObject& object, int, int) {
        auto item = std::make_unique<T>(object);
        T* raw = item.get();
        triggers.Register(std::move(item));
        return raw;
    }
    SceneObject healthObject{"Health"};
    SceneObject weaponObject{"Weapon"};
    TriggerSystem triggers;
    TriggerHealthGiver* health = nullptr;
    TriggerWeaponGiver* weapon = nullptr;
};

TEST_F(PlannerItemTest, AnItemSearchCarriesTheItemAndEndsOnItsNode) {
    RecordingBot bot(arena.Centre(5, 4));
    bot.planner->RequestPathTo(ItemType::Health);
    manager.BeginFrame();
    bot.planner->UpdateGame();
    ASSERT_EQ(bot.messages.size(), 1u);
    EXPECT_EQ(bot.messages[0].type, MessageType::PathReady);
    EXPECT_EQ(bot.messages[0].extraInfo, health);
    EXPECT_EQ(bot.planner->GetTrigger(), health);
    const std::vector<Vector2> path = bot.planner->GetPath();
    ASSERT_EQ(path.size(), 2u);  // open ground: smoothed to the two ends
    EXPECT_TRUE(path.back().ExactlyEquals(arena.Centre(8, 1)));
}

TEST_F(PlannerItemTest, AnyWeaponKindFindsWeaponItemsAndHealthIgnoresThem) {
    RecordingBot bot(arena.Centre(4, 3));
    bot.planner->RequestPathTo(ItemType::Shotgun);  // the rocket item will do
    manager.BeginFrame();
    bot.planner->UpdateGame();
    EXPECT_EQ(bot.planner->GetTrigger(), weapon);
    bot.planner->RequestPathTo(ItemType::Health);  // the nearer weapon item is ignored
    manager.BeginFrame();
    bot.planner->UpdateGame();
    ASSERT_EQ(bot.messages.size(), 2u);
    EXPECT_EQ(bot.messages[1].extraInfo, health);
}

TEST_F(PlannerItemTest, NoActiveItemOrAnItemUnderOrBesideTheTankFails) {
    struct Case {
        const char* name;
        Vector2 pos;
        bool active;
    };
    const Case cases[] = {
        {"inactive", arena.Centre(5, 4), false},
        {"under the tank", arena.Centre(8, 1), true},
        {"next to the tank", arena.Centre(7, 1), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.active) {
            health->SetActive();
        } else {
            health->SetInactive();
        }
        RecordingBot bot(c.pos);
        bot.planner->RequestPathTo(ItemType::Health);
        manager.BeginFrame();
        bot.planner->UpdateGame();
        ASSERT_EQ(bot.messages.size(), 1u);
        EXPECT_EQ(bot.messages[0].type, MessageType::NoPathAvailable);
        EXPECT_EQ(bot.planner->GetTrigger(), nullptr);
        EXPECT_EQ(bot.planner->GetPathCost(), -999.0f);
    }
}

// Smoothing over one wall from (-5, 0) to (0, 0), with r = 0.5.
struct SmoothCase {
    const char* name;
    std::vector<Vector2> points;
    std::size_t expectedSize;
};

class SmoothingTest : public ::testing::TestWithParam<SmoothCase> {};

TEST_P(SmoothingTest, DropsOnlyPointsThatCanBeSkippedClearOfTheWallBand) {
    const std::vector<Wall2D> walls = {Wall2D(Vector2(-5, 0), Vector2(0, 0))};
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
    const std::vector<Wall2D> walls = {Wall2D(Vector2(-5, 0), Vector2(0, 0))};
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
    RecordingBot bot(arena.Centre(1, 0));
    bot.planner->RequestPathTo(arena.Centre(1, 5));
    manager.BeginFrame();
    bot.planner->UpdateGame();
    ASSERT_EQ(bot.messages.at(0).type, MessageType::PathReady);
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
