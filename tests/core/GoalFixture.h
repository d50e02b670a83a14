#pragma once
// Goals driven by hand on a real tank of the test arena: the battle is loaded but the
// world's frames are not run, so only the goal under test moves the tank. Messages reach
// the goal through the tank's brain, where the goal is installed as the only strategy.
#include <memory>

#include "agent/Tank.h"
#include "arms/triggers/Trigger.h"
#include "arms/triggers/TriggerSystem.h"
#include "brain/GoalThink.h"
#include "brain/SensoryMemory.h"
#include "brain/TargetingSystem.h"
#include "core/BattleFixture.h"
#include "core/World.h"
#include "entity/Telegram.h"
#include "space/locomotion/Movement.h"
#include "space/nav/PathManager.h"
#include "space/nav/PathPlanner.h"

namespace tanks::test {

class GoalOnTankTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        setup.mode = GameMode::Survival;
        setup.totalPlayer = 3;
        setup.hasItems = true;
        setup.wpType = WpType::Blaster;  // no rounds of the strong weapons
        Load({true, false});
        World& world = scene->GetWorld();
        bot = world.Entities()[1];
        enemy = world.Entities()[2];
        Place(*world.Entities()[0], {-8.5f, -4.5f});
        // Health items start hidden until their first respawn time runs out: show them.
        for (Trigger* trigger : world.GetTriggerSystem()->Triggers()) {
            trigger->SetActive();
        }
    }

    static void Place(Tank& tank, Vector2 pos, Vector2 heading = {1.0f, 0.0f}) {
        tank.SetPos(pos);
        tank.SetHeading(heading);
    }

    // Installs `goal` as the brain's strategy so that the planner's messages reach it.
    template <class G>
    G& Install(std::unique_ptr<G> goal) {
        G& ref = *goal;
        bot->GetBrain().Reset();
        bot->GetBrain().AddSubgoal(std::move(goal));
        return ref;
    }

    // One frame of the bot alone: finished searches, messages, locomotion, then the goal.
    GoalStatus Step(Goal& goal, float dt = 1.0f / 60.0f) {
        scene->Paths().BeginFrame();
        bot->GetPathPlanner().UpdateGame();
        bot->GetMovement().UpdateGame(dt);
        return goal.Process();
    }

    // The bot sees what is around it now and picks its target.
    void Sense() {
        bot->GetSensoryMemory().UpdateVision();
        bot->GetTargetingSystem().UpdateGame();
    }

    void Send(MessageType type, BaseGameEntity* info = nullptr) {
        bot->HandleMessage(Telegram(0.0f, Telegram::SystemSender, bot->ID(), type, info));
    }

    Tank* bot = nullptr;
    Tank* enemy = nullptr;
};

}  // namespace tanks::test
