/*
 * Checks the 2D vector arithmetic and the scene tree that is built on it. The vector tests fix the
 * tolerances and the sign of angles. The tree tests give children to a parent through AddChild,
 * which takes ownership and hands back a raw pointer, then read positions, active flags and clones
 * through that pointer. Each test builds its own objects, so no state passes between them.
 */
#include "platform/SceneObject.h"

#include <gtest/gtest.h>

namespace tanks {
namespace {

TEST(Vector2, NormalisingATinyVectorGivesZero) {
    // A length of 0.00001 counts as zero and gives exactly zero, not a unit vector; (3, 4) has
    // length 5 and gives (0.6, 0.8).
    EXPECT_TRUE(Vector2(0.00001f, 0.0f).Normalized().ExactlyEquals(Vector2::Zero()));
    EXPECT_TRUE(Vector2(0.0f, 0.0f).Normalized().ExactlyEquals(Vector2::Zero()));
    Vector2 n = Vector2(3.0f, 4.0f).Normalized();
    EXPECT_FLOAT_EQ(n.x, 0.6f);
    EXPECT_FLOAT_EQ(n.y, 0.8f);
}

TEST(Vector2, EqualityIsWithinOneHundredThousandth) {
    // EXPECT_EQ uses the tolerant operator: a gap of 0.000009 is still equal, 0.00002 is not.
    // Checks that allow no tolerance call ExactlyEquals.
    EXPECT_EQ(Vector2(1.0f, 1.0f), Vector2(1.000009f, 1.0f));
    EXPECT_NE(Vector2(1.0f, 1.0f), Vector2(1.00002f, 1.0f));
}

TEST(Vector2, SignedAngleIsCounterClockwisePositive) {
    EXPECT_NEAR(Vector2::SignedAngle({1, 0}, {0, 1}), 90.0f, 1e-4f);
    EXPECT_NEAR(Vector2::SignedAngle({1, 0}, {0, -1}), -90.0f, 1e-4f);
    EXPECT_NEAR(Vector2::Angle({1, 0}, {-1, 0}), 180.0f, 1e-4f);
    // A zero vector has no direction; the answer must be a plain 0, not NaN.
    EXPECT_EQ(Vector2::Angle({0, 0}, {1, 0}), 0.0f);
}

TEST(SceneObject, ChildTransformsComposeThroughParents) {
    SceneObject root("root");
    root.SetLocalPosition({10.0f, 0.0f});
    root.SetLocalRotation(90.0f);
    SceneObject* child = root.AddChild(std::make_unique<SceneObject>("child"));
    child->SetLocalPosition({1.0f, 0.0f});
    // The root's quarter turn carries the local offset (1, 0) to (0, 1), and adding (10, 0) gives
    // (10, 1).
    EXPECT_NEAR(child->WorldPosition().x, 10.0f, 1e-5f);
    EXPECT_NEAR(child->WorldPosition().y, 1.0f, 1e-5f);
    child->SetWorldPosition({12.0f, 3.0f});
    EXPECT_NEAR(child->WorldPosition().x, 12.0f, 1e-5f);
    EXPECT_NEAR(child->WorldPosition().y, 3.0f, 1e-5f);
    EXPECT_NEAR(child->WorldRotation(), 90.0f, 1e-5f);
}

// Unturned parents (0 or -0 degrees) only add their positions, to the last bit.
TEST(SceneObject, UnturnedParentsMoveTheirChildrenExactly) {
    for (float degrees : {0.0f, -0.0f}) {
        SCOPED_TRACE(degrees);
        SceneObject root("root");
        root.SetLocalPosition({10.1f, -3.3f});
        root.SetLocalRotation(degrees);
        SceneObject* middle = root.AddChild(std::make_unique<SceneObject>("middle"));
        middle->SetLocalPosition({0.25f, 0.5f});
        middle->SetLocalRotation(degrees);
        SceneObject* child = middle->AddChild(std::make_unique<SceneObject>("child"));
        child->SetLocalPosition({1.7f, 2.2f});
        // Compared without tolerance, so the grouping of the sum matters: innermost offsets first,
        // then the root's. Another order could differ in the last bit.
        EXPECT_EQ(child->WorldPosition().x, 10.1f + (0.25f + 1.7f));
        EXPECT_EQ(child->WorldPosition().y, -3.3f + (0.5f + 2.2f));
        child->SetWorldPosition({12.5f, 4.75f});
        // The way back takes off the outermost parent first, again bit for bit.
        EXPECT_EQ(child->LocalPosition().x, (12.5f - 10.1f) - 0.25f);
        EXPECT_EQ(child->LocalPosition().y, (4.75f - -3.3f) - 0.5f);
    }
}

TEST(SceneObject, ActiveInHierarchyNeedsEveryParentActive) {
    SceneObject root("root");
    SceneObject* child = root.AddChild(std::make_unique<SceneObject>("child"));
    EXPECT_TRUE(child->ActiveInHierarchy());
    root.SetActive(false);
    EXPECT_TRUE(child->ActiveSelf());
    EXPECT_FALSE(child->ActiveInHierarchy());
}

TEST(SceneObject, CloneCopiesTheWholeSubtree) {
    SceneObject tmpl("tank", RenderTag::Hull);
    tmpl.SetColor(Color::FromBytes(255, 11, 28));
    tmpl.AddChild(std::make_unique<SceneObject>("turret", RenderTag::Turret));
    auto copy = tmpl.Clone();
    ASSERT_NE(copy->FindChild("turret"), nullptr);
    // The copied turret must point at the copy, not at the template it came from.
    EXPECT_EQ(copy->FindChild("turret")->Parent(), copy.get());
    EXPECT_EQ(copy->GetColor(), tmpl.GetColor());
    EXPECT_EQ(copy->Parent(), nullptr);
}

}  // namespace
}  // namespace tanks
