// The tank's life cycle: initialisation, damage and death, kill credit, levels, health
// items and the resets between matches.
#include <gtest/gtest.h>

#include <vector>

#include "CaseNames.h"
#include "agent/BattleStats.h"
#include "agent/Tank.h"
#include "agent/TankTestWorld.h"
#include "arms/projectiles/Projectile.h"
#include "arms/sound/SoundManager.h"
#include "arms/weapons/Weapon.h"
#include "arms/weapons/WeaponSystem.h"
#include "brain/SensoryMemory.h"
#include "brain/TargetingSystem.h"
#include "entity/BaseGameEntity.h"
#include "entity/Telegram.h"
#include "platform/Audio.h"

namespace tanks {
namespace {

using testing::TankTestWorld;

// Checks how a tank starts, takes damage, dies, earns kills and levels, heals and is reset, with
// tests building fresh TankTestWorld battles. Damage enters in two ways: Hit sends a pooled
// projectile inside a ProjectileHit telegram, while direct ReceiveDmg calls bring a tank to an
// exact health. A fatal hit makes the victim answer the sender with YouKilledMe, and CreditKill
// sends that answer alone, raising kills and levels without a death. Many expected numbers rest on
// fresh stats of 100 health, 8 attack and 4 defence, so changing those moves them. Tests of random
// results seed the shared source, then replay its draws in order.
enum class Shot { Bolt, Pellet, Rocket, Slug };

// Fires one projectile of a kind from shooter into victim (as the projectile's own hit
// test would): the telegram ProjectileHit from the shooter with the projectile as payload.
void Hit(TankTestWorld& battle, Tank& shooter, Tank& victim, Shot kind) {
    Projectile* shot = nullptr;
    switch (kind) {
        case Shot::Bolt:
            shot = battle.pools.GetBolt(shooter, victim.Pos(), Config::BoltDist);
            break;
        case Shot::Pellet:
            shot = battle.pools.GetPellet(shooter, victim.Pos(), Config::PelletDist);
            break;
        case Shot::Rocket:
            shot = battle.pools.GetRocket(shooter, victim.Pos(), Config::RocketDist);
            break;
        case Shot::Slug:
            shot = battle.pools.GetSlug(shooter, victim.Pos(), Config::SlugDist);
            break;
    }
    // A fatal assertion returns from this helper only, so the calling test carries on after a
    // failure here and its later checks may fail too.
    ASSERT_NE(shot, nullptr);
    battle.dispatcher.DispatchMsg(Dispatcher::SEND_MSG_IMMEDIATELY, shooter.ID(), victim.ID(),
                                  MessageType::ProjectileHit, shot);
    // The projectile goes back to its pool only after the dispatch, because the telegram carries a
    // pointer to it as payload.
    battle.pools.RetrieveProjectile(*shot);
}

// Does not stop when the victim dies, so callers that check kills or deaths pass the exact number
// of hits needed.
void HitTimes(TankTestWorld& battle, Tank& shooter, Tank& victim, Shot kind, int times) {
    for (int i = 0; i < times; ++i) {
        Hit(battle, shooter, victim, kind);
    }
}

// ---- Initialisation ---------------------------------------------------------------------------

TEST(TankInit, ComputerTankGetsBaseStatsAndBotComponents) {
    TankTestWorld battle;
    // The shotgun differs from the blaster that Add uses by default, so the weapon checks below
    // fail if Init ignores its weapon argument.
    Tank& bot = battle.Add({1.0f, 2.0f}, Team::Red, nullptr, false, ItemType::Shotgun);
    EXPECT_EQ(bot.Pos(), (Vector2{1.0f, 2.0f}));
    EXPECT_FLOAT_EQ(bot.BRadius(), 0.5f);
    EXPECT_FLOAT_EQ(bot.MaxSpeed(), 1.6f);
    EXPECT_FLOAT_EQ(bot.MaxTurnRate(), Config::BotTurnRate);
    EXPECT_FLOAT_EQ(bot.Health(), 100.0f);
    EXPECT_FLOAT_EQ(bot.MaxHealth(), 100.0f);
    EXPECT_FLOAT_EQ(bot.Attack(), 8.0f);
    EXPECT_FLOAT_EQ(bot.Defence(), 4.0f);
    EXPECT_EQ(bot.Lv(), 1);
    EXPECT_FLOAT_EQ(bot.BaseSpeed(), 1.6f);
    EXPECT_FLOAT_EQ(bot.FOVAngle(), Config::BotFOVAngle);
    EXPECT_FLOAT_EQ(bot.FOVDist(), 8.0f);
    EXPECT_EQ(bot.Team(), Team::Red);
    EXPECT_TRUE(bot.IsAlive());
    // The heading is drawn at random, so only its unit length can be checked here; the draw itself
    // is replayed in DrawsTheHeadingThenTheAimNoiseFactor.
    EXPECT_FLOAT_EQ(bot.Heading().Length(), 1.0f);
    EXPECT_FLOAT_EQ(bot.GetSensoryMemory().MemorySpan(), 5.0f);
    EXPECT_FLOAT_EQ(bot.GetWeaponSystem().ReactionTime(), 0.4f);
    EXPECT_FLOAT_EQ(bot.GetWeaponSystem().TimeAimPersistence(), 1.0f);
    EXPECT_EQ(bot.GetWeaponSystem().DefaultWp(), ItemType::Shotgun);
    EXPECT_FALSE(bot.Listener().IsEnabled());
    // The aim indicator is hidden, with the starting weapon's child shown inside it.
    EXPECT_FALSE(bot.AimView()->ActiveSelf());
    EXPECT_TRUE(bot.AimView()->FindChild("Shotgun")->ActiveSelf());
    EXPECT_FALSE(bot.AimView()->FindChild("Blaster")->ActiveSelf());
    // A computer tank always plays the driving sound, at half volume, looping.
    ASSERT_NE(bot.MovementSource(), nullptr);
    EXPECT_EQ(bot.MovementSource()->Clip(), battle.sounds.TankDriving());
    EXPECT_TRUE(bot.MovementSource()->IsPlaying());
    EXPECT_FLOAT_EQ(bot.MovementSource()->Volume(), 0.5f);
    EXPECT_TRUE(bot.MovementSource()->Loop());
    // The label read its bar height before the first health was drawn: a full bar of the
    // template's height.
    EXPECT_EQ(bot.GetBotInfo().HpRect()->LocalScale(),
              (Vector2{bot.GetBotInfo().MaxWidth(), 0.12f}));
}

TEST(TankInit, PossessedTankHasShortMemoryQuickReactionListenerAndIdleSound) {
    TankTestWorld battle;
    Tank& user = battle.Add({0.0f, 0.0f}, Team::Blue, nullptr, true);
    EXPECT_TRUE(user.IsPossessed());
    EXPECT_FLOAT_EQ(user.GetSensoryMemory().MemorySpan(), 0.4f);
    EXPECT_FLOAT_EQ(user.GetWeaponSystem().ReactionTime(), 0.2f);
    EXPECT_TRUE(user.Listener().IsEnabled());
    EXPECT_FLOAT_EQ(user.MovementSource()->Volume(), 0.25f);
    EXPECT_EQ(user.MovementSource()->Clip(), battle.sounds.TankIdle());
    EXPECT_EQ(user.GetBotInfo().HpRect()->GetColor(), (Color{0.0f, 1.0f, 0.0f, 1.0f}));
}

// One row of the aim noise table. gtest finds the friend PrintTo by argument-dependent lookup and
// uses it to show the row, so each row should print differently.
struct NoiseCase {
    GameDifficulty difficulty;
    bool possessed;
    float base;
    friend void PrintTo(const NoiseCase& c, std::ostream* os) {
        switch (c.difficulty) {
            case GameDifficulty::Easy:
                *os << "easy";
                break;
            case GameDifficulty::Normal:
                *os << "normal";
                break;
            case GameDifficulty::Hard:
                *os << "hard";
                break;
            // Reached by the rows that cast a number outside the named difficulties; the value 7
            // for a computer tank prints as "difficulty 7 bot".
            default:
                *os << "difficulty " << static_cast<int>(c.difficulty);
        }
        *os << (c.possessed ? " player" : " bot");
    }
};

class TankAimNoise : public ::testing::TestWithParam<NoiseCase> {};

TEST_P(TankAimNoise, IsTheTableEntryTimesAFactorFromPointNineToOnePointOne) {
    const NoiseCase& c = GetParam();
    TankTestWorld battle;
    // Each Init draws a new factor, so twenty tanks sample the range instead of trusting one draw.
    // For a hard computer tank the base 0.0785 allows about 0.0707 to 0.0864.
    for (int i = 0; i < 20; ++i) {
        auto bot = battle.factory.CreateBlueBot({0.0f, 0.0f});
        bot->Init(battle.context, {0.0f, 0.0f}, c.possessed, ItemType::Blaster, Team::Blue,
                  c.difficulty, nullptr);
        // The small margin absorbs float rounding when the factor falls on an end of its range.
        EXPECT_GE(bot->AimNoise(), c.base * 0.9f - 1e-6f);
        EXPECT_LE(bot->AimNoise(), c.base * 1.1f + 1e-6f);
        // The weapon system must hold the same noise as the tank, not a second draw of its own.
        EXPECT_FLOAT_EQ(bot->GetWeaponSystem().AimNoise(), bot->AimNoise());
    }
}

// For computer tanks the noise falls as the difficulty rises, from 0.305 to 0.079, while for the
// possessed tank it grows, from 0.070 to 0.131. The two rows with unnamed difficulties expect one
// shared fallback, whoever drives the tank.
INSTANTIATE_TEST_SUITE_P(
    Table, TankAimNoise,
    ::testing::Values(NoiseCase{GameDifficulty::Easy, false, 0.30543261766433716f},
                      NoiseCase{GameDifficulty::Normal, false, 0.1745329201221466f},
                      NoiseCase{GameDifficulty::Hard, false, 0.07853981107473373f},
                      NoiseCase{GameDifficulty::Easy, true, 0.06981316953897476f},
                      NoiseCase{GameDifficulty::Normal, true, 0.09599310904741287f},
                      NoiseCase{GameDifficulty::Hard, true, 0.13089969754219055f},
                      NoiseCase{static_cast<GameDifficulty>(7), false, 0.0872664600610733f},
                      NoiseCase{static_cast<GameDifficulty>(-1), true, 0.0872664600610733f}),
    ::tanks::test::PrintedName());

// Init draws from the shared random source in a fixed order: the heading's x and y (again
// until the heading is not zero), then the aim noise factor.
TEST(TankInit, DrawsTheHeadingThenTheAimNoiseFactor) {
    TankTestWorld battle;
    for (std::uint32_t seed : {1u, 2u, 3u, 42u}) {
        // The tank is created before the seed is set, so nothing drawn during creation can shift
        // the sequence that Init is compared with.
        auto bot = battle.factory.CreateBlueBot({0.0f, 0.0f});
        Random::Seed(seed);
        // Separate statements fix the order of the draws; as arguments of one call they could be
        // evaluated in either order and swap x and y.
        const float x = Random::Range(-1.0f, 1.0f);
        const float y = Random::Range(-1.0f, 1.0f);
        const float factor = Random::Range(0.9f, 1.1f);
        // Seeding again rewinds the source, so Init receives the same three numbers that were just
        // read.
        Random::Seed(seed);
        bot->Init(battle.context, {0.0f, 0.0f}, false, ItemType::Blaster, Team::Blue,
                  GameDifficulty::Hard, nullptr);
        // Holds only while the first pair is not zero. A seed that gave a zero pair would make
        // Init draw again, and both the heading and the factor here would be out of step.
        EXPECT_EQ(bot->Heading(), (Vector2{x, y}.Normalized())) << "seed " << seed;
        EXPECT_FLOAT_EQ(bot->AimNoise(), 0.07853981107473373f * factor) << "seed " << seed;
    }
}

// ---- Damage ----------------------------------------------------------------------------------

struct DamageCase {
    // Also becomes the test's name suffix, so it must be unique in the table and hold only
    // letters, digits or underscores, as gtest requires.
    const char* name;
    float value;    // the projectile's damage, the shooter's attack included
    float defence;  // the victim's
    // The larger of value minus defence and 1, which is what the test takes off the starting 100
    // health.
    float loss;
    friend void PrintTo(const DamageCase& c, std::ostream* os) { *os << c.name; }
};

// Serves only the TEST_P case. The plain TEST(TankDamage, ...) cases below share the name but not
// this fixture, and the parameterised ones run under the suite name Table/TankDamage.
class TankDamage : public ::testing::TestWithParam<DamageCase> {};

// A bolt of 12 against defence 4 takes 8 and leaves 92. Against defence 30 the difference is -18,
// so the floor applies and the tank still loses 1, leaving 99.
TEST_P(TankDamage, LossIsDamageMinusDefenceAndAtLeastOne) {
    const DamageCase& c = GetParam();
    TankTestWorld battle;
    Tank& bot = battle.Add({0.0f, 0.0f});
    bot.SetDefence(c.defence);
    // A null shooter means damage that nobody is credited for, which is enough here because only
    // the victim's health is read.
    bot.ReceiveDmg(c.value, nullptr);
    EXPECT_FLOAT_EQ(bot.Health(), 100.0f - c.loss);
}

INSTANTIATE_TEST_SUITE_P(Table, TankDamage,
                         ::testing::Values(DamageCase{"bolt", 12.0f, 4.0f, 8.0f},
                                           DamageCase{"pellet", 9.5f, 4.0f, 5.5f},
                                           DamageCase{"rocketBlast", 11.0f, 4.0f, 7.0f},
                                           DamageCase{"slug", 23.0f, 4.0f, 19.0f},
                                           DamageCase{"defenceAboveDamage", 12.0f, 30.0f, 1.0f},
                                           DamageCase{"defenceEqualsDamage", 12.0f, 12.0f, 1.0f},
                                           DamageCase{"justAboveOne", 6.5f, 4.0f, 2.5f}),
                         [](const auto& param) { return std::string(param.param.name); });

struct KillCase {
    Shot kind;
    // Worked out for a victim with 100 health and 4 defence hit by a level 1 shooter; a change to
    // those base stats or to a projectile's damage changes it.
    int hitsToKill;
    friend void PrintTo(const KillCase& c, std::ostream* os) {
        // Indexed by the value of the enum, so the names must stay in the order in which Shot
        // declares its kinds.
        static const char* const shots[] = {"bolt", "pellet", "rocket", "slug"};
        *os << shots[static_cast<int>(c.kind)];
    }
};

class TankShotsToKill : public ::testing::TestWithParam<KillCase> {};

TEST_P(TankShotsToKill, FreshTankSurvivesOneHitFewerThanNeeded) {
    const KillCase& c = GetParam();
    TankTestWorld battle;
    Tank& shooter = battle.Add({0.0f, 0.0f}, Team::Red);
    Tank& victim = battle.Add({3.0f, 0.0f}, Team::Blue);
    // Stopping one hit short pins the count from below, and the single hit after it pins it from
    // above, so a change of damage in either direction can show up.
    HitTimes(battle, shooter, victim, c.kind, c.hitsToKill - 1);
    EXPECT_TRUE(victim.IsAlive());
    EXPECT_GT(victim.Health(), 0.0f);
    Hit(battle, shooter, victim, c.kind);
    EXPECT_TRUE(victim.IsDead());
    // Health is held at zero on death: the thirteenth bolt takes 8 from the 4 left, and the result
    // reads 0, not -4.
    EXPECT_FLOAT_EQ(victim.Health(), 0.0f);
    EXPECT_EQ(victim.Dead(), 1);
    EXPECT_FALSE(victim.IsActivated());
    // The kill is already counted when Hit returns, because both the hit and the victim's reply to
    // the shooter are handled within the immediate dispatch.
    EXPECT_EQ(shooter.Kill(), 1);
}

// 12 bolts of 8 leave 4 health, 13 kill; 5 slugs of 19 leave 5, 6 kill.
INSTANTIATE_TEST_SUITE_P(Table, TankShotsToKill,
                         ::testing::Values(KillCase{Shot::Bolt, 13}, KillCase{Shot::Slug, 6}),
                         ::tanks::test::PrintedName());

// The battle figures keep the weapon of the last projectile that hurt a tank, so once it is
// destroyed, the weapon that destroyed it.
TEST(TankDamage, TheFiguresKeepTheWeaponOfTheKillingHit) {
    const struct {
        Shot last;
        ItemType weapon;
    } cases[] = {{Shot::Bolt, ItemType::Blaster},
                 {Shot::Pellet, ItemType::Shotgun},
                 {Shot::Rocket, ItemType::Rocket},
                 {Shot::Slug, ItemType::RailGun}};
    for (const auto& c : cases) {
        TankTestWorld battle;
        BattleStats stats;
        // Set before any tank is added, since Add passes this context to Init.
        battle.context.stats = &stats;
        Tank& shooter = battle.Add({0.0f, 0.0f}, Team::Red);
        Tank& victim = battle.Add({3.0f, 0.0f}, Team::Blue);
        // The opening hit comes from another weapon than the last one, so the figure must be
        // overwritten to pass. When the slug is the killer, a bolt opens instead.
        const Shot first = c.last == Shot::Slug ? Shot::Bolt : Shot::Slug;
        Hit(battle, shooter, victim, first);
        ASSERT_TRUE(victim.IsAlive());
        EXPECT_EQ(stats.Of(victim).lastHitBy,
                  static_cast<int>(first == Shot::Slug ? ItemType::RailGun : ItemType::Blaster));
        // The cap ends the loop if hits stop doing damage, and the assertion after it then fails
        // instead of the test hanging. By the damage table, a victim left with 81 health by the
        // first slug needs 15 pellets at 5.5 each, well within 50.
        for (int i = 0; i < 50 && victim.IsAlive(); ++i) {
            Hit(battle, shooter, victim, c.last);
        }
        ASSERT_TRUE(victim.IsDead());
        EXPECT_EQ(stats.Of(victim).lastHitBy, static_cast<int>(c.weapon)) << ItemKindName(c.weapon);
        // The shooter was never hit, so its own figure must stay at 0; this catches a weapon
        // recorded against the wrong tank.
        EXPECT_EQ(stats.Of(shooter).lastHitBy, 0);
    }
}

TEST(TankDamage, HitShowsMarkerThatTheUpdateHidesAfterAFlashTime) {
    TankTestWorld battle;
    Tank& bot = battle.Add({0.0f, 0.0f});
    bot.ReceiveDmg(12.0f, nullptr);
    EXPECT_TRUE(bot.IsHit());
    EXPECT_TRUE(bot.HitView()->ActiveSelf());
    EXPECT_FLOAT_EQ(bot.TimeHitPersistent(), 0.1f);
    bot.CheckHitPersistent(0.05f);
    EXPECT_TRUE(bot.HitView()->ActiveSelf());
    // The second step brings the elapsed time to exactly the 0.1 second limit, so reaching the
    // limit, not passing it, must be enough to hide the marker.
    bot.CheckHitPersistent(0.05f);
    EXPECT_FALSE(bot.IsHit());
    EXPECT_FALSE(bot.HitView()->ActiveSelf());
}

// The rim climbs from 0 to 1 in 0.2 seconds, so it reads 0.5 after 0.1, and falls back in the next
// 0.2. The checks switch between the hull and the turret mesh, so both take part in the flash.
TEST(TankDamage, HitFlashRaisesTheRimToOneThenBackToZero) {
    TankTestWorld battle;
    Tank& bot = battle.Add({0.0f, 0.0f});
    ASSERT_EQ(bot.Renderers().size(), 2u);  // the hull mesh, then the turret mesh
    EXPECT_EQ(bot.Renderers()[0]->Parent()->Parent(), bot.BodyTransform());
    EXPECT_EQ(bot.Renderers()[1]->Parent()->Parent(), bot.TurretTransform());
    bot.ReceiveDmg(12.0f, nullptr);
    TweenManager::Main().Update(0.1f, 0.1f);
    EXPECT_NEAR(bot.Renderers()[0]->Rim(), 0.5f, 1e-5f);
    TweenManager::Main().Update(0.1f, 0.1f);
    EXPECT_FLOAT_EQ(bot.Renderers()[1]->Rim(), 1.0f);
    // A second hit restarts the flash from 0.
    bot.ReceiveDmg(12.0f, nullptr);
    // Read before any tween update: the new hit itself must drop the rim to 0 from the 1 that the
    // first flash had reached.
    EXPECT_FLOAT_EQ(bot.Renderers()[0]->Rim(), 0.0f);
    // The first 0.2 seconds take the restarted flash up to 1 and the second bring it down to 0.
    // Without the restart the timing would no longer match a whole flash.
    TweenManager::Main().Update(0.2f, 0.2f);
    TweenManager::Main().Update(0.2f, 0.2f);
    EXPECT_FLOAT_EQ(bot.Renderers()[0]->Rim(), 0.0f);
}

TEST(TankDamage, TrackedTankShowsItsHealthOnTheHud) {
    TankTestWorld battle;
    Tank& bot = battle.Add({0.0f, 0.0f});
    bot.SetTrack(true);
    bot.ReceiveDmg(9.5f, nullptr);
    // 9.5 damage less 4 defence takes 5.5 from 100; the text keeps the fraction.
    EXPECT_EQ(battle.hud.HealthText(), "94.5");
}

TEST(TankDamage, NoTankDiesWhileNoneIsCountedAlive) {
    TankTestWorld battle;
    Tank& bot = battle.Add({0.0f, 0.0f});
    // Replaces the six living tanks per side that TankTestWorld sets up, which is what lets tanks
    // die in the other tests.
    battle.world.SetMatchState({.redAlive = 0, .blueAlive = 0, .resultShown = true});
    bot.ReceiveDmg(150.0f, nullptr);
    // 150 less 4 defence takes 146 from 100. With no death, health is not held at zero and stays
    // negative.
    EXPECT_FLOAT_EQ(bot.Health(), -46.0f);
    EXPECT_TRUE(bot.IsAlive());
}

// ---- Friendly fire and the kill reply --------------------------------------------------------

struct FireCase {
    const char* name;
    GameMode mode;
    // The friendly fire setting; it matters only for the rows where both tanks share a team in a
    // two-sided match.
    bool canHitAlly;
    bool sameTeam;
    Shot kind;
    // Whether the victim loses any health at all; the amount is left to the damage table.
    bool damages;
    friend void PrintTo(const FireCase& c, std::ostream* os) { *os << c.name; }
};

class TankFriendlyFire : public ::testing::TestWithParam<FireCase> {};

TEST_P(TankFriendlyFire, HitCountsByModeTeamAndProjectile) {
    const FireCase& c = GetParam();
    TankTestWorld battle(c.mode);
    battle.setup.canHitAlly = c.canHitAlly;
    TankSet blueEnemies;
    TankSet redEnemies;
    const bool twoSides = c.mode == GameMode::TwoSides;
    // In survival the null list makes every other tank an enemy, while a two-sided match gives
    // each tank the list of its own side.
    Tank& victim = battle.Add({0.0f, 0.0f}, Team::Blue, twoSides ? &blueEnemies : nullptr);
    const Team shooterTeam = c.sameTeam ? Team::Blue : Team::Red;
    Tank& shooter = battle.Add({2.0f, 0.0f}, shooterTeam,
                               twoSides ? (c.sameTeam ? &blueEnemies : &redEnemies) : nullptr);
    // The lists can be filled only now, since they hold the addresses of tanks that Add has just
    // created. For allies both lists stay empty, so neither tank counts the other as an enemy.
    if (!c.sameTeam) {
        blueEnemies.push_back(&shooter);
        redEnemies.push_back(&victim);
    }
    Hit(battle, shooter, victim, c.kind);
    EXPECT_EQ(victim.Health() < 100.0f, c.damages);
}

// With friendly fire off, an ally's bolt or slug does nothing, yet an ally's rocket still hurts.
// Survival ignores the shared team colour, so the same bolt does damage there with the setting
// off.
INSTANTIATE_TEST_SUITE_P(
    Table, TankFriendlyFire,
    ::testing::Values(
        FireCase{"enemyBolt", GameMode::TwoSides, false, false, Shot::Bolt, true},
        FireCase{"allyBoltNoFriendlyFire", GameMode::TwoSides, false, true, Shot::Bolt, false},
        FireCase{"allySlugNoFriendlyFire", GameMode::TwoSides, false, true, Shot::Slug, false},
        FireCase{"allyRocketNoFriendlyFire", GameMode::TwoSides, false, true, Shot::Rocket, true},
        FireCase{"allyBoltFriendlyFire", GameMode::TwoSides, true, true, Shot::Bolt, true},
        FireCase{"survivalSameTeamBolt", GameMode::Survival, false, true, Shot::Bolt, true}),
    [](const auto& param) { return std::string(param.param.name); });

// Six slugs of 19 kill the mate, as in the kill table. The kill count goes below zero, from 0 to
// -1, and is not held at 0.
TEST(TankKill, TeamKillWithFriendlyFireCostsTheKillerAKillAndNoLevel) {
    TankTestWorld battle(GameMode::TwoSides);
    battle.setup.canHitAlly = true;
    TankSet blueEnemies;
    Tank& killer = battle.Add({0.0f, 0.0f}, Team::Blue, &blueEnemies);
    Tank& mate = battle.Add({2.0f, 0.0f}, Team::Blue, &blueEnemies);
    HitTimes(battle, killer, mate, Shot::Slug, 6);
    EXPECT_TRUE(mate.IsDead());
    EXPECT_EQ(killer.Kill(), -1);
    EXPECT_EQ(killer.Lv(), 1);
}

// The counterpart of the team kill above: in survival a shared colour does not make an ally, so
// the same six slugs earn a kill and, with it, level 2.
TEST(TankKill, SurvivalBotKillingASameTeamBotIsCreditedAKill) {
    TankTestWorld battle(GameMode::Survival);
    Tank& killer = battle.Add({0.0f, 0.0f}, Team::Red);
    Tank& other = battle.Add({2.0f, 0.0f}, Team::Red);
    HitTimes(battle, killer, other, Shot::Slug, 6);
    EXPECT_EQ(killer.Kill(), 1);
    EXPECT_EQ(killer.Lv(), 2);
}

struct OwnRocketCase {
    GameMode mode;
    // Survival credits the tank for destroying itself, while a two-sided match treats it as a team
    // kill and takes one away.
    int killsAfter;
    friend void PrintTo(const OwnRocketCase& c, std::ostream* os) {
        *os << (c.mode == GameMode::Survival ? "survival" : "two sides");
    }
};

class TankOwnRocket : public ::testing::TestWithParam<OwnRocketCase> {};

TEST_P(TankOwnRocket, TankKilledByItsOwnRocketRepliesToItself) {
    const OwnRocketCase& c = GetParam();
    TankTestWorld battle(c.mode);
    TankSet blueEnemies;
    Tank& bot =
        battle.Add({0.0f, 0.0f}, Team::Blue, c.mode == GameMode::TwoSides ? &blueEnemies : nullptr);
    bot.ReceiveDmg(97.0f, nullptr);  // 7 left: one blast pulse of 7 kills
    // Shooter and victim are the same tank, so the YouKilledMe reply comes back to the tank that
    // has just died. The rocket's 11 less 4 defence takes exactly the 7 left, and reaching 0 is
    // enough to die.
    Hit(battle, bot, bot, Shot::Rocket);
    EXPECT_TRUE(bot.IsDead());
    EXPECT_EQ(bot.Dead(), 1);
    EXPECT_EQ(bot.Kill(), c.killsAfter);
}

INSTANTIATE_TEST_SUITE_P(Modes, TankOwnRocket,
                         ::testing::Values(OwnRocketCase{GameMode::Survival, 1},
                                           OwnRocketCase{GameMode::TwoSides, -1}),
                         ::tanks::test::PrintedName());

TEST(TankKill, KillClearsTheKillersTarget) {
    TankTestWorld battle;
    Tank& killer = battle.Add({0.0f, 0.0f}, Team::Red);
    Tank& victim = battle.Add({2.0f, 0.0f}, Team::Blue);
    killer.GetTargetingSystem().SetTarget(&victim);
    // Only the reply is sent and the victim stays alive, so the target must be cleared by the
    // killer's handling of the message, not because the victim is dead.
    battle.dispatcher.DispatchMsg(0.0f, victim.ID(), killer.ID(), MessageType::YouKilledMe);
    EXPECT_EQ(killer.GetTargetingSystem().GetTarget(), nullptr);
}

// Stands in for the killer: records, when the dead tank's reply arrives, what had already
// happened by then.
class ReplyRecorder : public BaseGameEntity {
public:
    // Keeps references to the battle and the victim, so both must outlive the recorder.
    ReplyRecorder(SceneObject& node, TankTestWorld& pBattle, Tank& pVictim)
        : BaseGameEntity(node), battle(pBattle), victim(pVictim) {}

