// The tank's per-frame updates, direct driving along walls, the nearest-enemy choice, the
// field-of-view hiding and the spatial queries.
#include <gtest/gtest.h>

#include <cmath>

#include "CaseNames.h"
#include "agent/Tank.h"
#include "agent/TankTestWorld.h"
#include "arms/projectiles/Projectile.h"
#include "arms/weapons/WeaponSystem.h"
#include "brain/SensoryMemory.h"
#include "brain/TargetingSystem.h"
#include "entity/Regulator.h"
#include "platform/Audio.h"
#include "platform/Input.h"
#include "ui/UserInput.h"

namespace tanks {
namespace {

using testing::TankTestWorld;

// ---- Driving directly ------------------------------------------------------------------------

// A wall along the x axis at y = 1; the tank starts just clear of it (0.52 away).
class TankDriving : public ::testing::Test {
protected:
    // The hull starts turned by 30 degrees, a value no step in these tests would produce, so an
    // untouched hull can be told from one reset to 0.
    TankDriving() {
        battle.AddWall({-10.0f, 1.0f}, {10.0f, 1.0f});
        bot = &battle.Add({0.0f, 0.48f});
        bot->RotateBody(30.0f);
    }
    TankTestWorld battle;
    Tank* bot = nullptr;
};

// Each axis is tried on its own. The step is 0.1 * 1.6 = 0.16 long, about 0.113 per axis; in y it
// would end at 0.593, only 0.407 from the wall and inside the radius of 0.5, so y is refused while
// x goes through.
TEST_F(TankDriving, DiagonalIntoTheWallKeepsTheXMotionAndTurnsTheHullDiagonally) {
    const Vector2 dir = Vector2{1.0f, 1.0f}.Normalized();
    bot->SetNewPosition(dir, 0.1f);
    EXPECT_NEAR(bot->Pos().x, dir.x * 1.6f * 0.1f, 1e-6f);
    EXPECT_FLOAT_EQ(bot->Pos().y, 0.48f);
    // The hull follows the requested direction, not the motion that was left. Zero degrees faces
    // +y and clockwise is negative, so up and right is -45; following the actual slide along x
    // would give -90.
    EXPECT_NEAR(bot->BodyRotZ(), -45.0f, 1e-4f);
    // The stored angle and the transform are separate values and must agree after the step.
    EXPECT_NEAR(bot->BodyTransform()->LocalRotation(), -45.0f, 1e-4f);
}

// With x at zero and y refused, no motion remains, and then the hull must not turn either: it
// keeps its 30 degrees instead of going to 0.
TEST_F(TankDriving, StraightIntoTheWallChangesNothing) {
    bot->SetNewPosition({0.0f, 1.0f}, 0.1f);
    EXPECT_EQ(bot->Pos(), (Vector2{0.0f, 0.48f}));
    EXPECT_FLOAT_EQ(bot->BodyRotZ(), 30.0f);
}

// Half a second at 1.6 units per second is 0.8 units along the diagonal. Down and left lies 135
// degrees counterclockwise from +y, hence the positive angle.
TEST_F(TankDriving, AwayFromTheWallBothAxesMove) {
    const Vector2 dir = Vector2{-1.0f, -1.0f}.Normalized();
    bot->SetNewPosition(dir, 0.5f);
    EXPECT_NEAR(bot->Pos().x, dir.x * 0.8f, 1e-6f);
    EXPECT_NEAR(bot->Pos().y, 0.48f + dir.y * 0.8f, 1e-6f);
    EXPECT_NEAR(bot->BodyRotZ(), 135.0f, 1e-4f);
}

// The step of each axis is (direction * maximum speed) * frame time, multiplied in that order:
// the other grouping rounds differently for these cases, and a seeded run must repeat exactly.
struct StepCase {
    // Not necessarily a unit vector: {0.9, 0.123} and {-0.3, 0} are shorter, and the expected step
    // scales with that length, so the direction must not be normalized on the way.
    Vector2 dir;
    float deltaTime;
    friend void PrintTo(const StepCase& c, std::ostream* os) {
        *os << "towards " << c.dir.x << " " << c.dir.y << " over " << c.deltaTime << " s";
    }
};

class TankDrivingStep : public ::testing::TestWithParam<StepCase> {};

TEST_P(TankDrivingStep, EachAxisMovesByDirectionTimesSpeedTimesFrameTime) {
    const StepCase& c = GetParam();
    TankTestWorld battle;
    // Starting at the origin matters for the exact comparison below: adding a step to 0 does not
    // round, while any other start could hide or add a difference in the last bit.
    Tank& bot = battle.Add({0.0f, 0.0f});
    bot.SetNewPosition(c.dir, c.deltaTime);
    const float speed = bot.MaxSpeed();
    // The product with the speed gets its own variable so that the frame time is multiplied in
    // last, as the tank has to do it.
    const float x = c.dir.x * speed;
    const float y = c.dir.y * speed;
    // Exact equality is intended. A tolerance would accept the other grouping of the factors,
    // which is the difference this test looks for.
    EXPECT_EQ(bot.Pos().x, x * c.deltaTime);
    EXPECT_EQ(bot.Pos().y, y * c.deltaTime);
}

INSTANTIATE_TEST_SUITE_P(Table, TankDrivingStep,
                         ::testing::Values(StepCase{{0.6f, 0.8f}, 1.0f / 60.0f},
                                           StepCase{{0.8f, -0.6f}, 1.0f / 30.0f},
                                           StepCase{{0.9f, 0.123f}, 0.1f},
                                           StepCase{{-0.3f, 0.0f}, 1.0f / 60.0f}),
                         ::tanks::test::PrintedName());

// ---- Spatial queries -------------------------------------------------------------------------

TEST(TankQueries, AtAndNearAreStrictRadiusTests) {
    TankTestWorld battle;
    Tank& bot = battle.Add({1.0f, 1.0f});
    // The limit itself is outside: 0.25 away is not "at", 0.24 is. Both 0.25 and the 0.625 used
    // below are exact in binary, so these checks really land on the edge.
    EXPECT_FALSE(bot.IsAtPosition({1.25f, 1.0f}));
    EXPECT_TRUE(bot.IsAtPosition({1.24f, 1.0f}));
    EXPECT_TRUE(bot.IsNearPosition({1.0f, 1.6f}));
    EXPECT_FALSE(bot.IsNearPosition({1.0f, 1.625f}));
    // The distance is 3.2 units, and at 1.6 units per second that takes 2 seconds.
    EXPECT_FLOAT_EQ(bot.CalculateTimeToReachPosition({1.0f, 4.2f}), 2.0f);
}

TEST(TankQueries, SideStepsGoOneAndAQuarterUnitsAndAreBlockedByWalls) {
    TankTestWorld battle;
    battle.AddWall({-1.0f, -5.0f}, {-1.0f, 5.0f});
    Tank& bot = battle.Add({0.0f, 0.0f});
    // Left and right are relative to the heading, so it is fixed first: facing +y, left is -x and
    // right is +x.
    bot.SetHeading({0.0f, 1.0f});
    Vector2 left;
    Vector2 right;
    // The target point is written even when the step is refused. The wall at x = -1 lies between
    // the tank and (-1.25, 0), yet the caller still receives that point.
    EXPECT_FALSE(bot.CanStepLeft(left));
    EXPECT_EQ(left, (Vector2{-1.25f, 0.0f}));
    EXPECT_TRUE(bot.CanStepRight(right));
    EXPECT_EQ(right, (Vector2{1.25f, 0.0f}));
}

TEST(TankQueries, LineOfSightAndWalkingStopAtWalls) {
    TankTestWorld battle;
    battle.AddWall({2.0f, -1.0f}, {2.0f, 1.0f});
    Tank& bot = battle.Add({0.0f, 0.0f});
    // The straight line to (4, 0) crosses the wall at (2, 0); the line up the y axis stays clear
    // of it.
    EXPECT_FALSE(bot.HasLOSto({4.0f, 0.0f}));
    EXPECT_TRUE(bot.HasLOSto({0.0f, 4.0f}));
    EXPECT_FALSE(bot.CanWalkTo({4.0f, 0.0f}));
    EXPECT_TRUE(bot.CanWalkTo({0.0f, -3.0f}));
    // Passing 0.4 from the wall's end is too close for a tank of radius 0.5.
    EXPECT_FALSE(bot.CanWalkBetween({0.0f, 1.4f}, {4.0f, 1.4f}));
    // At y = 2 the path passes 1.0 from the wall's end at (2, 1), twice the tank's radius, so the
    // same walk is now free.
    EXPECT_TRUE(bot.CanWalkBetween({0.0f, 2.0f}, {4.0f, 2.0f}));
}

// ---- Nearest enemy and field-of-view hiding --------------------------------------------------

// The player's tank at the origin among opponents; a short wall at y = 1 hides (0, 2).
class TankSensing : public ::testing::Test {
protected:
    TankSensing() { battle.AddWall({-1.0f, 1.0f}, {1.0f, 1.0f}); }
    TankTestWorld battle;
};

// Each decoy fails for a different reason: one is behind the wall, one is dead, one is too far
// away and one is not sensed. Apart from the distant one they are all nearer than the expected
// answer at 3 units, so dropping a condition from the choice would pick the wrong tank.
TEST_F(TankSensing, NearestEnemyIsTheClosestSensedLivingOneInLineOfSight) {
    Tank& user = battle.Add({0.0f, 0.0f}, Team::Blue, nullptr, true);
    Tank& far = battle.Add({3.0f, 0.0f}, Team::Red);
    Tank& hidden = battle.Add({0.0f, 2.0f}, Team::Red);  // heard through the wall, no sight
    Tank& dead = battle.Add({-1.5f, 0.0f}, Team::Red);
    Tank& outOfReach = battle.Add({0.0f, -8.6f}, Team::Red);
    // The kill comes before the sweep, and at 1.5 units this tank would otherwise be the nearest.
    dead.ReceiveDmg(500.0f, nullptr);
    user.GetSensoryMemory().UpdateVision();
    Tank& unsensed = battle.Add({2.0f, 0.0f}, Team::Red);  // came after the sweep
    // These three checks establish why the decoys are passed over. The hidden tank is sensed, so
    // it can be rejected only for lack of sight, while the other two are not sensed at all.
    EXPECT_TRUE(user.GetSensoryMemory().CanOpponentBeSensed(&hidden));
    EXPECT_FALSE(user.GetSensoryMemory().CanOpponentBeSensed(&outOfReach));
    EXPECT_FALSE(user.GetSensoryMemory().CanOpponentBeSensed(&unsensed));
    EXPECT_EQ(user.FindNearestEnemy(), &far);

    // No new sweep follows, so the memory still holds what it sensed before. The choice has to
    // look at whether the tank is alive now, and with this one gone no candidate is left.
    far.ReceiveDmg(500.0f, nullptr);
    EXPECT_EQ(user.FindNearestEnemy(), nullptr);
}

// An enemy sensed by ear is a candidate only within FOVDist + BRadius (8.5 units).
struct ReachCase {
    float distance;
    bool chosen;
    friend void PrintTo(const ReachCase& c, std::ostream* os) { *os << "at " << c.distance; }
};

class TankNearestEnemyReach : public ::testing::TestWithParam<ReachCase> {};

TEST_P(TankNearestEnemyReach, HeardEnemyCountsOnlyWithinViewDistancePlusRadius) {
    const ReachCase& c = GetParam();
    TankTestWorld battle;
    Tank& user = battle.Add({0.0f, 0.0f}, Team::Blue, nullptr, true);
    Tank& enemy = battle.Add({0.0f, -c.distance}, Team::Red);
    // Reporting the enemy as a sound source makes it sensed at any distance in the table, which
    // leaves the reach as the one thing that varies between the cases.
    user.GetSensoryMemory().UpdateWithSoundSource(&enemy);
    // Without this check, a null answer in the far cases could also mean that the enemy was never
    // sensed.
    ASSERT_TRUE(user.GetSensoryMemory().CanOpponentBeSensed(&enemy));
    EXPECT_EQ(user.FindNearestEnemy(), c.chosen ? &enemy : nullptr);
}

// The limit is strict: 8.45 still counts and exactly 8.5 does not.
INSTANTIATE_TEST_SUITE_P(Table, TankNearestEnemyReach,
                         ::testing::Values(ReachCase{8.0f, true}, ReachCase{8.45f, true},
                                           ReachCase{8.5f, false}, ReachCase{8.6f, false}),
                         ::tanks::test::PrintedName());

// Both enemies are exactly 3 units away. A tie keeps the one added earlier, so the choice does not
// flip between equal candidates and a seeded run can repeat.
TEST_F(TankSensing, OfTwoEnemiesAtTheSameDistanceTheFirstWins) {
    Tank& user = battle.Add({0.0f, 0.0f}, Team::Blue, nullptr, true);
    Tank& first = battle.Add({3.0f, 0.0f}, Team::Red);
    battle.Add({-3.0f, 0.0f}, Team::Red);
    user.GetSensoryMemory().UpdateVision();
    EXPECT_EQ(user.FindNearestEnemy(), &first);
}

TEST_F(TankSensing, SensedEnemiesAreShownOthersHiddenTeamMatesUntouched) {
    // This test needs two teams, so it builds its own world and leaves the one in the fixture
    // unused.
    TankTestWorld teams(GameMode::TwoSides);
    teams.setup.hasFOV = true;
    TankSet blueEnemies;
    TankSet redEnemies;
    Tank& user = teams.Add({0.0f, 0.0f}, Team::Blue, &blueEnemies, true);
    // The team mate stands farther off than either enemy, so if distance alone decided, it would
    // be hidden as well.
    Tank& mate = teams.Add({30.0f, 0.0f}, Team::Blue, &blueEnemies);
    Tank& near = teams.Add({3.0f, 0.0f}, Team::Red, &redEnemies);
    Tank& away = teams.Add({-20.0f, 0.0f}, Team::Red, &redEnemies);
    // The tanks were given pointers to these sets while they were still empty, because the sets
    // can be filled only once the tanks they name exist.
    blueEnemies = {&near, &away};
    redEnemies = {&user, &mate};
    // Both enemies start in the opposite state from the expected one, so each check below proves
    // that the update changed something.
    away.SetVisibility(true);
    near.SetVisibility(false);

    user.GetSensoryMemory().UpdateVision();
    user.UpdateVisualizationForSensibleEnemies();
    EXPECT_TRUE(near.View()->ActiveSelf());
    EXPECT_FALSE(away.View()->ActiveSelf());
    // The label has to disappear with the tank, or it would still give away the position.
    EXPECT_FALSE(away.GetBotInfo().Label().ActiveSelf());
    EXPECT_TRUE(mate.View()->ActiveSelf());

    // The player's memory is short: 0.4 s after the last sight the enemy is hidden again.
    near.SetPos({-25.0f, 5.0f});
    // The wait outlasts the 0.4 s of memory, and the enemy is now more than 25 units away, so the
    // next sweep cannot renew the sighting.
    TankTestWorld::Wait(0.5f);
    user.GetSensoryMemory().UpdateVision();
    user.UpdateVisualizationForSensibleEnemies();
    EXPECT_FALSE(near.View()->ActiveSelf());
}

// ---- Per-frame updates -----------------------------------------------------------------------

TEST(TankFrame, DeadTankUpdatesChangeNothing) {
    TankTestWorld battle;
    Tank& bot = battle.Add({0.0f, 0.0f});
    bot.ReceiveDmg(500.0f, nullptr);
    ASSERT_TRUE(bot.IsDead());
    // Both values are taken after the death and compared after the updates. A timer that ran on,
    // or a sensory update that was scheduled, would move one of them.
    const float hitTime = bot.TimeHitPersistent();
    const float nextVision = bot.SensoryRegulator().NextUpdateTime();
    Input devices;
    UserInput input(devices, nullptr);
    // The stick is held to the right so that the commands carry a real wish to drive; with idle
    // devices, an unmoved tank would prove nothing.
    devices.MoveStick().Hold({1.0f, 0.0f});
    input.controlType = ControlType::Instruction;
    input.UpdateGame();
    // All three ways to update a tank are called, half a second each, since each needs its own
    // check for a dead tank.
    bot.UpdateGame(0.5f);
    bot.UpdateGame(0.5f, input.Command());
    bot.UpdateGameWithSticks(0.5f, input.Command());
    EXPECT_FLOAT_EQ(bot.TimeHitPersistent(), hitTime);
    EXPECT_TRUE(bot.IsHit());
    EXPECT_FLOAT_EQ(bot.SensoryRegulator().NextUpdateTime(), nextVision);
    EXPECT_EQ(bot.Pos(), (Vector2{0.0f, 0.0f}));
}

// The possessed tank under either control scheme, driven from a set of test devices.
class TankPossessed : public ::testing::Test {
protected:
    TankPossessed() {
        user = &battle.Add({0.0f, 0.0f}, Team::Blue, nullptr, true);
        user->SetHeading({0.0f, 1.0f});
        input.Init();
    }

