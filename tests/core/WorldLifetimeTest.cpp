// Nothing is left pointing at what a next match takes away: item searches that answer
// after the items of their match were replaced are harmless.
#include <gtest/gtest.h>

#include <vector>

#include "agent/Tank.h"
#include "arms/triggers/Trigger.h"
#include "arms/triggers/TriggerSystem.h"
#include "brain/GoalThink.h"
#include "brain/goals/GoalGetItem.h"
#include "core/BattleFixture.h"
#include "core/World.h"
#include "space/map/ArenaMap.h"
#include "space/nav/PathManager.h"
#include "space/nav/PathPlanner.h"

namespace tanks::test {
namespace {

class WorldLifetimeTest : public BattleTest {
protected:
    void ShowItems() const {
        for (Trigger* trigger : scene->GetWorld().GetTriggerSystem()->Triggers()) {
            trigger->SetActive();
        }
    }
    // Two neighbouring nodes: the shape of a search result the worker hands over.
    std::vector<const Node*> TwoNodes() const {
        const ArenaMap& map = *scene->Context().map;
        return {map.NodeFromWorldPoint({4.5f, 2.5f}, true),
                map.NodeFromWorldPoint({4.5f, 1.5f}, true)};
    }
};

// An item search delivered after the next match began carries an item of the match that
// ended: the item goal waiting for its own answer treats it as a failed search, and never
// holds on to the old item.
TEST_F(WorldLifetimeTest, LateItemAnswerAfterNextMatchFailsTheItemGoal) {
    setup.mode = GameMode::Survival;
    setup.totalPlayer = 3;
    setup.hasItems = true;
    Load();
    World& world = scene->GetWorld();
    ShowItems();
    Tank& bot = *world.Entities()[1];
    bot.SetPos({4.5f, 2.5f});
    bot.GetPathPlanner().RequestPathTo(ItemType::Health);
    scene->Paths().BeginFrame();
    const ItemHandle oldItem = bot.GetPathPlanner().GetItem();
    ASSERT_NE(world.GetTriggerSystem()->Find(oldItem), nullptr);

    world.NextMatch();
    EXPECT_EQ(world.GetTriggerSystem()->Find(oldItem), nullptr);
    ShowItems();
    auto goal = std::make_unique<GoalGetItem>(bot, ItemType::Health);
    GoalGetItem& fetch = *goal;
    bot.GetBrain().AddSubgoal(std::move(goal));
    fetch.Process();  // asks for the nearest health item of the new match

    const std::vector<const Node*> nodes = TwoNodes();
    bot.GetPathPlanner().SetItemPath(&nodes, oldItem);  // the late answer of the old search
    bot.GetPathPlanner().UpdateGame();
    EXPECT_TRUE(fetch.HasFailed());
    EXPECT_EQ(fetch.GiverTrigger(), nullptr);
    RunFor(3.0f);  // the brain goes on deciding
}

// A reset bot receives the answer its old brain asked for: nothing is waiting for it.
TEST_F(WorldLifetimeTest, AnswerToAnAbandonedSearchReachesNoGoal) {
    setup.mode = GameMode::Survival;
    setup.totalPlayer = 3;
    Load();
    World& world = scene->GetWorld();
    ShowItems();
    Tank& bot = *world.Entities()[1];
    bot.SetPos({4.5f, 2.5f});
    bot.GetPathPlanner().RequestPathTo(ItemType::Health);
    scene->Paths().BeginFrame();  // delivered, not yet reported
    world.NextMatch();
    EXPECT_TRUE(bot.GetBrain().SubGoals().empty());
    bot.GetPathPlanner().UpdateGame();  // PathReady with the old item
    EXPECT_TRUE(bot.GetBrain().SubGoals().empty());
    RunFor(2.0f);
}

// Real worker thread, items on, many next matches and a restart while searches are in
// flight (run under AddressSanitizer and ThreadSanitizer by the CI).
TEST_F(WorldLifetimeTest, NextMatchesWhileTheWorkerSearches) {
    setup.mode = GameMode::Survival;
    setup.totalPlayer = 8;
    setup.hasItems = true;
    setup.totalMatch = 10;
    Load({false, true});
    World& world = scene->GetWorld();
    for (int round = 0; round < 6; ++round) {
        ShowItems();
        RunFor(2.0f);
        world.NextMatch();
    }
    world.Restart();
    RunFor(1.0f);
    EXPECT_EQ(world.MatchesFinished(), 0);
}

}  // namespace
}  // namespace tanks::test
