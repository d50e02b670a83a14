// Grid search speed: our A* against Boost Graph's astar_search on the same graph of the
// largest shipped map (same step costs, same heuristic, same start/goal pairs, equal path
// costs checked), the nearest-health search on every map, and a full round trip through
// the path worker (request to PathReady).
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "../tests/space/NavBoostGraph.h"
#include "space/map/Arena.h"
#include "space/nav/PathManager.h"
#include "space/nav/PathOwner.h"
#include "space/nav/PathPlanner.h"
#include "space/nav/PathSearches.h"
#include "vocabulary/Config.h"

namespace tanks {
namespace {

// The shipped map with the most nodes.
std::unique_ptr<Arena> LoadLargestMap() {
    int largest = -1;
    std::size_t most = 0;
    for (int i = 0; i < Config::MaxMapNb; ++i) {
        try {
            std::unique_ptr<Arena> arena = Arena::Load(i);
            if (arena->map->GetNodes().size() > most) {
                most = arena->map->GetNodes().size();
                largest = i;
            }
        } catch (const std::exception&) {
        }
    }
    if (largest < 0)
        throw std::runtime_error("no shipped map could be loaded");
    return Arena::Load(largest);
}

// The 8 fixed pairs spread over the map, and with `randomPairs` as many seeded random pairs
// of walkable nodes anywhere on it beside them.
struct SearchFixture {
    explicit SearchFixture(int randomPairs = 0)
        : arena(LoadLargestMap()), boost(*arena->map), pairs(test::SpreadPairs(*arena->map)) {
        searches.Fit(*arena->map);
        std::vector<const Node*> open;
        for (const auto& node : arena->map->GetNodes()) {
            if (node != nullptr && node->walkable)
                open.push_back(node.get());
        }
        std::mt19937 rng(15u);
        std::uniform_int_distribution<std::size_t> pick(0, open.size() - 1);
        for (int i = 0; i < randomPairs; ++i) {
            const Node* start = open[pick(rng)];
            pairs.emplace_back(start, open[pick(rng)]);
        }
    }
    std::unique_ptr<Arena> arena;
    test::BoostGridGraph boost;
    std::vector<std::pair<const Node*, const Node*>> pairs;
    PathSearches searches;  // ours, fitted to the map
};

// Both searches must agree on every pair before anything is timed.
bool CostsAgree(benchmark::State& state, SearchFixture& f) {
    for (auto [start, goal] : f.pairs) {
        const auto& path = f.searches.aStar.FindPath(start, goal);
        const int ours =
            path.empty() ? test::BoostGridGraph::Unreachable : f.searches.aStar.GCost(*goal);
        const int theirs = f.boost.Search(*start, *goal);
        if (ours != theirs) {
            state.SkipWithError(("path costs differ: ours " + std::to_string(ours) + ", Boost " +
                                 std::to_string(theirs))
                                    .c_str());
            return false;
        }
    }
    return true;
}

void BM_AStar_Ours(benchmark::State& state) {
    SearchFixture f(static_cast<int>(state.range(0)));
    if (!CostsAgree(state, f)) {
        return;
    }
    int expanded = 0;
    for (auto _ : state) {
        expanded = 0;
        for (auto [start, goal] : f.pairs) {
            benchmark::DoNotOptimize(f.searches.aStar.FindPath(start, goal).size());
            expanded += f.searches.aStar.LastExpanded();
        }
    }
    state.counters["nodes"] = static_cast<double>(f.arena->map->GetNodes().size());
    state.counters["expanded"] = static_cast<double>(expanded);
    state.counters["pairs"] = static_cast<double>(f.pairs.size());
}
// /0: the 8 fixed pairs; /64: with 64 random pairs beside them.
BENCHMARK(BM_AStar_Ours)->Arg(0)->Arg(64)->Unit(benchmark::kMicrosecond);

void BM_AStar_Boost(benchmark::State& state) {
    SearchFixture f(static_cast<int>(state.range(0)));
    if (!CostsAgree(state, f)) {
        return;
    }
    for (auto _ : state) {
        for (auto [start, goal] : f.pairs) {
            benchmark::DoNotOptimize(f.boost.Search(*start, *goal));
        }
    }
    state.counters["nodes"] = static_cast<double>(f.arena->map->GetNodes().size());
    state.counters["pairs"] = static_cast<double>(f.pairs.size());
}
BENCHMARK(BM_AStar_Boost)->Arg(0)->Arg(64)->Unit(benchmark::kMicrosecond);

// Nearest health from the first blue spawn point of each map.
void BM_NearestHealth(benchmark::State& state) {
    std::unique_ptr<Arena> arena;
    try {
        arena = Arena::Load(static_cast<int>(state.range(0)));
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
        return;
    }
    const ArenaMap& map = *arena->map;
    PathSearches searches;
    searches.Fit(map);
    const Node* start = map.NodeFromWorldPoint(arena->info.blueSpawnPos[0], false);
    std::vector<int> healthNodes;
    for (Vector2 pos : arena->info.healthSpawn) {
        if (const Node* n = map.NodeFromWorldPoint(pos, true))
            healthNodes.push_back(n->id);
    }
    std::size_t found = 0;
    for (auto _ : state) {
        std::vector<int>& items = searches.nearestItem.GetItemList();
        items.insert(items.end(), healthNodes.begin(), healthNodes.end());
        found = searches.nearestItem.FindPath(start).size();
        benchmark::DoNotOptimize(found);
    }
    state.counters["nodes"] = static_cast<double>(map.GetNodes().size());
    state.counters["items"] = static_cast<double>(healthNodes.size());
    state.counters["steps"] = static_cast<double>(found);
}
BENCHMARK(BM_NearestHealth)->DenseRange(0, Config::MaxMapNb - 1)->Unit(benchmark::kMicrosecond);

// A tank standing where the benchmark puts it, counting the paths reported ready.
class BenchTank : public PathOwner {
public:
    Vector2 Pos() const override { return where; }
    float BRadius() const override { return Config::BotRadius; }
    void PathReady(ItemHandle) override { ++ready; }
    void NoPath() override {}
    Vector2 where;
    int ready = 0;
};

// Request on the frame thread, search on the worker, PathReady at the planner's update.
void BM_WorkerRoundTrip(benchmark::State& state) {
    SearchFixture f;
    PathManager manager(PathManager::Mode::Worker);
    manager.Start();
    auto owner = std::make_unique<BenchTank>();
    BenchTank& tank = *owner;
    PathPlanner planner(std::move(owner), &manager, f.arena->map.get());
    std::size_t pair = 0;
    for (auto _ : state) {
        auto [start, goal] = f.pairs[pair++ % f.pairs.size()];
        tank.where = start->worldPosition.XY();
        planner.RequestPathTo(goal->worldPosition.XY());
        manager.Flush();
        planner.UpdateGame();
    }
    if (tank.ready != static_cast<int>(state.iterations())) {
        state.SkipWithError("a round trip ended without PathReady");
    }
}
BENCHMARK(BM_WorkerRoundTrip)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tanks

BENCHMARK_MAIN();
