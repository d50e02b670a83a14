// Projectiles in flight: what they hit, where they stop and when they die.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "CaseNames.h"
#include "arms/WeaponTestBattle.h"
#include "arms/pools/PoolManager.h"
#include "arms/projectiles/Bolt.h"
#include "arms/projectiles/Pellet.h"
#include "arms/projectiles/Rocket.h"
#include "arms/projectiles/Slug.h"
#include "core/MatchDisplay.h"
#include "entity/Dispatcher.h"
#include "entity/MessageType.h"
#include "ui/Advertising.h"
#include "ui/IngameMenu.h"

namespace tanks {
namespace {

using testing::WeaponTestBattle;

constexpr float Frame = 1.0f / 60.0f;
// Damage per counted hit on a fresh tank (attack 8, defence 4).
constexpr float BoltHit = 8.0f + 4.0f - 4.0f;
constexpr float RocketHit = 8.0f + 3.0f - 4.0f;
constexpr float SlugHit = 8.0f + 15.0f - 4.0f;

class ProjectileTest : public ::testing::Test {
protected:
    // Updates until the projectile is dead, at most `frames` times; the updates run.
    static int FlyUntilDead(Projectile& p, float dt = Frame, int frames = 10000) {
        int n = 0;
        while (!p.IsDead() && n < frames) {
            p.UpdateGame(dt);
            ++n;
        }
        return n;
    }

