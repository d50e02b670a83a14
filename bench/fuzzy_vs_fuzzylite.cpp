// The weapons' desirability rating by our fuzzy module and by fuzzylite, side by side on
// the same rule sets and the same inputs. Argument: 0 blaster, 1 shotgun, 2 rocket,
// 3 railgun. Each iteration rates every input of one fixed list of (distance, rounds).
// BM_Speedup runs both in turn within each iteration, so that a busy machine slows both
// alike, and reports the nanoseconds per rating of each and their ratio.
#include <benchmark/benchmark.h>

#include <chrono>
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

void BM_Speedup(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    const RuleSetSpec spec = AllRuleSets()[static_cast<std::size_t>(state.range(0))];
    auto module = BuildOurs(spec);
    auto engine = BuildFuzzylite(spec);
    const auto inputs = Inputs();
    Clock::duration ours{};
    Clock::duration theirs{};
    for (auto _ : state) {
        const auto start = Clock::now();
        for (const auto& [dist, rounds] : inputs) {
            benchmark::DoNotOptimize(RateOurs(*module, spec.usesAmmo, dist, rounds));
        }
        const auto middle = Clock::now();
        for (const auto& [dist, rounds] : inputs) {
            benchmark::DoNotOptimize(RateFuzzylite(*engine, spec.usesAmmo, dist, rounds));
        }
        ours += middle - start;
        theirs += Clock::now() - middle;
    }
    const double ratings = static_cast<double>(state.iterations() * inputs.size());
    const double oursNs = std::chrono::duration<double, std::nano>(ours).count();
    const double theirsNs = std::chrono::duration<double, std::nano>(theirs).count();
    state.counters["ours_ns"] = oursNs / ratings;
    state.counters["fuzzylite_ns"] = theirsNs / ratings;
    state.counters["speedup"] = oursNs > 0.0 ? theirsNs / oursNs : 0.0;
    state.SetLabel(std::string(spec.weapon));
}

BENCHMARK(BM_OursMaxAv)->DenseRange(0, 3);
BENCHMARK(BM_FuzzyliteWeightedAverage)->DenseRange(0, 3);
BENCHMARK(BM_Speedup)->DenseRange(0, 3);

}  // namespace

BENCHMARK_MAIN();
