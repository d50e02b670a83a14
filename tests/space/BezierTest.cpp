// Bezier formulas and the straight and curved move segments built on them.
#include <gtest/gtest.h>

#include <vector>

#include "space/locomotion/Bezier.h"
#include "space/locomotion/MoveSegment.h"

namespace tanks {
namespace {

// The tolerance is absolute and applies to each component on its own, which suits the single-digit
// coordinates used here; much larger values would need a wider one.
void ExpectNear(Vector2 actual, Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-6f);
    EXPECT_NEAR(actual.y, expected.y, 1e-6f);
}

// Worked values: the quadratic at 0.5 weighs its points 1/4, 1/2, 1/4, so x = 2 + 1 = 3 and y = 1.
// The cubic weighs them 1/8, 3/8, 3/8, 1/8, giving (3, 2).
TEST(BezierTest, CurvesOfEveryDegreeAgree) {
    const Vector2 p0(0, 0), p1(4, 0), p2(4, 4), p3(0, 4);
    ExpectNear(Bezier::CalculateLinearBezierPoint(0.25f, p0, p1), {1, 0});
    ExpectNear(Bezier::CalculateQuadraticBezierPoint2(0.5f, p0, p1, p2), {3, 1});
    ExpectNear(Bezier::CalculateCubicBezierPoint2(0.5f, p0, p1, p2, p3), {3, 2});
    // The general form takes its degree from the number of points, so it must match each fixed
    // formula, including at both ends, t = 0 and t = 1.
    for (float t : {0.0f, 0.3f, 0.5f, 1.0f}) {
        ExpectNear(Bezier::CalculateGeneralBezier(t, std::vector<Vector2>{p0, p1, p2}),
                   Bezier::CalculateQuadraticBezierPoint2(t, p0, p1, p2));
        ExpectNear(Bezier::CalculateGeneralBezier(t, std::vector<Vector2>{p0, p1, p2, p3}),
                   Bezier::CalculateCubicBezierPoint2(t, p0, p1, p2, p3));
        ExpectNear(Bezier::CalculateGeneralBezier(t, std::vector<Vector2>{p0, p1}),
                   Bezier::CalculateLinearBezierPoint(t, p0, p1));
    }
}

TEST(BezierTest, QuadraticDirectionIsTheTangent) {
    Vector2 dir;
    Vector2 p = Bezier::CalculateQuadraticBezierWithDirection(0.0f, Vector2(0, 0), Vector2(4, 0),
                                                              Vector2(4, 4), dir);
    ExpectNear(p, {0, 0});
    // The direction is not normalized and is half the true derivative: at t = 0 it equals p1 - p0,
    // at t = 1 p2 - p1.
    ExpectNear(dir, {4, 0});
    p = Bezier::CalculateQuadraticBezierWithDirection(1.0f, Vector2(0, 0), Vector2(4, 0),
                                                      Vector2(4, 4), dir);
    ExpectNear(p, {4, 4});
    ExpectNear(dir, {0, 4});
}

TEST(MoveSegmentTest, StraightRunMovesAtSpeedAndEndsExactly) {
    MoveSegment seg;
    seg.AddPoint({0, 0});
    seg.AddPoint({3, 4});
    seg.Calculate();
    EXPECT_FLOAT_EQ(seg.Total(), 5.0f);
    ExpectNear(seg.Heading(), {0.6f, 0.8f});
    EXPECT_FALSE(seg.DirectionChanged());
    // One second at speed 2 covers 2 of 5 units, so the position is 0.4 of the way to (3, 4).
    seg.Update(1.0f, 2.0f);
    ExpectNear(seg.Pos(), {1.2f, 1.6f});
    EXPECT_FALSE(seg.IsDone());
    seg.Update(2.0f, 2.0f);  // overshoots: clamped to the end
    EXPECT_TRUE(seg.IsDone());
    ExpectNear(seg.Pos(), {3, 4});
    seg.Reset();
    EXPECT_FALSE(seg.IsDone());
    EXPECT_EQ(seg.Moved(), 0.0f);
}

TEST(MoveSegmentTest, CurveTimesOverTheControlPolygonAndTurnsItsHeading) {
    MoveSegment seg;
    seg.AddPoint({3.25f, 0});
    seg.AddPoint({4, 0});
    seg.AddPoint({4, 0.75f});
    seg.Calculate();
    EXPECT_TRUE(seg.DirectionChanged());
    // The length is that of the two legs, 0.75 + 0.75, not of the shorter arc, so progress along
    // the curve is moved / 1.5.
    EXPECT_FLOAT_EQ(seg.Total(), 1.5f);
    seg.Update(0.75f, 1.0f);  // halfway in time
    // At t = 0.5, x = 0.25 * 3.25 + 0.5 * 4 + 0.25 * 4 = 3.8125.
    ExpectNear(seg.Pos(), {3.8125f, 0.1875f});
    ExpectNear(seg.Heading(), Vector2(1, 1).Normalized());
    seg.Update(1.0f, 1.0f);
    EXPECT_TRUE(seg.IsDone());
    ExpectNear(seg.Pos(), {4, 0.75f});
    ExpectNear(seg.Heading(), {0, 1});
}

TEST(MoveSegmentTest, AFourthPointIsIgnored) {
    MoveSegment curve;
    for (const Vector2 p : {Vector2{0, 0}, Vector2{1, 0}, Vector2{1, 1}, Vector2{9, 9}}) {
        curve.AddPoint(p);
    }
    ASSERT_EQ(curve.Points().size(), MoveSegment::MaxPoints);
    EXPECT_TRUE(curve.Points()[2].ExactlyEquals({1, 1}));
    EXPECT_TRUE(curve.DirectionChanged());
    curve.Calculate();
    // Two unit legs; a kept fourth point would add the long leg to (9, 9).
    EXPECT_FLOAT_EQ(curve.Total(), 2.0f);
}

TEST(MoveSegmentTest, ZeroLengthIsDoneAtOnceAndTooFewPointsDoNothing) {
    MoveSegment still;
    still.AddPoint({2, 2});
    still.AddPoint({2, 2});
    still.Calculate();
    still.Update(0.016f, 1.6f);
    // A total of 0 must finish on the first update and still give a valid position, not the result
    // of 0 / 0.
    EXPECT_TRUE(still.IsDone());
    ExpectNear(still.Pos(), {2, 2});

    MoveSegment lone;
    lone.AddPoint({1, 1});
    lone.Calculate();
    lone.Update(1.0f, 1.0f);
    // A single point has no run to make, so an update neither moves it nor marks it done.
    EXPECT_FALSE(lone.IsDone());
    EXPECT_EQ(lone.Moved(), 0.0f);
}

}  // namespace
}  // namespace tanks
