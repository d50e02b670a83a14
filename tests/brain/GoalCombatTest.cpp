// The attack goal's choice of tool, the side steps, the hunt for a target out of sight,
// and the item goal.
#include <gtest/gtest.h>

#include "arms/triggers/Trigger.h"
#include "arms/triggers/TriggerSystem.h"
#include "brain/goals/GoalAttackTarget.h"
#include "brain/goals/GoalDodgeSideToSide.h"
#include "brain/goals/GoalGetItem.h"
#include "brain/goals/GoalHuntTarget.h"
#include "brain/goals/GoalMoveToPosition.h"
#include "core/GoalFixture.h"

namespace tanks::test {
namespace {

using CombatGoalTest = GoalOnTankTest;

// The bot in the open at (4.5, 0.5) facing an enemy 6 units up: room on both sides.
TEST_F(CombatGoalTest, AttackInTheOpenStrafesSidewaysWithoutTurning) {
    Place(*bot, {4.5f, -3.5f}, {0.0f, 1.0f});
    Place(*enemy, {4.5f, 2.5f});
    // The goal decides from the targeting system, so the new positions must be sensed before it
    // runs.
    Sense();
    ASSERT_TRUE(bot->GetTargetingSystem().IsTargetPresent());
    auto& attack = Install(std::make_unique<GoalAttackTarget>(*bot));
    attack.Process();
    // ASSERT, because the FrontMost() calls and the cast below need a subgoal to be there.
    ASSERT_EQ(attack.SubGoals().size(), 1u);
    ASSERT_EQ(attack.FrontMost()->GetGoalType(), GoalType::DodgeSideToSide);
    const auto& dodge = static_cast<const GoalDodgeSideToSide&>(*attack.FrontMost());
    const Vector2 step = dodge.StrafeTarget();
    // With y unchanged, the target is x = 3.25 or x = 5.75. Either passes, since the dodge goal
    // draws its side at random.
    EXPECT_NEAR(Vector2::Distance(step, {4.5f, -3.5f}), 1.25f, 1e-4f);
    EXPECT_NEAR(step.y, -3.5f, 1e-4f);  // across the heading
    GoalStatus status = GoalStatus::Active;
    // Stops at the first status other than Active, or after 120 frames. The heading is compared
    // exactly on each frame, so even a slight turn while strafing fails.
    for (int frame = 0; frame < 120 && status == GoalStatus::Active; ++frame) {
        status = Step(attack);
        EXPECT_EQ(bot->Heading(), (Vector2{0.0f, 1.0f}));
    }
    EXPECT_EQ(status, GoalStatus::Inactive);  // arrived: the attack decides again
    EXPECT_TRUE(bot->IsNearPosition(step));
}

TEST_F(CombatGoalTest, AttackBetweenWallsMovesTowardsTheTarget) {
    // In the corridor, facing along it: both side steps run into a wall.
    Place(*bot, {-0.75f, 0.0f}, {0.0f, 1.0f});
    Place(*enemy, {-0.75f, 4.5f});
    Sense();
    // Filled by the two calls below but not read; only their refusals matter. They establish the
    // case under test: with no room on either side, the attack has to fall back to moving.
    Vector2 step;
    ASSERT_FALSE(bot->CanStepLeft(step));
    ASSERT_FALSE(bot->CanStepRight(step));
    auto& attack = Install(std::make_unique<GoalAttackTarget>(*bot));
    attack.Process();
    ASSERT_EQ(attack.FrontMost()->GetGoalType(), GoalType::MoveToPosition);
    // The destination is the enemy's own position, not a point short of it.
    EXPECT_EQ(static_cast<const GoalMoveToPosition&>(*attack.FrontMost()).Destination(),
              (Vector2{-0.75f, 4.5f}));
}

TEST_F(CombatGoalTest, TargetBehindAWallIsHuntedAtItsLastRecordedPosition) {
    Place(*bot, {2.5f, 0.5f});
    Place(*enemy, {6.5f, 0.5f});
    Sense();                       // seen at (6.5, 0.5)
    Place(*enemy, {-2.5f, 0.5f});  // now behind the middle wall
    Sense();
    // Present but out of view is the combination that leads to a hunt. With no target at all the
    // attack would complete, and with a visible one it would dodge or move.
    ASSERT_TRUE(bot->GetTargetingSystem().IsTargetPresent());
    ASSERT_FALSE(bot->GetTargetingSystem().IsTargetWithinFOV());
    auto& attack = Install(std::make_unique<GoalAttackTarget>(*bot));
    attack.Process();
    ASSERT_EQ(attack.FrontMost()->GetGoalType(), GoalType::HuntTarget);
    const auto& hunt = static_cast<const GoalHuntTarget&>(*attack.FrontMost());
    // One Process() on the attack reaches down two levels: the hunt is added and run in the same
    // call, so it already has a subgoal of its own.
    ASSERT_EQ(hunt.FrontMost()->GetGoalType(), GoalType::MoveToPosition);
    // Within twice its view distance the bot hears the enemy through the wall.
    EXPECT_EQ(static_cast<const GoalMoveToPosition&>(*hunt.FrontMost()).Destination(),
              (Vector2{-2.5f, 0.5f}));
}

TEST_F(CombatGoalTest, HuntExploresWhenAlreadyWhereTheTargetWasLastSensed) {
    // Across the middle wall, half a unit away: heard, not seen, and already near.
    Place(*bot, {0.4f, 0.5f});
    Place(*enemy, {-0.1f, 0.5f});
    Sense();
    ASSERT_TRUE(bot->GetTargetingSystem().IsTargetPresent());
    ASSERT_FALSE(bot->GetTargetingSystem().IsTargetWithinFOV());
    // Run on its own rather than under an attack goal, so its choice between moving and exploring
    // is seen directly.
    GoalHuntTarget hunt(*bot);
    hunt.Process();
    ASSERT_FALSE(hunt.SubGoals().empty());
    // Moving to the sensed position would end at once at this distance, so the hunt searches
    // elsewhere instead.
    EXPECT_EQ(hunt.FrontMost()->GetGoalType(), GoalType::Explore);
    // The hunt is a local that was not handed to Install(), so the test ends its subgoals itself.
    hunt.RemoveAllSubgoals();
}

TEST_F(CombatGoalTest, HuntAndAttackCompleteWhenTheTargetComesIntoView) {
    Place(*bot, {2.5f, 0.5f});
    Place(*enemy, {6.5f, 0.5f});
    Sense();
    Place(*enemy, {-2.5f, 0.5f});
    Sense();
    auto& attack = Install(std::make_unique<GoalAttackTarget>(*bot));
    attack.Process();
    ASSERT_EQ(attack.FrontMost()->GetGoalType(), GoalType::HuntTarget);
    // Back in the open, where the bot saw it first. The hunt below is still front-most when the
    // attack runs again.
    Place(*enemy, {6.5f, 0.5f});
    Sense();
    // A single call is enough: the hunt completes, and as it was the last subgoal the attack
    // completes with it.
    EXPECT_EQ(attack.Process(), GoalStatus::Completed);
}

TEST_F(CombatGoalTest, AttackWithoutTargetCompletesAtOnce) {
    Place(*bot, {4.5f, 0.5f});
    // Clears any target explicitly, so the result does not depend on what the setup sensed.
    bot->GetTargetingSystem().ClearTarget();
    auto& attack = Install(std::make_unique<GoalAttackTarget>(*bot));
    EXPECT_EQ(attack.Process(), GoalStatus::Completed);
}

TEST_F(CombatGoalTest, DodgeCompletesWhenTheTargetLeavesTheView) {
    Place(*bot, {4.5f, -3.5f}, {0.0f, 1.0f});
    Place(*enemy, {4.5f, 2.5f});
    Sense();
    auto& attack = Install(std::make_unique<GoalAttackTarget>(*bot));
    attack.Process();
    ASSERT_EQ(attack.FrontMost()->GetGoalType(), GoalType::DodgeSideToSide);
    Place(*enemy, {-4.5f, 0.5f});  // behind the middle wall
    // Without this the targeting system would still report the enemy in view and the dodge would
    // go on.
    Sense();
    EXPECT_EQ(attack.Process(), GoalStatus::Completed);
}

class ItemGoalTest : public GoalOnTankTest {
protected:
    // The health item at (4.5, -4.5).
    Trigger* NearHealth() const {
        // Returns the first match, or null when there is none; callers must check before using it.
        for (Trigger* trigger : scene->GetWorld().GetTriggerSystem()->Triggers()) {
            // The sign of x tells the health items apart: only one on the right half of the map
            // counts.
            if (trigger->Kind() == TriggerKind::HealthGiver && trigger->Pos().x > 0.0f) {
                return trigger;
            }
        }
        return nullptr;
    }
};

TEST_F(ItemGoalTest, ItemTakenByAnotherTankEndsTheGoalWithoutStoppingTheBot) {
    Place(*bot, {4.5f, 2.5f});
    auto& fetch = Install(std::make_unique<GoalGetItem>(*bot, ItemType::Health));
    fetch.Process();
    // The first Process() starts the search and this frame lets it end, so the goal is following a
    // path from here on.
    Step(fetch);
    Trigger* item = NearHealth();
    ASSERT_NE(item, nullptr);
    // It has to be the very trigger that is switched off below, or the goal would have no reason
    // to end.
    ASSERT_EQ(fetch.GiverTrigger(), item);
    ASSERT_EQ(fetch.FrontMost()->GetGoalType(), GoalType::FollowPath);
    // One more frame on the path, so that the bot is under way before the item disappears.
    Step(fetch);
    item->SetInactive();  // someone else took it
    // A lost item counts as completed, not failed.
    EXPECT_EQ(Step(fetch), GoalStatus::Completed);
    // Ending the goal must not brake the tank; the next goal takes over a moving bot.
    EXPECT_TRUE(bot->GetMovement().IsMoving());
}

TEST_F(ItemGoalTest, NoPathAvailableFailsTheItemGoalAndKeepsItsWander) {
    Place(*bot, {4.5f, 2.5f});
    auto& fetch = Install(std::make_unique<GoalGetItem>(*bot, ItemType::Health));
    fetch.Process();
    // Sent before any Step(), while the search is still open and the wander is the front-most
    // subgoal.
    Send(MessageType::NoPathAvailable);
    EXPECT_TRUE(fetch.HasFailed());
    // Unlike GoalMoveToPosition, which empties its stack on the same message, this goal leaves the
    // wander in place.
    ASSERT_EQ(fetch.SubGoals().size(), 1u);
    EXPECT_EQ(fetch.FrontMost()->GetGoalType(), GoalType::Wander);
}

}  // namespace
}  // namespace tanks::test
