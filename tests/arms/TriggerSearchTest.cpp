// Item searches over the trigger system: which items a search may take, the handle it
// answers with, and how an answer is looked up when it arrives after the items of its
// match were freed, for a planner and for a tank's item goal (path manager in lockstep).
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "TriggerTestBattle.h"
#include "brain/GoalThink.h"
#include "brain/goals/GoalGetItem.h"
#include "platform/SceneObject.h"
#include "space/NavBattle.h"

namespace tanks {
namespace {

using test::NavArena;
using test::PathReport;
using test::RecordingBot;

// An open arena of 10 x 6 cells with health at (8, 1) and a rocket launcher at (2, 1).
class TriggerSearchTest : public ::testing::Test {
protected:
    TriggerSearchTest()
        : arena({
              "..........",
              "..........",
              "..........",
              "..........",
              "..........",
              "..........",
          }),
          manager(PathManager::Mode::Lockstep) {
        AddItems(false);
        manager.SetItemSource(&triggers);
    }
    // Registers the health item and the rocket launcher, the launcher first or last.
    void AddItems(bool weaponFirst) {
        if (weaponFirst)
            AddWeapon();
        health = &Add<TriggerHealthGiver>();
        health->Setup(30.0f, arena.Centre(8, 1), arena.At(8, 1)->id);
        health->SetActive();
        if (!weaponFirst)
            AddWeapon();
    }
    void AddWeapon() {
        weapon = &Add<TriggerWeaponGiver>();
        weapon->Setup(ItemType::Rocket, arena.Centre(2, 1), arena.At(2, 1)->id);
    }
    template <typename T>
    T& Add() {
        objects.push_back(std::make_unique<SceneObject>("Item"));
        auto item = std::make_unique<T>(*objects.back());
        T& ref = *item;
        triggers.Register(std::move(item));
        return ref;
    }
    // The next match: the items are freed and new ones registered in the other order, so
    // that the freed slots are taken by items of the other kind.
    void NextMatch() {
        triggers.Reset();
        AddItems(true);
    }

    NavArena arena;
    PathManager manager;
    std::vector<std::unique_ptr<SceneObject>> objects;
    TriggerSystem triggers;
    TriggerHealthGiver* health = nullptr;
    TriggerWeaponGiver* weapon = nullptr;
};

TEST_F(TriggerSearchTest, AnItemSearchCarriesTheItemAndEndsOnItsNode) {
    RecordingBot bot(manager, arena, arena.Centre(5, 4));
    bot.planner->RequestPathTo(ItemType::Health);
    manager.BeginFrame();
    bot.planner->UpdateGame();
    ASSERT_EQ(bot.reports.size(), 1u);
    EXPECT_EQ(bot.reports[0].kind, PathReport::Kind::Ready);
    EXPECT_EQ(triggers.Find(bot.reports[0].item), health);
    EXPECT_EQ(bot.planner->GetItem(), health->Handle());
    const std::vector<Vector2> path = bot.planner->GetPath();
    ASSERT_EQ(path.size(), 2u);  // open ground: smoothed to the two ends
    EXPECT_TRUE(path.back().ExactlyEquals(arena.Centre(8, 1)));
}

TEST_F(TriggerSearchTest, AnyWeaponKindFindsWeaponItemsAndHealthIgnoresThem) {
    RecordingBot bot(manager, arena, arena.Centre(4, 3));
    bot.planner->RequestPathTo(ItemType::Shotgun);  // the rocket item will do
    manager.BeginFrame();
    bot.planner->UpdateGame();
    EXPECT_EQ(triggers.Find(bot.planner->GetItem()), weapon);
    bot.planner->RequestPathTo(ItemType::Health);  // the nearer weapon item is ignored
    manager.BeginFrame();
    bot.planner->UpdateGame();
    ASSERT_EQ(bot.reports.size(), 2u);
    EXPECT_EQ(triggers.Find(bot.reports[1].item), health);
}

TEST_F(TriggerSearchTest, NoActiveItemOrAnItemUnderOrBesideTheTankFails) {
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
        RecordingBot bot(manager, arena, c.pos);
        bot.planner->RequestPathTo(ItemType::Health);
        manager.BeginFrame();
        bot.planner->UpdateGame();
        ASSERT_EQ(bot.reports.size(), 1u);
        EXPECT_EQ(bot.reports[0].kind, PathReport::Kind::NoPath);
        EXPECT_FALSE(bot.planner->GetItem().IsSet());
        EXPECT_EQ(bot.planner->GetPathCost(), -999.0f);
    }
}

// Searched before the next match, reported after it: the handle finds nothing, although
// its slot holds an item of the new match.
TEST_F(TriggerSearchTest, AnAnswerAboutAnItemFreedByTheNextMatchFindsNothing) {
    RecordingBot bot(manager, arena, arena.Centre(5, 4));
    bot.planner->RequestPathTo(ItemType::Health);
    manager.BeginFrame();
    const ItemHandle old = health->Handle();
    NextMatch();
    EXPECT_EQ(weapon->Handle().slot, old.slot);  // the slot went to the new launcher
    bot.planner->UpdateGame();
    ASSERT_EQ(bot.reports.size(), 1u);
    EXPECT_EQ(bot.reports[0].item, old);
    EXPECT_EQ(triggers.Find(bot.reports[0].item), nullptr);
}

TEST_F(TriggerSearchTest, ASearchAfterTheNextMatchAnswersWithAnItemOfTheNewMatch) {
    RecordingBot bot(manager, arena, arena.Centre(5, 4));
    bot.planner->RequestPathTo(ItemType::Health);
    NextMatch();  // before the search runs
    manager.BeginFrame();
    bot.planner->UpdateGame();
    ASSERT_EQ(bot.reports.size(), 1u);
    EXPECT_EQ(triggers.Find(bot.reports[0].item), health);
}

// A tank on the arena whose brain pursues one item goal; the tank hears its planner's
// reports as telegrams.
class TankItemGoalTest : public TriggerSearchTest {
protected:
    TankItemGoalTest() {
        t.battle.context.paths = &manager;
        t.battle.context.map = arena.map.get();
        t.battle.context.triggers = &triggers;
        bot = &t.battle.Add(arena.Centre(5, 4));
    }
    // Installs a fresh item goal for health as the brain's strategy and activates it (it
    // asks for the nearest health item).
    GoalGetItem& FetchHealth() {
        auto goal = std::make_unique<GoalGetItem>(*bot, ItemType::Health);
        GoalGetItem& fetch = *goal;
        bot->GetBrain().Reset();
        bot->GetBrain().AddSubgoal(std::move(goal));
        fetch.Activate();
        return fetch;
    }

