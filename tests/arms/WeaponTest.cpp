// The weapon kinds: readiness, rounds, refusals, what a shot puts into the world, and
// ratings through each weapon's own fuzzy module.
#include <gtest/gtest.h>

#include <cmath>

#include "CaseNames.h"
#include "arms/WeaponTestBattle.h"
#include "arms/pools/PoolManager.h"
#include "arms/projectiles/Pellet.h"
#include "arms/sound/SoundManager.h"
#include "arms/triggers/TriggerRegionCircle.h"
#include "arms/triggers/TriggerSoundNotify.h"
#include "fuzzy/FuzzyKey.h"
#include "fuzzy/FuzzyModule.h"
#include "platform/Audio.h"

namespace tanks {
namespace {

using testing::WeaponTestBattle;

// What sets the four weapon kinds apart when they fire; each row runs through every test of
// WeaponKindTest.
struct KindCase {
    ItemType kind;
    float coolDown;       // seconds after a shot
    // A change and not a total: it is added to the count before the shot, so -1 turns the
    // launcher's 9 rounds into 8.
    int roundsAfterShot;  // from the default rounds
    float soundRange;
    friend void PrintTo(const KindCase& c, std::ostream* os) { *os << ItemKindName(c.kind); }
};

// Lends one weapon of the row's kind straight from the battle to the tank, without a weapon
// system, so only the weapon's own rules decide whether it fires.
class WeaponKindTest : public ::testing::TestWithParam<KindCase> {
protected:
    Weapon& Take(ItemType kind) { return battle.Lend(kind, shooter); }
    // Restarts the game clock at t (so times are exact floats).
    static void ClockAt(float t) {
        Clock::Main().Reset();
        // Raised before the tick, so that one step can cover the whole of t. A single step from
        // zero also avoids the rounding errors of many added ones.
        Clock::Main().SetMaximumDeltaTime(1.0e6f);
        Clock::Main().Tick(t);
    }

