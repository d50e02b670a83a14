// Movement along segments: the corner curves, the initial turn, hull easing, the turret
// along the path and wandering.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "platform/Random.h"
#include "space/locomotion/Movement.h"

namespace tanks {
namespace {

// A tank reduced to what a movement drives; turns the heading by at most `turnRate`
// radians per call, like a moving entity.
struct FakeTank : MovementOwner {
    Vector2 pos;
    Vector2 heading{0.0f, 1.0f};
    float maxSpeed = 1.6f;
    float speed = 0.0f;
    float bodyRotZ = 0.0f;
    // About 10 degrees, so a quarter turn takes nine calls.
    float turnRate = 0.1745329f;
    bool aiming = false;
    bool walkable = true;
    // Counts the calls of CanWalkTo only; CanWalkBetween leaves it alone. The wander tests rely on
    // this to count tries.
    int walkTests = 0;

    Vector2 Pos() const override { return pos; }
    void SetPos(Vector2 p) override { pos = p; }
    Vector2 Heading() const override { return heading; }
    void SetHeading(Vector2 h) override { heading = h; }
    // Returns true only when the heading already faces the target on entry. The call that
    // completes the turn still returns false, so a turn takes one call more than its steps.
    bool RotateHeadingToFacePosition(Vector2 target) override {
        Vector2 toTarget = (target - pos).Normalized();
        // The upper bound keeps rounding from giving acos a value above 1. The lower one makes a
        // target behind count as 90 degrees away, which is harmless as the step is cut to
        // `turnRate` anyway.
        float d = std::clamp(Vector2::Dot(heading, toTarget), 0.0f, 1.0f);
        if (d > 0.9999f)
            return true;
        float angle = std::min(std::acos(d), turnRate);
        // The sign of the cross product picks the shorter way, negative being clockwise. With
        // heading (0, 1) and the target to the left at (-1, 0), -1 > 0 is false, so the turn is
        // counter-clockwise. A target straight behind also gives counter-clockwise.
        float sign = heading.y * toTarget.x > heading.x * toTarget.y ? -1.0f : 1.0f;
        float c = std::cos(angle * sign), s = std::sin(angle * sign);
        heading = Vector2(heading.x * c - heading.y * s, heading.x * s + heading.y * c);
        return false;
    }
    float MaxSpeed() const override { return maxSpeed; }
    void SetSpeed(float value) override { speed = value; }
    bool IsAimingTarget() const override { return aiming; }
    float BodyRotZ() const override { return bodyRotZ; }
    void RotateBody(float value) override { bodyRotZ = value; }
    bool CanWalkTo(Vector2) const override {
        // The interface makes this method const, so the counter is reached through a cast; that is
        // allowed because the fixture creates the tank as a non-const object.
        ++const_cast<FakeTank*>(this)->walkTests;
        return walkable;
    }
    bool CanWalkBetween(Vector2, Vector2) const override { return walkable; }
};

struct SegmentCase {
    const char* name;
    std::vector<Vector2> path;
    // The expected points of each segment in order: two for a straight run, three for a curve,
    // whose middle point is the path's corner.
    std::vector<std::vector<Vector2>> segments;
    friend void PrintTo(const SegmentCase& c, std::ostream* os) { *os << c.name; }
};

class SegmentsTest : public ::testing::TestWithParam<SegmentCase> {};

TEST_P(SegmentsTest, CornersBecomeCurvesBetweenStraightRuns) {
    std::vector<MoveSegment> segments;
    Movement::CreateSegments(GetParam().path, segments);
    ASSERT_EQ(segments.size(), GetParam().segments.size());
    for (std::size_t i = 0; i < segments.size(); ++i) {
        const auto& expected = GetParam().segments[i];
        ASSERT_EQ(segments[i].Points().size(), expected.size()) << "segment " << i;
        for (std::size_t k = 0; k < expected.size(); ++k) {
            EXPECT_EQ(segments[i].Points()[k].x, expected[k].x) << "segment " << i;
            EXPECT_EQ(segments[i].Points()[k].y, expected[k].y) << "segment " << i;
        }
    }
}

// A corner is cut 0.75 from its point, or at half the edge if that is less: an edge of 4 is cut at
// 3.25, an edge of 1 at 0.5. The two edges of a corner are treated separately, as ShortThenLong
// shows with 0.5 before the corner and 0.75 after it. An edge between two corners is cut at both
// ends.
INSTANTIATE_TEST_SUITE_P(
    Paths, SegmentsTest,
    ::testing::Values(
        SegmentCase{"TwoPoints", {{0, 0}, {3, 0}}, {{{0, 0}, {3, 0}}}},
        SegmentCase{"LongEdges",
                    {{0, 0}, {4, 0}, {4, 4}},
                    {{{0, 0}, {3.25f, 0}}, {{3.25f, 0}, {4, 0}, {4, 0.75f}}, {{4, 0.75f}, {4, 4}}}},
        SegmentCase{"ShortEdges",
                    {{0, 0}, {1, 0}, {1, 1}},
                    {{{0, 0}, {0.5f, 0}}, {{0.5f, 0}, {1, 0}, {1, 0.5f}}, {{1, 0.5f}, {1, 1}}}},
        SegmentCase{"LongMiddleEdge",
                    {{0, 0}, {4, 0}, {4, 4}, {0, 4}},
                    {{{0, 0}, {3.25f, 0}},
                     {{3.25f, 0}, {4, 0}, {4, 0.75f}},
                     {{4, 0.75f}, {4, 3.25f}},
                     {{4, 3.25f}, {4, 4}, {3.25f, 4}},
                     {{3.25f, 4}, {0, 4}}}},
        SegmentCase{"ShortThenLong",
                    {{0, 0}, {1, 0}, {1, 3}},
                    {{{0, 0}, {0.5f, 0}}, {{0.5f, 0}, {1, 0}, {1, 0.75f}}, {{1, 0.75f}, {1, 3}}}}),
    [](const auto& param) { return std::string(param.param.name); });

class MovementTest : public ::testing::Test {
protected:
    // The movement owns the tank. `tank` is taken before the move and stays valid as long as
    // `movement` lives, since moving a unique_ptr does not move the object. The fixed seed makes
    // the wander tests repeatable.
    MovementTest() {
        auto owner = std::make_unique<FakeTank>();
        tank = owner.get();
        movement = std::make_unique<Movement>(std::move(owner));
        Random::Seed(7);
    }
    // Frames of `dt` until the movement stops (or the limit); returns the frames run.
    int RunUntilStopped(float dt, int limit = 10000) {
        // The limit is needed for wandering, which starts a new chain when one ends and so never
        // stops by itself.
        int frames = 0;
        while (movement->IsMoving() && frames < limit) {
            movement->UpdateGame(dt);
            ++frames;
        }
        return frames;
    }
    FakeTank* tank = nullptr;
    std::unique_ptr<Movement> movement;
};

TEST_F(MovementTest, AStraightPathArrivesAtMaxSpeed) {
    // With false there is no initial turn, so the whole time goes into travelling.
    ASSERT_TRUE(movement->GoPath({{0, 0}, {8, 0}}, false));
    EXPECT_FLOAT_EQ(tank->speed, 1.6f);
    const float dt = 0.02f;
    const int frames = RunUntilStopped(dt);
    // 8 units at 1.6 per second take 5 seconds, or 250 frames of 0.02. Arrival is only noticed at
    // a frame's end, hence the tolerance of one frame and a little for rounding.
    EXPECT_NEAR(frames * dt, 8.0f / 1.6f, dt * 1.01f);
    EXPECT_FLOAT_EQ(tank->pos.x, 8.0f);
    EXPECT_FLOAT_EQ(tank->pos.y, 0.0f);
}

// A path needs at least two points. A refused one leaves the movement idle.
TEST_F(MovementTest, TooShortPathsAreRefused) {
    EXPECT_FALSE(movement->GoPath({}, true));
    EXPECT_FALSE(movement->GoPath({{1, 1}}, true));
    EXPECT_FALSE(movement->IsMoving());
}

// The tank stands at (5, 5) while the path starts at (0, 0). The first frame already counts from
// the path's start: 1.6 * 0.01 = 0.016 along y.
TEST_F(MovementTest, ATankThatMovedIsSetBackToThePathStart) {
    tank->pos = {5, 5};
    movement->GoPath({{0, 0}, {0, 4}}, false);
    movement->UpdateGame(0.01f);
    EXPECT_NEAR(tank->pos.x, 0.0f, 1e-6f);
    EXPECT_NEAR(tank->pos.y, 0.016f, 1e-6f);
}

TEST_F(MovementTest, TheTurretTurnsFirstThenTheTankMoves) {
    tank->heading = {0, 1};
    movement->GoPath({{0, 0}, {-4, 0}}, true);  // a quarter turn: 9 steps of 10 degrees
    int turning = 0;
    while (movement->IsInitRotating()) {
        movement->UpdateGame(0.02f);
        // No creeping while the turret turns: the position must stay exactly at the start.
        EXPECT_TRUE(tank->pos.ExactlyEquals({0, 0}));
        ++turning;
    }
    EXPECT_EQ(turning, 10);  // 9 turning frames and the frame that finds it facing
    // Asks for the path's exact direction, not just one within the tolerance at which the tank
    // counts as facing.
    EXPECT_TRUE(tank->heading.ExactlyEquals({-1, 0}));
    movement->UpdateGame(0.02f);
    EXPECT_LT(tank->pos.x, 0.0f);
}

// Aiming replaces the turning frames by a single one, which sets the heading at once without
// moving the tank. Travel starts with the second frame.
TEST_F(MovementTest, WhileAimingTheInitialTurnIsSkipped) {
    tank->aiming = true;
    tank->heading = {0, 1};
    movement->GoPath({{0, 0}, {-4, 0}}, true);
    movement->UpdateGame(0.02f);  // the turret is set to the path for this frame only
    EXPECT_TRUE(tank->heading.ExactlyEquals({-1, 0}));
    EXPECT_TRUE(tank->pos.ExactlyEquals({0, 0}));
    movement->UpdateGame(0.02f);
    EXPECT_LT(tank->pos.x, 0.0f);
}

TEST_F(MovementTest, OnACurveTheTurretFollowsTheTangent) {
    // The heading already matches the first run, so no long turn comes before it.
    tank->heading = {1, 0};
    movement->GoPath({{0, 0}, {4, 0}, {4, 4}}, true);
    // Segment 1 is the curve around (4, 0). Testing IsMoving as well keeps the loop from hanging
    // if the path ends early.
    while (movement->IsMoving() && movement->CurrentIdx() < 1)
        movement->UpdateGame(0.02f);
    movement->UpdateGame(0.02f);  // into the curve
    // The path bends from +x to +y, so along the curve the y part of the heading grows from 0, and
    // on the last run the heading is (0, 1).
    EXPECT_GT(tank->heading.y, 0.0f);
    EXPECT_NEAR(tank->heading.Length(), 1.0f, 1e-5f);
    RunUntilStopped(0.02f);
    EXPECT_NEAR(tank->heading.x, 0.0f, 1e-5f);
    EXPECT_NEAR(tank->heading.y, 1.0f, 1e-5f);
    EXPECT_FLOAT_EQ(tank->pos.y, 4.0f);
}

TEST_F(MovementTest, HullEasesTheShortWayRoundAndEndsOnTheTarget) {
    // Heading along (-0.17, -1) gives about 170 degrees; (0.17, -1) about -170.
    EXPECT_FLOAT_EQ(Movement::EaseAngle(170.0f, -170.0f, 0.5f), 180.0f);  // through 180, not 0
    // The short way from 170 to -170 is 20 degrees through 180, and a quarter of it is 5, giving
    // 175. The plain difference of -340 would lead to 85 instead.
    EXPECT_FLOAT_EQ(Movement::EaseAngle(170.0f, -170.0f, 0.25f), 175.0f);
    EXPECT_FLOAT_EQ(Movement::EaseAngle(-170.0f, 170.0f, 0.25f), -175.0f);
    EXPECT_FLOAT_EQ(Movement::EaseAngle(10.0f, 50.0f, 0.5f), 30.0f);
    EXPECT_FLOAT_EQ(Movement::EaseAngle(170.0f, -170.0f, 1.0f), -170.0f);
    // A fraction above 1, as a long frame gives, ends on the target and does not overshoot it.
    EXPECT_FLOAT_EQ(Movement::EaseAngle(170.0f, -170.0f, 3.0f), -170.0f);

    // Frame after frame at 60 frames per second the hull lands exactly on the target,
    // also when the target is -180 and the hull comes from the positive side.
    for (float target : {-180.0f, -170.0f, 45.0f}) {
        float body = 170.0f;
        int frames = 0;
        // The exact comparison is deliberate: easing that only drew near the target would use up
        // the 200 frames and fail below.
        while (body != target && frames < 200) {
            body = Movement::EaseAngle(body, target, (1.0f / 60.0f) * Movement::BodyTurnRate);
            EXPECT_LE(std::fabs(body), 180.0f);
            ++frames;
        }
        EXPECT_EQ(body, target);
        EXPECT_LT(frames, 40);
    }

    tank->bodyRotZ = 170.0f;
    movement->GoPath({{0, 0}, {0.5f, -10}}, false);  // travel angle about -177
    float previous = tank->bodyRotZ;
    for (int frame = 0; frame < 20; ++frame) {
        movement->UpdateGame(0.02f);
        // Never through 0: the hull stays in the lower half of the turn.
        EXPECT_GT(std::fabs(tank->bodyRotZ), 169.0f) << "frame " << frame;
        previous = tank->bodyRotZ;
    }
    (void)previous;
    movement->UpdateGame(0.05f);  // a frame long enough to finish the turn
    EXPECT_FLOAT_EQ(tank->bodyRotZ, movement->TargetRotZ());
}

// Stop ends the movement and sets the speed to zero; Reset is what must also leave the points and
// segments empty.
TEST_F(MovementTest, StopAndResetHaltTheTank) {
    movement->GoPath({{0, 0}, {4, 0}}, true);
    movement->Stop();
    EXPECT_FALSE(movement->IsMoving());
    EXPECT_FALSE(movement->IsChangingHeading());
    EXPECT_EQ(tank->speed, 0.0f);
    movement->Reset();
    EXPECT_TRUE(movement->PointList().empty());
    EXPECT_TRUE(movement->Segments().empty());
}

TEST_F(MovementTest, WanderPlansAChainOfHopsAhead) {
    tank->heading = {0, 1};
    movement->WanderOn();
    EXPECT_TRUE(movement->IsWandering());
    EXPECT_TRUE(movement->IsMoving());
    const auto& points = movement->PointList();
    // The start and nine hops. The size check is fatal because points are indexed below.
    ASSERT_EQ(points.size(), 10u);
    EXPECT_TRUE(points[0].ExactlyEquals({0, 0}));
    EXPECT_GT(points[1].y, 1.0f);  // 1.5 to 2.5 ahead, give or take the 0.5 jitter
    EXPECT_LT(points[1].y, 3.0f);
    for (std::size_t i = 1; i < points.size(); ++i) {
        // A hop of 1.5 to 2.5 with up to 0.5 of jitter lies between 1 and 3; the bounds leave 0.01
        // for rounding.
        const float hop = Vector2::Distance(points[i - 1], points[i]);
        EXPECT_GT(hop, 0.99f);
        EXPECT_LT(hop, 3.01f);
    }
}

TEST_F(MovementTest, WanderGivesUpAfter51FailedRetriesAndTriesAgainNextFrame) {
    tank->walkable = false;
    movement->WanderOn();
    EXPECT_EQ(tank->walkTests, 52);  // the first try and 51 retries
    EXPECT_EQ(movement->FindingWanderPosNb(), 51);
    EXPECT_FALSE(movement->IsMoving());
    movement->UpdateGame(0.02f);
    // Another 52 tests in one frame: the retry count starts afresh each time, so a blocked tank
    // keeps trying.
    EXPECT_EQ(tank->walkTests, 104);
    tank->walkable = true;
    movement->UpdateGame(0.02f);
    EXPECT_TRUE(movement->IsMoving());
    // Just one more CanWalkTo call once the way is free, so the later hops of the chain are not
    // tested through it.
    EXPECT_EQ(tank->walkTests, 105);
}

TEST_F(MovementTest, AWanderChainThatEndsPlansTheNext) {
    tank->heading = {0, 1};
    movement->WanderOn();
    // The frame limit ends this loop, not the movement: 200 frames of 0.05 are 10 seconds of
    // wandering.
    RunUntilStopped(0.05f, 200);
    EXPECT_TRUE(movement->IsMoving());  // the next chain started at once
    EXPECT_TRUE(movement->IsWandering());
    // Turning wandering off halts the tank at once, in the middle of a chain, without another
    // update.
    movement->WanderOff();
    EXPECT_FALSE(movement->IsMoving());
    EXPECT_FALSE(movement->IsWandering());
    EXPECT_EQ(tank->speed, 0.0f);
}

}  // namespace
}  // namespace tanks
