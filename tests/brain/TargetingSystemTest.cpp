// The targeting system: the nearest remembered opponent, and the queries about it.
#include "brain/TargetingSystem.h"

#include <gtest/gtest.h>

#include "agent/Tank.h"
#include "agent/TankTestWorld.h"
#include "brain/SensoryMemory.h"

namespace tanks {
namespace {

using testing::TankTestWorld;

// Every test starts with a blue tank at the origin as the owner of the targeting system. Nothing
// is sensed on its own: a test calls UpdateVision to fill the memory and then UpdateGame to choose
// a target from it, so the order of the two calls matters.
class TargetingSystemTest : public ::testing::Test {
protected:
    TargetingSystemTest() { owner = &battle.Add({0.0f, 0.0f}, Team::Blue); }
    TargetingSystem& Targeting() { return owner->GetTargetingSystem(); }

    TankTestWorld battle;
    Tank* owner = nullptr;
};

// The wall at x = 1.5 spans y from -1 to 1. It cuts the line from the owner to (3, 0) but not the
// one to (0, 5). Distance alone decides, 3 against 5, so the hidden tank becomes the target and
// the queries about view and shooting answer false for it.
TEST_F(TargetingSystemTest, NearestRememberedWinsEvenIfOnlyHeard) {
    battle.AddWall({1.5f, -1.0f}, {1.5f, 1.0f});
    Tank& heard = battle.Add({3.0f, 0.0f}, Team::Red);  // behind the wall
    Tank& seen = battle.Add({0.0f, 5.0f}, Team::Red);
    owner->GetSensoryMemory().UpdateVision();
    ASSERT_FALSE(owner->GetSensoryMemory().IsOpponentWithinFOV(&heard));
    ASSERT_TRUE(owner->GetSensoryMemory().IsOpponentWithinFOV(&seen));
    Targeting().UpdateGame();
    EXPECT_EQ(Targeting().GetTarget(), &heard);
    EXPECT_FALSE(Targeting().IsTargetWithinFOV());
    EXPECT_FALSE(Targeting().IsTargetShootable());
}

// By the recorded positions the first tank would win, 4 against 5; by the true ones it is 7
// against 5, so the second must be chosen.
TEST_F(TargetingSystemTest, DistanceIsToTheTruePositionNotTheRecordedOne) {
    Tank& first = battle.Add({4.0f, 0.0f}, Team::Red);
    Tank& second = battle.Add({0.0f, 5.0f}, Team::Red);
    owner->GetSensoryMemory().UpdateVision();
    // The move has to come after UpdateVision and before UpdateGame, so that the memory still
    // holds (4, 0) while the tank is elsewhere.
    first.SetPos({0.0f, -7.0f});  // moved away since it was sensed
    Targeting().UpdateGame();
    EXPECT_EQ(Targeting().GetTarget(), &second);
    EXPECT_EQ(Targeting().GetLastRecordedPosition(), (Vector2{0.0f, 5.0f}));
}

// Both tanks are exactly 3 units away. An equal distance must not replace the candidate found
// before it.
TEST_F(TargetingSystemTest, OfTwoAtTheSameDistanceTheEarlierRecordWins) {
    Tank& first = battle.Add({3.0f, 0.0f}, Team::Red);
    battle.Add({-3.0f, 0.0f}, Team::Red);
    owner->GetSensoryMemory().UpdateVision();
    Targeting().UpdateGame();
    EXPECT_EQ(Targeting().GetTarget(), &first);
}

// The queries look at whether the target is alive at the moment of asking, so they turn false with
// no UpdateGame in between. Only the next UpdateGame moves on to the tank at distance 6.
TEST_F(TargetingSystemTest, DeadTargetIsNotPresentUntilTheNextRefresh) {
    Tank& target = battle.Add({3.0f, 0.0f}, Team::Red);
    Tank& other = battle.Add({6.0f, 0.0f}, Team::Red);
    owner->GetSensoryMemory().UpdateVision();
    Targeting().UpdateGame();
    ASSERT_EQ(Targeting().GetTarget(), &target);
    EXPECT_TRUE(Targeting().IsTargetPresent());
    EXPECT_TRUE(Targeting().IsTargetWithinFOV());
    EXPECT_TRUE(Targeting().IsTargetShootable());

    target.ReceiveDmg(500.0f, nullptr);
    EXPECT_FALSE(Targeting().IsTargetPresent());
    EXPECT_FALSE(Targeting().IsTargetWithinFOV());
    EXPECT_FALSE(Targeting().IsTargetShootable());
    Targeting().UpdateGame();
    EXPECT_EQ(Targeting().GetTarget(), &other);
}

// After 6 seconds out at x = 40 the old record no longer supplies a target, and UpdateGame must
// clear the earlier choice instead of keeping it.
TEST_F(TargetingSystemTest, NobodyRememberedLeavesNoTarget) {
    Tank& target = battle.Add({3.0f, 0.0f}, Team::Red);
    owner->GetSensoryMemory().UpdateVision();
    Targeting().UpdateGame();
    ASSERT_EQ(Targeting().GetTarget(), &target);
    target.SetPos({40.0f, 0.0f});
    TankTestWorld::Wait(6.0f);
    owner->GetSensoryMemory().UpdateVision();
    Targeting().UpdateGame();
    EXPECT_EQ(Targeting().GetTarget(), nullptr);
    EXPECT_FALSE(Targeting().IsTargetPresent());
}

// The only sighting is at 1 s and the questions come at 1.5 s, so both times are 0.5; the first
// second, before the sighting, is not counted. UpdateGame is not repeated after the move, so the
// target is still the one picked at the sighting.
TEST_F(TargetingSystemTest, TimesComeFromTheMemory) {
    Tank& target = battle.Add({3.0f, 0.0f}, Team::Red);
    TankTestWorld::Wait(1.0f);
    owner->GetSensoryMemory().UpdateVision();
    Targeting().UpdateGame();
    target.SetPos({30.0f, 0.0f});
    TankTestWorld::Wait(0.5f);
    owner->GetSensoryMemory().UpdateVision();
    EXPECT_FLOAT_EQ(Targeting().GetTimeTargetHasBeenVisible(), 0.5f);
    EXPECT_FLOAT_EQ(Targeting().GetTimeTargetHasBeenOutOfView(), 0.5f);
    Targeting().ClearTarget();
    EXPECT_EQ(Targeting().GetTarget(), nullptr);
}

}  // namespace
}  // namespace tanks
