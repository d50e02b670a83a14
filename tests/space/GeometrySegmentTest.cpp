// Segment crossings, distances to a segment, nearest wall hits, circle tests and the
// field-of-view test.
#include <gtest/gtest.h>

#include "GeometryTestSupport.h"

#include <cmath>
#include <limits>
#include <numbers>
#include <random>
#include <string>
#include <vector>

#include "space/geometry/Geometry.h"
#include "space/geometry/Wall2D.h"

namespace tanks {
namespace {

using geometry_test::CaseName;
using geometry_test::ExpectNear;
using geometry_test::kEps;
constexpr float kPi = std::numbers::pi_v<float>;

// ---- LineIntersection2D ----------------------------------------------------------------

struct CrossingCase {
    std::string name;
    Vector2 a, b, c, d;
    bool crosses;
    // Distance from `a` to the crossing in world units, not a fraction of a-b; 0 when there is no
    // crossing.
    float dist;
    Vector2 point;
    // GoogleTest finds this by argument-dependent lookup and prints the case's name in place of a
    // dump of its bytes.
    friend void PrintTo(const CrossingCase& c, std::ostream* os) { *os << c.name; }
};

class LineIntersectionTest : public testing::TestWithParam<CrossingCase> {};

TEST_P(LineIntersectionTest, BothFormsAgreeOnCrossingDistanceAndPoint) {
    const CrossingCase& tc = GetParam();
    // Starts at a value no case expects, so a miss passes only if the function itself writes 0.
    float dist = -1.0f;
    Vector2 point{-7.0f, -7.0f};
    EXPECT_EQ(Geometry::LineIntersection2D(tc.a, tc.b, tc.c, tc.d, dist, point), tc.crosses);
    EXPECT_EQ(Geometry::LineIntersection2D(tc.a, tc.b, tc.c, tc.d), tc.crosses);
    EXPECT_NEAR(dist, tc.dist, kEps);
    // The point is compared only on a crossing; what a miss leaves in it is not pinned here.
    if (tc.crosses)
        ExpectNear(point, tc.point);
}

// A crossing must lie strictly inside both segments: shared ends, an end resting on the other
// segment, overlaps and zero-length segments all count as misses. In QuarterAlongFirst the
// crossing is a quarter of the way along a length of 4, hence a distance of 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, LineIntersectionTest,
    testing::Values(
        CrossingCase{"Diagonals", {0, 0}, {2, 2}, {0, 2}, {2, 0}, true, std::sqrt(2.0f), {1, 1}},
        CrossingCase{"QuarterAlongFirst", {0, 0}, {4, 0}, {1, -1}, {1, 3}, true, 1.0f, {1, 0}},
        CrossingCase{"TouchAtBothEnds", {0, 0}, {1, 1}, {1, 1}, {2, 0}, false, 0.0f, {}},
        CrossingCase{"EndOfSecondOnFirst", {0, 0}, {2, 0}, {1, 0}, {1, 1}, false, 0.0f, {}},
        CrossingCase{"EndOfFirstOnSecond", {1, 0}, {1, 1}, {0, 0}, {2, 0}, false, 0.0f, {}},
        CrossingCase{"ParallelOverlap", {0, 0}, {2, 0}, {1, 0}, {3, 0}, false, 0.0f, {}},
        CrossingCase{"ParallelApart", {0, 0}, {2, 0}, {0, 1}, {2, 1}, false, 0.0f, {}},
        CrossingCase{"SameSegment", {0, 0}, {2, 0}, {0, 0}, {2, 0}, false, 0.0f, {}},
        CrossingCase{"ZeroLengthWall", {0, 0}, {2, 0}, {1, 0}, {1, 0}, false, 0.0f, {}},
        CrossingCase{"ZeroLengthRay", {1, 0}, {1, 0}, {1, -1}, {1, 1}, false, 0.0f, {}},
        CrossingCase{"LinesMeetBeyondFirst", {0, 0}, {1, 0}, {2, -1}, {2, 1}, false, 0.0f, {}},
        CrossingCase{"LinesMeetBeyondSecond", {0, 0}, {4, 0}, {1, 1}, {1, 3}, false, 0.0f, {}}),
    CaseName());

// ---- DistToLine / DistToLineSq -----------------------------------------------------------

struct DistCase {
    std::string name;
    Vector2 p;
    // True when the perpendicular from `p` meets the line between the ends, with the ends
    // themselves included, as OverEndA and OverEndB show.
    bool onSegment;
    // Measured to the endless line, not to the nearest end: for BeyondB, (6, 2) gives 2 although
    // the end (4, 0) is about 2.83 away. Callers must check the returned flag before using it as a
    // distance to the segment.
    float dist;
    friend void PrintTo(const DistCase& c, std::ostream* os) { *os << c.name; }
};

class DistToLineTest : public testing::TestWithParam<DistCase> {};

TEST_P(DistToLineTest, GivesLineDistanceAndWhetherTheFootIsOnTheSegment) {
    const DistCase& tc = GetParam();
    const Vector2 a{0, 0};
    const Vector2 b{4, 0};
    float dist = -1.0f;
    float distSq = -1.0f;
    EXPECT_EQ(Geometry::DistToLine(a, b, tc.p, dist), tc.onSegment);
    EXPECT_EQ(Geometry::DistToLineSq(a, b, tc.p, distSq), tc.onSegment);
    EXPECT_NEAR(dist, tc.dist, kEps);
    EXPECT_NEAR(distSq, tc.dist * tc.dist, kEps);
}

INSTANTIATE_TEST_SUITE_P(Cases, DistToLineTest,
                         testing::Values(DistCase{"Above", {1, 3}, true, 3.0f},
                                         DistCase{"Below", {3, -2}, true, 2.0f},
                                         DistCase{"OnTheSegment", {2, 0}, true, 0.0f},
                                         DistCase{"OverEndB", {4, 1}, true, 1.0f},
                                         DistCase{"OverEndA", {0, -1}, true, 1.0f},
                                         DistCase{"BeyondB", {6, 2}, false, 2.0f},
                                         DistCase{"BeforeA", {-1, -2}, false, 2.0f}),
                         CaseName());

// A comparison with NaN is false, so a "closer than radius" check fails by itself. That is why
// even a circle of radius 100 centred on the degenerate segment reports no hit.
TEST(DistToLine, AZeroLengthSegmentGivesANanDistanceThatNeverCountsAsHit) {
    float dist = 0.0f;
    Geometry::DistToLine({1, 1}, {1, 1}, {2, 2}, dist);
    EXPECT_TRUE(std::isnan(dist));
    EXPECT_FALSE(Geometry::LineSegmentCircleIntersection({1, 1}, {1, 1}, {1, 1}, 100.0f));
}

// ---- IsBeyondReach -------------------------------------------------------------------------

struct ReachCase {
    std::string name;
    Vector2 p;
    float radius;
    bool beyond;
    friend void PrintTo(const ReachCase& c, std::ostream* os) { *os << c.name; }
};

class BeyondReachTest : public testing::TestWithParam<ReachCase> {};

// The box around the segment is grown by the size of the radius on every side. For (2, 1)-(6, 3)
// and radius 1 it spans x 1 to 7 and y 0 to 4. Both directions are tried because the box must not
// depend on which end comes first.
TEST_P(BeyondReachTest, RejectsOnlyPointsClearlyOutsideTheWidenedBox) {
    const ReachCase& tc = GetParam();
    // Either direction of the segment (2, 1)-(6, 3).
    EXPECT_EQ(Geometry::IsBeyondReach({2, 1}, {6, 3}, tc.p, tc.radius), tc.beyond);
    EXPECT_EQ(Geometry::IsBeyondReach({6, 3}, {2, 1}, tc.p, tc.radius), tc.beyond);
}

// Left fails since 0.5 < 1, and Above since 4.5 > 4. A point on the edge, such as x = 1, is kept.
// InsideTheBox lies about 0.89 from the line with a radius of only 0.1, yet is kept: false means
// "run the exact test", not "near". NaN is kept too, leaving the decision to the exact test.
INSTANTIATE_TEST_SUITE_P(
    Cases, BeyondReachTest,
    testing::Values(
        ReachCase{"Left", {0.5f, 2}, 1.0f, true}, ReachCase{"Right", {7.5f, 2}, 1.0f, true},
        ReachCase{"Below", {4, -0.5f}, 1.0f, true}, ReachCase{"Above", {4, 4.5f}, 1.0f, true},
        ReachCase{"InsideTheBox", {5, 1.5f}, 0.1f, false},
        ReachCase{"JustWithinTheRadius", {1.2f, 1}, 1.0f, false},
        ReachCase{"AtTheRadiusItself", {1, 1}, 1.0f, false},
        ReachCase{"ANegativeRadiusCountsAsItsSize", {1.2f, 1}, -1.0f, false},
        ReachCase{"NotANumber", {std::numeric_limits<float>::quiet_NaN(), 2}, 1.0f, false}),
    CaseName());

// Whatever it rejects, the exact test would not have found within the radius: over random
// segments and points crowded around the edge of the reach, at small and large coordinates.
TEST(BeyondReach, NeverRejectsAPointTheExactTestFindsNearTheSegment) {
    // The fixed seed repeats the same generator output on each run, so a failure can be
    // reproduced.
    std::mt19937 rng(15u);
    int rejected = 0;
    // Float spacing grows with the coordinates, so a box edge that holds near 1 could round the
    // wrong way near 10000.
    for (float scale : {1.0f, 100.0f, 1e4f}) {
        std::uniform_real_distribution<float> coordinate(-scale, scale);
        std::uniform_real_distribution<float> size(0.0f, scale * 0.05f);
        std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
        for (int i = 0; i < 20000; ++i) {
            const Vector2 a{coordinate(rng), coordinate(rng)};
            // Segments and radii stay small beside the coordinates, up to about 5 percent of the
            // scale, which is where rounding weighs most.
            const Vector2 b = a + Vector2{unit(rng), unit(rng)} * size(rng);
            const float radius = size(rng);
            // Near an end, about one radius away along a random direction.
            const Vector2 end = (i % 2 == 0) ? a : b;
            // The factor runs from 0.7 to 1.3, so points fall on both sides of the circle's edge,
            // where a wrong rejection is likeliest.
            const Vector2 p = end + Vector2{unit(rng), unit(rng)}.Normalized() *
                                        (radius * (1.0f + 0.3f * unit(rng)));
            // Only rejections make a promise. Keeping a far point costs an exact test but is not
            // wrong, so kept points are skipped.
            if (!Geometry::IsBeyondReach(a, b, p, radius)) {
                continue;
            }
            ++rejected;
            float dist = 0.0f;
            const bool onSegment = Geometry::DistToLine(a, b, p, dist);
            // Both conditions are needed: a small line distance with the foot off the segment is
            // no hit for the exact test, so rejecting such a point is allowed.
            EXPECT_FALSE(onSegment && dist < radius)
                << "a " << a.x << "," << a.y << " b " << b.x << "," << b.y << " p " << p.x << ","
                << p.y << " r " << radius;
        }
    }
    EXPECT_GT(rejected, 0);  // the check above was exercised
}

// ---- FindClosestPointOfIntersectionWithWalls ----------------------------------------------

TEST(ClosestWallHit, AnEmptyListFindsNothing) {
    // Both outputs start at other values, to show that a miss overwrites them: the distance with
    // the largest float and the point with (0, 0).
    float dist = 0.0f;
    Vector2 ip{5, 5};
    EXPECT_FALSE(Geometry::FindClosestPointOfIntersectionWithWalls({0, 0}, {5, 0}, dist, ip, {}));
    EXPECT_EQ(dist, std::numeric_limits<float>::max());
    EXPECT_EQ(dist, 3.4028235e38f);
    EXPECT_TRUE(ip.ExactlyEquals({0, 0}));
}

// The nearest crossing sits between farther ones in the list, so keeping the first or the last hit
// would fail. The wall through the start would win with distance 0 if touching counted.
TEST(ClosestWallHit, TheCrossingNearestTheStartWinsWhateverTheListOrder) {
    const std::vector<Wall2D> walls = {
        Wall2D({3, -1}, {3, 1}),  // crossed at 3
        Wall2D({1, -1}, {1, 1}),  // crossed at 1
        Wall2D({2, 5}, {2, 6}),   // not crossed
        Wall2D({4, -1}, {4, 1}),  // crossed at 4
        Wall2D({0, -1}, {0, 1}),  // meets the start point only: no crossing
    };
    float dist = 0.0f;
    Vector2 ip;
    EXPECT_TRUE(Geometry::FindClosestPointOfIntersectionWithWalls({0, 0}, {5, 0}, dist, ip, walls));
    EXPECT_NEAR(dist, 1.0f, kEps);
    ExpectNear(ip, {1, 0});
}

// One wall runs parallel to the ray and the other stands at x = 6, past the ray's end at 5. The
// distance stays at its starting maximum, so a caller must rely on the return value.
TEST(ClosestWallHit, NoCrossingLeavesTheLargestDistance) {
    const std::vector<Wall2D> walls = {Wall2D({0, 1}, {5, 1}), Wall2D({6, -1}, {6, 1})};
    float dist = 0.0f;
    Vector2 ip{1, 1};
    EXPECT_FALSE(
        Geometry::FindClosestPointOfIntersectionWithWalls({0, 0}, {5, 0}, dist, ip, walls));
    EXPECT_EQ(dist, std::numeric_limits<float>::max());
    EXPECT_TRUE(ip.ExactlyEquals({0, 0}));
}

// ---- Circle against a segment ------------------------------------------------------------

struct CircleCase {
    std::string name;
    Vector2 p;
    // The plain test needs the foot on the segment and a distance strictly below the radius.
    bool simpleHit;
    // The graded test also accepts a circle that reaches past an end and one at exactly the
    // radius, so the two overloads are not interchangeable.
    bool gradedHit;
    // 0 is a miss, 1 a hit near or past an end, 2 a hit whose centre lies within the circle that
    // has AB as its diameter.
    int priority;
    friend void PrintTo(const CircleCase& c, std::ostream* os) { *os << c.name; }
};

class SegmentCircleTest : public testing::TestWithParam<CircleCase> {};

TEST_P(SegmentCircleTest, SimpleAndGradedTests) {
    const CircleCase& tc = GetParam();
    const Vector2 a{0, 0};
    const Vector2 b{4, 0};
    const float radius = 1.0f;
    int priority = -1;
    EXPECT_EQ(Geometry::LineSegmentCircleIntersection(a, b, tc.p, radius), tc.simpleHit);
    EXPECT_EQ(Geometry::LineSegmentCircleIntersection(a, b, tc.p, radius, priority), tc.gradedHit);
    EXPECT_EQ(priority, tc.priority);
}

// NearTheLineNearAnEnd: the circle on AB has centre (2, 0) and radius 2, and (0.2, 0.9) is about
// 2.01 from that centre, so the hit grades 1 instead of 2. JustPastEndB is 0.5 from the end and
// hits only in the graded form; at 1.5 past it both miss.
INSTANTIATE_TEST_SUITE_P(
    Cases, SegmentCircleTest,
    testing::Values(CircleCase{"OverTheMiddle", {2, 0.5f}, true, true, 2},
                    CircleCase{"OnTheSegment", {2, 0}, true, true, 2},
                    CircleCase{"TooFarFromTheLine", {2, 1.5f}, false, false, 0},
                    // Close to the line but outside the circle on AB as diameter.
                    CircleCase{"NearTheLineNearAnEnd", {0.2f, 0.9f}, true, true, 1},
                    CircleCase{"JustPastEndB", {4.5f, 0}, false, true, 1},
                    CircleCase{"OnTheLineFarPastB", {5.5f, 0}, false, false, 0},
                    CircleCase{"AtDistanceExactlyRadius", {2, 1}, false, true, 2}),
    CaseName());

struct EntryCase {
    std::string name;
    Vector2 pos;
    float radius;
    bool hit;
    // (0, 0) on a miss, which is also the start of the segment, so the point has no meaning
    // without the flag.
    Vector2 point;
    friend void PrintTo(const EntryCase& c, std::ostream* os) { *os << c.name; }
};

class CircleEntryPointTest : public testing::TestWithParam<EntryCase> {};

TEST_P(CircleEntryPointTest, FindsTheFirstPointOnTheCircleFromA) {
    const EntryCase& tc = GetParam();
    // Starts away from every expected point, so a miss must actively reset it to (0, 0).
    Vector2 point{9, 9};
    EXPECT_EQ(Geometry::GetLineSegmentCircleClosestIntersectionPoint({0, 0}, {10, 0}, tc.pos,
                                                                     tc.radius, point),
              tc.hit);
    ExpectNear(point, tc.point);
}

// OffTheLine: half the chord is sqrt(1 - 0.36) = 0.8, so the entry is at 5 - 0.8 = 4.2. With the
// start inside, the line meets the circle at -0.5 and 1.5; the first lies behind A, so the exit is
// returned. A tangent touches at exactly the radius and counts as a miss.
INSTANTIATE_TEST_SUITE_P(
    Cases, CircleEntryPointTest,
    testing::Values(EntryCase{"CentredOnTheLine", {5, 0}, 1.0f, true, {4, 0}},
                    EntryCase{"OffTheLine", {5, 0.6f}, 1.0f, true, {4.2f, 0}},
                    EntryCase{"BelowTheLine", {5, -0.6f}, 1.0f, true, {4.2f, 0}},
                    EntryCase{"StartInsideGivesTheExit", {0.5f, 0}, 1.0f, true, {1.5f, 0}},
                    EntryCase{"OverlappingEndB", {10.5f, 0}, 1.0f, true, {9.5f, 0}},
                    EntryCase{"BehindA", {-2, 0}, 1.0f, false, {0, 0}},
                    EntryCase{"BeyondB", {12, 0}, 1.0f, false, {0, 0}},
                    EntryCase{"TangentMisses", {5, 1}, 1.0f, false, {0, 0}},
                    EntryCase{"FarFromTheLine", {5, 3}, 1.0f, false, {0, 0}}),
    CaseName());

TEST(CircleEntryPoint, WorksAlongADiagonalSegment) {
    Vector2 point;
    ASSERT_TRUE(Geometry::GetLineSegmentCircleClosestIntersectionPoint({0, 0}, {6, 6}, {3, 3}, 1.0f,
                                                                       point));
    // The centre is 3 * sqrt(2), about 4.24, along the diagonal; one radius less gives the entry
    // at about 3.24, near (2.29, 2.29).
    const float t = 3.0f * std::sqrt(2.0f) - 1.0f;
    ExpectNear(point, Vector2{1, 1}.Normalized() * t);
}

// ---- Field of view -----------------------------------------------------------------------

struct FovCase {
    std::string name;
    Vector2 facing;
    // An offset from the observer, not a position; the test adds it to (1, 1), so a mix-up of
    // offsets and positions would show.
    Vector2 second;
    // The whole opening angle in radians, half of it on each side of the facing.
    float fov;
    bool inside;
    friend void PrintTo(const FovCase& c, std::ostream* os) { *os << c.name; }
};

class FieldOfViewTest : public testing::TestWithParam<FovCase> {};

TEST_P(FieldOfViewTest, ConeAroundTheFacing) {
    const FovCase& tc = GetParam();
    EXPECT_EQ(Geometry::IsSecondInFOVOfFirst({1, 1}, tc.facing, Vector2{1, 1} + tc.second, tc.fov),
              tc.inside);
}

// With a cone of 90 degrees the limit is 45 each way: (1, 2) is about 26.6 degrees off the facing
// and inside, (2, 1) about 63.4 and outside. A target at the observer's own position has no
// direction; it counts as seen with a full circle but not with a narrow cone.
INSTANTIATE_TEST_SUITE_P(
    Cases, FieldOfViewTest,
    testing::Values(FovCase{"StraightAhead", {0, 1}, {0, 5}, 1.0f, true},
                    FovCase{"InsideHalfAngle", {0, 1}, {1, 2}, kPi / 2, true},
                    FovCase{"OutsideHalfAngle", {0, 1}, {2, 1}, kPi / 2, false},
                    FovCase{"SideOfAHalfCircleCone", {0, 1}, {5, 0.01f}, kPi, true},
                    FovCase{"BehindAHalfCircleCone", {0, 1}, {5, -0.01f}, kPi, false},
                    FovCase{"BehindFullCircle", {0, 1}, {0, -5}, 2 * kPi, true},
                    FovCase{"OwnPositionFullCircle", {0, 1}, {0, 0}, 2 * kPi, true},
                    FovCase{"OwnPositionNarrowCone", {0, 1}, {0, 0}, 1.0f, false}),
    CaseName());

// Directly behind the observer the cosine is close to -1, the very limit of a full circle, so a
// small rounding error could drop a target. Many facings and targets are tried because that error
// varies with the direction.
TEST(FieldOfView, AFullCircleHoldsEveryDirectionWhateverTheFacing) {
    const float fullCircle = 6.2831855f;
    for (int f = 0; f < 360; f += 7) {
        const float fa = static_cast<float>(f) * kPi / 180.0f;
        const Vector2 facing = Vector2{std::cos(fa), std::sin(fa)}.Normalized();
        for (int t = 0; t < 3600; ++t) {
            // Steps of a tenth of a degree, matching the t / 10 in the failure message.
            const float ta = static_cast<float>(t) * kPi / 1800.0f;
            const Vector2 offset{std::cos(ta) * 3.7f, std::sin(ta) * 3.7f};
            // ASSERT stops at the first failure; otherwise 52 facings times 3600 targets could
            // flood the log.
            ASSERT_TRUE(Geometry::IsSecondInFOVOfFirst({2, -3}, facing, Vector2{2, -3} + offset,
                                                       fullCircle))
                << "facing " << f << " target " << t / 10.0f;
        }
        // The grid of angles may only come close to the exact opposite, so the target at minus the
        // facing is tested on its own.
        ASSERT_TRUE(
            Geometry::IsSecondInFOVOfFirst({2, -3}, facing, (Vector2{2, -3} - facing), fullCircle));
    }
}

}  // namespace
}  // namespace tanks
