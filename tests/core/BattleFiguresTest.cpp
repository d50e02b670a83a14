// The figures the simulator reports beyond kills: the stuck-bot watch and the recorded
// shots, hits, damage and items.
#include <gtest/gtest.h>

#include "agent/BattleStats.h"
#include "agent/Tank.h"
#include "core/BattleFixture.h"
#include "core/StuckDetector.h"
#include "core/World.h"

namespace tanks::test {
namespace {

// A survival battle of three tanks. It is loaded but no frames run unless a test calls RunFor, so
// tanks stay where the test puts them.
class BattleFiguresTest : public BattleTest {
protected:
    // The settings come after the base SetUp, which resets shared state, and before Load, which
    // builds the scene from them.
    void SetUp() override {
        BattleTest::SetUp();
        setup.mode = GameMode::Survival;
        setup.totalPlayer = 3;
        Load();
    }
    const std::vector<Tank*>& Tanks() const { return scene->GetWorld().Entities(); }
};

// Tank 0 is passed as the one not to watch. Creeping 0.01 units a second still counts as standing
// still, so the report falls at 20 s, and going on to 30 s must not add a second one.
TEST_F(BattleFiguresTest, TankStandingStillFor20SecondsIsReportedOnceWithItsGoals) {
    StuckDetector stuck;
    Tank& still = *Tanks()[1];
    Tank& moving = *Tanks()[2];
    for (int second = 0; second <= 30; ++second) {
        still.SetPos({4.5f + 0.01f * static_cast<float>(second), 2.5f});  // creeps 0.3 units
        // The moving tank drives from x = -8.5 to 2.9 in 19 seconds, then jumps back to the start
        // and repeats.
        moving.SetPos({-8.5f + 0.6f * static_cast<float>(second % 20), -4.5f});
        stuck.Check(Tanks(), Tanks()[0], 0, static_cast<float>(second));
    }
    ASSERT_EQ(stuck.Reports().size(), 1u);
    const StuckReport& report = stuck.Reports()[0];
    EXPECT_EQ(report.name, still.Name());
    EXPECT_FLOAT_EQ(report.time, 20.0f);
    // A search backwards from position 0 can only match at the very start, so this asks whether
    // the goals begin with "Think".
    EXPECT_EQ(report.goals.rfind("Think", 0), 0u);
}

// No tank moves here. Tank 1 is excluded by the argument and tank 2 is dead, which leaves tank 0.
// After its first report the count of 20 seconds starts again, so 45 seconds give two reports.
TEST_F(BattleFiguresTest, UnwatchedAndDeadTanksAreNeverReported) {
    StuckDetector stuck;
    Tanks()[2]->SetDead();
    for (int second = 0; second <= 45; ++second) {
        stuck.Check(Tanks(), Tanks()[1], 0, static_cast<float>(second));
    }
    ASSERT_EQ(stuck.Reports().size(), 2u);  // the first tank, at 20 s and at 40 s
    EXPECT_EQ(stuck.Reports()[0].name, Tanks()[0]->Name());
    EXPECT_FLOAT_EQ(stuck.Reports()[1].time, 40.0f);
}

// A hit without a shooter adds to the victim's damage only: the victim takes 7 + 1 = 8, while the
// shooter keeps one hit and 7 dealt.
TEST_F(BattleFiguresTest, ShotsHitsAndItemsAddUpPerTank) {
    Tank& shooter = *Tanks()[0];
    Tank& victim = *Tanks()[1];
    {
        BattleStats stats;
        stats.RecordShot(shooter, ItemType::Rocket);
        stats.RecordShot(shooter, ItemType::Rocket);
        stats.RecordHit(&shooter, victim, 7.0f);
        stats.RecordHit(nullptr, victim, 1.0f);
        stats.RecordItem(victim, ItemType::Health);
        stats.RecordItem(victim, ItemType::RailGun);
        EXPECT_EQ(stats.Of(shooter).shots[static_cast<int>(ItemType::Rocket)], 2);
        EXPECT_EQ(stats.Of(shooter).hits, 1);
        EXPECT_FLOAT_EQ(stats.Of(shooter).damageDealt, 7.0f);
        EXPECT_FLOAT_EQ(stats.Of(victim).damageTaken, 8.0f);
        EXPECT_EQ(stats.Of(victim).healthPicked, 1);
        EXPECT_EQ(stats.Of(victim).weaponsPicked, 1);
    }
}

TEST_F(BattleFiguresTest, HitsOfABattleAreCounted) {
    // This is a reference, so the sums below read the figures as they stand after the battle has
    // run.
    const BattleStats& stats = scene->Figures();
    // The run stops once the world has shown the match or after 60 seconds of game time; either is
    // enough for the sums.
    RunFor(60.0f, [this] { return scene->GetWorld().HasShownMatch(); });
    int shots = 0;
    int hits = 0;
    float dealt = 0.0f;
    for (const Tank* bot : Tanks()) {
        for (int count : stats.Of(*bot).shots) {
            shots += count;
        }
        hits += stats.Of(*bot).hits;
        dealt += stats.Of(*bot).damageDealt;
    }
    EXPECT_GT(shots, 0);
    EXPECT_GT(hits, 0);
    EXPECT_GT(dealt, 0.0f);
}

}  // namespace
}  // namespace tanks::test
