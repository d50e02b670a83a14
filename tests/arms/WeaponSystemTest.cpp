// A tank's weapon system: the inventory, pick-ups, the bots' weapon choice, and aiming
// with reaction time, persistence, lead and noise.
#include <gtest/gtest.h>

#include <cmath>

#include "CaseNames.h"
#include "arms/WeaponTestBattle.h"
#include "arms/pools/PoolManager.h"
#include "arms/projectiles/Bolt.h"
#include "arms/projectiles/Slug.h"
#include "brain/SensoryMemory.h"
#include "brain/TargetingSystem.h"
#include "ui/UserInfo.h"

namespace tanks {
namespace {

using testing::WeaponTestBattle;

// Two tanks on the x axis, 4 units apart, with the enemy facing the shooter. GoogleTest builds the
// fixture anew for each test, so moved tanks, carried weapons and projectiles do not carry over.
class WeaponSystemTest : public ::testing::Test {
protected:
    WeaponSystem& Weapons() { return shooter.GetWeaponSystem(); }
    // The enemy becomes the shooter's target, seen now by a vision sweep.
    void SeeEnemy() {
        // Choosing a target and seeing it are separate steps: the target is what the weapon system
        // aims at, and the sweep records the sighting from which the reaction time is counted.
        shooter.GetTargetingSystem().SetTarget(&enemy);
        shooter.GetSensoryMemory().UpdateVision();
    }
    // Adds the three kinds that the tank does not start with. The blaster stays in hand until
    // ChangeWeapon or SelectWeapon is called.
    void CarryAll() {
        for (ItemType kind : {ItemType::Shotgun, ItemType::Rocket, ItemType::RailGun})
            Weapons().AddWeapon(kind);
    }
    // The newest projectile, as shots are appended to the world's list, or null before the first
    // shot. The world keeps the projectile; callers just look at it.
    Projectile* LastShot() const {
        return battle.world.Projectiles().empty() ? nullptr : battle.world.Projectiles().back();
    }

