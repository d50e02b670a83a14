// The brain's arbitration on a real bot: instant evaluators at once, the health evaluator
// when its item search answers, and what a reset does to an arbitration under way.
#include <gtest/gtest.h>

#include "arms/triggers/Trigger.h"
#include "arms/triggers/TriggerSystem.h"
#include "brain/goals/BotFeature.h"
#include "core/GoalFixture.h"

namespace tanks::test {
namespace {

class ThinkTest : public GoalOnTankTest {
protected:
    // One frame of the bot's thinking: the search answers, then the brain runs.
    GoalStatus Think() {
        scene->Paths().BeginFrame();
        bot->GetPathPlanner().UpdateGame();
        return bot->GetBrain().Process();
    }
    GoalType Strategy() const {
        const Goal* front = bot->GetBrain().FrontMost();
        return front == nullptr ? GoalType::Think : front->GetGoalType();
    }
    void TakeAllHealthItems() {
        for (Trigger* trigger : scene->GetWorld().GetTriggerSystem()->Triggers()) {
            if (trigger->Kind() == TriggerKind::HealthGiver) {
                trigger->SetInactive();
            }
        }
    }
    void FaceEnemy() {
        Place(*bot, {4.5f, 5.0f});
        Place(*enemy, {7.5f, 5.0f});
        Sense();
        ASSERT_TRUE(bot->GetTargetingSystem().IsTargetPresent());
    }
};

TEST_F(ThinkTest, BiasesLieInTheirRanges) {
    const GoalThink& brain = bot->GetBrain();
    const float explore = brain.InstantEvaluators()[0]->CharacterBias();
    const float attack = brain.InstantEvaluators()[1]->CharacterBias();
    const float health = brain.WaitingEvaluators()[0]->CharacterBias();
    EXPECT_TRUE(explore >= 0.5f && explore <= 1.5f);
    EXPECT_TRUE(attack >= 1.0f && attack <= 3.0f);
    EXPECT_TRUE(health >= 1.5f && health <= 4.5f);
}

TEST_F(ThinkTest, WithoutTargetAtFullHealthTheBotExplores) {
    Place(*bot, {4.5f, -2.5f});  // the health item at (4.5, -4.5) is 2 units away
    EXPECT_EQ(Think(), GoalStatus::Active);
    EXPECT_TRUE(bot->GetBrain().IsArbitrating());
    EXPECT_TRUE(bot->GetBrain().SubGoals().empty());  // no strategy while it waits
    Think();
    EXPECT_FALSE(bot->GetBrain().IsArbitrating());
    EXPECT_EQ(Strategy(), GoalType::Explore);
}

TEST_F(ThinkTest, WithATargetAtFullHealthTheBotAttacks) {
    FaceEnemy();
    Think();
    Think();
    EXPECT_EQ(Strategy(), GoalType::AttackTarget);
    const float attackBias = bot->GetBrain().InstantEvaluators()[1]->CharacterBias();
    EXPECT_FLOAT_EQ(bot->GetBrain().BestValue(), 0.5f * attackBias);
}

TEST_F(ThinkTest, LowHealthWithAHealthItemNearbyFetchesHealth) {
    FaceEnemy();
    bot->SetHealth(25.0f);
    Think();
    Think();
    ASSERT_EQ(Strategy(), GoalType::GetItem);
    const float cost = bot->GetPathPlanner().GetPathCost();
    EXPECT_GT(cost, 0.0f);
    EXPECT_LT(cost, 15.0f);
}

TEST_F(ThinkTest, LowHealthWithEveryHealthItemTakenAttacks) {
    FaceEnemy();
    bot->SetHealth(25.0f);
    TakeAllHealthItems();
    Think();
    Think();
    EXPECT_EQ(Strategy(), GoalType::AttackTarget);
}

TEST_F(ThinkTest, DuringArbitrationOnlyPathMessagesAreConsumed) {
    Think();
    ASSERT_TRUE(bot->GetBrain().IsArbitrating());
    const Telegram sound(0.0f, Telegram::SystemSender, bot->ID(), MessageType::GunshotSound,
                         nullptr);
    EXPECT_FALSE(bot->GetBrain().HandleMessage(sound));
    const Telegram ready(0.0f, Telegram::SystemSender, bot->ID(), MessageType::PathReady, nullptr);
    EXPECT_TRUE(bot->GetBrain().HandleMessage(ready));
    EXPECT_FALSE(bot->GetBrain().IsArbitrating());
}

TEST_F(ThinkTest, ResetAbandonsTheArbitrationAndTheNextButOneProcessStartsANewOne) {
    Think();
    ASSERT_TRUE(bot->GetBrain().IsArbitrating());
    bot->GetBrain().Reset();
    EXPECT_FALSE(bot->GetBrain().IsArbitrating());
    // The answer to the abandoned search finds no strategy and is not consumed.
    scene->Paths().BeginFrame();
    const Telegram ready(0.0f, Telegram::SystemSender, bot->ID(), MessageType::PathReady, nullptr);
    EXPECT_FALSE(bot->GetBrain().HandleMessage(ready));
    EXPECT_EQ(bot->GetBrain().Process(), GoalStatus::Inactive);
    EXPECT_FALSE(bot->GetBrain().IsArbitrating());
    bot->GetBrain().Process();
    EXPECT_TRUE(bot->GetBrain().IsArbitrating());
}

TEST_F(ThinkTest, FinishedStrategyMakesTheBrainDecideAgainNextFrame) {
    Think();
    Think();
    ASSERT_EQ(Strategy(), GoalType::Explore);
    const Telegram none(0.0f, Telegram::SystemSender, bot->ID(), MessageType::NoPathAvailable,
                        nullptr);
    ASSERT_TRUE(bot->GetBrain().HandleMessage(none));  // the explore goal fails
    EXPECT_EQ(bot->GetBrain().Process(), GoalStatus::Inactive);
    bot->GetBrain().Process();
    EXPECT_TRUE(bot->GetBrain().IsArbitrating());
}

// With explore bias 1 and attack bias 0.1 a bot with a target, full health and only the
// blaster rates both 0.05: the later instant evaluator, attack, wins the tie.
TEST_F(ThinkTest, AttackWinsATieWithExplore) {
    FaceEnemy();
    GoalThink brain(*bot, 1.0f, 1.0f, 0.05f);
    brain.Process();
    ASSERT_TRUE(brain.IsArbitrating());
    scene->Paths().BeginFrame();
    brain.HandleMessage(
        Telegram(0.0f, Telegram::SystemSender, bot->ID(), MessageType::PathReady, nullptr));
    EXPECT_FLOAT_EQ(brain.BestValue(), 0.05f);
    EXPECT_EQ(brain.MostDesirable(), brain.InstantEvaluators()[1].get());
    EXPECT_EQ(Strategy(), GoalType::AttackTarget);  // installed in the bot's own brain
}

TEST(BotFeatureTest, DistanceFromPathCost) {
    struct Case {
        float cost;
        float expected;
    };
    for (const Case c : {Case{-999.0f, 1.0f}, Case{2.0f, 0.05f}, Case{10.0f, 0.1f},
                         Case{100.0f, 1.0f}, Case{120.0f, 1.0f}}) {
        EXPECT_FLOAT_EQ(BotFeature::DistanceFromPathCost(c.cost), c.expected) << c.cost;
    }
}

}  // namespace
}  // namespace tanks::test
