// Movement goals on a real tank: wandering while a search runs, following the path found,
// failing without one, and the explore goal's destination.
#include <gtest/gtest.h>

#include "brain/goals/GoalDodgeSideToSide.h"
#include "brain/goals/GoalExplore.h"
#include "brain/goals/GoalFollowPath.h"
#include "brain/goals/GoalMoveToPosition.h"
#include "brain/goals/GoalWander.h"
#include "core/GoalFixture.h"
#include "platform/Random.h"

namespace tanks::test {
namespace {

using MovementGoalTest = GoalOnTankTest;

// One Process() without a Step() starts the search but gives it no chance to end. The wander keeps
// the tank moving in the meantime.
TEST_F(MovementGoalTest, MoveToPositionWandersUntilItsSearchEnds) {
    Place(*bot, {4.5f, 0.5f});
    auto& move = Install(std::make_unique<GoalMoveToPosition>(*bot, Vector2{8.5f, 4.5f}, true));
    EXPECT_EQ(move.Process(), GoalStatus::Active);
    ASSERT_EQ(move.SubGoals().size(), 1u);
    EXPECT_EQ(move.FrontMost()->GetGoalType(), GoalType::Wander);
    EXPECT_TRUE(bot->GetMovement().IsWandering());
}

TEST_F(MovementGoalTest, PathReadyReplacesTheWanderWithACopyOfThePath) {
    Place(*bot, {4.5f, 0.5f});
    auto& move = Install(std::make_unique<GoalMoveToPosition>(*bot, Vector2{8.5f, 4.5f}, true));
    move.Process();
    Step(move);  // the lockstep search ends; PathReady arrives before the goal runs
    ASSERT_EQ(move.SubGoals().size(), 1u);
    ASSERT_EQ(move.FrontMost()->GetGoalType(), GoalType::FollowPath);
    // The wander must be terminated as it is replaced, or its steering would go on alongside the
    // path.
    EXPECT_FALSE(bot->GetMovement().IsWandering());
    const auto& follow = static_cast<const GoalFollowPath&>(*move.FrontMost());
    // A real copy and not a reference, so that the later comparison can detect a change in the
    // goal's path.
    const std::vector<Vector2> copy = follow.MovePath();
    ASSERT_GE(copy.size(), 2u);
    EXPECT_EQ(copy.back(), (Vector2{8.5f, 4.5f}));
    bot->GetPathPlanner().RequestPathTo(Vector2{-8.5f, 4.5f});  // a new path in the planner
    // Lets the new search run without stepping the goal, so only the planner's path is replaced.
    scene->Paths().BeginFrame();
    // Guards the check after it: if the planner still held the old path, a goal that merely
    // referred to it would pass as well.
    ASSERT_NE(bot->GetPathPlanner().GetPath(), copy);
    EXPECT_EQ(follow.MovePath(), copy);
}

TEST_F(MovementGoalTest, MoveToPositionReachesItsDestination) {
    Place(*bot, {4.5f, 0.5f});
    auto& move = Install(std::make_unique<GoalMoveToPosition>(*bot, Vector2{8.5f, 4.5f}, true));
    GoalStatus status = GoalStatus::Active;
    // Allows up to 1200 frames and goes on through Failed or Inactive, since the goal can start
    // over; only Completed ends the loop early.
    for (int frame = 0; frame < 60 * 20 && status != GoalStatus::Completed; ++frame) {
        status = Step(move);
    }
    EXPECT_EQ(status, GoalStatus::Completed);
    EXPECT_TRUE(bot->IsAtPosition({8.5f, 4.5f}));
}

TEST_F(MovementGoalTest, NoPathAvailableFailsMoveAndEmptiesItsStack) {
    Place(*bot, {4.5f, 0.5f});
    auto& move = Install(std::make_unique<GoalMoveToPosition>(*bot, Vector2{8.5f, 4.5f}, true));
    move.Process();
    Send(MessageType::NoPathAvailable);
    EXPECT_TRUE(move.HasFailed());
    // The wander is removed while handling the message, not by the next Process(), so the steering
    // check below already holds here.
    EXPECT_TRUE(move.SubGoals().empty());
    EXPECT_FALSE(bot->GetMovement().IsWandering());
}

TEST_F(MovementGoalTest, NoPathAvailableFailsExploreAndKeepsItsWander) {
    Place(*bot, {4.5f, 0.5f});
    auto& explore = Install(std::make_unique<GoalExplore>(*bot));
    explore.Process();
    Send(MessageType::NoPathAvailable);
    EXPECT_TRUE(explore.HasFailed());
    // Explore only marks itself as failed and leaves the wander running, so the tank does not
    // stand still until another goal takes over.
    ASSERT_EQ(explore.SubGoals().size(), 1u);
    EXPECT_EQ(explore.FrontMost()->GetGoalType(), GoalType::Wander);
}

TEST_F(MovementGoalTest, MoveToPositionStartsOverWhenItsPathCannotStart) {
    Place(*bot, {4.5f, 0.5f});
    auto& move = Install(std::make_unique<GoalMoveToPosition>(*bot, Vector2{8.5f, 4.5f}, true));
    move.Process();
    // Goes in front of the wander, so the next Process() runs it first.
    move.AddSubgoal(std::make_unique<GoalFollowPath>(*bot, std::vector<Vector2>{}, true));
    EXPECT_EQ(move.Process(), GoalStatus::Inactive);  // the empty path fails at activation
    EXPECT_EQ(move.Process(), GoalStatus::Active);    // a new wander, a new request
    // Just one wander: the restart also cleared the one from the first attempt instead of piling a
    // second on top.
    ASSERT_EQ(move.SubGoals().size(), 1u);
    EXPECT_EQ(move.FrontMost()->GetGoalType(), GoalType::Wander);
}

// The bot stands on the first waypoint, so the gap to the second decides the result. Both 0.25 and
// 4.5 + 0.25 = 4.75 are exact in a float, which puts the second case precisely on the limit, and
// the limit itself is not close enough.
TEST_F(MovementGoalTest, FollowPathCompletesOnlyStrictlyWithinAQuarterUnit) {
    struct Case {
        float gap;
        GoalStatus expected;
    };
    for (const Case c : {Case{0.24f, GoalStatus::Completed}, Case{0.25f, GoalStatus::Active}}) {
        Place(*bot, {4.5f, 0.5f});
        GoalFollowPath follow(*bot, {{4.5f, 0.5f}, {4.5f + c.gap, 0.5f}}, true);
        Place(*bot, {4.5f, 0.5f});
        EXPECT_EQ(follow.Process(), c.expected) << "gap " << c.gap;
        // Both cases use the same bot, so the first path is ended before the next one begins.
        follow.Terminate();
    }
}

TEST_F(MovementGoalTest, ExploreChoosesItsDestinationOnlyOnce) {
    Place(*bot, {4.5f, 0.5f});
    auto& explore = Install(std::make_unique<GoalExplore>(*bot));
    explore.Process();
    ASSERT_TRUE(explore.IsDestinationSet());
    const Vector2 first = explore.CurrentDestination();
    // Fails the goal so that activating it again is a fresh attempt at the same destination.
    Send(MessageType::NoPathAvailable);
    // Far from the first place, so a destination chosen anew around the bot would hardly be the
    // same one.
    Place(*bot, {-7.5f, -3.5f});
    explore.Activate();
    EXPECT_EQ(explore.CurrentDestination(), first);
}

// With no walkable node in the window around it (the bot stands off the grid), an
// explore goal heads for a walkable node anywhere on the map.
TEST_F(MovementGoalTest, ExploreOffTheGridStillFindsADestination) {
    // Well outside the map, whose nodes are expected within 10 units across and 6 units up or down
    // of the centre.
    Place(*bot, {40.0f, 40.0f});
    auto& explore = Install(std::make_unique<GoalExplore>(*bot));
    explore.Process();
    ASSERT_TRUE(explore.IsDestinationSet());
    const Vector2 destination = explore.CurrentDestination();
    EXPECT_LT(std::abs(destination.x), 10.0f);
    EXPECT_LT(std::abs(destination.y), 6.0f);
}

TEST_F(MovementGoalTest, OtherMessagesPassThroughEveryMovementGoal) {
    Place(*bot, {4.5f, 0.5f});
    const Telegram hit(0.0f, Telegram::SystemSender, bot->ID(), MessageType::GunshotSound, nullptr);
    GoalWander wander(*bot);
    GoalFollowPath follow(*bot, {{4.5f, 0.5f}, {6.5f, 0.5f}}, true);
    GoalMoveToPosition move(*bot, {8.5f, 4.5f}, true);
    GoalExplore explore(*bot);
    // The list type is spelled out because the four addresses have different types and share only
    // the base Goal.
    for (Goal* goal : std::initializer_list<Goal*>{&wander, &follow, &move, &explore}) {
        // Runs each goal first, so that the composite ones have a subgoal to pass the message to.
        goal->Process();
        EXPECT_FALSE(goal->HandleMessage(hit)) << GoalTypeName(goal->GetGoalType());
    }
    move.Terminate();
    wander.Terminate();
}

TEST_F(MovementGoalTest, ARestartedGoalIsAsItsConstructorMakesIt) {
    Place(*bot, {4.5f, 0.5f});
    GoalExplore explore(*bot);
    explore.Process();
    // Shows that there was a destination to lose; without it the check after the restart would
    // prove nothing.
    ASSERT_TRUE(explore.IsDestinationSet());
    explore.Restart();
    EXPECT_TRUE(explore.IsInactive());
    EXPECT_FALSE(explore.IsDestinationSet());
    EXPECT_TRUE(explore.SubGoals().empty());

    GoalMoveToPosition move(*bot, {8.5f, 4.5f}, true);
    move.Process();
    // A different destination and flag from the first ones, so values left over from the old run
    // would show.
    move.Restart({2.5f, -1.5f}, false);
    EXPECT_TRUE(move.IsInactive());
    EXPECT_EQ(move.Destination(), (Vector2{2.5f, -1.5f}));
    EXPECT_TRUE(move.SubGoals().empty());

    GoalFollowPath follow(*bot, {{4.5f, 0.5f}, {6.5f, 0.5f}, {6.5f, 2.5f}}, true);
    follow.Process();
    // The new path is shorter and leads the other way, so no waypoint of the old one may remain
    // behind.
    follow.Restart({{4.5f, 0.5f}, {2.5f, 0.5f}}, false);
    EXPECT_TRUE(follow.IsInactive());
    EXPECT_EQ(follow.MovePath(), (std::vector<Vector2>{{4.5f, 0.5f}, {2.5f, 0.5f}}));
    // The turning state belongs to the old path and must not carry over into the new one.
    EXPECT_FALSE(follow.IsChangingHeading());
    follow.Terminate();
}

TEST_F(MovementGoalTest, ARestartedDodgeDrawsItsSideAsANewOneWould) {
    for (std::uint32_t seed : {1u, 2u, 3u, 4u}) {
        // Made before the seed is set, so the draw in its own constructor does not count.
        GoalDodgeSideToSide restarted(*bot);
        Random::Seed(seed);
        const GoalDodgeSideToSide made(*bot);
        // The next number after construction marks how far the generator has advanced.
        const float drawAfterMade = Random::Value();
        // Winds the generator back, so the restart sees the same sequence the constructor saw.
        Random::Seed(seed);
        restarted.Restart();
        EXPECT_EQ(restarted.IsClockwise(), made.IsClockwise()) << "seed " << seed;
        // Equal only if Restart() took as many numbers as the constructor; an extra or missing
        // draw would shift every later random choice.
        EXPECT_EQ(Random::Value(), drawAfterMade) << "one draw, as the constructor; seed " << seed;
        EXPECT_TRUE(restarted.IsInactive());
    }
}

TEST_F(MovementGoalTest, ExploreTerminationLeavesItsSubgoalsRunning) {
    Place(*bot, {4.5f, 0.5f});
    auto explore = std::make_unique<GoalExplore>(*bot);
    explore->Process();
    explore->Terminate();
    // Terminate() does not unwind the stack here, so the wander's steering stays on until
    // something else ends it.
    EXPECT_TRUE(bot->GetMovement().IsWandering());
}

}  // namespace
}  // namespace tanks::test
