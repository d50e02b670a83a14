// Each kind of wall query on the largest map (Frontier, 224 walls), through the wall index
// (/0) and through the plain scan of every wall (/1), over the same queries between open
// cells of the map: sight lines anywhere, the path smoother's band, a tank's circle, a
// walk to a nearby point, and a projectile's step.
//   build/bin/bench_wall_queries
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <vector>

#include "platform/Log.h"
#include "platform/Vector2.h"
#include "space/map/Arena.h"
#include "space/map/WallIndex.h"
#include "vocabulary/Config.h"

namespace {

constexpr int LargestMap = 7;
constexpr std::size_t QueryCount = 4096;

// Three ready-made targets hang off each start point, so different kinds of query can be timed
// from the same places.
struct Query {
    tanks::Vector2 a;
    tanks::Vector2 far;   // anywhere on the map
    tanks::Vector2 near;  // within a few cells
    tanks::Vector2 step;  // a projectile's step
};

struct Frontier {
    Frontier() {
        // Must exist before Load, because it captures the log output for the rest of this
        // constructor.
        tanks::LogCapture quiet;
        arena = tanks::Arena::Load(LargestMap);
        std::vector<tanks::Vector2> open;
        for (const auto& node : arena->map->GetNodes()) {
            if (node && node->walkable) {
                open.push_back(node->worldPosition.XY());
            }
        }
        // The fixed seed makes every run ask the same queries, so timings can be compared from run
        // to run.
        std::mt19937 rng(7u);
        // Both bounds are inclusive, hence size() - 1. The map must have at least one walkable
        // node, since an empty list would wrap this to a huge index.
        std::uniform_int_distribution<std::size_t> pick(0, open.size() - 1);
        // Up to 4 on each axis puts `near` at most about 5.66 (4 * sqrt 2) from `a`. The point is
        // not checked against the grid, so it need not be on a walkable cell.
        std::uniform_real_distribution<float> offset(-4.0f, 4.0f);
        std::uniform_real_distribution<float> stepLength(-0.8f, 0.8f);
        for (std::size_t i = 0; i < QueryCount; ++i) {
            const tanks::Vector2 a = open[pick(rng)];
            queries.push_back({a, open[pick(rng)], a + tanks::Vector2(offset(rng), offset(rng)),
                               a + tanks::Vector2(stepLength(rng), stepLength(rng))});
        }
        // Both indexes are built from the same walls, so the two variants differ only in how they
        // search.
        index = tanks::WallIndex(arena->map->GetWalls());
        linear = tanks::WallIndex(arena->map->GetWalls());
        linear.UseLinearScan(true);
    }
    std::unique_ptr<tanks::Arena> arena;
    std::vector<Query> queries;
    tanks::WallIndex index;
    tanks::WallIndex linear;
};

const Frontier& Map() {
    // Built on the first call and shared by all benchmarks. RunQueries calls this before its timed
    // loop, so loading the map is not measured.
    static const Frontier frontier;
    return frontier;
}

template <class Ask>
void RunQueries(benchmark::State& state, Ask ask) {
    const Frontier& map = Map();
    const tanks::WallIndex& walls = state.range(0) == 0 ? map.index : map.linear;
    std::size_t i = 0;
    for (auto _ : state) {
        // Keeps the result alive; without it the compiler could drop a query whose answer nobody
        // reads.
        benchmark::DoNotOptimize(ask(walls, map.queries[i]));
        // After query 4095 the index returns to 0, so any number of iterations stays inside the
        // list.
        i = (i + 1) % QueryCount;
    }
    state.SetLabel(state.range(0) == 0 ? "index" : "linear scan");
}

void BM_LineOfSight(benchmark::State& state) {
    RunQueries(state, [](const tanks::WallIndex& walls, const Query& q) {
        return walls.CheckWall(q.a, q.far);
    });
}
BENCHMARK(BM_LineOfSight)->Arg(0)->Arg(1);

void BM_SmoothingBand(benchmark::State& state) {
    RunQueries(state, [](const tanks::WallIndex& walls, const Query& q) {
        return walls.CheckWall(q.a, q.near, tanks::Config::BotRadius);
    });
}
BENCHMARK(BM_SmoothingBand)->Arg(0)->Arg(1);

void BM_CircleAgainstWalls(benchmark::State& state) {
    RunQueries(state, [](const tanks::WallIndex& walls, const Query& q) {
        return walls.IntersectsCircle(q.near, tanks::Config::BotRadius);
    });
}
BENCHMARK(BM_CircleAgainstWalls)->Arg(0)->Arg(1);

void BM_PathObstructed(benchmark::State& state) {
    RunQueries(state, [](const tanks::WallIndex& walls, const Query& q) {
        return walls.IsPathObstructed(q.a, q.near, tanks::Config::BotRadius);
    });
}
BENCHMARK(BM_PathObstructed)->Arg(0)->Arg(1);

void BM_ClosestCrossing(benchmark::State& state) {
    RunQueries(state, [](const tanks::WallIndex& walls, const Query& q) {
        // The two outputs are discarded; only the return value is kept.
        float dist = 0.0f;
        tanks::Vector2 point;
        return walls.FindClosestIntersection(q.a, q.step, dist, point);
    });
}
BENCHMARK(BM_ClosestCrossing)->Arg(0)->Arg(1);

}  // namespace

BENCHMARK_MAIN();
