// The pools: first-in first-out reuse, what goes back where, and effects' lives.
#include <gtest/gtest.h>

#include "arms/WeaponTestBattle.h"
#include "arms/pools/PoolManager.h"
#include "arms/sound/SoundManager.h"
#include "arms/triggers/TriggerHealthGiver.h"
#include "arms/triggers/TriggerSoundNotify.h"
#include "platform/Audio.h"

namespace tanks {
namespace {

using testing::WeaponTestBattle;

// A new fixture is built for each test, and its members are built in the order they stand: the
// battle first, then the reference to its pools, then a tank at the origin. Keep that order, as
// the later two read the battle.
class PoolTest : public ::testing::Test {
protected:
    WeaponTestBattle battle;
    PoolManager& pools = battle.pools;
    Tank& shooter = battle.Place({0, 0});
};

TEST_F(PoolTest, AProjectileGivenBackEarliestIsHandedOutFirst) {
    Bolt* first = pools.GetBolt(shooter, {3, 0}, Config::BoltDist);
    Bolt* second = pools.GetBolt(shooter, {3, 0}, Config::BoltDist);
    ASSERT_NE(first, second);
    // Both bolts are out before either is given back, so they must be two objects. The order of
    // these two returns alone decides which one the next request gets.
    pools.RetrieveProjectile(*first);
    pools.RetrieveProjectile(*second);
    EXPECT_FALSE(first->IsActivated());
    Bolt* third = pools.GetBolt(shooter, {0, 3}, Config::BoltDist);
    EXPECT_EQ(third, first);
    EXPECT_TRUE(third->IsActivated());
    EXPECT_FALSE(third->IsDead());
    EXPECT_TRUE(third->Target() == Vector2(0, 3));  // initialised afresh
    // Size counts lent and idle objects together: two were made, one is out again and one waits.
    EXPECT_EQ(pools.BoltPool().Size(), 2u);
    EXPECT_EQ(pools.BoltPool().Actives().size(), 1u);
}

TEST_F(PoolTest, EachProjectileGoesBackToThePoolOfItsOwnKind) {
    // The array holds base pointers, so RetrieveProjectile has to find the right pool from the
    // object itself. With one shot of each kind, a projectile put in the wrong pool would leave
    // its own pool's queue without it.
    Projectile* shots[] = {pools.GetBolt(shooter, {3, 0}, 8), pools.GetPellet(shooter, {3, 0}, 6),
                           pools.GetRocket(shooter, {3, 0}, 5), pools.GetSlug(shooter, {3, 0}, 9)};
    for (Projectile* p : shots)
        pools.RetrieveProjectile(*p);
    EXPECT_EQ(pools.BoltPool().Inactives().front(), shots[0]);
    EXPECT_EQ(pools.PelletPool().Inactives().front(), shots[1]);
    EXPECT_EQ(pools.RocketPool().Inactives().front(), shots[2]);
    EXPECT_EQ(pools.SlugPool().Inactives().front(), shots[3]);
}

TEST_F(PoolTest, AnObjectGivenBackTwiceIsQueuedOnceAndNeverLentToTwoAtOnce) {
    Bolt* bolt = pools.GetBolt(shooter, {3, 0}, Config::BoltDist);
    pools.RetrieveProjectile(*bolt);
    // Were the second return queued as well, the next two requests would both get this bolt, and
    // two shots would steer one object.
    pools.RetrieveProjectile(*bolt);
    EXPECT_EQ(pools.BoltPool().Inactives().size(), 1u);
    EXPECT_EQ(pools.GetBolt(shooter, {3, 0}, 8), bolt);
    EXPECT_NE(pools.GetBolt(shooter, {3, 0}, 8), bolt);
}

TEST_F(PoolTest, ARetrievedShotgunIsLentToTheNextTankWithFreshRoundsAndMountedOnIt) {
    ShotGun* shotgun = pools.GetShotGun(shooter);
    // The count is moved away from its starting value, so that the 20 found after the next lending
    // shows a reset and not rounds left over.
    shotgun->IncrementRounds(30);
    pools.RetrieveWeapon(*shotgun);
    EXPECT_FALSE(shotgun->IsActive());
    ASSERT_EQ(pools.ShotgunPool().Inactives().size(), 1u);
    Tank& other = battle.Place({5, 5});
    ShotGun* lent = pools.GetShotGun(other);
    EXPECT_EQ(lent, shotgun);
    EXPECT_TRUE(lent->IsActive());
    EXPECT_EQ(lent->RoundsRemaining(), 20);
    EXPECT_EQ(lent->Owner(), &other);
    EXPECT_EQ(lent->Object().Parent(), other.View());
}

// These are the same four distances, 8, 6, 5 and 9, that the tests above pass when they ask for a
// projectile of the matching kind.
TEST_F(PoolTest, WeaponsAreLentWithTheirKindsRange) {
    EXPECT_FLOAT_EQ(pools.GetBlaster(shooter)->MaxDist(), 8.0f);
    EXPECT_FLOAT_EQ(pools.GetShotGun(shooter)->MaxDist(), 6.0f);
    EXPECT_FLOAT_EQ(pools.GetRocketLauncher(shooter)->MaxDist(), 5.0f);
    EXPECT_FLOAT_EQ(pools.GetRailGun(shooter)->MaxDist(), 9.0f);
}

TEST_F(PoolTest, SoundNotificationsAreMadeInAdvanceAndReusedOldestFirst) {
    // The argument is a number of tanks: 2 tanks give 20 idle notifications, which is 10 for each.
    pools.Init(2);
    ASSERT_EQ(pools.InactiveSoundTriggers().size(), 20u);
    // Read before the request, because lending takes this object off the front of the queue.
    TriggerSoundNotify* oldest = pools.InactiveSoundTriggers().front();
    EXPECT_FALSE(oldest->IsActivated());
    TriggerSoundNotify* got = pools.GetSoundTrigger(shooter, 15.0f);
    EXPECT_EQ(got, oldest);
    EXPECT_TRUE(got->IsActivated());
    EXPECT_EQ(got->SoundSource(), &shooter);
    pools.RetrieveTrigger(*got);
    EXPECT_FALSE(got->IsActivated());
    // It rejoins behind the 19 that were never lent, so it is handed out again only after them.
    EXPECT_EQ(pools.InactiveSoundTriggers().back(), got);
    EXPECT_TRUE(pools.ActiveSoundTriggers().empty());
}

TEST_F(PoolTest, WithNoIdleSoundNotificationANewOneIsMade) {
    // Init has not been called in this test, so nothing is waiting and the request has to make its
    // own object. The second request comes while the first is still lent, so it must make another.
    TriggerSoundNotify* made = pools.GetSoundTrigger(shooter, 22.0f);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(pools.ActiveSoundTriggers().size(), 1u);
    EXPECT_NE(pools.GetSoundTrigger(shooter, 22.0f), made);
}

TEST_F(PoolTest, GivingBackAHealthItemOnlyDeactivatesIt) {
    // The test owns this item through the unique_ptr. If RetrieveTrigger queued it, the pool would
    // keep a pointer to an object that is destroyed when the test ends.
    std::unique_ptr<TriggerHealthGiver> item = battle.triggerFactory.CreateHealth(30.0f, {2, 2}, 0);
    ASSERT_NE(item, nullptr);
    item->Activate();
    pools.RetrieveTrigger(*item);
    EXPECT_FALSE(item->IsActivated());
    EXPECT_TRUE(pools.InactiveSoundTriggers().empty());
}

TEST_F(PoolTest, AnEffectLivesOneSecondAndShowingItAgainRestartsIt) {
    EffectObject* effect = pools.GetSmallExplosion({2, 3, 0});
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->Type(), "SmallExplosion");
    EXPECT_TRUE(effect->Object().ActiveSelf());
    EXPECT_TRUE(effect->Object().WorldPosition() == Vector2(2, 3));
    // CurrentTime is the time left and runs down from 1. Two steps of 0.5 are exact in floating
    // point, so it reaches 0 without rounding, and an effect with 0 left counts as dead.
    effect->UpdateGame(0.5f);
    EXPECT_FALSE(effect->IsDead());
    effect->UpdateGame(0.5f);
    EXPECT_TRUE(effect->IsDead());
    effect->Show({1, 1, 0});
    EXPECT_FALSE(effect->IsDead());
    EXPECT_FLOAT_EQ(effect->CurrentTime(), 1.0f);
}

TEST_F(PoolTest, EffectsGoBackToThePoolOfTheirKindAndAreReusedFirstInFirstOut) {
    EffectObject* a = pools.GetBigExplosion({0, 0, 0});
    EffectObject* b = pools.GetBigExplosion({1, 0, 0});
    EffectObject* flash = pools.GetFiredExplosion({0, 0, 0});
    pools.RetrieveEffect(*a);
    pools.RetrieveEffect(*b);
    pools.RetrieveEffect(*flash);
    EXPECT_FALSE(a->Object().ActiveSelf());
    EXPECT_EQ(pools.BigExpPool().Inactives().size(), 2u);
    EXPECT_EQ(pools.FiredExpPool().Inactives().size(), 1u);
    // The big explosions come back in the order of their return, a before b. The flash returned
    // after them sits in another queue and does not disturb that order.
    EXPECT_EQ(pools.GetBigExplosion({5, 5, 0}), a);
    EXPECT_EQ(pools.GetBigExplosion({5, 5, 0}), b);
}

TEST_F(PoolTest, AnEffectOfNoKnownKindIsOnlyHidden) {
    // Both objects live on the stack and the effect refers to the scene object, so that one is
    // declared first. An entry left in any pool would point at a dead object after the test.
    SceneObject odd("Sparkle");
    EffectObject stray(1.0f, "Sparkle", odd, nullptr);
    pools.RetrieveEffect(stray);
    EXPECT_FALSE(odd.ActiveSelf());
    EXPECT_TRUE(pools.SmallExpPool().Inactives().empty());
    EXPECT_TRUE(pools.BigExpPool().Inactives().empty());
    EXPECT_TRUE(pools.FiredExpPool().Inactives().empty());
}

TEST_F(PoolTest, ExplosionsPlayTheirClipWhenSoundIsOnTheMuzzleFlashNever) {
    SoundManager sounds;
    battle.sounds.SetHasSound(true);
    Audio::Null().Clear();
    pools.GetSmallExplosion({0, 0, 0});
    pools.GetBigExplosion({0, 0, 0});
    pools.GetFiredExplosion({0, 0, 0});
    // Each explosion is counted by its clip's name. The unfiltered total of 2 for three effects
    // then shows that the muzzle flash played nothing.
    EXPECT_EQ(Audio::Null().Count(NullAudioBackend::Kind::PlayOneShot,
                                  battle.sounds.SmallExplosion()->Name()),
              1);
    EXPECT_EQ(Audio::Null().Count(NullAudioBackend::Kind::PlayOneShot,
                                  battle.sounds.BigExplosion()->Name()),
              1);
    EXPECT_EQ(Audio::Null().Count(NullAudioBackend::Kind::PlayOneShot), 2);
    battle.sounds.SetHasSound(false);
    pools.GetSmallExplosion({0, 0, 0});
    EXPECT_EQ(Audio::Null().Count(NullAudioBackend::Kind::PlayOneShot), 2);
    // The switch is stored in the shared preferences, which outlive this fixture, so it is put
    // back for the tests that follow.
    battle.sounds.SetHasSound(true);
}

TEST_F(PoolTest, ClearDestroysTheObjectsOfTheProjectilesSoundsAndWeaponsButNotOfBlasters) {
    const std::size_t before = battle.scene.ChildCount();
    pools.GetBolt(shooter, {3, 0}, 8);
    // One projectile stays lent and one goes idle, so Clear is tried on both states. They are the
    // 2 in the sum below.
    pools.RetrieveProjectile(*pools.GetSlug(shooter, {3, 0}, 9));
    pools.Init(1);
    pools.GetShotGun(shooter);  // mounted on the tank
    // Init made, for one tank, idle sounds, weapons of every kind (the shotgun is now
    // mounted), effects and spare projectiles; effects and blasters outlive a Clear.
    const std::size_t weapons = PoolManager::WeaponsPerTankPerKind;
    const std::size_t effects = PoolManager::SmallExplosionsPerTank +
                                PoolManager::FiredExplosionsPerTank +
                                PoolManager::BigExplosionsPerTank;
    const std::size_t spares = PoolManager::BoltsPerTank + PoolManager::PelletsPerTank +
                               PoolManager::RocketsPerTank + PoolManager::SlugsPerTank;
    // The four kinds of weapon add their idle objects to the scene, less the one shotgun that now
    // hangs under the tank's view and is no longer a child of the scene.
    ASSERT_EQ(battle.scene.ChildCount(),
              before + 2 + PoolManager::SoundTriggersPerTank + 4 * weapons - 1 + effects + spares);
    const std::size_t mounted = shooter.View()->ChildCount();
    pools.Clear();
    EXPECT_EQ(battle.scene.ChildCount(), before + weapons + effects);
    // The lent shotgun is destroyed too, although it is mounted on the tank. The tank's own
    // blaster stays.
    EXPECT_EQ(shooter.View()->ChildCount(), mounted - 1);
    EXPECT_EQ(pools.BoltPool().Size(), 0u);
    EXPECT_EQ(pools.ShotgunPool().Size(), 0u);
    EXPECT_TRUE(pools.InactiveSoundTriggers().empty());
    EXPECT_EQ(pools.BlasterPool().Size(), 1u + weapons);  // the shooter's own and the idle
}

// Spares are lent only when nothing is idle, so the order in which projectiles are reused
// is the same as without them; only the making moves to set-up.
TEST_F(PoolTest, SpareProjectilesAreLentOnlyWhenNoneIsIdle) {
    PoolProjectile<Bolt>& bolts = pools.BoltPool();
    bolts.MakeSpare(2);
    // Taken after MakeSpare, since Size already includes the spares: lending one does not change
    // it, and only making a new bolt does.
    const std::size_t made = bolts.Size();
    Bolt* first = pools.GetBolt(shooter, {3, 0}, 8);
    pools.RetrieveProjectile(*first);
    EXPECT_EQ(pools.GetBolt(shooter, {3, 0}, 8), first);  // the idle one before a spare
    Bolt* second = pools.GetBolt(shooter, {3, 0}, 8);
    EXPECT_NE(second, first);
    EXPECT_TRUE(second->IsActivated());
    EXPECT_EQ(bolts.Size(), made);  // both spares used, nothing new made
    pools.GetBolt(shooter, {3, 0}, 8);
    EXPECT_EQ(bolts.Size(), made + 1);
}

TEST_F(PoolTest, TheWorldRetiresADeadProjectileWithASmallExplosionWhereItEnded) {
    battle.world.AddBolt(shooter, {3, 0}, Config::BoltDist);
    ASSERT_EQ(battle.world.Projectiles().size(), 1u);
    Projectile* bolt = battle.world.Projectiles()[0];
    // The bolt is updated directly and not through the world, so it dies while still in the
    // world's list and its end can be read. At 7 units a second a range of 8 takes about 69
    // frames, well under the limit of 200.
    for (int i = 0; i < 200 && !bolt->IsDead(); ++i)
        bolt->UpdateGame(1.0f / 60.0f);
    const Vector2 end = bolt->Pos();
    // Forgetting earlier effects leaves the list with just the one that this retirement adds.
    battle.world.ForgetEffects();
    battle.world.UpdateProjectiles(1.0f / 60.0f);
    EXPECT_TRUE(battle.world.Projectiles().empty());
    ASSERT_EQ(battle.world.Effects().size(), 1u);
    EXPECT_EQ(battle.world.Effects()[0]->Type(), "SmallExplosion");
    EXPECT_TRUE(battle.world.Effects()[0]->Object().WorldPosition() == end);
    EXPECT_EQ(pools.BoltPool().Inactives().front(), bolt);
}

}  // namespace
}  // namespace tanks