    // Must stay declared before the tanks: members are initialised in order of declaration, and
    // both references come from battle.Place.
    WeaponTestBattle battle;
    Tank& shooter = battle.Place({0, 0});
    Tank& enemy = battle.Place({4, 0}, {-1, 0}, Team::Red);
};

TEST_F(WeaponSystemTest, TheInventoryHoldsTheFourKindsInOrderWithTheDefaultWeaponInHand) {
    const auto& slots = Weapons().Inventory();
    ASSERT_EQ(slots.size(), 4u);
    // Each slot pairs a kind with its weapon, in the order of Config::WeaponTypes. The slot exists
    // even while its weapon is null.
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_EQ(slots[i].first, Config::WeaponTypes[i]);
    EXPECT_EQ(slots[0].second, Weapons().CurrentWeapon());
    EXPECT_EQ(Weapons().CurrentWeapon()->Type(), ItemType::Blaster);
    EXPECT_EQ(Weapons().GetWeaponFromInventory(ItemType::Rocket), nullptr);
    // A count of -1 means unlimited rounds. A kind that is not carried reports 0, the same as a
    // carried weapon that has run dry, so the count alone does not tell whether the slot is
    // filled.
    EXPECT_EQ(Weapons().GetAmmoRemainingForWeapon(ItemType::Blaster), -1);
    EXPECT_EQ(Weapons().GetAmmoRemainingForWeapon(ItemType::Rocket), 0);
}

TEST_F(WeaponSystemTest, APickedUpKindGoesHiddenIntoItsSlotAndTheWeaponInHandStays) {
    Weapons().AddWeapon(ItemType::Rocket);
    Weapon* rockets = Weapons().GetWeaponFromInventory(ItemType::Rocket);
    ASSERT_NE(rockets, nullptr);
    EXPECT_FALSE(rockets->IsActive());
    EXPECT_EQ(Weapons().CurrentWeapon()->Type(), ItemType::Blaster);
    EXPECT_TRUE(Weapons().CurrentWeapon()->IsActive());
    EXPECT_EQ(Weapons().GetAmmoRemainingForWeapon(ItemType::Rocket), 9);
}

TEST_F(WeaponSystemTest, ASecondPickUpOfAKindTopsUpTheCarriedOneAndGoesBackToItsPool) {
    Weapons().AddWeapon(ItemType::Rocket);
    Weapon* carried = Weapons().GetWeaponFromInventory(ItemType::Rocket);
    carried->IncrementRounds(36);  // 45
    // The second launcher brings 9 more rounds; 45 + 9 = 54 is cut to the maximum of 50.
    Weapons().AddWeapon(ItemType::Rocket);
    EXPECT_EQ(Weapons().GetWeaponFromInventory(ItemType::Rocket), carried);
    EXPECT_EQ(carried->RoundsRemaining(), 50);
    // The surplus launcher is the one given back. The carried object keeps its place, so pointers
    // to it remain good.
    ASSERT_EQ(battle.pools.RlPool().Inactives().size(), 1u);
    EXPECT_NE(battle.pools.RlPool().Inactives().front(), carried);
    EXPECT_FALSE(battle.pools.RlPool().Inactives().front()->IsActive());
}

TEST_F(WeaponSystemTest, ChangeWeaponShowsTheNewWeaponHidesTheOldAndIgnoresAnEmptySlot) {
    Weapon* blaster = Weapons().CurrentWeapon();
    // The rail gun is not carried yet, so this request must leave the blaster in hand instead of
    // putting null there.
    Weapons().ChangeWeapon(ItemType::RailGun);
    EXPECT_EQ(Weapons().CurrentWeapon(), blaster);
    Weapons().AddWeapon(ItemType::RailGun);
    Weapons().ChangeWeapon(ItemType::RailGun);
    Weapon* rail = Weapons().CurrentWeapon();
    EXPECT_EQ(rail->Type(), ItemType::RailGun);
    EXPECT_TRUE(rail->IsActive());
    EXPECT_FALSE(blaster->IsActive());
}

TEST_F(WeaponSystemTest, ResetPutsTheDefaultWeaponInHandAndGivesTheOthersBack) {
    CarryAll();
    Weapons().ChangeWeapon(ItemType::Shotgun);
    // Remembered before the reset, because afterwards the slot is null and the weapon can be found
    // only in its pool.
    Weapon* shotgun = Weapons().CurrentWeapon();
    Weapons().Reset();
    EXPECT_EQ(Weapons().CurrentWeapon()->Type(), ItemType::Blaster);
    EXPECT_TRUE(Weapons().CurrentWeapon()->IsActive());
    for (ItemType kind : {ItemType::Shotgun, ItemType::Rocket, ItemType::RailGun})
        EXPECT_EQ(Weapons().GetWeaponFromInventory(kind), nullptr);
    ASSERT_EQ(battle.pools.ShotgunPool().Inactives().size(), 1u);
    EXPECT_EQ(battle.pools.ShotgunPool().Inactives().front(), shotgun);
    EXPECT_FALSE(shotgun->IsActive());
}

// A distance to the enemy, whether the rail gun is carried, and the kind the bot should end up
// holding.
struct ChoiceCase {
    float distance;
    bool withRailGun;
    ItemType expected;
    friend void PrintTo(const ChoiceCase& c, std::ostream* os) {
        *os << "at " << c.distance << (c.withRailGun ? " with" : " without") << " the rail gun";
    }
};

// The parameter comes in through WithParamInterface because WeaponSystemTest is already a Test;
// TestWithParam would add a second Test base.
class WeaponChoiceTest : public WeaponSystemTest,
                         public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(WeaponChoiceTest, ABotTakesTheMostDesirableCarriedWeapon) {
    const ChoiceCase& c = GetParam();
    Weapons().AddWeapon(ItemType::Shotgun);
    Weapons().AddWeapon(ItemType::Rocket);
    if (c.withRailGun)
        Weapons().AddWeapon(ItemType::RailGun);
    // The shooter stands at the origin, so the x coordinate is the distance itself.
    enemy.SetPos({c.distance, 0});
    // No vision sweep is needed here: the choice works from the target's distance, not from
    // whether it has been seen.
    shooter.GetTargetingSystem().SetTarget(&enemy);
    Weapon* before = Weapons().CurrentWeapon();
    Weapons().SelectWeapon();
    Weapon* chosen = Weapons().CurrentWeapon();
    EXPECT_EQ(chosen->Type(), c.expected);
    EXPECT_TRUE(chosen->IsActive());
    // When the blaster stays the best choice it is both the old and the new weapon, and must not
    // be hidden.
    if (chosen != before) {
        EXPECT_FALSE(before->IsActive());
    }
}

// The ratings behind the rows, with default rounds: at 1 unit the shotgun's 87.5 beats 50 for the
// blaster and the rail gun and 12.5 for rockets. At 6 the rail gun's 106.95 beats the rocket
// launcher's 95.45, which wins once the rail gun is missing. At 12 it is 187.5 against 143.18.
INSTANTIATE_TEST_SUITE_P(
    Distances, WeaponChoiceTest,
    ::testing::Values(ChoiceCase{1, true, ItemType::Shotgun},
                      ChoiceCase{6, true, ItemType::RailGun},
                      ChoiceCase{12, true, ItemType::RailGun},
                      ChoiceCase{6, false, ItemType::Rocket},
                      // Beyond every distance range (a large map's diagonal): clamped, no error.
                      ChoiceCase{140, true, ItemType::RailGun}),
    ::tanks::test::PrintedName());

TEST_F(WeaponSystemTest, WithoutATargetABotTakesItsDefaultWeaponBack) {
    CarryAll();
    // At 1 unit the shotgun rates highest, so another weapon than the default is in hand before
    // the target is cleared.
    enemy.SetPos({1, 0});
    shooter.GetTargetingSystem().SetTarget(&enemy);
    Weapons().SelectWeapon();
    ASSERT_EQ(Weapons().CurrentWeapon()->Type(), ItemType::Shotgun);
    shooter.GetTargetingSystem().ClearTarget();
    Weapons().SelectWeapon();
    EXPECT_EQ(Weapons().CurrentWeapon()->Type(), ItemType::Blaster);
}

TEST_F(WeaponSystemTest, OfTwoEquallyDesirableWeaponsTheEarlierKindIsChosen) {
    // This tank starts with the shotgun in hand, the later of the two kinds. Were a tie settled in
    // favour of the current weapon, it would keep the shotgun and the last check would fail.
    Tank& gunner = battle.Place({0, 3}, {1, 0}, Team::Blue, ItemType::Shotgun);
    WeaponSystem& weapons = gunner.GetWeaponSystem();
    weapons.AddWeapon(ItemType::Blaster);
    enemy.SetPos({12, 3});
    gunner.GetTargetingSystem().SetTarget(&enemy);
    // At 12 units both rate exactly 12.5 (the shotgun with its 20 rounds).
    ASSERT_FLOAT_EQ(weapons.GetWeaponFromInventory(ItemType::Blaster)->GetDesirability(12),
                    weapons.GetWeaponFromInventory(ItemType::Shotgun)->GetDesirability(12));
    weapons.SelectWeapon();
    EXPECT_EQ(weapons.CurrentWeapon()->Type(), ItemType::Blaster);
}

TEST_F(WeaponSystemTest, ATargetSeenExactlyTheReactionTimeAgoIsNotFiredAtYet) {
    SeeEnemy();
    // The comparison is strict: at exactly the reaction time the bot still holds its fire, and
    // 0.01 s later it shoots. It already counts as aiming during the wait.
    WeaponTestBattle::Wait(Config::BotReactionTime);
    EXPECT_FALSE(Weapons().TakeAimAndShoot());
    EXPECT_TRUE(Weapons().IsAimingTarget());
    EXPECT_TRUE(battle.world.Projectiles().empty());
    WeaponTestBattle::Wait(0.01f);
    EXPECT_TRUE(Weapons().TakeAimAndShoot());
    ASSERT_NE(dynamic_cast<Bolt*>(LastShot()), nullptr);
}

TEST_F(WeaponSystemTest, ALostTargetIsAimedAtForUnderASecondThenLetGo) {
    SeeEnemy();
    enemy.SetPos({20, 0});  // far out of view
    WeaponTestBattle::Wait(0.99f);
    // The sweep must follow the move, so that the memory learns that the target is out of view.
    shooter.GetSensoryMemory().UpdateVision();
    ASSERT_FALSE(shooter.GetTargetingSystem().IsTargetShootable());
    // Still aiming, and with the reaction time long past it fires where the target is.
    EXPECT_TRUE(Weapons().TakeAimAndShoot());
    EXPECT_TRUE(Weapons().IsAimingTarget());
    // 0.99 + 0.01 s reaches the limit, and a target lost for that long is dropped.
    WeaponTestBattle::Wait(0.01f);
    EXPECT_FALSE(Weapons().TakeAimAndShoot());
    // The deciding check: the blaster fired 0.01 s ago and cools down for 0.5 s, so the refusal
    // above would come even if the bot were still aiming.
    EXPECT_FALSE(Weapons().IsAimingTarget());
}

TEST_F(WeaponSystemTest, WithoutATargetNothingIsAimedAndTheTurretKeepsItsHeading) {
    // An unusual heading, so that a turn towards any default direction would be noticed.
    shooter.SetHeading({0, 1});
    EXPECT_FALSE(Weapons().TakeAimAndShoot());
    EXPECT_FALSE(Weapons().IsAimingTarget());
    EXPECT_TRUE(shooter.Heading() == Vector2(0, 1));
}

TEST_F(WeaponSystemTest, ATankNotFacingItsTargetTurnsOneStepAndHoldsFire) {
    SeeEnemy();
    WeaponTestBattle::Wait(1.0f);
    // Renews the sighting after the wait. Without it the target would have been unseen for a full
    // second and would no longer be aimed at.
    shooter.GetSensoryMemory().UpdateVision();
    // Turned away after the sweep, so the sighting stands and facing is the one thing that keeps
    // the tank from firing.
    shooter.SetHeading({-1, 0});
    EXPECT_FALSE(Weapons().TakeAimAndShoot());
    // One call turns the tank by at most 10 degrees, so a half turn takes many calls.
    EXPECT_NEAR(Vector2::Angle({-1, 0}, shooter.Heading()), 10.0f, 1e-3f);
    EXPECT_TRUE(battle.world.Projectiles().empty());
}

// A weapon kind and whether it fires with a wall between the tank and its target.
struct WallCase {
    ItemType kind;
    bool fires;
    friend void PrintTo(const WallCase& c, std::ostream* os) { *os << ItemKindName(c.kind); }
};

class WeaponWallTest : public WeaponSystemTest, public ::testing::WithParamInterface<WallCase> {};

// The slow projectiles (bolts, rockets) need a line of sight to the aim point; the
// shotgun and the rail gun fire through a wall once facing the target.
TEST_P(WeaponWallTest, AWallBetweenStopsOnlyTheBlasterAndTheRocketLauncher) {
    // The blaster is in hand from the start; the other kinds must be picked up before they can be
    // chosen.
    if (GetParam().kind != ItemType::Blaster) {
        Weapons().AddWeapon(GetParam().kind);
        Weapons().ChangeWeapon(GetParam().kind);
    }
    SeeEnemy();
    battle.AddWall({2, -3}, {2, 3});  // after the sweep: the memory still says shootable
    // Long enough to pass the reaction time, so a refusal can only come from the wall.
    WeaponTestBattle::Wait(0.5f);
    EXPECT_EQ(Weapons().TakeAimAndShoot(), GetParam().fires);
    EXPECT_EQ(!battle.world.Projectiles().empty(), GetParam().fires);
}

INSTANTIATE_TEST_SUITE_P(Kinds, WeaponWallTest,
                         ::testing::Values(WallCase{ItemType::Blaster, false},
                                           WallCase{ItemType::Shotgun, true},
                                           WallCase{ItemType::Rocket, false},
                                           WallCase{ItemType::RailGun, true}),
                         ::tanks::test::PrintedName());

// The target is 4 units off, so the look-ahead is 4 / (7 + 1.6) = 0.465 s. At a speed of 1.6 it
// covers 0.744 units along its heading in that time. The speed comes before the maximum speed in
// the arguments, and only the speed is 0 in the second call.
TEST(WeaponLead, TheLookAheadDividesByTheProjectileSpeedPlusTheTargetsMaximumSpeed) {
    const Vector2 lead = WeaponSystem::LeadTarget({4, 0}, {0, 0}, {0, 1}, 1.6f, 1.6f, 7.0f);
    EXPECT_NEAR(lead.x, 4.0f, 1e-6f);
    EXPECT_NEAR(lead.y, 4.0f / 8.6f * 1.6f, 1e-6f);
    // A target standing still is aimed at where it is.
    EXPECT_TRUE(WeaponSystem::LeadTarget({4, 0}, {0, 0}, {0, 1}, 0.0f, 1.6f, 7.0f) ==
                Vector2(4, 0));
}

// The noise is an angle in radians: 0.5 is about 28.65 degrees. Turning about the shooter rather
// than the origin keeps the aim 3 units away, which is why the shooter's position is subtracted
// before the angle is measured.
TEST(WeaponLead, NoiseTurnsTheAimAboutTheShooterAndKeepsItsDistance) {
    const Vector2 turned = WeaponSystem::TurnAim({1, 1}, {4, 1}, 0.5f);
    EXPECT_NEAR(Vector2::Distance({1, 1}, turned), 3.0f, 1e-5f);
    EXPECT_NEAR(Vector2::SignedAngle({3, 0}, turned - Vector2(1, 1)), 0.5f * 57.29578f, 1e-3f);
}

// A weapon system of the shooter's own with a chosen noise, for exact aims.
class WeaponAimTest : public WeaponSystemTest {
protected:
    // The system acts on the same shooter, so its aiming turns that tank, but it has its own
    // weapon of the given kind in hand. A noise of 0 makes the aim exactly predictable.
    WeaponSystem Exact(ItemType kind, float noise) {
        return WeaponSystem(shooter, kind, Config::BotReactionTime, noise,
                            Config::BotAimPersistance);
    }
    // Fires within a few frames (the first calls turn the turret).
    static bool FireSoon(WeaponSystem& weapons) {
        // Five calls allow for up to 50 degrees of turning. The clock stands still between them,
        // so the reaction time must have passed before.
        for (int i = 0; i < 5; ++i) {
            if (weapons.TakeAimAndShoot())
                return true;
        }
        return false;
    }
};

TEST_F(WeaponAimTest, TheBlasterLeadsAMovingTargetTheRailGunAimsWhereItIs) {
    // Heading and speed are set before the sweep and the shot, since the lead is worked out from
    // them.
    enemy.SetHeading({0, 1});
    enemy.SetSpeed(enemy.MaxSpeed());
    SeeEnemy();
    WeaponTestBattle::Wait(0.5f);
    const Vector2 lead = WeaponSystem::LeadTarget(enemy.Pos(), shooter.Pos(), {0, 1},
                                                  enemy.MaxSpeed(), enemy.MaxSpeed(), 7.0f);
    WeaponSystem blaster = Exact(ItemType::Blaster, 0.0f);
    ASSERT_TRUE(FireSoon(blaster));
    EXPECT_TRUE(LastShot()->Target() == lead);
    // The turret turned towards the lead point (facing means within acos 0.9999, 0.81 deg).
    EXPECT_NEAR(Vector2::Angle({1, 0}, shooter.Heading()),
                Vector2::Angle({1, 0}, lead - shooter.Pos()), 0.82f);
    // The lead point lies about 10.5 degrees off the enemy's position, so a tank that had aimed
    // straight at the enemy would still be near 0 here.
    EXPECT_GT(Vector2::Angle({1, 0}, shooter.Heading()), 9.0f);

    // A second system with a weapon of its own, so the blaster's cool-down does not hold up this
    // shot. The tank still points at the lead point and first has to turn back.
    WeaponSystem rail = Exact(ItemType::RailGun, 0.0f);
    ASSERT_TRUE(FireSoon(rail));
    ASSERT_NE(dynamic_cast<Slug*>(LastShot()), nullptr);
    EXPECT_TRUE(LastShot()->Target() == enemy.Pos());
}

TEST_F(WeaponAimTest, TheAimIsSpoiledByASeededDrawWithinTheAimNoise) {
    constexpr float noise = 0.2f;
    WeaponSystem weapons = Exact(ItemType::RailGun, noise);
    float largest = 0.0f;
    // Forty shots from one rail gun are possible because it does not use up rounds.
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        // Seeded twice on purpose: the first draw shows which noise this seed gives, and the
        // second seeding rewinds the generator so that the shot draws the same number.
        Random::Seed(seed);
        const float drawn = Random::Range(-noise, noise);
        Random::Seed(seed);
        // Lets the rail gun's cool-down of 0.5 s pass between shots.
        WeaponTestBattle::Wait(0.5f);
        ASSERT_TRUE(weapons.ShootAtWithNoise(enemy.Pos()));
        const Vector2 aim = LastShot()->Target();
        EXPECT_TRUE(aim == WeaponSystem::TurnAim(shooter.Pos(), enemy.Pos(), drawn));
        const float off =
            std::abs(Vector2::SignedAngle(enemy.Pos() - shooter.Pos(), aim - shooter.Pos())) /
            57.29578f;
        EXPECT_LE(off, noise + 1e-5f);
        largest = std::max(largest, off);
    }
    // The upper bound alone would also hold for an aim without noise; this shows that the draws
    // really spread.
    EXPECT_GT(largest, noise * 0.5f);
}

TEST_F(WeaponSystemTest, TheHudShowsTheRoundsLeftAfterEveryShotOfTheTrackedTank) {
    shooter.SetTrack(true);
    Weapons().AddWeapon(ItemType::Rocket);
    Weapons().ChangeWeapon(ItemType::Rocket);
    // Leaves 9 - 8 = 1 round, so the next shot empties the launcher.
    Weapons().CurrentWeapon()->IncrementRounds(-8);
    ASSERT_TRUE(Weapons().ShootAt({3, 0}));
    EXPECT_EQ(battle.hud.AmmoText(), "0/50");
    // Overwrites the display with the blaster's state, so the text checked below can only have
    // been written by the refused shot.
    battle.hud.AmmoChanged(*Weapons().GetWeaponFromInventory(ItemType::Blaster), true);
    EXPECT_FALSE(Weapons().ShootAt({3, 0}));
    EXPECT_EQ(battle.hud.AmmoText(), "0/50");  // a refused shot refreshes it too
}

}  // namespace
}  // namespace tanks
