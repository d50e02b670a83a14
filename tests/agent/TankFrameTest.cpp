// A computer tank's whole frame on the test arena: its regulators pace vision, targeting,
// weapon choice and trigger tests, and it aims and fires at what it sees.
#include <gtest/gtest.h>

#include "agent/Tank.h"
#include "arms/sound/ShakeManager.h"
#include "arms/weapons/WeaponSystem.h"
#include "brain/SensoryMemory.h"
#include "brain/TargetingSystem.h"
#include "core/BattleFixture.h"
#include "core/World.h"
#include "entity/Regulator.h"
#include "platform/Clock.h"
#include "space/nav/PathManager.h"

namespace tanks {
namespace {

class TankFrameTest : public test::BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        setup.mode = GameMode::Survival;
        setup.totalPlayer = 3;
        setup.hasItems = false;
        setup.wpType = WpType::Blaster;
        Load({true, false});
        World& world = scene->GetWorld();
        world.Entities()[0]->SetPos({-8.5f, -4.5f});
        bot = world.Entities()[1];
        enemy = world.Entities()[2];
        bot->SetPos({3.0f, 4.5f});
        bot->SetHeading({0.0f, -1.0f});
        enemy->SetPos({7.0f, 4.5f});
    }

    // One frame of the bot alone, with the game clock moving on.
    void Step(float dt = 1.0f / 60.0f) {
        Clock::Main().Tick(dt);
        scene->Paths().BeginFrame();
        bot->UpdateGame(dt);
    }

    Tank* bot = nullptr;
    Tank* enemy = nullptr;
};

TEST_F(TankFrameTest, FirstUpdateSeesTargetsAndTestsTriggersThenRegulatorsWait) {
    Step();
    EXPECT_TRUE(bot->GetSensoryMemory().IsOpponentWithinFOV(enemy));
    EXPECT_EQ(bot->GetTargetingSystem().GetTarget(), enemy);
    EXPECT_TRUE(bot->IsReadyForTriggerUpdate());

    // Vision is paced at 0.25 s: an enemy that moves away is still seen where it was.
    enemy->SetPos({7.0f, -4.5f});
    Step();
    EXPECT_FALSE(bot->IsReadyForTriggerUpdate());
    EXPECT_FALSE(bot->SensoryRegulator().IsReady());
    EXPECT_EQ(bot->GetSensoryMemory().GetLastRecordedPositionOfOpponent(enemy),
              (Vector2{7.0f, 4.5f}));
}

TEST_F(TankFrameTest, BotAimsAtAVisibleEnemyAndFiresAfterItsReactionTime) {
    World& world = scene->GetWorld();
    float firstShot = -1.0f;
    bool recoiled = false;
    for (int frame = 0; frame < 120 && firstShot < 0.0f; ++frame) {
        const std::size_t before = world.Projectiles().size();
        Step();
        if (world.Projectiles().size() > before) {
            firstShot = Clock::Main().Time();
            recoiled = bot->GetShake().RecoilTime() > 0.0f;
        }
    }
    ASSERT_GT(firstShot, 0.0f);
    // The enemy became visible at the first update, one frame in.
    EXPECT_GT(firstShot - 1.0f / 60.0f, bot->GetWeaponSystem().ReactionTime());
    EXPECT_TRUE(bot->GetWeaponSystem().IsAimingTarget());
    EXPECT_TRUE(recoiled);
}

}  // namespace
}  // namespace tanks