    WeaponTestBattle battle;
};

TEST_F(ProjectileTest, ABoltCarriesTheShootersAttackPlusFourAndStartsAtTheMuzzle) {
    Tank& shooter = battle.Place({0, 0});
    shooter.SetAttack(10.0f);
    Bolt* bolt = battle.pools.GetBolt(shooter, {5, 0}, Config::BoltDist);
    ASSERT_NE(bolt, nullptr);
    EXPECT_FLOAT_EQ(bolt->Damage(), 14.0f);
    EXPECT_EQ(bolt->Shooter(), &shooter);
    EXPECT_TRUE(bolt->Origin() == shooter.ShotPos());
    EXPECT_TRUE(bolt->Pos() == shooter.ShotPos());
    EXPECT_FLOAT_EQ(bolt->BRadius(), Config::BoltRadius);
    EXPECT_FLOAT_EQ(bolt->MaxSpeed(), Config::BoltSpeed);
    EXPECT_FLOAT_EQ(bolt->MoveLeft(), Config::BoltDist);
    EXPECT_FALSE(bolt->IsDead());
    EXPECT_FALSE(bolt->HasImpacted());
}

TEST_F(ProjectileTest, ABoltHitsInTheStepThatPassesTheTanksCentreNotWhenItFirstTouches) {
    Tank& shooter = battle.Place({0, 0});
    Tank& victim = battle.Place({3.0f, 0.3f});
    Bolt* bolt = battle.pools.GetBolt(shooter, {3.0f, 0.0f}, Config::BoltDist);
    // Fly while the step ends short of x = 3: already within the tank's radius, no hit.
    while (bolt->Pos().x + Config::BoltSpeed * Frame < 3.0f) {
        bolt->UpdateGame(Frame);
        ASSERT_FALSE(bolt->IsDead());
    }
    EXPECT_LT(Vector2::Distance(bolt->Pos(), victim.Pos()), victim.BRadius());
    EXPECT_FLOAT_EQ(WeaponTestBattle::Lost(victim), 0.0f);
    bolt->UpdateGame(Frame);
    EXPECT_TRUE(bolt->IsDead());
    EXPECT_TRUE(bolt->HasImpacted());
    EXPECT_FLOAT_EQ(WeaponTestBattle::Lost(victim), BoltHit);
}

TEST_F(ProjectileTest, ABoltWhoseStepCrossesTwoTanksHitsTheOneNearerItsOrigin) {
    Tank& shooter = battle.Place({0, 0});
    Tank& far = battle.Place({5, 0});  // earlier in the world's list
    Tank& near = battle.Place({3, 0});
    Bolt* bolt = battle.pools.GetBolt(shooter, {6, 0}, Config::BoltDist);
    bolt->UpdateGame(1.0f);  // one step of 7 units over both
    EXPECT_TRUE(bolt->IsDead());
    EXPECT_FLOAT_EQ(WeaponTestBattle::Lost(near), BoltHit);
    EXPECT_FLOAT_EQ(WeaponTestBattle::Lost(far), 0.0f);
}

TEST_F(ProjectileTest, ABoltThatMeetsNothingDiesOnTheStepThatUsesUpItsRange) {
    Tank& shooter = battle.Place({0, 0});
    Bolt* bolt = battle.pools.GetBolt(shooter, {5, 0}, Config::BoltDist);
    bolt->UpdateGame(0.5f);  // 3.5 of 8
    bolt->UpdateGame(0.5f);  // 7
    EXPECT_FALSE(bolt->IsDead());
    bolt->UpdateGame(0.5f);  // 10.5
    EXPECT_TRUE(bolt->IsDead());
    EXPECT_FALSE(bolt->HasImpacted());
}

TEST_F(ProjectileTest, ABoltStopsAtTheFirstWallItCrossesAndDamagesNobody) {
    Tank& shooter = battle.Place({0, 0});
    Tank& behind = battle.Place({4, 0});
    battle.AddWall({3, -2}, {3, 2});
    battle.AddWall({2, -2}, {2, 2});  // nearer, later in the list
    Bolt* bolt = battle.pools.GetBolt(shooter, {4, 0}, Config::BoltDist);
    FlyUntilDead(*bolt);
    EXPECT_TRUE(bolt->HasImpacted());
    EXPECT_NEAR(bolt->Pos().x, 2.0f, 1e-5f);
    EXPECT_NEAR(bolt->Pos().y, 0.0f, 1e-5f);
    EXPECT_TRUE(bolt->ImpactPoint() == bolt->Pos());
    EXPECT_FLOAT_EQ(WeaponTestBattle::Lost(behind), 0.0f);
}

TEST_F(ProjectileTest, WithinOneStepATankIsHitBeforeANearerWall) {
    Tank& shooter = battle.Place({0, 0});
    Tank& victim = battle.Place({3, 0});
    battle.AddWall({2, -2}, {2, 2});
    Bolt* bolt = battle.pools.GetBolt(shooter, {3, 0}, Config::BoltDist);
    bolt->UpdateGame(1.0f);  // the step crosses the wall at 2 and the tank at 3
    EXPECT_TRUE(bolt->IsDead());
    EXPECT_FLOAT_EQ(WeaponTestBattle::Lost(victim), BoltHit);
}

TEST_F(ProjectileTest, NeitherTheShooterNorADeactivatedTankIsCrossed) {
    Tank& shooter = battle.Place({0, 0});
    Tank& gone = battle.Place({2, 0});
    Tank& other = battle.Place({4, 0});
    gone.Deactivate();
    Bolt* bolt = battle.pools.GetBolt(shooter, {4, 0}, Config::BoltDist);
    std::vector<Tank*> crossed{&shooter, &gone};  // emptied first
    bolt->GetListOfIntersectingBots({-1, 0}, {5, 0}, crossed);
    ASSERT_EQ(crossed.size(), 1u);
    EXPECT_EQ(crossed[0], &other);
    EXPECT_EQ(bolt->GetClosestIntersectingBot({-1, 0}, {1, 0}), nullptr);
}

TEST_F(ProjectileTest, APelletStartsAtTheMuzzleHeadingFromTheTanksCentreToItsAim) {
    Tank& shooter = battle.Place({1, 1}, Vector2{0, 1});
    const Vector2 aim{4, 5};
    Pellet* pellet = battle.pools.GetPellet(shooter, aim, Config::PelletDist);
    EXPECT_TRUE(pellet->Origin() == shooter.ShotPos());
    EXPECT_FALSE(pellet->Origin() == shooter.Pos());
    EXPECT_TRUE(pellet->Heading() == (aim - shooter.Pos()).Normalized());
    EXPECT_FLOAT_EQ(pellet->Damage(), 8.0f + Config::PelletDamage);
    EXPECT_FLOAT_EQ(pellet->MaxSpeed(), Config::PelletSpeed);
}

TEST_F(ProjectileTest, ARocketHittingATankMovesOntoItAndItsBlastPulsesReachTheShooter) {
    Tank& shooter = battle.Place({0, 0});
    Tank& victim = battle.Place({1.6f, 0});
    Tank& bystander = battle.Place({1.6f, 4.0f});  // 4 from the impact: the second pulse only
    Tank& faraway = battle.Place({1.6f, 6.0f});    // beyond the largest blast
    Rocket* rocket = battle.pools.GetRocket(shooter, victim.Pos(), Config::RocketDist);
    while (!rocket->HasImpacted()) {
        rocket->UpdateGame(Frame);
        ASSERT_FALSE(rocket->IsDead());
    }
    EXPECT_TRUE(rocket->Pos() == victim.Pos());
    EXPECT_FLOAT_EQ(WeaponTestBattle::Lost(victim), RocketHit);  // at once, blast radius 0
    EXPECT_FLOAT_EQ(WeaponTestBattle::Lost(shooter), 0.0f);
    FlyUntilDead(*rocket);
    EXPECT_GT(rocket->CurrentBlastRadius(), Rocket::MaxBlastRadius);
    // At 60 frames per second two pulses follow, at radii of about 2.2 and 4.3.
    EXPECT_FLOAT_EQ(WeaponTestBattle::Lost(victim), 3 * RocketHit);
    EXPECT_FLOAT_EQ(WeaponTestBattle::Lost(shooter), 2 * RocketHit);
    EXPECT_FLOAT_EQ(WeaponTestBattle::Lost(bystander), RocketHit);
    EXPECT_FLOAT_EQ(WeaponTestBattle::Lost(faraway), 0.0f);
}

TEST_F(ProjectileTest, TheBlastGrowsTenUnitsASecondAndItsModelWithIt) {
    Tank& shooter = battle.Place({0, 0});
    battle.AddWall({1, -1}, {1, 1});
    Rocket* rocket = battle.pools.GetRocket(shooter, {3, 0}, Config::RocketDist);
    while (!rocket->HasImpacted())
        rocket->UpdateGame(Frame);
    EXPECT_NEAR(rocket->Pos().x, 1.0f, 1e-5f);  // on the wall
    rocket->UpdateGame(0.1f);
    EXPECT_NEAR(rocket->CurrentBlastRadius(), 1.0f, 1e-5f);
    EXPECT_NEAR(rocket->Scale().x, 1.0f, 1e-5f);
    EXPECT_NEAR(rocket->BRadius(), 0.5f, 1e-5f);
    EXPECT_FALSE(rocket->IsDead());
}

TEST_F(ProjectileTest, ARocketThatFliesItsRangeWithoutHittingDiesWithoutABlast) {
    Tank& shooter = battle.Place({0, 0});
    Tank& aside = battle.Place({3, 2});  // within a blast's reach of the path, never hit
    Rocket* rocket = battle.pools.GetRocket(shooter, {10, 0}, Config::RocketDist);
    const int frames = FlyUntilDead(*rocket);
    EXPECT_FALSE(rocket->HasImpacted());
    EXPECT_NEAR(frames * Frame * Config::RocketSpeed, Config::RocketDist, 0.1f);
    EXPECT_FLOAT_EQ(WeaponTestBattle::Lost(aside), 0.0f);
}

TEST_F(ProjectileTest, ASlugDamagesEveryTankInItsLineThroughWallsButNeverItsShooter) {
    Tank& shooter = battle.Place({0, 0});
    Tank& first = battle.Place({3, 0});
    Tank& behindWall = battle.Place({8, 0});
    Tank& offLine = battle.Place({5, 3});
    battle.AddWall({6, -2}, {6, 2});
    Slug* slug = battle.pools.GetSlug(shooter, {3, 0}, Config::SlugDist);
    slug->UpdateGame(Frame);
    EXPECT_TRUE(slug->HasImpacted());
    EXPECT_TRUE(slug->IsDead());
    EXPECT_FLOAT_EQ(WeaponTestBattle::Lost(first), SlugHit);
    EXPECT_FLOAT_EQ(WeaponTestBattle::Lost(behindWall), SlugHit);
    EXPECT_FLOAT_EQ(WeaponTestBattle::Lost(offLine), 0.0f);
    EXPECT_FLOAT_EQ(WeaponTestBattle::Lost(shooter), 0.0f);
    EXPECT_NEAR(slug->Pos().x, 6.0f, 1e-4f);  // its drawn end stops at the wall
}

// A slug updated with a frame time of 0 (a paused game) used to stay impacted and alive
// for ever: never updated again, never removed. It is dead after that update.
TEST_F(ProjectileTest, ASlugIsDeadAfterItsUpdateAlsoWithAFrameTimeOfZero) {
    Tank& shooter = battle.Place({0, 0});
    Slug* slug = battle.pools.GetSlug(shooter, {3, 0}, Config::SlugDist);
    battle.world.Launch(*slug);
    battle.world.UpdateProjectiles(0.0f);
    EXPECT_TRUE(slug->HasImpacted());
    EXPECT_TRUE(slug->IsDead());
    battle.world.UpdateProjectiles(0.0f);
    EXPECT_TRUE(battle.world.Projectiles().empty());
    EXPECT_EQ(battle.pools.SlugPool().Inactives().size(), 1u);
}

// A slug steers from its muzzle towards its aim point; aimed exactly at the muzzle it has
// no direction to steer by and goes straight ahead along its heading.
TEST_F(ProjectileTest, ASlugAimedAtItsOwnMuzzleGoesStraightAhead) {
    Tank& shooter = battle.Place({0, 0});
    Tank& ahead = battle.Place({5, 0});
    Slug* slug = battle.pools.GetSlug(shooter, shooter.ShotPos(), Config::SlugDist);
    slug->UpdateGame(Frame);
    EXPECT_TRUE(slug->IsDead());
    EXPECT_FLOAT_EQ(WeaponTestBattle::Lost(ahead), SlugHit);
}

// A rocket pulse whose first victim's death ends the series: the world reorders its tank
// list by kills while the pulse is going over it. Every tank in the blast is still hit,
// and only once.
TEST(RocketPulse, ADeathThatEndsTheSeriesMidPulseLeavesNoTankMissedOrHitTwice) {
    WeaponTestBattle battle;
    NoAdvertising adverts;
    IngameMenu menu(battle.world, Clock::Main(), battle.sounds, adverts);
    struct MenuDisplay : MatchDisplay {
        explicit MenuDisplay(IngameMenu& shown) : menu(shown) {}
        void SeriesEnded(int result) override { menu.ShowGameResult(result); }
        IngameMenu& menu;
    } display{menu};
    battle.world.SetDisplay(&display);
    battle.setup.hasExp = false;
    battle.setup.totalMatch = 1;
    Tank& shooter = battle.Place({0, 0});
    Tank& first = battle.Place({3, 0});
    Tank& second = battle.Place({3, 0});
    Tank& third = battle.Place({3, 0});
    // The series' last match; the first death leaves one tank alive: the series ends.
    battle.world.SetMatchState({.redAlive = 0,
                                .blueAlive = 2,
                                .matchesFinished = 1,
                                .resultShown = battle.world.HasShownMatch()});
    // More kills rank earlier once the series ends: the later tanks move forward.
    const auto credit = [&](const Tank& bot, int kills) {
        for (int i = 0; i < kills; ++i)
            battle.dispatcher.DispatchMsg(Dispatcher::SEND_MSG_IMMEDIATELY, first.ID(), bot.ID(),
                                          MessageType::YouKilledMe, nullptr);
    };
    credit(second, 1);
    credit(third, 2);
    ASSERT_EQ(third.Kill(), 2);
    first.SetHealth(1.0f);
    Rocket* rocket = battle.pools.GetRocket(shooter, first.Pos(), Config::RocketDist);
    while (!rocket->HasImpacted() && !rocket->IsDead())
        rocket->UpdateGame(Frame);
    ASSERT_TRUE(rocket->HasImpacted());
    EXPECT_TRUE(menu.gameResultShown);
    EXPECT_FALSE(first.IsAlive());
    EXPECT_FLOAT_EQ(WeaponTestBattle::Lost(second), RocketHit);
    EXPECT_FLOAT_EQ(WeaponTestBattle::Lost(third), RocketHit);
    EXPECT_FLOAT_EQ(WeaponTestBattle::Lost(shooter), 0.0f);
}

// A shot aimed at its shooter's own centre (a target standing on the shooter's spot) used
// to get no heading: every kind hung at the muzzle, alive for ever, and its pooled object
// never came back. It flies straight ahead along the turret (the shotgun's fan opens about
// it) and ends like any other shot.
struct OwnCentreCase {
    ItemType kind;
    std::vector<float> degrees;  // each projectile's heading about the turret's
    friend void PrintTo(const OwnCentreCase& c, std::ostream* os) { *os << ItemKindName(c.kind); }
};

class OwnCentreShotTest : public ::testing::TestWithParam<OwnCentreCase> {
protected:
    Weapon& Take(ItemType kind) { return battle.Lend(kind, shooter); }
    bool NoneLent() {
        return battle.pools.BoltPool().Actives().empty() &&
               battle.pools.PelletPool().Actives().empty() &&
               battle.pools.RocketPool().Actives().empty() &&
               battle.pools.SlugPool().Actives().empty();
    }