    testing::TriggerTestBattle t;
    Tank* bot = nullptr;
};

TEST_F(TankItemGoalTest, TheItemFoundBecomesTheGoalsItemAndItsPathIsFollowed) {
    GoalGetItem& fetch = FetchHealth();
    manager.BeginFrame();
    bot->GetPathPlanner().UpdateGame();
    EXPECT_FALSE(fetch.HasFailed());
    EXPECT_EQ(fetch.GiverTrigger(), health);
    ASSERT_EQ(fetch.SubGoals().size(), 1u);
    EXPECT_EQ(fetch.FrontMost()->GetGoalType(), GoalType::FollowPath);
}

// The late answer is refused as the telegram is made: the goal fails as after a search
// that found nothing, and holds no item.
TEST_F(TankItemGoalTest, AnAnswerAboutAnItemFreedByTheNextMatchFailsTheGoal) {
    GoalGetItem& fetch = FetchHealth();
    manager.BeginFrame();
    NextMatch();
    bot->GetPathPlanner().UpdateGame();
    EXPECT_TRUE(fetch.HasFailed());
    EXPECT_EQ(fetch.GiverTrigger(), nullptr);
    ASSERT_EQ(fetch.SubGoals().size(), 1u);
    EXPECT_EQ(fetch.FrontMost()->GetGoalType(), GoalType::Wander);
}

// The goal looks its item up each time: freed with its match, the item ends the goal.
TEST_F(TankItemGoalTest, AnItemFreedWhileTheGoalFollowsItsPathEndsTheGoal) {
    GoalGetItem& fetch = FetchHealth();
    manager.BeginFrame();
    bot->GetPathPlanner().UpdateGame();
    ASSERT_EQ(fetch.GiverTrigger(), health);
    NextMatch();
    EXPECT_EQ(fetch.GiverTrigger(), nullptr);
    EXPECT_EQ(fetch.Process(), GoalStatus::Completed);
}

TEST_F(TankItemGoalTest, AGoalStartedAfterTheNextMatchGetsAnItemOfTheNewMatch) {
    NextMatch();
    GoalGetItem& fetch = FetchHealth();
    manager.BeginFrame();
    bot->GetPathPlanner().UpdateGame();
    EXPECT_FALSE(fetch.HasFailed());
    EXPECT_EQ(fetch.GiverTrigger(), health);
}

}  // namespace
}  // namespace tanks
