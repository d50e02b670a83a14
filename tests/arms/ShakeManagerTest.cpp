// The model shake by idle or moving tuning, and the turret recoil along its curve.
#include <gtest/gtest.h>

#include <cmath>

#include "arms/sound/ShakeManager.h"
#include "platform/Clock.h"
#include "platform/Noise.h"
#include "platform/SceneObject.h"

namespace tanks {
namespace {

// Idle and moving tuning differ in both magnitude and noise scale, and each axis has its own
// direction factor, so a mixed-up state or axis gives a wrong number.
class ShakeManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        clock.Tick(0.37f);  // a real time and smoothed frame time away from 0
        shake.Init(view, turret);
        shake.idleShakeMagnitude = 0.1f;
        shake.idleShakeNoiseScale = 3.0f;
        shake.movingShakeMagnitude = 0.5f;
        shake.movingShakeNoiseScale = 11.0f;
        shake.shakeDirections = {1.0f, 0.5f, 2.0f};
        shake.fireRecoidSpeed = 4.0f;
        // The curve falls from 1 to 0.25, so at progress p it is 1 - 0.75p. The recoil direction
        // has only a y part, and the tests therefore expect y = -2 times the curve.
        shake.fireRecoilCurve = Curve::Linear({{0.0f, 1.0f}, {1.0f, 0.25f}});
        shake.recoilDirection = {0.0f, -2.0f, 0.0f};
    }

    // The offset the shake gives the view for a magnitude and noise scale.
    Vector3 Expected(float m, float n) const {
        // Reads the clock as it stands, so no Tick may come between the Update under test and this
        // call.
        const float t = clock.RealTime();
        const float s = clock.SmoothDeltaTime();
        // Noise centred on one half is remapped to an offset centred on 0. The y axis samples the
        // same noise 100 seconds on, so the two do not move together.
        const float x = m * (2.0f * Noise::Perlin(t * n, s) - 1.0f);
        const float y = m * (2.0f * Noise::Perlin((t + 100.0f) * n, s) - 1.0f);
        // The bob uses its own noise scale and not n, and the absolute sine keeps it from going
        // below 0.
        const float z = m * std::fabs(std::sin(t * 3.14159265f * shake.bobFrequency)) *
                        Noise::Perlin((t + 50.0f) * shake.bobNoiseScale, s);
        return Vector3::Scale({x, y, z}, shake.shakeDirections);
    }

    Clock clock;
    SceneObject view{"View"};
    SceneObject turret{"Turret"};
    // Declared last, so it is destroyed before the clock and the scene objects it was given.
    ShakeManager shake{clock};
};

TEST_F(ShakeManagerTest, ShakeUsesTheTuningOfTheMovingState) {
    for (bool moving : {false, true}) {
        shake.Update(moving, 0.02f);
        const Vector3 want = moving ? Expected(0.5f, 11.0f) : Expected(0.1f, 3.0f);
        EXPECT_FLOAT_EQ(view.LocalPosition().x, want.x) << moving;
        EXPECT_FLOAT_EQ(view.LocalPosition().y, want.y) << moving;
        EXPECT_FLOAT_EQ(view.LocalZ(), want.z) << moving;
    }
}

TEST_F(ShakeManagerTest, ShakeFollowsRealTimeAndStaysWithinTheMagnitude) {
    clock.SetTimeScale(0.0f);  // paused: the shake goes on
    Vector2 previous = view.LocalPosition();
    bool moved = false;
    for (int i = 0; i < 20; ++i) {
        clock.Tick(0.05f);
        shake.Update(true, clock.DeltaTime());
        moved = moved || !(view.LocalPosition() == previous);
        previous = view.LocalPosition();
        // The limits are the moving magnitude times each direction factor: 0.5 * 1 for x and 0.5 *
        // 0.5 for y.
        EXPECT_LE(std::fabs(view.LocalPosition().x), 0.5f);
        EXPECT_LE(std::fabs(view.LocalPosition().y), 0.25f);
        EXPECT_GE(view.LocalZ(), 0.0f);
    }
    EXPECT_TRUE(moved);
}

TEST_F(ShakeManagerTest, NoRecoilBeforeTheFirstShot) {
    // A position away from the origin, so that any write by Update would show.
    turret.SetLocalPosition({3.0f, 4.0f});
    shake.Update(false, 0.1f);
    EXPECT_EQ(shake.RecoilTime(), 0.0f);
    EXPECT_TRUE(turret.LocalPosition().ExactlyEquals({3.0f, 4.0f}));
}

TEST_F(ShakeManagerTest, RecoilRunsAlongTheCurveThenLeavesTheTurret) {
    shake.Shoot();
    shake.Shoot();  // two shots in a frame: the same as one
    EXPECT_EQ(shake.RecoilTime(), 1.0f);
    // Each update takes speed times frame time, 4 * 0.1 = 0.4, off the recoil time. At progress
    // 0.4 the curve gives 0.7, so y is -1.4.
    shake.Update(true, 0.1f);  // progress 0.4
    EXPECT_NEAR(shake.RecoilTime(), 0.6f, 1e-6f);
    EXPECT_NEAR(turret.LocalPosition().y, -2.0f * (1.0f - 0.75f * 0.4f), 1e-5f);
    shake.Update(true, 0.1f);
    // The time left would go from 0.2 to -0.2; it stops at 0, and y at -0.5.
    shake.Update(true, 0.1f);  // past the end: clamped to the curve's end
    EXPECT_EQ(shake.RecoilTime(), 0.0f);
    EXPECT_NEAR(turret.LocalPosition().y, -2.0f * 0.25f, 1e-6f);
    // With no recoil left, Update must not write the turret again, so this position has to
    // survive.
    turret.SetLocalPosition({0.0f, 0.0f});
    shake.Update(true, 0.1f);
    EXPECT_TRUE(turret.LocalPosition().ExactlyEquals({0.0f, 0.0f}));
}

TEST_F(ShakeManagerTest, RecoilRunsOnGameTimeAndANewShotRestartsIt) {
    shake.Shoot();
    shake.Update(true, 0.0f);  // paused game: no progress
    EXPECT_EQ(shake.RecoilTime(), 1.0f);
    EXPECT_NEAR(turret.LocalPosition().y, -2.0f, 1e-6f);
    // Progress is 0.8 here and y about -0.8, so the return to -2 can only come from the new shot.
    shake.Update(true, 0.2f);
    shake.Shoot();
    shake.Update(true, 0.0f);
    EXPECT_NEAR(turret.LocalPosition().y, -2.0f, 1e-6f);
}

}  // namespace
}  // namespace tanks
