// The cost of a bot's weapon choice: rating all four weapon kinds by their fuzzy rule
// sets for one distance, as SelectWeapon does every half second per bot. Also the cost of
// building a kind's fuzzy module, which a pooled weapon pays once.
#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <optional>

#include "arms/weapons/WeaponRules.h"
#include "fuzzy/FuzzyModule.h"
#include "vocabulary/Config.h"

namespace tanks {
namespace {

struct Armory {
    std::array<std::unique_ptr<FuzzyModule>, 4> modules;
    Armory() {
        for (std::size_t i = 0; i < modules.size(); ++i) {
            modules[i] = std::make_unique<FuzzyModule>();
            WeaponRules::Build(Config::WeaponTypes[i], *modules[i]);
        }
    }
};

void BM_RateAllFourKinds(benchmark::State& state) {
    Armory armory;
    constexpr std::array<std::optional<int>, 4> rounds = {std::nullopt, 20, 9, 20};
    float dist = 0.0f;
    for (auto _ : state) {
        float best = -3.4028235e38f;
        for (std::size_t i = 0; i < armory.modules.size(); ++i) {
            const float d = WeaponRules::Rate(*armory.modules[i], dist, rounds[i]);
            best = d > best ? d : best;
        }
        benchmark::DoNotOptimize(best);
        dist = dist >= 30.0f ? 0.0f : dist + 0.37f;
    }
    state.SetItemsProcessed(state.iterations() * 4);
}
BENCHMARK(BM_RateAllFourKinds);

void BM_BuildRailGunModule(benchmark::State& state) {
    for (auto _ : state) {
        FuzzyModule module;
        WeaponRules::BuildRailGun(module);
        benchmark::DoNotOptimize(module.RuleCount());
    }
}
BENCHMARK(BM_BuildRailGunModule);

}  // namespace
}  // namespace tanks

BENCHMARK_MAIN();
