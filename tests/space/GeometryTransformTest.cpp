// The transform matrix, local/world space conversions, vector helpers, direction angles,
// wall segments and the circle-against-walls test.
#include <gtest/gtest.h>

#include "GeometryTestSupport.h"

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "platform/SceneObject.h"
#include "space/geometry/C2DMatrix.h"
#include "space/geometry/Helper.h"
#include "space/geometry/Transformation.h"
#include "space/geometry/Vector2Extension.h"
#include "space/geometry/Wall2D.h"

namespace tanks {
namespace {

using geometry_test::CaseName;
using geometry_test::ExpectNear;
using geometry_test::kEps;
constexpr float kPi = std::numbers::pi_v<float>;

// ---- C2DMatrix ---------------------------------------------------------------------------

TEST(C2DMatrix, AFreshMatrixAndOneAreTheIdentity) {
    C2DMatrix m;
    ExpectNear(m.TransformVector2Ds(Vector2{3, -2}), {3, -2});
    // One() hands out a reference, so a caller can change what it refers to. The move by (5, 5)
    // must not show in the next One() call, which has to give an identity again.
    C2DMatrix& shared = C2DMatrix::One();
    shared.Translate(5, 5);
    ExpectNear(C2DMatrix::One().TransformVector2Ds(Vector2{3, -2}), {3, -2});
}

// Each call appends a factor that acts after the ones already there. Rotating first takes (1, 0)
// to (0, 1) and the move then gives (1, 1); moving first takes (1, 0) to (2, 0), which the quarter
// turn carries to (0, 2).
TEST(C2DMatrix, FactorsApplyInTheOrderTheyAreComposed) {
    C2DMatrix rotateThenMove;
    rotateThenMove.Rotate(kPi / 2);
    rotateThenMove.Translate(1, 0);
    ExpectNear(rotateThenMove.TransformVector2Ds(Vector2{1, 0}), {1, 1});

    C2DMatrix moveThenRotate;
    moveThenRotate.Translate(1, 0);
    moveThenRotate.Rotate(kPi / 2);
    ExpectNear(moveThenRotate.TransformVector2Ds(Vector2{1, 0}), {0, 2});
}

TEST(C2DMatrix, ScaleRotationByRowsAndListTransform) {
    C2DMatrix scale;
    scale.Scale(2, 3);
    ExpectNear(scale.TransformVector2Ds(Vector2{1, 1}), {2, 3});

    C2DMatrix rows;
    // The two vectors are the images of the x and y axes, so a point maps to x * (0, 1) + y * (-1,
    // 0). For (2, 3) that is (0, 2) + (-3, 0) = (-3, 2).
    rows.Rotate(Vector2{0, 1}, Vector2{-1, 0});  // the same as a quarter turn counter-clockwise
    std::vector<Vector2> points = {{1, 0}, {0, 1}, {2, 3}};
    rows.TransformVector2Ds(points);
    ExpectNear(points[0], {0, 1});
    ExpectNear(points[1], {-1, 0});
    ExpectNear(points[2], {-3, 2});
}

TEST(C2DMatrix, MultiplyIsTheRowMajorProduct) {
    C2DMatrix m;
    C2DMatrix::Matrix a;
    a._11 = 1, a._12 = 2, a._13 = 0;
    a._21 = 3, a._22 = 4, a._23 = 0;
    a._31 = 5, a._32 = 6, a._33 = 1;
    m.MatrixMultiply(a);
    m.MatrixMultiply(a);
    const C2DMatrix::Matrix& r = m.Values();
    EXPECT_FLOAT_EQ(r._11, 7);
    EXPECT_FLOAT_EQ(r._12, 10);
    EXPECT_FLOAT_EQ(r._21, 15);
    EXPECT_FLOAT_EQ(r._22, 22);
    EXPECT_FLOAT_EQ(r._31, 5 * 1 + 6 * 3 + 5);
    EXPECT_FLOAT_EQ(r._32, 5 * 2 + 6 * 4 + 6);
    EXPECT_FLOAT_EQ(r._33, 1);
}

// ---- Transformation ----------------------------------------------------------------------

TEST(Transformation, RotatingByZeroReturnsTheVectorBitForBit) {
    const Vector2 v{0.1f, 0.30000001f};
    EXPECT_TRUE(Transformation::Vec2DRotateAroundOrigin(v, 0.0f).ExactlyEquals(v));
}

TEST(Transformation, RotatesCounterClockwise) {
    ExpectNear(Transformation::Vec2DRotateAroundOrigin({1, 0}, kPi / 2), {0, 1});
    ExpectNear(Transformation::Vec2DRotateAroundOrigin({0, 1}, kPi / 2), {-1, 0});
    ExpectNear(Transformation::Vec2DRotateAroundOrigin({1, 0}, -kPi / 4),
               {std::sqrt(0.5f), -std::sqrt(0.5f)});
}

struct SpaceCase {
    std::string name;
    Vector2 heading;
    Vector2 position;
    Vector2 local;
    Vector2 world;
    friend void PrintTo(const SpaceCase& c, std::ostream* os) { *os << c.name; }
};

class LocalWorldTest : public testing::TestWithParam<SpaceCase> {};

// World is position + local.y * heading + local.x * (heading.y, -heading.x). In WestMixed the
// heading (-1, 0) has its right at (0, 1), so local (2, 3) becomes (1, 1) + (-3, 0) + (0, 2) =
// (-2, 3).
TEST_P(LocalWorldTest, YAlongTheHeadingXToItsRight) {
    const SpaceCase& tc = GetParam();
    ExpectNear(Transformation::PointToWorldSpace(tc.local, tc.heading, tc.position), tc.world);
    ExpectNear(Transformation::PointToLocalSpace(tc.world, tc.heading, tc.position), tc.local);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LocalWorldTest,
    testing::Values(SpaceCase{"UpAhead", {0, 1}, {2, 3}, {0, 1}, {2, 4}},
                    SpaceCase{"UpRight", {0, 1}, {2, 3}, {1, 0}, {3, 3}},
                    SpaceCase{"EastAhead", {1, 0}, {0, 0}, {0, 2}, {2, 0}},
                    SpaceCase{"EastRight", {1, 0}, {0, 0}, {1, 0}, {0, -1}},
                    SpaceCase{"WestMixed", {-1, 0}, {1, 1}, {2, 3}, {-2, 3}},
                    SpaceCase{"SouthLeftBehind", {0, -1}, {-1, 0}, {-1, -2}, {0, 2}}),
    CaseName());

TEST(Transformation, LocalOfWorldReturnsThePointForAnyUnitHeading) {
    const std::vector<Vector2> points = {{0, 0}, {1, 0}, {-3.5f, 2.25f}, {10, -7}};
    const Vector2 position{4.5f, -1.25f};
    for (int deg = 0; deg < 360; deg += 15) {
        const float a = static_cast<float>(deg) * kPi / 180.0f;
        const Vector2 h = Vector2{std::cos(a), std::sin(a)}.Normalized();
        for (const Vector2& q : points) {
            const Vector2 world = Transformation::PointToWorldSpace(q, h, position);
            EXPECT_EQ(Transformation::PointToLocalSpace(world, h, position), q)
                << "heading " << deg << " point " << q.x << "," << q.y;
            // The conversion only turns and moves, so a point keeps its distance from the origin
            // of its space. Lengths here reach about 12, where neighbouring floats are about 1e-6
            // apart, so a few roundings can come near kEps.
            EXPECT_NEAR(Vector2::Distance(world, position), q.Length(), 1e-4f);
        }
    }
}

// ---- Vector2Extension --------------------------------------------------------------------

TEST(Vector2Extension, PerpTurnsAQuarterCounterClockwise) {
    ExpectNear(Vector2Extension::Perp({1, 0}), {0, 1});
    ExpectNear(Vector2Extension::Perp({2, 3}), {-3, 2});
}

struct SignCase {
    std::string name;
    Vector2 v1, v2;
    int sign;
    friend void PrintTo(const SignCase& c, std::ostream* os) { *os << c.name; }
};

class SignTest : public testing::TestWithParam<SignCase> {};

// The sign follows the cross product v1.x * v2.y - v1.y * v2.x, with zero counted as positive, so
// parallel vectors give 1 whether they point the same way or opposite ways. ClockwiseBehind has 1
// * -0.1 - 0 * -1 = -0.1, hence -1.
TEST_P(SignTest, MinusOneOnlyWhenTheSecondIsClockwise) {
    EXPECT_EQ(Vector2Extension::Sign(GetParam().v1, GetParam().v2), GetParam().sign);
}

INSTANTIATE_TEST_SUITE_P(Cases, SignTest,
                         testing::Values(SignCase{"Clockwise", {0, 1}, {1, 0}, -1},
                                         SignCase{"CounterClockwise", {0, 1}, {-1, 0}, 1},
                                         SignCase{"Same", {0, 1}, {0, 2}, 1},
                                         SignCase{"Opposite", {0, 1}, {0, -1}, 1},
                                         SignCase{"ClockwiseBehind", {1, 0}, {-1, -0.1f}, -1}),
                         CaseName());

// (3, 4) has length 5, so a limit of 2.5 halves it and a limit equal to the length changes
// nothing. The zero vector must come back as zero, although it has no direction to scale.
TEST(Vector2Extension, TruncateOnlyShortensLongVectors) {
    ExpectNear(Vector2Extension::Truncate({3, 4}, 2.5f), {1.5f, 2});
    ExpectNear(Vector2Extension::Truncate({3, 4}, 5.0f), {3, 4});
    ExpectNear(Vector2Extension::Truncate({3, 4}, 10.0f), {3, 4});
    ExpectNear(Vector2Extension::Truncate({0, 0}, 1.0f), {0, 0});
}

TEST(Vector2Extension, RadAngleIsSignedAndRotateTakesDegrees) {
    EXPECT_NEAR(Vector2Extension::RadAngle({1, 0}, {0, 1}), kPi / 2, 1e-5f);
    EXPECT_NEAR(Vector2Extension::RadAngle({1, 0}, {0, -3}), -kPi / 2, 1e-5f);
    // This is just above the negative x axis, where the signed angle jumps between pi and -pi. The
    // small positive y settles the side, and the true angle is 0.0001 short of pi, which the
    // tolerance of 1e-3 covers.
    EXPECT_NEAR(Vector2Extension::RadAngle({1, 0}, {-1, 0.0001f}), kPi, 1e-3f);
    ExpectNear(Vector2Extension::Rotate({1, 0}, 90), {0, 1});
    ExpectNear(Vector2Extension::Rotate({0, 1}, -90), {1, 0});
    ExpectNear(Vector2Extension::Rotate({2, 0}, 180), {-2, 0});
}

// ---- Helper ------------------------------------------------------------------------------

struct AngleCase {
    std::string name;
    Vector2 v;
    float degrees;
    friend void PrintTo(const AngleCase& c, std::ostream* os) { *os << c.name; }
};

class GetAngleTest : public testing::TestWithParam<AngleCase> {};

// The angle is in degrees, counter-clockwise positive, measured from +y. The expected values agree
// with atan2(y, x) less 90, with 360 added when that falls below -180: DownLeft is -135 - 90 =
// -225, so 135, while Down stays at -180.
TEST_P(GetAngleTest, TurnsPlusYOntoTheDirection) {
    EXPECT_NEAR(Helper::GetAngle(GetParam().v), GetParam().degrees, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GetAngleTest,
    testing::Values(AngleCase{"Up", {0, 1}, 0.0f}, AngleCase{"Right", {1, 0}, -90.0f},
                    AngleCase{"Down", {0, -1}, -180.0f}, AngleCase{"Left", {-1, 0}, 90.0f},
                    AngleCase{"UpRight", {2, 2}, -45.0f}, AngleCase{"DownLeft", {-1, -1}, 135.0f}),
    CaseName());

TEST(GetAngle, TheRotationTurnsPlusYOntoTheDirection) {
    for (const Vector2 v : {Vector2{0.3f, 0.9f}, Vector2{-0.8f, 0.2f}, Vector2{0.1f, -1.0f}}) {
        const float deg = Helper::GetAngle(v);
        ExpectNear(Vector2Extension::Rotate({0, 1}, deg), v.Normalized());
    }
}

struct CircleWallCase {
    std::string name;
    Vector2 p;
    bool touches;
    friend void PrintTo(const CircleWallCase& c, std::ostream* os) { *os << c.name; }
};

class CircleAgainstWallsTest : public testing::TestWithParam<CircleWallCase> {};

TEST_P(CircleAgainstWallsTest, ARectangleAroundTheLengthenedWall) {
    const std::vector<Wall2D> walls = {Wall2D({0, 0}, {4, 0})};
    EXPECT_EQ(Helper::DoWallsIntersectCircle(walls, GetParam().p, 0.5f), GetParam().touches);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CircleAgainstWallsTest,
    testing::Values(CircleWallCase{"Above", {2, 0.4f}, true},
                    CircleWallCase{"Below", {2, -0.4f}, true},
                    CircleWallCase{"ExactlyRadiusAway", {2, 0.5f}, false},
                    CircleWallCase{"Clear", {2, 0.6f}, false},
                    // Outside a capsule of radius 0.5 but inside the rectangle.
                    CircleWallCase{"CornerPastEndB", {4.4f, 0.4f}, true},
                    CircleWallCase{"CornerBeforeEndA", {-0.4f, -0.4f}, true},
                    CircleWallCase{"PastTheLengthenedEnd", {4.6f, 0}, false}),
    CaseName());

TEST(CircleAgainstWalls, NoWallsOrAZeroLengthWallNeverTouch) {
    EXPECT_FALSE(Helper::DoWallsIntersectCircle({}, {0, 0}, 1.0f));
    const std::vector<Wall2D> point = {Wall2D({1, 1}, {1, 1})};
    // A wall without length has no direction to extend along, so it does not touch even a circle
    // centred on it.
    EXPECT_FALSE(Helper::DoWallsIntersectCircle(point, {1, 1}, 1.0f));
    EXPECT_FALSE(Helper::DoWallsIntersectCircle(point, {1.2f, 1}, 1.0f));
}

TEST(CircleAgainstWalls, AnyWallOfTheListCounts) {
    const std::vector<Wall2D> walls = {Wall2D({0, 0}, {1, 0}), Wall2D({5, -1}, {5, 1})};
    EXPECT_TRUE(Helper::DoWallsIntersectCircle(walls, {5.3f, 0}, 0.5f));
    EXPECT_FALSE(Helper::DoWallsIntersectCircle(walls, {3, 0}, 0.5f));
}

// ---- Wall2D ------------------------------------------------------------------------------

TEST(Wall2D, DirectionNormalAndCentreFromTwoPoints) {
    Wall2D wall({0, 0}, {2, 0});
    ExpectNear(wall.Direction(), {1, 0});
    ExpectNear(wall.Normal(), {0, 1});
    ExpectNear(wall.Center(), {1, 0});
    EXPECT_EQ(wall.Width(), 0.0f);
    // (5, 3) lies beyond the end at x = 2, yet the result is 3 and not the distance to that end,
    // about 4.24. The next check, below the line, shows that the distance is unsigned.
    EXPECT_NEAR(wall.Dist({5, 3}), 3.0f, kEps);  // the infinite line
    EXPECT_NEAR(wall.Dist({1, -2}), 2.0f, kEps);
}

TEST(Wall2D, SettingAnEndRecomputesDirectionAndNormal) {
    Wall2D wall({0, 0}, {2, 0});
    wall.SetTo({0, 3});
    ExpectNear(wall.Direction(), {0, 1});
    ExpectNear(wall.Normal(), {-1, 0});
    wall.SetFrom({0, 5});
    ExpectNear(wall.Direction(), {0, -1});
    ExpectNear(wall.Normal(), {1, 0});
}

TEST(Wall2D, AZeroLengthWallHasNoDirection) {
    Wall2D wall({1, 1}, {1, 1});
    EXPECT_TRUE(wall.Direction().ExactlyEquals({0, 0}));
    // Turning (0, 0) a quarter negates one component, which can give -0.0f. That equals 0.0f under
    // ==, so the second half accepts it even where an exact comparison would not.
    EXPECT_TRUE(wall.Normal().ExactlyEquals({0, 0}) ||
                (wall.Normal().x == 0.0f && wall.Normal().y == 0.0f));
}

// Width is a quarter of the x scale, 8 / 4 = 2, so each end lies 1 from the centre. After the 90
// degree turn the object's x axis points up, which puts From at (3, 5) and To at (3, 3).
TEST(Wall2D, FromASceneObjectRunsAlongItsXAxisFromPlusToMinus) {
    SceneObject object("wall");
    object.SetLocalScale({8, 1});
    object.SetLocalRotation(90);
    object.SetLocalPosition({3, 4});
    Wall2D wall(object);
    EXPECT_FLOAT_EQ(wall.Width(), 2.0f);
    ExpectNear(wall.From(), {3, 5});
    ExpectNear(wall.To(), {3, 3});
    ExpectNear(wall.Direction(), {0, -1});
    ExpectNear(wall.Normal(), {1, 0});
    ExpectNear(wall.Center(), {3, 4});
}

TEST(Wall2D, FromASceneObjectUsesItsWorldPlacement) {
    SceneObject container("walls");
    container.SetLocalPosition({10, 0});
    // The container takes ownership, so child is usable only while container lives. The child's
    // world position is (10, 0) + (1, 2) = (11, 2), and with a width of 4 / 4 = 1 the ends are 0.5
    // to each side.
    SceneObject* child = container.AddChild(std::make_unique<SceneObject>("wall"));
    child->SetLocalPosition({1, 2});
    child->SetLocalScale({4, 1});
    Wall2D wall(*child);
    ExpectNear(wall.From(), {11.5f, 2});
    ExpectNear(wall.To(), {10.5f, 2});
}

}  // namespace
}  // namespace tanks
