// The wall index against the plain scan of the whole wall list: every query kind must give
// the scan's answer to the last bit, over random queries on every shipped map and on
// arenas of slanted walls, and in the corners where a broad phase could go wrong.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "platform/Log.h"
#include "space/geometry/Geometry.h"
#include "space/geometry/Helper.h"
#include "space/geometry/Wall2D.h"
#include "space/map/Arena.h"
#include "space/map/MapCheck.h"
#include "space/map/WallIndex.h"
#include "space/map/WallTests.h"

namespace tanks::test {
namespace {

bool SameBits(float a, float b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// Points where a broad phase is most likely to miss: wall ends, points on walls, points a
// hair beside them, and anywhere around the walls.
class QueryPoints {
public:
    QueryPoints(const std::vector<Wall2D>& wallList, std::uint32_t seed)
        : walls(wallList), rng(seed) {
        for (const Wall2D& wall : walls) {
            for (Vector2 p : {wall.From(), wall.To()}) {
                low.x = std::min(low.x, p.x);
                low.y = std::min(low.y, p.y);
                high.x = std::max(high.x, p.x);
                high.y = std::max(high.y, p.y);
            }
        }
        const Vector2 border = (high - low) * 0.1f + Vector2(1.0f, 1.0f);
        low -= border;
        high += border;
    }

    Vector2 Point() {
        const Wall2D& wall = walls[Pick(walls.size())];
        switch (Pick(5)) {
            case 0:
                return Pick(2) == 0 ? wall.From() : wall.To();
            case 1:
                return wall.From() + (wall.To() - wall.From()) * Uniform(0.0f, 1.0f);
            case 2: {
                const float hair = Pick(2) == 0 ? 1e-4f : 1e-2f;
                return wall.From() + (wall.To() - wall.From()) * Uniform(-0.05f, 1.05f) +
                       wall.Normal() * (Pick(2) == 0 ? hair : -hair);
            }
            default:
                return {Uniform(low.x, high.x), Uniform(low.y, high.y)};
        }
    }
    // A far end for a segment from `a`: anywhere, or close by.
    Vector2 End(Vector2 a) {
        if (Pick(3) == 0) {
            return a + Vector2(Uniform(-3.0f, 3.0f), Uniform(-3.0f, 3.0f));
        }
        return Point();
    }
    float Radius() {
        static constexpr float radii[] = {0.1f, 0.45f, 0.5f, 0.9f, 1.0f, 2.5f};
        return radii[Pick(std::size(radii))];
    }

private:
    std::size_t Pick(std::size_t n) {
        return std::uniform_int_distribution<std::size_t>(0, n - 1)(rng);
    }
    float Uniform(float a, float b) { return std::uniform_real_distribution<float>(a, b)(rng); }

    const std::vector<Wall2D>& walls;
    std::mt19937 rng;
    Vector2 low{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    Vector2 high{std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
};

// How many queries of each kind found a wall, so a comparison over misses alone shows.
struct Hits {
    int sight = 0, band = 0, circle = 0, path = 0, closest = 0;
};

// Fills `hits`; stops at the first query that differs.
void ExpectSameAnswers(const std::vector<Wall2D>& walls, std::uint32_t seed, int queries,
                       const std::string& where, Hits& hits) {
    const WallIndex index(walls);
    QueryPoints points(walls, seed);
    for (int q = 0; q < queries; ++q) {
        const Vector2 a = points.Point();
        const Vector2 b = points.End(a);
        const float r = points.Radius();
        const std::string query = where + " query " + std::to_string(q);

        const bool sight = WallTests::CheckWall(walls, a, b);
        ASSERT_EQ(index.CheckWall(a, b), sight) << query;
        hits.sight += sight;

        const bool band = WallTests::CheckWall(walls, a, b, r);
        ASSERT_EQ(index.CheckWall(a, b, r), band) << query;
        hits.band += band;

        const bool circle = Helper::DoWallsIntersectCircle(walls, a, r);
        ASSERT_EQ(index.IntersectsCircle(a, r), circle) << query;
        hits.circle += circle;

        if (q % 4 == 0) {  // the sweep costs a circle test per half radius
            const bool path = WallTests::IsPathObstructed(walls, a, b, r);
            ASSERT_EQ(index.IsPathObstructed(a, b, r), path) << query;
            hits.path += path;
        }

        float scanDist = 0.0f, indexDist = 0.0f;
        Vector2 scanPoint, indexPoint{7.0f, 7.0f};
        const bool closest =
            Geometry::FindClosestPointOfIntersectionWithWalls(a, b, scanDist, scanPoint, walls);
        ASSERT_EQ(index.FindClosestIntersection(a, b, indexDist, indexPoint), closest) << query;
        ASSERT_TRUE(SameBits(indexDist, scanDist)) << query;
        ASSERT_TRUE(SameBits(indexPoint.x, scanPoint.x) && SameBits(indexPoint.y, scanPoint.y))
            << query;
        hits.closest += closest;
    }
}

void ExpectSomeHits(const Hits& hits, const std::string& where) {
    EXPECT_GT(hits.sight, 0) << where;
    EXPECT_GT(hits.band, 0) << where;
    EXPECT_GT(hits.circle, 0) << where;
    EXPECT_GT(hits.path, 0) << where;
    EXPECT_GT(hits.closest, 0) << where;
}

TEST(WallIndexAgainstScan, EveryQueryKindAnswersAlikeOnEveryShippedMap) {
    LogCapture quiet;
    for (int map = 0; map < MapCheck::ShippedMaps; ++map) {
        const auto arena = Arena::Load(map);
        const std::vector<Wall2D>& walls = arena->map->GetWalls();
        ASSERT_FALSE(walls.empty()) << map;
        const std::string where = "map " + std::to_string(map);
        Hits hits;
        ExpectSameAnswers(walls, 1000u + static_cast<std::uint32_t>(map), 4000, where, hits);
        ExpectSomeHits(hits, where);
        // The map's own index is the one the battles use.
        const Vector2 a = walls.front().From() - walls.front().Normal();
        const Vector2 b = walls.front().From() + walls.front().Normal();
        EXPECT_EQ(arena->map->GetWallIndex().CheckWall(a, b), WallTests::CheckWall(walls, a, b));
    }
}

TEST(WallIndexAgainstScan, SlantedCrossingAndOverlappingWallsAnswerAlike) {
    // Walls at every angle, crossing and overlapping one another, long and short: the
    // shipped maps hold only upright ones.
    std::mt19937 rng(77u);
    std::uniform_real_distribution<float> place(-40.0f, 40.0f);
    std::uniform_real_distribution<float> length(0.05f, 30.0f);
    std::uniform_real_distribution<float> angle(0.0f, 6.2831853f);
    for (int arena = 0; arena < 4; ++arena) {
        std::vector<Wall2D> walls;
        const int count = 20 + arena * 60;  // one, two and four words of wall bits
        for (int i = 0; i < count; ++i) {
            const Vector2 from(place(rng), place(rng));
            const float turn = angle(rng);
            walls.emplace_back(from, from + Vector2(std::cos(turn), std::sin(turn)) * length(rng));
        }
        const std::string where = "arena " + std::to_string(arena);
        Hits hits;
        ExpectSameAnswers(walls, 500u + static_cast<std::uint32_t>(arena), 3000, where, hits);
        ExpectSomeHits(hits, where);
    }
}

struct EdgeCase {
    const char* name;
    Vector2 a;
    Vector2 b;
    float r;
};

class WallIndexEdges : public ::testing::TestWithParam<EdgeCase> {};

// Two upright walls and a slanted one, all within x, y in [-5, 5].
const std::vector<Wall2D>& EdgeWalls() {
    static const std::vector<Wall2D> walls = {Wall2D({0.0f, -5.0f}, {0.0f, 5.0f}),
                                              Wall2D({3.0f, -2.0f}, {3.0f, 2.0f}),
                                              Wall2D({-5.0f, -5.0f}, {-1.0f, -1.0f})};
    return walls;
}

TEST_P(WallIndexEdges, AnswersAsTheScan) {
    const EdgeCase& c = GetParam();
    const std::vector<Wall2D>& walls = EdgeWalls();
    const WallIndex index(walls);
    EXPECT_EQ(index.CheckWall(c.a, c.b), WallTests::CheckWall(walls, c.a, c.b));
    EXPECT_EQ(index.CheckWall(c.a, c.b, c.r), WallTests::CheckWall(walls, c.a, c.b, c.r));
    EXPECT_EQ(index.IntersectsCircle(c.a, c.r), Helper::DoWallsIntersectCircle(walls, c.a, c.r));
    EXPECT_EQ(index.IsPathObstructed(c.a, c.b, c.r),
              WallTests::IsPathObstructed(walls, c.a, c.b, c.r));
    float scanDist = 0.0f, indexDist = 0.0f;
    Vector2 scanPoint, indexPoint;
    EXPECT_EQ(
        index.FindClosestIntersection(c.a, c.b, indexDist, indexPoint),
        Geometry::FindClosestPointOfIntersectionWithWalls(c.a, c.b, scanDist, scanPoint, walls));
    EXPECT_TRUE(SameBits(indexDist, scanDist));
    EXPECT_TRUE(indexPoint.ExactlyEquals(scanPoint));
}

constexpr float Inf = std::numeric_limits<float>::infinity();
constexpr float NaN = std::numeric_limits<float>::quiet_NaN();

INSTANTIATE_TEST_SUITE_P(
    Corners, WallIndexEdges,
    ::testing::Values(
        // From far outside the walls' box across all of them: the crossing nearest to A.
        EdgeCase{"FromFarOutsideAcross", {-1000.0f, 1.0f}, {1000.0f, 1.5f}, 0.5f},
        EdgeCase{"WhollyOutside", {100.0f, 100.0f}, {200.0f, 120.0f}, 0.5f},
        // A circle just beyond a wall's end, inside the lengthened wall's reach.
        EdgeCase{"CircleBeyondAnEnd", {0.3f, 5.4f}, {0.3f, 5.4f}, 0.5f},
        EdgeCase{"CircleBeyondSlantedEnd", {-0.6f, -0.4f}, {-0.6f, -0.4f}, 0.6f},
        EdgeCase{"AlongAWall", {3.0f, -4.0f}, {3.0f, 4.0f}, 0.2f},
        EdgeCase{"PointSegment", {1.0f, 1.0f}, {1.0f, 1.0f}, 0.5f},
        EdgeCase{"BandReachesOverTheEnd", {2.0f, 2.3f}, {4.0f, 2.3f}, 0.5f},
        EdgeCase{"NegativeRadius", {-2.0f, 0.0f}, {2.0f, 0.0f}, -0.5f},
        // Coordinates a grid cannot place: the scan's answer all the same.
        EdgeCase{"NotANumber", {NaN, 0.0f}, {2.0f, 0.0f}, 0.5f},
        EdgeCase{"Infinite", {-Inf, 1.0f}, {Inf, 1.0f}, 0.5f},
        EdgeCase{"NotANumberRadius", {2.0f, 0.0f}, {2.0f, 0.0f}, NaN},
        EdgeCase{"HugeButFinite", {-3e38f, 1.0f}, {3e38f, 1.0f}, 0.5f}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(WallIndex, WithoutWallsNothingIsHit) {
    const WallIndex index;
    float dist = 0.0f;
    Vector2 point{1.0f, 1.0f};
    EXPECT_FALSE(index.CheckWall({-1.0f, 0.0f}, {1.0f, 0.0f}));
    EXPECT_FALSE(index.IntersectsCircle({0.0f, 0.0f}, 1.0f));
    EXPECT_FALSE(index.FindClosestIntersection({-1.0f, 0.0f}, {1.0f, 0.0f}, dist, point));
    EXPECT_EQ(dist, std::numeric_limits<float>::max());
    EXPECT_TRUE(point.ExactlyEquals(Vector2::Zero()));
}

TEST(WallIndex, TheNearestOfSeveralCrossingsWinsWhateverTheListOrder) {
    // Later in the list but nearer to A, then the same walls the other way round.
    for (bool nearerFirst : {false, true}) {
        std::vector<Wall2D> walls = {Wall2D({5.0f, -1.0f}, {5.0f, 1.0f}),
                                     Wall2D({2.0f, -1.0f}, {2.0f, 1.0f})};
        if (nearerFirst) {
            std::swap(walls[0], walls[1]);
        }
        const WallIndex index(walls);
        float dist = 0.0f;
        Vector2 point;
        ASSERT_TRUE(index.FindClosestIntersection({0.0f, 0.0f}, {10.0f, 0.0f}, dist, point));
        EXPECT_FLOAT_EQ(dist, 2.0f);
        EXPECT_FLOAT_EQ(point.x, 2.0f);
    }
}

TEST(WallIndex, MoreWallsThanTheGridHoldsAreScannedInFull) {
    // A field of short walls beyond what the candidate sets hold.
    std::vector<Wall2D> walls;
    for (int i = 0; i < 5000; ++i) {
        const float x = static_cast<float>(i % 100);
        const float y = static_cast<float>(i / 100);
        walls.emplace_back(Vector2(x, y), Vector2(x + 0.5f, y));
    }
    const WallIndex index(walls);
    EXPECT_TRUE(index.CheckWall({10.25f, 3.5f}, {10.25f, 4.5f}));
    EXPECT_FALSE(index.CheckWall({10.75f, 3.5f}, {10.75f, 4.5f}));
    EXPECT_TRUE(index.IntersectsCircle({20.25f, 7.2f}, 0.3f));
    EXPECT_FALSE(index.IntersectsCircle({20.25f, 7.5f}, 0.3f));
}

TEST(WallIndex, TheLinearScanSwitchKeepsTheAnswers) {
    const std::vector<Wall2D>& walls = EdgeWalls();
    WallIndex index(walls);
    index.UseLinearScan(true);
    EXPECT_TRUE(index.UsesLinearScan());
    EXPECT_TRUE(index.CheckWall({-1.0f, 0.0f}, {1.0f, 0.0f}));
    EXPECT_FALSE(index.CheckWall({1.0f, 0.0f}, {2.0f, 0.0f}));
    EXPECT_TRUE(index.IsPathObstructed({1.0f, 0.0f}, {4.0f, 0.0f}, 0.5f));
    index.UseLinearScan(false);
    EXPECT_TRUE(index.IsPathObstructed({1.0f, 0.0f}, {4.0f, 0.0f}, 0.5f));
}

}  // namespace
}  // namespace tanks::test
