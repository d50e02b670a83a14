// The cost of one flight step of a projectile, which tests every tank of the world and,
// when none is hit, every wall: a bolt crossing an open arena of 12 tanks and 40 walls,
// and a slug's single update over the same arena.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "agent/BotFactory.h"
#include "agent/Tank.h"
#include "arms/pools/ArmoryFactory.h"
#include "arms/pools/PoolManager.h"
#include "arms/triggers/TriggerFactory.h"
#include "core/GameSetup.h"
#include "core/World.h"
#include "entity/Dispatcher.h"
#include "platform/Clock.h"
#include "platform/Random.h"
#include "platform/SceneObject.h"
#include "space/geometry/Wall2D.h"
#include "space/map/WallIndex.h"
#include "ui/UserInfo.h"

namespace tanks {
namespace {

// A shooter and eleven tanks in two rows beside its line of fire, and forty short walls
// beyond the rows: every step tests all tanks and all walls and hits nothing.
class Arena {
public:
    Arena() {
        Clock::Main().Reset();
        Random::Seed(3);
        world.SetMatchState({.resultShown = true});
        for (int i = 0; i < 12; ++i) {
            const Vector2 pos =
                i == 0 ? Vector2{-2.0f, 0.0f}
                       : Vector2{static_cast<float>(i % 6) * 3.0f, i < 6 ? 2.0f : -2.0f};
            std::unique_ptr<Tank> bot = factory.CreateRedBot(pos);
            bot->Init(context, pos, false, ItemType::Blaster, Team::Red, GameDifficulty::Normal,
                      nullptr);
            tanks.push_back(std::move(bot));
        }
        std::vector<Wall2D> list;
        for (int i = 0; i < 40; ++i) {
            const float x = static_cast<float>(i) * 0.5f;
            list.emplace_back(Vector2{x, 10.0f}, Vector2{x + 0.4f, 12.0f});
        }
        walls = WallIndex(std::move(list));
        std::vector<Tank*> bots;
        for (const auto& bot : tanks)
            bots.push_back(bot.get());
        world.UseTanksAndWalls(std::move(bots), &walls);
    }
    Tank& Shooter() { return *tanks.front(); }

    GameSetup setup;
    SceneObject scene{"Battle"};
    Dispatcher dispatcher;
    ArmoryFactory armory{scene};
    TriggerFactory triggerFactory{scene};
    PoolManager pools{armory, triggerFactory};
    BotFactory factory{scene};
    UserInfo hud;
    BattleContext context{.events = &hud, .pools = &pools, .dispatcher = &dispatcher};
    World world{setup, context};
    WallIndex walls;
    std::vector<std::unique_ptr<Tank>> tanks;
};

void BM_BoltStep(benchmark::State& state) {
    Arena arena;
    Tank& shooter = arena.Shooter();
    Bolt* bolt = arena.pools.GetBolt(shooter, shooter.Pos() + Vector2{1, 0}, 1.0e9f);
    for (auto _ : state) {
        bolt->UpdateGame(1.0f / 60.0f);
        benchmark::DoNotOptimize(bolt->Pos());
        if (bolt->IsDead()) {
            state.SkipWithError("the bolt hit something");
            break;
        }
        if (bolt->Pos().x > 30.0f)
            bolt->Init(shooter, shooter.Pos() + Vector2{1, 0}, 1.0e9f);
    }
}
BENCHMARK(BM_BoltStep);

void BM_SlugUpdate(benchmark::State& state) {
    Arena arena;
    Tank& shooter = arena.Shooter();
    Slug* slug = arena.pools.GetSlug(shooter, shooter.Pos() + Vector2{1, 0}, Config::SlugDist);
    for (auto _ : state) {
        slug->Init(shooter, shooter.Pos() + Vector2{1, 0}, Config::SlugDist);
        slug->UpdateGame(1.0f / 60.0f);
        benchmark::DoNotOptimize(slug->IsDead());
    }
}
BENCHMARK(BM_SlugUpdate);

}  // namespace
}  // namespace tanks

BENCHMARK_MAIN();