    // Runs in the middle of the victim's death handling, so the values it copies show which steps
    // came before the reply. Reading them after the dispatch could not tell the order.
    bool HandleMessage(const Telegram& msg) override {
        replies.push_back(msg.type);
        victimDeadAtReply = victim.IsDead() && !victim.IsActivated() && victim.Dead() == 1;
        aliveAtReply = battle.world.EntityAlive();
        effectsAtReply = battle.world.Effects().size();
        killFeedAtReply = battle.hud.KillInfos().size();
        return true;
    }

    TankTestWorld& battle;
    Tank& victim;
    // Keeps every message received, so the test also fails if the victim replies twice or sends
    // something else.
    std::vector<MessageType> replies;
    bool victimDeadAtReply = false;
    // Starts at a value that no count can have, so a reply that never came cannot pass for a real
    // reading.
    int aliveAtReply = -1;
    std::size_t effectsAtReply = 0;
    std::size_t killFeedAtReply = 0;
};

TEST(TankKill, DeathExplodesThenTellsTheWorldThenRepliesToTheShooter) {
    TankTestWorld battle;
    Tank& shooter = battle.Add({0.0f, 0.0f}, Team::Red);
    Tank& victim = battle.Add({2.0f, 0.0f}, Team::Blue);
    // 90 less 4 defence leaves 14, so the slug's 19 kills in a single hit and just one death is
    // observed.
    victim.ReceiveDmg(90.0f, nullptr);  // 14 health left
    SceneObject* node = battle.scene.AddChild(std::make_unique<SceneObject>("Recorder"));
    ReplyRecorder recorder(*node, battle, victim);
    // Counts taken before the hit let the checks compare changes instead of relying on how many
    // tanks or effects the battle starts with.
    const int aliveBefore = battle.world.EntityAlive();
    const std::size_t effectsBefore = battle.world.Effects().size();

    Projectile* slug = battle.pools.GetSlug(shooter, victim.Pos(), Config::SlugDist);
    // The sender is the recorder while the slug belongs to the shooter. This separates the two
    // roles: the reply follows the sender, and the kill feed names the projectile's owner.
    battle.dispatcher.DispatchMsg(0.0f, recorder.ID(), victim.ID(), MessageType::ProjectileHit,
                                  slug);

    ASSERT_EQ(recorder.replies, std::vector<MessageType>{MessageType::YouKilledMe});
    EXPECT_TRUE(recorder.victimDeadAtReply);
    EXPECT_EQ(recorder.aliveAtReply, aliveBefore - 1);      // PlayerDead ran first
    EXPECT_EQ(recorder.effectsAtReply, effectsBefore + 1);  // the big explosion
    EXPECT_EQ(recorder.killFeedAtReply, 1u);                // the kill feed line
    EXPECT_EQ(battle.hud.KillInfos()[0].killer, shooter.Name());
    EXPECT_EQ(shooter.Kill(), 0);  // the reply went to the sender, not to the projectile's owner
}

TEST(TankKill, PossessedTankDeathShowsEveryTank) {
    TankTestWorld battle;
    battle.setup.hasFOV = true;
    Tank& user = battle.Add({0.0f, 0.0f}, Team::Blue, nullptr, true);
    Tank& bot = battle.Add({20.0f, 0.0f}, Team::Red);
    // Hidden first, so that the tank and its label can be visible at the end only because the
    // possessed tank's death showed them.
    bot.SetVisibility(false);
    user.ReceiveDmg(200.0f, &bot);
    EXPECT_TRUE(user.IsDead());
    EXPECT_TRUE(bot.View()->ActiveSelf());
    EXPECT_TRUE(bot.GetBotInfo().Label().ActiveSelf());
}

TEST(TankMessages, UnknownKindsAreNotHandled) {
    TankTestWorld battle;
    Tank& bot = battle.Add({0.0f, 0.0f});
    for (MessageType type : {MessageType::Blank, MessageType::GoalQueueEmpty, MessageType::OpenDoor,
                             MessageType::BotRemoved}) {
        // Calls the handler directly, so the return value can be read; false reports the message
        // as not handled, and the checks below confirm that it changed neither health nor kills.
        EXPECT_FALSE(bot.HandleMessage(Telegram(0.0f, -1, bot.ID(), type, nullptr)));
    }
    EXPECT_FLOAT_EQ(bot.Health(), 100.0f);
    EXPECT_EQ(bot.Kill(), 0);
}

TEST(TankMessages, GunshotMakesTheShooterRemembered) {
    TankTestWorld battle;
    Tank& hearer = battle.Add({0.0f, 0.0f}, Team::Blue);
    // Twelve units is beyond the 8 unit sight range of a computer tank, so the hearer can know of
    // the shooter only through the sound. The telegram's sender is -1, which leaves the payload as
    // the only clue to who fired.
    Tank& shooter = battle.Add({12.0f, 0.0f}, Team::Red);
    EXPECT_TRUE(
        hearer.HandleMessage(Telegram(0.0f, -1, hearer.ID(), MessageType::GunshotSound, &shooter)));
    EXPECT_TRUE(hearer.GetSensoryMemory().CanOpponentBeSensed(&shooter));
    EXPECT_EQ(hearer.GetSensoryMemory().GetLastRecordedPositionOfOpponent(&shooter), shooter.Pos());
}

// ---- Levels --------------------------------------------------------------------------------

void CreditKill(Tank& killer, const Tank& victim) {
    // Sends only the victim's reply, without any damage, so the same living victim can be credited
    // again and again.
    killer.Context().dispatcher->DispatchMsg(0.0f, victim.ID(), killer.ID(),
                                             MessageType::YouKilledMe);
}

TEST(TankLevels, LevelsFollowTheKillTable) {
    TankTestWorld battle;
    Tank& bot = battle.Add({0.0f, 0.0f}, Team::Red);
    Tank& victim = battle.Add({5.0f, 0.0f}, Team::Blue);
    // The level after each kill in turn: kills 1, 3 and 6 raise it, to 2, 3 and 4, and the others
    // leave it alone.
    const std::vector<int> expected = {2, 2, 3, 3, 3, 4};
    for (int level : expected) {
        const float speed = bot.MaxSpeed();
        const float attack = bot.Attack();
        const float defence = bot.Defence();
        const float maxHealth = bot.MaxHealth();
        const int before = bot.Lv();
        CreditKill(bot, victim);
        EXPECT_EQ(bot.Lv(), level);
        // Which stat grows is random, so the test asks only whether any did. A level-up cannot
        // pass without a gain, because speed rises when nothing else does.
        const bool raised = bot.MaxSpeed() > speed || bot.Attack() > attack ||
                            bot.Defence() > defence || bot.MaxHealth() > maxHealth;
        EXPECT_EQ(raised, level > before) << "after " << bot.Kill() << " kills";
    }
    EXPECT_EQ(bot.Kill(), 6);
}

TEST(TankLevels, WithLevelsOffKillsCountButTheLevelStays) {
    TankTestWorld battle;
    // Turned off before the tanks are added. With levels on, the three kills below would have
    // brought the tank to level 3.
    battle.setup.hasExp = false;
    Tank& bot = battle.Add({0.0f, 0.0f}, Team::Red);
    Tank& victim = battle.Add({5.0f, 0.0f}, Team::Blue);
    for (int i = 0; i < 3; ++i) {
        CreditKill(bot, victim);
    }
    EXPECT_EQ(bot.Kill(), 3);
    EXPECT_EQ(bot.Lv(), 1);
    EXPECT_FLOAT_EQ(bot.MaxSpeed(), 1.6f);
}

// The four draws of a level-up, in order, replayed from the same seed.
TEST(TankLevels, GainsFollowFourDrawsInOrder) {
    bool sawSpeedAsOnlyGain = false;
    bool sawEveryStat = false;
    for (std::uint32_t seed = 1; seed <= 60; ++seed) {
        TankTestWorld battle;
        Tank& bot = battle.Add({0.0f, 0.0f}, Team::Red);
        Tank& victim = battle.Add({5.0f, 0.0f}, Team::Blue);
        bot.SetTrack(true);
        // Empties the list of gains, so the labels read after the kill belong to this level-up
        // alone.
        battle.hud.TakeAddedStats();
        bot.ReceiveDmg(24.0f, nullptr);  // 80 health, so the health gain is visible
        Random::Seed(seed);
        // Four draws decide the gains; the fifth is what the source must give next, and it shows
        // afterwards that the level-up took neither more nor fewer.
        float draws[5];
        for (float& draw : draws) {
            draw = Random::Value();
        }
        Random::Seed(seed);
        CreditKill(bot, victim);

        const bool hp = draws[0] < 0.7f;
        const bool atk = draws[1] < 0.3f;
        const bool def = draws[2] < 0.2f;
        // Speed has its own chance and is also the fallback. Draws of 0.9, 0.5, 0.5 and 0.8 miss
        // every chance, yet the tank still gains speed.
        const bool mov = draws[3] < 0.3f || !(hp || atk || def);
        EXPECT_FLOAT_EQ(bot.MaxHealth(), hp ? 103.0f : 100.0f) << "seed " << seed;
        // The health gain adds 3 to the current health as well as to the maximum, so a tank at 80
        // goes to 83 and is not refilled.
        EXPECT_FLOAT_EQ(bot.Health(), hp ? 83.0f : 80.0f) << "seed " << seed;
        EXPECT_FLOAT_EQ(bot.Attack(), atk ? 9.0f : 8.0f) << "seed " << seed;
        EXPECT_FLOAT_EQ(bot.Defence(), def ? 5.0f : 4.0f) << "seed " << seed;
        EXPECT_FLOAT_EQ(bot.MaxSpeed(), mov ? 1.6f * 1.03f : 1.6f) << "seed " << seed;
        // Exactly four draws were used.
        EXPECT_FLOAT_EQ(Random::Value(), draws[4]) << "seed " << seed;

        std::vector<std::string> labels;
        for (const AddedStat& gain : battle.hud.TakeAddedStats()) {
            labels.push_back(gain.stat);
        }
        std::vector<std::string> expected;
        // The labels are expected in the order of the draws, so the comparison checks the order of
        // display along with the set of gains.
        if (hp)
            expected.push_back("HP");
        if (atk)
            expected.push_back("Atk");
        if (def)
            expected.push_back("Def");
        if (mov)
            expected.push_back("Mov");
        EXPECT_EQ(labels, expected) << "seed " << seed;
        sawSpeedAsOnlyGain |= mov && !(hp || atk || def);
        sawEveryStat |= hp && atk && def;
    }
    // Proves that the seeds include a level-up with speed alone; without one, the fallback rule
    // would have gone untested.
    EXPECT_TRUE(sawSpeedAsOnlyGain);
}

// The level-up happens as usual, but the tank is not tracked, so none of its gains may reach the
// display.
TEST(TankLevels, UntrackedTankShowsNoStatGains) {
    TankTestWorld battle;
    Tank& bot = battle.Add({0.0f, 0.0f}, Team::Red);
    Tank& victim = battle.Add({5.0f, 0.0f}, Team::Blue);
    CreditKill(bot, victim);
    EXPECT_EQ(bot.Lv(), 2);
    EXPECT_TRUE(battle.hud.AddedStats().empty());
}

// ---- Health items and resets ---------------------------------------------------------------

TEST(TankHealth, HealthItemNeverGoesAboveMaximum) {
    TankTestWorld battle;
    Tank& bot = battle.Add({0.0f, 0.0f});
    bot.SetTrack(true);
    bot.ReceiveDmg(44.0f, nullptr);  // 60 left
    // Forgets the sounds played so far, so the count below covers only the first health item.
    Audio::Null().Clear();
    bot.IncreaseHealth(30.0f);
    EXPECT_FLOAT_EQ(bot.Health(), 90.0f);
    // One play is expected when the sound manager has sound and none otherwise, so the test holds
    // in both setups.
    EXPECT_EQ(
        Audio::Null().Count(NullAudioBackend::Kind::PlayOneShot, battle.sounds.Health()->Name()),
        battle.sounds.HasSound() ? 1 : 0);
    // 90 plus 30 would be 120; the result stops at the maximum of 100, and the display text and
    // the bar must show the capped value.
    bot.IncreaseHealth(30.0f);
    EXPECT_FLOAT_EQ(bot.Health(), 100.0f);
    EXPECT_EQ(battle.hud.HealthText(), "100");
    EXPECT_FLOAT_EQ(bot.GetBotInfo().HpRect()->LocalScale().x, bot.GetBotInfo().MaxWidth());
}

TEST(TankReset, NextMatchRestoresTheTankButKeepsKillsLevelAndStats) {
    TankTestWorld battle;
    Tank& bot = battle.Add({0.0f, 0.0f}, Team::Red);
    Tank& victim = battle.Add({5.0f, 0.0f}, Team::Blue);
    CreditKill(bot, victim);
    // Read after the level-up, because its gains are random: the maximum may be 100 or 103, and
    // Reset must refill to whichever it is.
    const float maxHealth = bot.MaxHealth();
    const float speed = bot.MaxSpeed();
    // A target, tracking, a visible aim indicator and a fatal hit give Reset something to undo, so
    // the checks below cannot pass on a tank that was already clean.
    bot.GetTargetingSystem().SetTarget(&victim);
    bot.SetTrack(true);
    bot.AimView()->SetActive(true);
    // Far more than the health left, so the tank dies whatever defence or health the level-up gave
    // it.
    bot.ReceiveDmg(300.0f, nullptr);
    ASSERT_TRUE(bot.IsDead());
    bot.Deactivate();

    bot.Reset({4.0f, 4.0f});
    EXPECT_TRUE(bot.IsAlive());
    EXPECT_TRUE(bot.IsActivated());
    EXPECT_EQ(bot.Pos(), (Vector2{4.0f, 4.0f}));
    EXPECT_FLOAT_EQ(bot.Health(), maxHealth);
    EXPECT_FALSE(bot.IsHit());
    EXPECT_FALSE(bot.HitView()->ActiveSelf());
    EXPECT_FALSE(bot.AimView()->ActiveSelf());
    EXPECT_FALSE(bot.IsTracked());
    EXPECT_FALSE(bot.Listener().IsEnabled());
    EXPECT_TRUE(bot.View()->ActiveSelf());
    EXPECT_EQ(bot.GetTargetingSystem().GetTarget(), nullptr);
    EXPECT_FLOAT_EQ(bot.Heading().Length(), 1.0f);
    EXPECT_EQ(bot.Kill(), 1);
    EXPECT_EQ(bot.Lv(), 2);
    EXPECT_FLOAT_EQ(bot.MaxSpeed(), speed);
}

TEST(TankReset, BattleStatResetGoesBackToLevelOneAndBaseStatsButKeepsHealth) {
    TankTestWorld battle;
    Tank& bot = battle.Add({0.0f, 0.0f}, Team::Red);
    Tank& victim = battle.Add({5.0f, 0.0f}, Team::Blue);
    // Six kills reach level 4, so three rounds of gains have to be taken back.
    for (int i = 0; i < 6; ++i) {
        CreditKill(bot, victim);
    }
    bot.ReceiveDmg(14.0f, nullptr);
    // Recorded, not worked out, because the random gains may have changed both the maximum health
    // and the defence that reduced this hit.
    const float health = bot.Health();
    bot.ResetBattleStat();
    EXPECT_EQ(bot.Kill(), 0);
    EXPECT_EQ(bot.Dead(), 0);
    EXPECT_EQ(bot.Lv(), 1);
    EXPECT_FLOAT_EQ(bot.MaxHealth(), 100.0f);
    EXPECT_FLOAT_EQ(bot.Attack(), 8.0f);
    EXPECT_FLOAT_EQ(bot.Defence(), 4.0f);
    EXPECT_FLOAT_EQ(bot.MaxSpeed(), 1.6f);
    // Health must be left as it was, neither refilled nor recalculated, although the maximum went
    // back to 100.
    EXPECT_FLOAT_EQ(bot.Health(), health);
}

TEST(TankDisplay, NameAndVisibilityReachTheLabel) {
    TankTestWorld battle;
    Tank& bot = battle.Add({0.0f, 0.0f});
    bot.SetName("Ryan");
    EXPECT_EQ(bot.Name(), "Ryan");
    EXPECT_EQ(bot.GetBotInfo().NameText()->Text(), "Ryan");
    bot.SetVisibility(false);
    EXPECT_FALSE(bot.View()->ActiveSelf());
    // Hiding the tank has to hide two objects, its own view and the label held by its BotInfo; the
    // second would otherwise stay on screen and give its position away.
    EXPECT_FALSE(bot.GetBotInfo().Label().ActiveSelf());
}

}  // namespace
}  // namespace tanks