    WeaponTestBattle battle;
    Tank& shooter = battle.Place({0, 0}, Vector2{0, 1});
    Tank& behind = battle.Place({0, -3});
};

TEST_P(OwnCentreShotTest, FliesAlongTheTurretAndEnds) {
    const OwnCentreCase& c = GetParam();
    ASSERT_TRUE(Take(c.kind).ShootAt(shooter.Pos()));
    auto& flying = battle.world.Projectiles();
    ASSERT_EQ(flying.size(), c.degrees.size());
    for (std::size_t i = 0; i < flying.size(); ++i) {
        EXPECT_NEAR(flying[i]->Heading().Length(), 1.0f, 1e-5f);
        EXPECT_NEAR(Vector2::SignedAngle(shooter.Heading(), flying[i]->Heading()), c.degrees[i],
                    1e-3f);
    }
    battle.world.UpdateProjectiles(Frame);
    for (Projectile* p : flying)
        EXPECT_GT(Vector2::Dot(p->Pos() - p->Origin(), shooter.Heading()), 0.0f);
    for (int frame = 0; frame < 6000 && !flying.empty(); ++frame)  // 100 s
        battle.world.UpdateProjectiles(Frame);
    EXPECT_TRUE(flying.empty());
    EXPECT_TRUE(NoneLent());
    EXPECT_FLOAT_EQ(WeaponTestBattle::Lost(behind), 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Kinds, OwnCentreShotTest,
                         ::testing::Values(OwnCentreCase{ItemType::Blaster, {0.0f}},
                                           OwnCentreCase{ItemType::Shotgun, {-15.0f, 0.0f, 15.0f}},
                                           OwnCentreCase{ItemType::Rocket, {0.0f}},
                                           OwnCentreCase{ItemType::RailGun, {0.0f}}),
                         ::tanks::test::PrintedName());

}  // namespace
}  // namespace tanks