    // One frame in a fixed order: devices become a command, the tank acts on it, and only then do
    // the devices move on. What a test sets before the call therefore belongs to this frame. The
    // control scheme selects which update of the tank receives the command.
    void Frame(float dt) {
        input.UpdateGame();
        if (input.controlType == ControlType::Instruction) {
            user->UpdateGameWithSticks(dt, input.Command());
        } else {
            user->UpdateGame(dt, input.Command());
        }
        devices.BeginFrame();
    }

    TankTestWorld battle;
    // Declared before the input that is built from it, because members are initialized in the
    // order of declaration.
    Input devices;
    UserInput input{devices, nullptr};
    Tank* user = nullptr;
};

// The pointer is a quarter turn away from the heading, but one frame turns the turret by
// BotTurnRate alone. From +y that gives a heading with x = sin(BotTurnRate), with no scaling by
// the half second. The drive does scale: 1.6 * 0.5 = 0.8 units.
TEST_F(TankPossessed, DetailTurnsTheTurretOneStepTowardsThePointerAndDrives) {
    input.controlType = ControlType::Detail;
    devices.SetPointer({10.0f, 0.0f});  // without a screen mapping the pointer is the point
    devices.SetKey(Key::D, true);
    Frame(0.5f);
    EXPECT_NEAR(user->Heading().x, std::sin(Config::BotTurnRate), 1e-5f);
    EXPECT_NEAR(user->Pos().x, 0.8f, 1e-5f);
    EXPECT_FLOAT_EQ(user->Pos().y, 0.0f);
    EXPECT_TRUE(user->IsReadyForTriggerUpdate());
}

TEST_F(TankPossessed, DetailFiresAlongTheTurretWhenAsked) {
    input.controlType = ControlType::Detail;
    // The pointer lies along the heading the tank already has, so no turning is needed before the
    // shot.
    devices.SetPointer({0.0f, 10.0f});
    devices.SetMouseButton(MouseButton::Right, true);
    const std::size_t before = battle.world.Projectiles().size();
    Frame(0.1f);
    EXPECT_EQ(battle.world.Projectiles().size(), before + 1);
}

// A deflection of 0.6 counts as aiming, not as a tap. Holding it turns the turret at once and
// shows the aim; letting go fires, hides the aim and keeps the heading.
TEST_F(TankPossessed, InstructionAimSetsTheHeadingAndShowsTheAimUntilTheShot) {
    input.controlType = ControlType::Instruction;
    devices.AimStick().Hold({0.6f, 0.0f});
    Frame(0.1f);
    EXPECT_EQ(user->Heading(), (Vector2{1.0f, 0.0f}));
    EXPECT_TRUE(user->AimView()->ActiveSelf());
    devices.AimStick().Release();
    // Counted after the held frame, so the extra projectile must come from the release.
    const std::size_t before = battle.world.Projectiles().size();
    Frame(0.1f);
    EXPECT_EQ(battle.world.Projectiles().size(), before + 1);
    EXPECT_FALSE(user->AimView()->ActiveSelf());
    EXPECT_EQ(user->Heading(), (Vector2{1.0f, 0.0f}));
}

// The tap points right, towards the enemy at 6 units, yet the shot goes to the nearer one at about
// 4.2 units down and left. With a sensed enemy in sight, the direction of the tap does not matter.
TEST_F(TankPossessed, InstructionTapFiresAtTheNearestSensedEnemy) {
    input.controlType = ControlType::Instruction;
    Tank& enemy = battle.Add({-3.0f, -3.0f}, Team::Red);
    battle.Add({6.0f, 0.0f}, Team::Red);
    Frame(0.1f);  // the first frame's vision sweep senses both
    devices.AimStick().Hold({0.1f, 0.0f});
    Frame(0.1f);
    devices.AimStick().Release();
    Frame(0.1f);
    EXPECT_EQ(user->Heading(), (enemy.Pos() - user->Pos()).Normalized());
}

// The vector to this enemy has zero length and so gives no direction. The heading must stay as it
// was and not become a zero vector.
TEST_F(TankPossessed, InstructionTapAtAnEnemyOnTopOfTheTankKeepsTheHeading) {
    input.controlType = ControlType::Instruction;
    battle.Add({0.0f, 0.0f}, Team::Red);  // placed on the same spot as the player
    Frame(0.1f);
    devices.AimStick().Hold({0.0f, 0.0f});
    Frame(0.1f);
    devices.AimStick().Release();
    Frame(0.1f);
    EXPECT_EQ(user->Heading(), (Vector2{0.0f, 1.0f}));
}

// A tap with nobody to shoot at fires at a point 1.5 units ahead along the tapped direction,
// however short the tap (the heading stays a unit vector), or along the current heading when
// the tap had no direction at all.
struct TapCase {
    // Also serves as the name of the generated test, so it has to be unique and made of letters
    // and digits.
    const char* name;
    Vector2 tap;
    Vector2 aimPoint;  // from the tank at the origin, which faces +y
    friend void PrintTo(const TapCase& c, std::ostream* os) { *os << c.name; }
};

// The fixture already derives from testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in a second Test base.
class TankPossessedTap : public TankPossessed, public ::testing::WithParamInterface<TapCase> {};

TEST_P(TankPossessedTap, TapWithoutAnEnemyFiresAheadAlongTheTap) {
    const TapCase& c = GetParam();
    input.controlType = ControlType::Instruction;
    battle.Add({20.0f, 20.0f}, Team::Red);  // too far to be sensed
    devices.AimStick().Hold(c.tap);
    Frame(0.1f);
    devices.AimStick().Release();
    const std::size_t before = battle.world.Projectiles().size();
    Frame(0.1f);
    // Stops the test here if nothing was fired, because the next line reads the last projectile.
    ASSERT_EQ(battle.world.Projectiles().size(), before + 1);
    const Projectile& shot = *battle.world.Projectiles().back();
    // For the tap (0, -0.05) the direction becomes (0, -1), and 1.5 units along it is (0, -1.5).
    // Scaling the raw tap instead would put the point just 0.075 away.
    EXPECT_NEAR(shot.Target().x, c.aimPoint.x, 1e-5f);
    EXPECT_NEAR(shot.Target().y, c.aimPoint.y, 1e-5f);
    EXPECT_FLOAT_EQ(user->Heading().Length(), 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Table, TankPossessedTap,
                         ::testing::Values(TapCase{"shortTapRight", {0.1f, 0.0f}, {1.5f, 0.0f}},
                                           TapCase{"shortTapDown", {0.0f, -0.05f}, {0.0f, -1.5f}},
                                           TapCase{
                                               "tapWithoutDirection", {0.0f, 0.0f}, {0.0f, 1.5f}}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(TankPossessed, InstructionDrivesAtFullSpeedAndSwitchesTheEngineSound) {
    input.controlType = ControlType::Instruction;
    EXPECT_FLOAT_EQ(user->MovementSource()->Volume(), 0.25f);  // idle at first
    devices.MoveStick().Hold({0.0f, 0.3f});
    Frame(0.5f);
    EXPECT_NEAR(user->Pos().y, 0.8f, 1e-5f);
    EXPECT_FLOAT_EQ(user->MovementSource()->Volume(), 0.5f);
    devices.MoveStick().Release();
    Frame(0.1f);
    EXPECT_FLOAT_EQ(user->MovementSource()->Volume(), 0.25f);
}

}  // namespace
}  // namespace tanks
