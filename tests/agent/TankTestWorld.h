#pragma once
// A small battle without a map for the tank, perception and targeting tests: a scene,
// the dispatcher, the sounds, the armory and pools (tanks take their weapons from them), the tank
// factory, a heads-up display and a world whose tanks and walls the test chooses.
//
// The game clock and the shared random source start fresh; no tank dies into a match
// end (the world believes the result was already shown).
#include <memory>
#include <vector>

#include "agent/BotFactory.h"
#include "agent/BotInfo.h"
#include "agent/Tank.h"
#include "arms/pools/ArmoryFactory.h"
#include "arms/pools/PoolManager.h"
#include "arms/sound/SoundManager.h"
#include "arms/triggers/TriggerFactory.h"
#include "core/GameSetup.h"
#include "core/World.h"
#include "entity/Dispatcher.h"
#include "platform/Clock.h"
#include "platform/Input.h"
#include "platform/Random.h"
#include "platform/SceneObject.h"
#include "platform/Tween.h"
#include "space/geometry/Wall2D.h"
#include "space/map/WallIndex.h"
#include "ui/UserInfo.h"
#include "ui/UserInput.h"

namespace tanks::testing {

class TankTestWorld {
public:
    explicit TankTestWorld(GameMode mode = GameMode::Survival) {
        Clock::Main().Reset();
        // Waits are single frames of any length, so times in the tests are exact.
        Clock::Main().SetMaximumDeltaTime(1.0e6f);
        Random::Seed(7);
        TweenManager::Main().KillAll();
        setup.mode = mode;
        setup.hasFOV = false;
        setup.hasExp = true;
        setup.canHitAlly = false;
        world.SetMatchState({.redAlive = 6, .blueAlive = 6, .resultShown = true});
        world.SetControls(&input);
        Publish();
    }
    ~TankTestWorld() {
        TweenManager::Main().KillAll();
        Clock::Main().Reset();
    }
    TankTestWorld(const TankTestWorld&) = delete;
    TankTestWorld& operator=(const TankTestWorld&) = delete;

    // A tank of `team` at pos, initialised as a computer tank (or the possessed one)
    // with the blaster, against `enemies` (null: every other tank).
    Tank& Add(Vector2 pos, Team team = Team::Blue, const TankSet* enemies = nullptr,
              bool possessed = false, ItemType wp = ItemType::Blaster) {
        std::unique_ptr<Tank> bot =
            team == Team::Blue ? factory.CreateBlueBot(pos) : factory.CreateRedBot(pos);
        bot->Init(context, pos, possessed, wp, team, GameDifficulty::Normal, enemies);
        tanks.push_back(std::move(bot));
        Publish();
        return *tanks.back();
    }

    void AddWall(Vector2 a, Vector2 b) {
        std::vector<Wall2D> list = walls.Walls();
        list.emplace_back(a, b);
        walls = WallIndex(std::move(list));
        Publish();
    }

    // Advances the game clock by `seconds` in one frame.
    static void Wait(float seconds) { Clock::Main().Tick(seconds); }

    GameSetup setup;
    SceneObject scene{"Battle"};
    Dispatcher dispatcher;
    SoundManager sounds;
    ArmoryFactory armory{scene, &sounds};
    TriggerFactory triggerFactory{scene};
    PoolManager pools{armory, triggerFactory};
    BotFactory factory{scene};
    UserInfo hud;
    Input devices;
    UserInput input{devices, nullptr};
    BattleContext context{
        .events = &hud, .pools = &pools, .sounds = &sounds, .dispatcher = &dispatcher};
    World world{setup, context};
    WallIndex walls;
    std::vector<std::unique_ptr<Tank>> tanks;

private:
    void Publish() {
        std::vector<Tank*> bots;
        for (const auto& bot : tanks) {
            bots.push_back(bot.get());
        }
        world.UseTanksAndWalls(std::move(bots), &walls);
    }
};

}  // namespace tanks::testing
