// What a look into the bots' minds costs: the view of every tank's mind filled from a
// seeded 12-tank free-for-all on the largest map (and a small one), between frames played
// by bots alone with lockstep searches. The views are kept from fill to fill, as the debug
// overlay keeps its one, so after the first fills they allocate nothing.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "agent/Tank.h"
#include "brain/MindView.h"
#include "brain/MindViewBuilder.h"
#include "core/GameSetup.h"
#include "core/World.h"
#include "platform/Clock.h"
#include "platform/Random.h"
#include "scene/BattleScene.h"
#include "vocabulary/Config.h"

namespace {

constexpr float FrameDelta = 1.0f / 60.0f;
constexpr int WarmUpFrames = 300;  // five seconds: paths, memories and targets exist

void BM_FillEveryMind(benchmark::State& state) {
    tanks::Random::Seed(1);
    tanks::Config::ResetBotNames();
    tanks::Clock::Main().Reset();
    tanks::GameSetup setup;
    setup.mode = tanks::GameMode::Survival;
    setup.totalPlayer = 12;
    setup.mapIdx = static_cast<int>(state.range(0));
    setup.totalMatch = 1000;
    auto battle = std::make_unique<tanks::BattleScene>(setup, tanks::BattleOptions{true, true});
    for (int i = 0; i < WarmUpFrames; ++i)
        battle->Frame(FrameDelta);
    const std::vector<tanks::Tank*>& tanks = battle->GetWorld().Entities();
    std::vector<tanks::MindView> views(tanks.size());
    std::int64_t filled = 0;
    for (auto _ : state) {
        for (std::size_t i = 0; i < tanks.size(); ++i)
            tanks::FillMindView(*tanks[i], views[i]);
        filled += static_cast<std::int64_t>(tanks.size());
        benchmark::DoNotOptimize(views.data());
        state.PauseTiming();  // the battle moves on, so the views change
        battle->Frame(FrameDelta);
        if (battle->GetWorld().HasShownMatch())
            battle->GetWorld().NextMatch();
        state.ResumeTiming();
    }
    state.counters["per_tank"] = benchmark::Counter(
        static_cast<double>(filled), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FillEveryMind)->Arg(7)->Arg(0)->Unit(benchmark::kMicrosecond)->Iterations(3000);

}  // namespace

BENCHMARK_MAIN();
