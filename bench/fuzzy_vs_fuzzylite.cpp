// The weapons' desirability rating by our fuzzy module and by fuzzylite, side by side on
// the same rule sets and the same inputs. Argument: 0 blaster, 1 shotgun, 2 rocket,
// 3 railgun. Each iteration rates every input of one fixed list of (distance, rounds).
#include <benchmark/benchmark.h>

#include <utility>
#include <vector>

#include "../tests/brain/FuzzyWeaponRuleSets.h"

namespace {

using namespace tanks::fuzzytest;

std::vector<std::pair<float, float>> Inputs() {
    std::vector<std::pair<float, float>> inputs;
    for (int i = 0; i < 64; ++i) {
        inputs.emplace_back(0.37f + 1.55f * static_cast<float>(i),
                            static_cast<float>((i * 7) % 51));
    }
    return inputs;
}

void BM_OursMaxAv(benchmark::State& state) {
    const RuleSetSpec spec = AllRuleSets()[static_cast<std::size_t>(state.range(0))];
    auto module = BuildOurs(spec);
    const auto inputs = Inputs();
    for (auto _ : state) {
        for (const auto& [dist, rounds] : inputs) {
            benchmark::DoNotOptimize(RateOurs(*module, spec.usesAmmo, dist, rounds));
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(inputs.size()));
    state.SetLabel(std::string(spec.weapon));
}

void BM_FuzzyliteWeightedAverage(benchmark::State& state) {
    const RuleSetSpec spec = AllRuleSets()[static_cast<std::size_t>(state.range(0))];
    auto engine = BuildFuzzylite(spec);
    const auto inputs = Inputs();
    for (auto _ : state) {
        for (const auto& [dist, rounds] : inputs) {
            benchmark::DoNotOptimize(RateFuzzylite(*engine, spec.usesAmmo, dist, rounds));
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(inputs.size()));
    state.SetLabel(std::string(spec.weapon));
}

BENCHMARK(BM_OursMaxAv)->DenseRange(0, 3);
BENCHMARK(BM_FuzzyliteWeightedAverage)->DenseRange(0, 3);

}  // namespace

BENCHMARK_MAIN();
