// World frames of a 12-tank free-for-all on the largest map, played by bots alone with
// lockstep searches: how many game seconds a second of one core simulates.
#include <benchmark/benchmark.h>

#include <memory>

#include "agent/BattleContext.h"
#include "core/GameSetup.h"
#include "core/World.h"
#include "platform/Clock.h"
#include "platform/Random.h"
#include "scene/BattleScene.h"
#include "space/map/ArenaMap.h"
#include "vocabulary/Config.h"

namespace {

constexpr float FrameDelta = 1.0f / 60.0f;

std::unique_ptr<tanks::BattleScene> NewBattle(tanks::GameSetup& setup, int seed) {
    tanks::Random::Seed(static_cast<std::uint32_t>(seed));
    tanks::Config::ResetBotNames();
    tanks::Clock::Main().Reset();
    return std::make_unique<tanks::BattleScene>(setup, tanks::BattleOptions{true, true});
}

void BM_SurvivalFrames(benchmark::State& state) {
    tanks::GameSetup setup;
    setup.mode = tanks::GameMode::Survival;
    setup.totalPlayer = 12;
    setup.mapIdx = static_cast<int>(state.range(0));
    setup.difficulty = tanks::GameDifficulty::Normal;
    setup.totalMatch = 1000;
    int seed = 1;
    auto battle = NewBattle(setup, seed);
    std::int64_t frames = 0;
    for (auto _ : state) {
        battle->Frame(FrameDelta);
        ++frames;
        if (battle->GetWorld().HasShownMatch()) {  // a new match with the same tanks
            state.PauseTiming();
            battle->GetWorld().NextMatch();
            state.ResumeTiming();
        }
    }
    state.counters["game_s_per_s"] =
        benchmark::Counter(static_cast<double>(frames) * FrameDelta, benchmark::Counter::kIsRate);
}
// Map 7 is the largest arena (90 x 60); map 0 a small one for comparison.
BENCHMARK(BM_SurvivalFrames)->Arg(7)->Arg(0)->Unit(benchmark::kMicrosecond);

// Only the crowded frames of the largest map: 10 or more of its 12 tanks alive. When a
// battle thins out below that, the next seed's battle takes over (untimed). /0 asks the
// wall index, /1 the plain scan of every wall; both play the very same frames.
void BM_CrowdedFrames(benchmark::State& state) {
    const bool linear = state.range(0) == 1;
    tanks::GameSetup setup;
    setup.mode = tanks::GameMode::Survival;
    setup.totalPlayer = 12;
    setup.mapIdx = 7;
    setup.difficulty = tanks::GameDifficulty::Normal;
    setup.totalMatch = 1;
    int seed = 1;
    const auto start = [&] {
        auto battle = NewBattle(setup, seed++);
        battle->GetWorld().Context().map->UseLinearWallScan(linear);
        return battle;
    };
    auto battle = start();
    for (auto _ : state) {
        battle->Frame(FrameDelta);
        if (battle->GetWorld().TanksAlive() < 10) {
            state.PauseTiming();
            battle = start();
            state.ResumeTiming();
        }
    }
    state.SetLabel(linear ? "linear scan" : "index");
}
BENCHMARK(BM_CrowdedFrames)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
