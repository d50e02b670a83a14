// Loading and setting up the largest shipped map (Frontier, 90 x 60 cells): the scene
// file, the map file and the arena's set-up (walls, nodes, neighbours, blur, search
// tables). Goal: BM_LoadAndSetUpLargestMap at most 2 ms. Run from the build folder so the
// data folder beside the executable is found, or set TANKS_DATA.
#include <benchmark/benchmark.h>

#include "platform/Log.h"
#include "space/map/Arena.h"
#include "space/map/SaveLoad.h"
#include "space/map/SceneFile.h"

namespace {

constexpr int LargestMap = 7;

void BM_LoadAndSetUpLargestMap(benchmark::State& state) {
    tanks::LogCapture quiet;
    for (auto _ : state) {
        auto arena = tanks::Arena::Load(LargestMap);
        benchmark::DoNotOptimize(arena->map->NodeCount());
    }
}
BENCHMARK(BM_LoadAndSetUpLargestMap)->Unit(benchmark::kMillisecond);

// The parts on their own: reading the scene file, reading the map file, and the arena
// set-up from its nodes.
void BM_LoadLargestSceneFile(benchmark::State& state) {
    for (auto _ : state) {
        auto scene = tanks::SceneFile::Load(LargestMap);
        benchmark::DoNotOptimize(scene->root.get());
    }
}
BENCHMARK(BM_LoadLargestSceneFile)->Unit(benchmark::kMillisecond);

void BM_ParseLargestMapFile(benchmark::State& state) {
    for (auto _ : state) {
        tanks::MapInfo info = tanks::SaveLoad::LoadMap(LargestMap);
        benchmark::DoNotOptimize(info.nodes->size());
    }
}
BENCHMARK(BM_ParseLargestMapFile)->Unit(benchmark::kMillisecond);

void BM_SetUpLargestMapFromNodes(benchmark::State& state) {
    tanks::LogCapture quiet;
    auto scene = tanks::SceneFile::Load(LargestMap);
    tanks::MapInfo info = tanks::SaveLoad::LoadMap(LargestMap);
    for (auto _ : state) {
        state.PauseTiming();
        tanks::NodeArray copy;
        for (const auto& n : *info.nodes)
            copy.push_back(std::make_unique<tanks::Node>(*n));
        auto map = scene->CreateArenaMap();
        state.ResumeTiming();
        map->Setup(std::move(copy), "Map/7");
        benchmark::DoNotOptimize(map->WalkableCount());
    }
}
BENCHMARK(BM_SetUpLargestMapFromNodes)->Unit(benchmark::kMillisecond);

// A fresh grid from the scene's walls (what the map-authoring tool does).
void BM_BuildLargestGridFromWalls(benchmark::State& state) {
    tanks::LogCapture quiet;
    for (auto _ : state) {
        auto arena = tanks::Arena::Build(LargestMap);
        benchmark::DoNotOptimize(arena->map->NodeCount());
    }
}
BENCHMARK(BM_BuildLargestGridFromWalls)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
