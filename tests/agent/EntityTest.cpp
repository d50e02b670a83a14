// Identifiers and the registry, positions and scale of entities, the moving entity's
// heading setter and its bounded turn.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "entity/BaseGameEntity.h"
#include "entity/EntityManager.h"
#include "entity/MovingEntity.h"
#include "entity/Telegram.h"
#include "platform/SceneObject.h"
#include "space/geometry/Vector2Extension.h"

namespace tanks {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// In radians, the unit Init takes for the turn rate, while the turn cases and scene rotations are
// in degrees.
constexpr float kTurnRate = 0.1745329201221466f;  // 10 degrees

float Rad(float degrees) {
    return degrees * kPi / 180.0f;
}

void ExpectNear(Vector2 actual, Vector2 expected, float eps = 1e-5f) {
    EXPECT_NEAR(actual.x, expected.x, eps);
    EXPECT_NEAR(actual.y, expected.y, eps);
}

// ---- Identifiers and the registry --------------------------------------------------------

TEST(EntityRegistry, HandsOutIdentifiersFromOneAndNeverTwice) {
    // A registry of its own makes the numbers exact, whatever other tests have created. It is
    // declared before the entities because they take themselves out of it when destroyed, so it
    // has to outlive them.
    EntityManager registry;
    SceneObject a, b, c;
    auto first = std::make_unique<BaseGameEntity>(a, registry);
    auto second = std::make_unique<BaseGameEntity>(b, registry);
    EXPECT_EQ(first->ID(), 1);
    EXPECT_EQ(second->ID(), 2);
    EXPECT_EQ(registry.Count(), 2u);

    // Destroying the entity removes its entry, but 2 is not given out again: the third entity gets
    // 3 and the next would get 4. An old identifier thus finds nothing rather than a newer entity.
    second.reset();
    EXPECT_EQ(registry.Find(2), nullptr);
    EXPECT_EQ(registry.Find(1), first.get());
    BaseGameEntity third(c, registry);
    EXPECT_EQ(third.ID(), 3);
    EXPECT_EQ(registry.NextValidId(), 4);
}

TEST(EntityRegistry, UnknownIdentifiersFindNothingAndRemoveNothing) {
    EntityManager registry;
    SceneObject object;
    BaseGameEntity entity(object, registry);
    // Removing an identifier that is not registered does nothing, and the one entity stays.
    registry.Remove(42);
    registry.Remove(-1);
    EXPECT_EQ(registry.Count(), 1u);
    EXPECT_EQ(registry.Find(0), nullptr);
    EXPECT_EQ(registry.Find(-1), nullptr);
    EXPECT_EQ(registry.Find(entity.ID()), &entity);
}

TEST(EntityRegistry, TheGameRegistryFindsLivingEntitiesOnly) {
    SceneObject a, b;
    // Without a registry argument the entity joins the one shared by the process, where the number
    // depends on what was created earlier, so only its lower bound is checked.
    auto first = std::make_unique<BaseGameEntity>(a);
    const int firstId = first->ID();
    EXPECT_GE(firstId, 1);
    EXPECT_EQ(BaseGameEntity::FromId(firstId), first.get());
    first.reset();
    EXPECT_EQ(BaseGameEntity::FromId(firstId), nullptr);

    // Identifiers keep growing after an entity is destroyed.
    MovingEntity second(b);
    EXPECT_GT(second.ID(), firstId);
    EXPECT_EQ(BaseGameEntity::FromId(second.ID()), &second);
}

// ---- Position, scale, activity -----------------------------------------------------------

TEST(BaseGameEntity, PositionIsOnTheMapPlane) {
    SceneObject parent("parent");
    parent.SetLocalPosition({1, 1});
    parent.SetLocalZ(2.0f);
    SceneObject* child = parent.AddChild(std::make_unique<SceneObject>("child"));
    // The child starts at a world depth of 2 - 0.5 = 1.5 under an offset parent. SetPos takes
    // world coordinates, so the local position becomes (3, -4), and it also brings the world depth
    // to 0.
    child->SetLocalZ(-0.5f);
    BaseGameEntity entity(*child);
    entity.SetPos({4, -3});
    ExpectNear(entity.Pos(), {4, -3});
    ExpectNear(child->WorldPosition(), {4, -3});
    EXPECT_FLOAT_EQ(child->WorldZ(), 0.0f);
}

struct ScaleCase {
    std::string name;
    Vector2 scale;
    float radius;
    // The expected depth scale: the common value when both components are equal, otherwise 1.
    float scaleZ;
    // GoogleTest finds this function by its name and prints the case name on failure instead of
    // the raw bytes.
    friend void PrintTo(const ScaleCase& c, std::ostream* os) { *os << c.name; }
};

class EntityScaleTest : public testing::TestWithParam<ScaleCase> {};

// A scale of (1, 3) gives a radius of 3 / 2 = 1.5, and (0.6, 0.2) gives 0.3, so the radius follows
// the longer side whichever axis it lies on.
TEST_P(EntityScaleTest, RadiusIsHalfTheLargerComponent) {
    SceneObject object;
    BaseGameEntity entity(object);
    entity.SetScale(GetParam().scale);
    EXPECT_FLOAT_EQ(entity.BRadius(), GetParam().radius);
    ExpectNear(entity.Scale(), GetParam().scale);
    EXPECT_FLOAT_EQ(object.LocalScaleZ(), GetParam().scaleZ);
}

INSTANTIATE_TEST_SUITE_P(Cases, EntityScaleTest,
                         testing::Values(ScaleCase{"Uniform", {2, 2}, 1.0f, 2.0f},
                                         ScaleCase{"Tall", {1, 3}, 1.5f, 1.0f},
                                         ScaleCase{"Wide", {0.6f, 0.2f}, 0.3f, 1.0f}),
                         [](const testing::TestParamInfo<ScaleCase>& p) { return p.param.name; });

TEST(BaseGameEntity, SingleValueScaleIsUniform) {
    SceneObject object;
    BaseGameEntity entity(object);
    entity.SetScale(0.4f);
    EXPECT_FLOAT_EQ(entity.BRadius(), 0.2f);
    EXPECT_FLOAT_EQ(object.LocalScaleZ(), 0.4f);
}

TEST(BaseGameEntity, ActivityFollowsTheSceneHierarchy) {
    SceneObject parent;
    SceneObject* child = parent.AddChild(std::make_unique<SceneObject>());
    BaseGameEntity entity(*child);
    EXPECT_TRUE(entity.IsActivated());
    entity.Deactivate();
    EXPECT_FALSE(entity.IsActivated());
    entity.Activate();
    // The entity itself is active again here, but its parent is not; IsActivated reports the state
    // through the whole hierarchy, not the object's own flag.
    parent.SetActive(false);
    EXPECT_FALSE(entity.IsActivated());
    // Deactivating an entity does not take it out of the registry.
    EXPECT_EQ(BaseGameEntity::FromId(entity.ID()), &entity);
}

TEST(BaseGameEntity, HandlesNoMessageByDefault) {
    SceneObject object;
    BaseGameEntity entity(object);
    entity.UpdateGame(0.1f);
    // An entity that does not override the handler answers false, even to a default-built
    // telegram.
    EXPECT_FALSE(entity.HandleMessage(Telegram{}));
}

// ---- Moving entity: Init and heading -------------------------------------------------------

class MovingEntityTest : public testing::Test {
protected:
    // The root owns the turret and the raw pointer only refers to it. The root is declared before
    // the entity built on it, so it outlives the entity.
    MovingEntityTest() { turret = root.AddChild(std::make_unique<SceneObject>("turret")); }
    SceneObject root{"tank"};
    SceneObject* turret = nullptr;
    MovingEntity entity{root};
};

TEST_F(MovingEntityTest, InitLetsTheRadiusOverrideTheScale) {
    turret->SetLocalRotation(33.0f);
    // The arguments are position, radius, velocity, maximum speed, heading, mass, scale, turn rate
    // and heading transform. The turret is turned to 33 degrees beforehand so that any write to
    // its rotation would show.
    entity.Init({2, 3}, 0.5f, {0, 0}, 1.6f, {0, 0}, 1.0f, {1, 1}, kTurnRate, turret);
    ExpectNear(entity.Pos(), {2, 3});
    EXPECT_FLOAT_EQ(entity.BRadius(), 0.5f);
    EXPECT_FLOAT_EQ(entity.MaxSpeed(), 1.6f);
    EXPECT_FLOAT_EQ(entity.Mass(), 1.0f);
    EXPECT_FLOAT_EQ(entity.MaxTurnRate(), kTurnRate);
    EXPECT_EQ(&entity.HeadingTransform(), turret);
    // A zero heading on a fresh entity changes nothing.
    EXPECT_TRUE(entity.Heading().ExactlyEquals({0, 0}));
    EXPECT_TRUE(entity.Side().ExactlyEquals({0, 0}));
    // The zero heading equals the one a fresh entity has, so no rotation is written and the turret
    // keeps its 33 degrees.
    EXPECT_FLOAT_EQ(turret->LocalRotation(), 33.0f);

    // A scale of (3, 3) alone would mean a radius of 1.5, so 0.25 shows that the radius argument
    // wins. The first Init could not show it, as its scale of (1, 1) also gives 0.5.
    entity.Init({0, 0}, 0.25f, {1, 0}, 2.0f, {1, 0}, 1.0f, {3, 3}, kTurnRate, nullptr);
    EXPECT_FLOAT_EQ(entity.BRadius(), 0.25f);
    // With a null heading transform the entity turns its own scene object.
    EXPECT_EQ(&entity.HeadingTransform(), &root);
    // Rotation 0 looks along +y and angles grow counter-clockwise, so a heading of +x is -90
    // degrees.
    EXPECT_NEAR(root.LocalRotation(), -90.0f, 1e-4f);
}

TEST_F(MovingEntityTest, SettingTheHeadingTurnsTheHeadingTransformAndTheSide) {
    entity.Init({0, 0}, 0.5f, {0, 0}, 1.6f, {0, 0}, 1.0f, {1, 1}, kTurnRate, turret);
    entity.SetHeading({1, 0});
    ExpectNear(entity.Heading(), {1, 0});
    // The side is the heading turned a quarter to the left, (-y, x): (1, 0) gives (0, 1), and (0,
    // -1) gives (1, 0).
    ExpectNear(entity.Side(), {0, 1});
    EXPECT_NEAR(turret->WorldRotation(), -90.0f, 1e-4f);
    entity.SetHeading({0, -1});
    ExpectNear(entity.Side(), {1, 0});
    // South can come out as 180 or -180 degrees, which are the same direction, so the sign is
    // dropped.
    EXPECT_NEAR(std::fabs(turret->WorldRotation()), 180.0f, 1e-4f);
}

TEST_F(MovingEntityTest, SettingTheSameHeadingTouchesNothing) {
    entity.Init({0, 0}, 0.5f, {0, 0}, 1.6f, {0, 1}, 1.0f, {1, 1}, kTurnRate, turret);
    // The turret is moved by hand out of step with the heading. Had SetHeading done its work, the
    // rotation would be back at about 0 instead of 12.
    turret->SetLocalRotation(12.0f);
    entity.SetHeading({0, 1.000001f});  // equal within the vector tolerance
    EXPECT_FLOAT_EQ(turret->LocalRotation(), 12.0f);
    EXPECT_TRUE(entity.Heading().ExactlyEquals({0, 1}));
    ExpectNear(entity.Side(), {-1, 0});
}

TEST_F(MovingEntityTest, TheHeadingTransformFollowsTheHeadingUnderARotatedParent) {
    root.SetLocalRotation(40.0f);
    entity.Init({0, 0}, 0.5f, {0, 0}, 1.6f, {0, 0}, 1.0f, {1, 1}, kTurnRate, turret);
    entity.SetHeading({-1, 0});
    // The world rotation follows the heading: with the parent at 40 degrees, the turret's local
    // rotation has to be 50 to look along -x at 90.
    EXPECT_NEAR(turret->WorldRotation(), 90.0f, 1e-4f);
}

// ---- Moving entity: bounded turn -----------------------------------------------------------

struct TurnCase {
    std::string name;
    Vector2 heading;
    float targetDegrees;  // where the target lies, counter-clockwise from the heading
    // True only when the heading was close enough before the call. A turn that reaches the target
    // within the call still returns false, as the one-degree case shows.
    bool facing;          // the expected result
    float turnDegrees;    // how far the heading turns, counter-clockwise
    friend void PrintTo(const TurnCase& c, std::ostream* os) { *os << c.name; }
};

class BoundedTurnTest : public testing::TestWithParam<TurnCase> {};

TEST_P(BoundedTurnTest, TurnsAtMostTheTurnRateTowardsTheTarget) {
    const TurnCase& tc = GetParam();
    SceneObject object;
    MovingEntity entity(object);
    // A start away from the origin makes a turn towards the raw target coordinates, rather than
    // towards target minus position, fail.
    const Vector2 start{5, -2};
    // The velocity lies along the heading at a speed of 1.5, so it has to turn by the same angle
    // and keep its length.
    const Vector2 velocity = tc.heading * 1.5f;
    entity.Init(start, 0.5f, velocity, 1.6f, tc.heading, 1.0f, {1, 1}, kTurnRate, nullptr);
    const Vector2 target = start + Vector2Extension::Rotate(tc.heading, tc.targetDegrees) * 4.0f;

    EXPECT_EQ(entity.RotateHeadingToFacePosition(target), tc.facing);
    const Vector2 expected = Vector2Extension::Rotate(tc.heading, tc.turnDegrees);
    ExpectNear(entity.Heading(), expected, 1e-5f);
    ExpectNear(entity.Velocity(), expected * 1.5f, 1e-5f);
    ExpectNear(entity.Side(), Vector2Extension::Perp(expected), 1e-5f);
    ExpectNear(entity.Pos(), start);
}

// Half a degree lies in the dead zone: no turn, and the result is true. One degree is turned in
// full; from there the turn equals the angle up to the rate, so 5 gives 5 and 45 gives 10. The
// cases around south cover angles that cross 180, where subtracting raw angles would choose the
// long way round.
INSTANTIATE_TEST_SUITE_P(
    Cases, BoundedTurnTest,
    testing::Values(TurnCase{"StraightAhead", {0, 1}, 0.0f, true, 0.0f},
                    TurnCase{"WithinTheDeadZone", {0, 1}, 0.5f, true, 0.0f},
                    TurnCase{"OneDegreeLeft", {0, 1}, 1.0f, false, 1.0f},
                    TurnCase{"FiveDegreesLeft", {0, 1}, 5.0f, false, 5.0f},
                    TurnCase{"FiveDegreesRight", {0, 1}, -5.0f, false, -5.0f},
                    TurnCase{"FortyFiveLeft", {0, 1}, 45.0f, false, 10.0f},
                    TurnCase{"FortyFiveRight", {0, 1}, -45.0f, false, -10.0f},
                    TurnCase{"SquareLeft", {0, 1}, 90.0f, false, 10.0f},
                    TurnCase{"BehindRight", {0, 1}, -170.0f, false, -10.0f},
                    TurnCase{"BehindLeft", {0, 1}, 170.0f, false, 10.0f},
                    TurnCase{"SouthTurningLeftAcross180", {0, -1}, 5.0f, false, 5.0f},
                    TurnCase{"SouthTurningRightAcross180", {0, -1}, -5.0f, false, -5.0f},
                    TurnCase{"SouthFarRight", {0, -1}, -60.0f, false, -10.0f},
                    TurnCase{"DiagonalRight", {0.6f, 0.8f}, -30.0f, false, -10.0f}),
    [](const testing::TestParamInfo<TurnCase>& p) { return p.param.name; });

TEST(BoundedTurn, APointStraightBehindTurnsByExactlyTheTurnRate) {
    SceneObject object;
    MovingEntity entity(object);
    entity.Init({0, 0}, 0.5f, {0, 2}, 1.6f, {0, 1}, 1.0f, {1, 1}, kTurnRate, nullptr);
    // Left and right are equally short for a point straight behind, so only the size of the turn
    // is checked. At exactly 180 degrees the cross product of heading and target is zero and gives
    // no side, yet the entity must still turn.
    EXPECT_FALSE(entity.RotateHeadingToFacePosition({0, -5}));
    EXPECT_NEAR(Vector2::Angle({0, 1}, entity.Heading()), 10.0f, 1e-3f);
    EXPECT_NEAR(Vector2::Angle({0, 1}, entity.Velocity()), 10.0f, 1e-3f);
    EXPECT_NEAR(entity.Velocity().Length(), 2.0f, 1e-5f);
}

TEST(BoundedTurn, AcrossTheSouthTheHeadingTransformWrapsToTheRightSide) {
    SceneObject object;
    MovingEntity entity(object);
    entity.Init({0, 0}, 0.5f, {0, 0}, 1.6f, {0, -1}, 1.0f, {1, 1}, kTurnRate, nullptr);
    entity.RotateHeadingToFacePosition(Vector2Extension::Rotate({0, -1}, 5.0f));
    // South is 180 degrees; 5 more to the left make 185, stored as -175. The turn the other way
    // gives 175.
    EXPECT_NEAR(object.LocalRotation(), -175.0f, 1e-3f);
    // Back to south first, so that the second turn does not start from the result of the first.
    entity.SetHeading({0, -1});
    entity.RotateHeadingToFacePosition(Vector2Extension::Rotate({0, -1}, -5.0f));
    EXPECT_NEAR(object.LocalRotation(), 175.0f, 1e-3f);
}

TEST(BoundedTurn, ATargetBehindIsFacedAfterAtMostEighteenTurnsWithoutOvershooting) {
    SceneObject object;
    MovingEntity entity(object);
    entity.Init({0, 0}, 0.5f, {0, 0}, 1.6f, {1, 0}, 1.0f, {1, 1}, kTurnRate, nullptr);
    // The entity stands at the origin, so the target is also the direction to it, about 174.3
    // degrees from the heading. Seventeen turns of 10 leave 4.3, the eighteenth covers that, and
    // the next call returns true.
    const Vector2 target{-3, -0.3f};
    int turns = 0;
    float lastAngle = Vector2::Angle(entity.Heading(), target);
    // The bound of 100 ends the loop if the heading swings about the target without settling.
    while (!entity.RotateHeadingToFacePosition(target) && turns < 100) {
        ++turns;
        const float angle = Vector2::Angle(entity.Heading(), target);
        // The angle must shrink on every turn, so a step past the target that ends farther away
        // fails at once.
        EXPECT_LT(angle, lastAngle);
        // The heading is turned many times over, and its length must not drift from 1 as rounding
        // adds up.
        EXPECT_NEAR(entity.Heading().Length(), 1.0f, 1e-4f);
        lastAngle = angle;
    }
    EXPECT_LE(turns, 18);
    EXPECT_LT(Vector2::Angle(entity.Heading(), target), 1.0f);
}

TEST(BoundedTurn, ATurnRateAboveNinetyDegreesStopsAtNinety) {
    SceneObject object;
    MovingEntity entity(object);
    // The rate of 170 degrees would allow most of the half turn at once, but a single call goes no
    // further than 90.
    entity.Init({0, 0}, 0.5f, {0, 0}, 1.6f, {0, 1}, 1.0f, {1, 1}, Rad(170.0f), nullptr);
    EXPECT_FALSE(entity.RotateHeadingToFacePosition({0, -5}));
    // From +y a quarter turn to the left ends at -x, so the tie straight behind is resolved to the
    // left here.
    ExpectNear(entity.Heading(), {-1, 0});
}

}  // namespace
}  // namespace tanks
