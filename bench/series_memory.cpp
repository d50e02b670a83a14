// The resident memory of a long series: a 12-tank free-for-all on map 0, played by bots
// alone, one match after another through the in-match menu's next-match step, with the
// resident set size read after 10 matches and after 1000. A series that keeps anything
// per match (items of ended matches, feed lines, reports) shows it as growth here.
//   build/bin/bench_series_memory
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <fstream>
#include <memory>

#include "core/GameSetup.h"
#include "core/World.h"
#include "platform/Clock.h"
#include "platform/Random.h"
#include "scene/BattleScene.h"
#include "ui/IngameMenu.h"
#include "ui/UserInfo.h"
#include "vocabulary/Config.h"

namespace {

constexpr float FrameDelta = 1.0f / 60.0f;
constexpr float MatchLimit = 600.0f;  // game seconds before a match is left unfinished

// The resident set size of this process [Units: KiB].
double ResidentKiB() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1024.0;
}

void PlayMatch(tanks::BattleScene& battle) {
    const tanks::World& world = battle.View().Match();
    for (float time = 0.0f; !world.HasShownMatch() && time < MatchLimit; time += FrameDelta) {
        battle.Frame(FrameDelta);
        battle.Hud().TakeKillInfos();  // the feed is read as a display would
        battle.Hud().TakeAddedStats();
    }
}

void BM_SeriesMemory(benchmark::State& state) {
    const int matches = static_cast<int>(state.range(0));
    double afterTen = 0.0;
    double afterAll = 0.0;
    for (auto _ : state) {
        tanks::GameSetup setup;
        setup.mode = tanks::GameMode::Survival;
        setup.totalPlayer = 12;
        setup.mapIdx = 0;
        setup.totalMatch = matches;
        tanks::Random::Seed(5);
        tanks::Config::ResetBotNames();
        tanks::Clock::Main().Reset();
        tanks::BattleScene battle(setup, tanks::BattleOptions{true, true});
        for (int index = 0; index < matches; ++index) {
            if (index > 0) {
                battle.GetWorld().NextMatch();
            }
            PlayMatch(battle);
            if (index + 1 == 10) {
                afterTen = ResidentKiB();
            }
        }
        afterAll = ResidentKiB();
    }
    state.counters["rss_after_10_KiB"] = afterTen;
    state.counters["rss_after_all_KiB"] = afterAll;
}
BENCHMARK(BM_SeriesMemory)->Arg(1000)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