    WeaponTestBattle battle;
    Tank& shooter = battle.Place({0, 0});
};

TEST_P(WeaponKindTest, FiresAtOnceThenCoolsDownUntilExactlyOneOverItsRateOfFire) {
    const KindCase& c = GetParam();
    Weapon& wp = Take(c.kind);
    EXPECT_TRUE(wp.IsReadyForNextShot());
    EXPECT_TRUE(wp.ShootAt({3, 0}));
    // The shot is fired at time 0, so the time of the next one equals the cool-down itself, such
    // as 1 / 0.75 = 1.333 s for the rocket launcher.
    EXPECT_FLOAT_EQ(wp.TimeNextAvailable(), c.coolDown);
    EXPECT_FALSE(wp.IsReadyForNextShot());
    ClockAt(c.coolDown * 0.999f);
    EXPECT_FALSE(wp.ShootAt({3, 0}));
    // The limit is inclusive: just below it the shot is refused, exactly on it the weapon is
    // ready.
    ClockAt(c.coolDown);
    EXPECT_TRUE(wp.IsReadyForNextShot());
    EXPECT_TRUE(wp.ShootAt({3, 0}));
}

TEST_P(WeaponKindTest, OnlyTheRocketLauncherUsesUpARoundPerShot) {
    const KindCase& c = GetParam();
    Weapon& wp = Take(c.kind);
    const int before = wp.RoundsRemaining();
    ASSERT_TRUE(wp.ShootAt({3, 0}));
    EXPECT_EQ(wp.RoundsRemaining(), before + c.roundsAfterShot);
}

TEST_P(WeaponKindTest, EverySuccessfulShotRaisesOneGunshotOfTheKindsRangeARefusedOneNone) {
    const KindCase& c = GetParam();
    Weapon& wp = Take(c.kind);
    ASSERT_TRUE(wp.ShootAt({3, 0}));
    // A reference to the live list, so the check after the refused shot sees any trigger added
    // since.
    const auto& raised = battle.pools.ActiveSoundTriggers();
    ASSERT_EQ(raised.size(), 1u);
    EXPECT_EQ(raised[0]->SoundSource(), &shooter);
    const auto* circle = dynamic_cast<const TriggerRegionCircle*>(raised[0]->Region());
    ASSERT_NE(circle, nullptr);
    EXPECT_FLOAT_EQ(circle->Radius(), c.soundRange);
    EXPECT_TRUE(battle.triggers.IsRegistered(raised[0]));
    // Counted instead of assumed to be 1, because a shotgun shell puts three pellets into the
    // world.
    const std::size_t flying = battle.world.Projectiles().size();
    EXPECT_FALSE(wp.ShootAt({3, 0}));  // cooling down
    EXPECT_EQ(raised.size(), 1u);
    EXPECT_EQ(battle.world.Projectiles().size(), flying);
}

TEST_P(WeaponKindTest, AShotShowsOneMuzzleFlashAtTheShotPointThatMovesWithTheTank) {
    Weapon& wp = Take(GetParam().kind);
    ASSERT_TRUE(wp.ShootAt({3, 0}));
    ASSERT_EQ(battle.world.Effects().size(), 1u);
    EffectObject& flash = *battle.world.Effects()[0];
    EXPECT_EQ(flash.Type(), "FiredExplosion");
    EXPECT_TRUE(flash.Object().WorldPosition() == shooter.ShotPos());
    // Being a child of the tank's root is what makes the flash move along with the tank.
    EXPECT_EQ(flash.Object().Parent(), &shooter.Root());
}

INSTANTIATE_TEST_SUITE_P(Kinds, WeaponKindTest,
                         ::testing::Values(KindCase{ItemType::Blaster, 0.5f, 0, 15.0f},
                                           KindCase{ItemType::Shotgun, 1.0f, 0, 25.0f},
                                           KindCase{ItemType::Rocket, 1.0f / 0.75f, -1, 27.0f},
                                           KindCase{ItemType::RailGun, 0.5f, 0, 22.0f}),
                         ::tanks::test::PrintedName());

class WeaponTest : public ::testing::Test {
protected:
    WeaponTestBattle battle;
    Tank& shooter = battle.Place({0, 0});
};

TEST_F(WeaponTest, RoundsAreClampedToZeroAndTheMaximumAndUnlimitedStaysUnlimited) {
    Weapon& rockets = *battle.pools.GetRocketLauncher(shooter);
    EXPECT_EQ(rockets.RoundsRemaining(), 9);
    rockets.IncrementRounds(36);
    EXPECT_EQ(rockets.RoundsRemaining(), 45);
    rockets.IncrementRounds(20);
    EXPECT_EQ(rockets.RoundsRemaining(), 50);
    // Shows that the stored count was cut and not just the reported one: 50 - 47 = 3, while an
    // uncut 45 + 20 = 65 would leave 18.
    rockets.IncrementRounds(-47);
    EXPECT_EQ(rockets.RoundsRemaining(), 3);
    rockets.IncrementRounds(-5);
    EXPECT_EQ(rockets.RoundsRemaining(), 0);
    rockets.DecrementRounds();
    EXPECT_EQ(rockets.RoundsRemaining(), 0);

    Weapon& blaster = *battle.pools.GetBlaster(shooter);
    // -1 marks unlimited rounds and must survive both calls. Plain arithmetic would give -2 here,
    // and clamping to zero would leave the blaster without rounds.
    blaster.DecrementRounds();
    EXPECT_EQ(blaster.RoundsRemaining(), -1);
    blaster.IncrementRounds(5);
    EXPECT_EQ(blaster.RoundsRemaining(), -1);
}

TEST_F(WeaponTest, ARocketLauncherWithOneRoundFiresOnceThenRefuses) {
    Weapon& rockets = *battle.pools.GetRocketLauncher(shooter);
    rockets.IncrementRounds(-8);
    EXPECT_TRUE(rockets.ShootAt({3, 0}));
    EXPECT_EQ(rockets.RoundsRemaining(), 0);
    // Far longer than the cool-down of 1.333 s, so the refusal that follows is due to the missing
    // round alone.
    WeaponTestBattle::Wait(5.0f);
    EXPECT_FALSE(rockets.ShootAt({3, 0}));
    EXPECT_EQ(battle.pools.ActiveSoundTriggers().size(), 1u);
}

TEST_F(WeaponTest, AShotgunOrRailGunWithoutRoundsRefusesTheBlasterNeverRunsOut) {
    for (Weapon* wp : {static_cast<Weapon*>(battle.pools.GetShotGun(shooter)),
                       static_cast<Weapon*>(battle.pools.GetRailGun(shooter))}) {
        // Adding the negative of its own count empties the weapon whatever its default rounds are.
        wp->IncrementRounds(-wp->RoundsRemaining());
        EXPECT_FALSE(wp->ShootAt({3, 0}));
    }
    Weapon& blaster = *battle.pools.GetBlaster(shooter);
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(blaster.ShootAt({3, 0}));
        // Exactly the blaster's cool-down, so each of the five shots comes at the first moment
        // allowed.
        WeaponTestBattle::Wait(0.5f);
    }
    EXPECT_EQ(blaster.RoundsRemaining(), -1);
}

TEST_F(WeaponTest, AShotgunShellIsThreePelletsFannedFifteenDegreesWithOneFlashAndOneShake) {
    // The camera shakes only for the user's tank, so without this the shake count at the end would
    // be 0.
    battle.world.SetUserEntity(&shooter);
    Weapon& shotgun = *battle.pools.GetShotGun(shooter);
    const Vector2 aim{4, 0};
    ASSERT_TRUE(shotgun.ShootAt(aim));
    ASSERT_EQ(battle.world.Projectiles().size(), 3u);
    const float expected[] = {-15.0f, 0.0f, 15.0f};
    for (std::size_t i = 0; i < 3; ++i) {
        auto* pellet = dynamic_cast<Pellet*>(battle.world.Projectiles()[i]);
        ASSERT_NE(pellet, nullptr);
        // Each pellet has its own target, turned about the shooter by -15, 0 or 15 degrees and
        // still 4 units away. Angle and length together fix the point.
        const Vector2 toAim = pellet->Target() - shooter.Pos();
        EXPECT_NEAR(Vector2::SignedAngle(aim - shooter.Pos(), toAim), expected[i], 1e-3f);
        EXPECT_NEAR(toAim.Length(), 4.0f, 1e-5f);
    }
    EXPECT_EQ(battle.world.Effects().size(), 1u);
    EXPECT_EQ(battle.shake.RequestCount(), 1);
}

// The shots that must not shake the camera come first, so the count stays at 0 until the player's
// blaster fires. The bot fires a blaster too, which shows that the tank matters as well as the
// kind.
TEST_F(WeaponTest, TheCameraShakesForTheBlasterAndShotgunOfThePlayersTankOnly) {
    Tank& bot = battle.Place({0, 5});
    battle.world.SetUserEntity(&shooter);
    ASSERT_TRUE(battle.pools.GetBlaster(bot)->ShootAt({3, 5}));
    EXPECT_EQ(battle.shake.RequestCount(), 0);
    ASSERT_TRUE(battle.pools.GetRocketLauncher(shooter)->ShootAt({3, 0}));
    ASSERT_TRUE(battle.pools.GetRailGun(shooter)->ShootAt({3, 0}));
    EXPECT_EQ(battle.shake.RequestCount(), 0);
    ASSERT_TRUE(battle.pools.GetBlaster(shooter)->ShootAt({3, 0}));
    ASSERT_EQ(battle.shake.RequestCount(), 1);
    EXPECT_FLOAT_EQ(battle.shake.LastRequest().magnitude, 0.05f);
    EXPECT_FLOAT_EQ(battle.shake.LastRequest().duration, 0.15f);
    EXPECT_TRUE(battle.shake.LastRequest().direction == shooter.Pos());
}

TEST_F(WeaponTest, AShotPlaysTheKindsClipOnTheWeaponsSourceWhenSoundIsOn) {
    SoundManager sounds;
    battle.sounds.SetHasSound(true);
    // Empties the record of played sounds, so the counts below start from zero.
    Audio::Null().Clear();
    Weapon& blaster = *battle.pools.GetBlaster(shooter);
    ASSERT_TRUE(blaster.ShootAt({3, 0}));
    const std::string clip = battle.sounds.BlasterShot()->Name();
    EXPECT_EQ(Audio::Null().Count(NullAudioBackend::Kind::PlayOneShot, clip), 1);
    battle.sounds.SetHasSound(false);
    WeaponTestBattle::Wait(0.5f);
    ASSERT_TRUE(blaster.ShootAt({3, 0}));
    // The second shot succeeds but stays silent, so the count is still 1.
    EXPECT_EQ(Audio::Null().Count(NullAudioBackend::Kind::PlayOneShot, clip), 1);
    battle.sounds.SetHasSound(true);
}

TEST_F(WeaponTest, AWeaponOutOfRoundsRatesZeroWithoutRunningItsModule) {
    Weapon& rockets = *battle.pools.GetRocketLauncher(shooter);
    EXPECT_NEAR(rockets.GetDesirability(12.0f), 143.18f, 0.01f);
    // A reference into the weapon's own module, so reading it later shows whether the module has
    // been run since. The rating at 12 units left it at 0.8.
    const auto& medium =
        rockets.GetFuzzyModule()->Variable(FuzzyKey::DistToTarget).Set(FuzzyKey::TargetMedium);
    EXPECT_FLOAT_EQ(medium.DOM(), 0.8f);
    // Takes away all 9 default rounds, after which the rating must be 0 without touching the sets.
    rockets.IncrementRounds(-9);
    EXPECT_FLOAT_EQ(rockets.GetDesirability(6.0f), 0.0f);
    EXPECT_FLOAT_EQ(rockets.LastDesirabilityScore(), 0.0f);
    EXPECT_FLOAT_EQ(medium.DOM(), 0.8f);  // the distance 6 was never fuzzified
}

TEST_F(WeaponTest, AWeaponRatesADistanceBeyondItsRangeAsTheRangesEnd) {
    Weapon& rail = *battle.pools.GetRailGun(shooter);
    EXPECT_FLOAT_EQ(rail.GetDesirability(141.0f), rail.GetDesirability(100.0f));
    Weapon& blaster = *battle.pools.GetBlaster(shooter);
    // 400 lies beyond the blaster's range of 300, whose end rates as Undesirable, 12.5.
    EXPECT_FLOAT_EQ(blaster.GetDesirability(400.0f), 12.5f);
}

TEST_F(WeaponTest, APooledWeaponBuildsItsModuleOnceAndIsPreparedAgainWhenLentAgain) {
    RocketLauncher* rockets = battle.pools.GetRocketLauncher(shooter);
    // Kept to compare identity later: building a module is to happen once per pooled weapon, not
    // at each lending.
    const FuzzyModule* module = rockets->GetFuzzyModule();
    // Uses a round and starts the cool-down, so the 9 rounds and the readiness found after the
    // second lending prove that both were set afresh.
    ASSERT_TRUE(rockets->ShootAt({3, 0}));
    battle.pools.RetrieveWeapon(*rockets);
    Tank& other = battle.Place({0, 5});
    RocketLauncher* again = battle.pools.GetRocketLauncher(other);
    EXPECT_EQ(again, rockets);
    EXPECT_EQ(again->GetFuzzyModule(), module);
    EXPECT_EQ(again->RoundsRemaining(), 9);
    EXPECT_TRUE(again->IsReadyForNextShot());
    EXPECT_EQ(again->Owner(), &other);
    // The model must hang on the new tank's view, or it would still be drawn with the tank that
    // gave it back.
    EXPECT_EQ(again->Object().Parent(), other.View());
}

// A weapon kind that keeps the base rating.
class PlainWeapon : public Weapon {
public:
    using Weapon::Weapon;
    bool ShootAt(Vector2) override { return false; }

protected:
    // Left empty because the base rating needs no rules.
    void InitializeFuzzyModule() override {}
};

TEST_F(WeaponTest, TheBaseRatesTheLowestFloatAndAimAtTurnsTheOwnerOneStep) {
    SceneObject model("Plain");
    PlainWeapon plain(model);
    // Init comes before any use, since it gives the weapon its owner, the tank that AimAt turns.
    // The -1 stands for unlimited rounds.
    plain.Init(ItemType::Blaster, -1, -1, 1.0f, 1.0f, shooter);
    EXPECT_FLOAT_EQ(plain.GetDesirability(3.0f), Weapon::LowestDesirability);
    // Straight ahead, so the tank is already facing the point. The next one is 90 degrees off:
    // AimAt turns the tank by one step of 10 degrees and reports false.
    EXPECT_TRUE(plain.AimAt({5, 0}));
    EXPECT_FALSE(plain.AimAt({0, 5}));
    EXPECT_NEAR(Vector2::Angle({1, 0}, shooter.Heading()), 10.0f, 1e-3f);
}

}  // namespace
}  // namespace tanks
