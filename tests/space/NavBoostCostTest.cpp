// Our A* finds paths as cheap as Boost Graph's astar_search on the same graph: on a
// walled arena with blurred costs and on every shipped map.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "NavBattle.h"
#include "NavBoostGraph.h"
#include "platform/Random.h"
#include "space/map/Arena.h"
#include "space/nav/PathSearches.h"
#include "vocabulary/Config.h"

namespace tanks {
namespace {

// Our cost of the path, or Unreachable.
int OurCost(AStarSearch& search, const Node* start, const Node* goal) {
    const auto& path = search.FindPath(start, goal);
    return path.empty() ? test::BoostGridGraph::Unreachable : search.GCost(*goal);
}

TEST(NavBoostCostTest, EqualCostsOnAWalledArenaWithManyPairs) {
    Random::Seed(5);
    std::vector<std::string> rows(20, std::string(30, '.'));
    for (int k = 0; k < 150; ++k) {
        rows[static_cast<std::size_t>(Random::Range(0, 20))]
            [static_cast<std::size_t>(Random::Range(0, 30))] = '#';
    }
    test::NavArena arena(rows);  // the blur spreads the wall costs
    test::BoostGridGraph boost(*arena.map);
    PathSearches searches;
    searches.Fit(*arena.map);
    int reachable = 0;
    for (int k = 0; k < 200; ++k) {
        const Node* start = arena.At(Random::Range(0, 30), Random::Range(0, 20));
        const Node* goal = arena.At(Random::Range(0, 30), Random::Range(0, 20));
        if (!goal->walkable)
            continue;
        const int ours = OurCost(searches.aStar, start, goal);
        ASSERT_EQ(ours, boost.Search(*start, *goal)) << "pair " << k;
        reachable += ours >= 0 ? 1 : 0;
    }
    EXPECT_GT(reachable, 100);
}

TEST(NavBoostCostTest, EqualCostsOnEveryShippedMap) {
    for (int map = 0; map < Config::MaxMapNb; ++map) {
        SCOPED_TRACE("map " + std::to_string(map));
        std::unique_ptr<Arena> arena = Arena::Load(map);
        test::BoostGridGraph boost(*arena->map);
        PathSearches searches;
        searches.Fit(*arena->map);
        for (auto [start, goal] : test::SpreadPairs(*arena->map)) {
            const int ours = OurCost(searches.aStar, start, goal);
            EXPECT_EQ(ours, boost.Search(*start, *goal));
        }
    }
}

}  // namespace
}  // namespace tanks
