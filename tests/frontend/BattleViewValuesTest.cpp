// What the battle painters read, without a window: the camera's mapping of the pointer,
// the labels' bars and the field-of-view overlay's values.
#include <gtest/gtest.h>

#include <array>

#include "agent/Tank.h"
#include "core/GameSetup.h"
#include "frontend/Camera.h"
#include "frontend/HudPainter.h"
#include "frontend/LabelPainter.h"
#include "platform/Random.h"
#include "scene/BattleScene.h"
#include "ui/VisionField.h"

namespace tanks::frontend {
namespace {

TEST(CameraMappingTest, ThePointerMapsToTheWorldAndBackAtEverySizeAndZoom) {
    // Wide, upright and 4:3 screens, so that both the width and the height get to limit the scale.
    constexpr std::array<PixelSize, 6> sizes{
        {{1280, 720}, {1920, 1080}, {3840, 2160}, {2560, 1080}, {720, 1280}, {1024, 768}}};
    for (PixelSize size : sizes) {
        for (float zoom : {0.6f, 1.0f, 2.0f}) {
            Camera camera;
            camera.SetViewport(size);
            camera.SetZoom(zoom);
            camera.SetCentre({3.5f, -2.25f});
            const Vector2 screenCentre{size.width * 0.5f, size.height * 0.5f};
            const Vector2 centre = camera.ScreenToWorld(screenCentre);
            EXPECT_NEAR(centre.x, 3.5f, 1e-4f);
            EXPECT_NEAR(centre.y, -2.25f, 1e-4f);
            // Corners and edges, including x equal to the width, one past the last pixel.
            for (Vector2 pixel :
                 {Vector2{0.0f, 0.0f}, Vector2{17.0f, static_cast<float>(size.height) - 3.0f},
                  Vector2{static_cast<float>(size.width), 100.0f}}) {
                const Vector2 back = camera.WorldToScreen(camera.ScreenToWorld(pixel));
                EXPECT_NEAR(back.x, pixel.x, 1e-2f);
                EXPECT_NEAR(back.y, pixel.y, 1e-2f);
            }
            // Up on the screen is up the map; at zoom 1 at least 26 x 15 units show.
            EXPECT_GT(camera.ScreenToWorld({0.0f, 0.0f}).y, camera.ScreenToWorld({0.0f, 10.0f}).y);
            // Other zooms show more or less of the map, so the promised minimum is checked at zoom
            // 1 alone. The small slack is for rounding: 1024x768 is limited by its width and shows
            // 26 x 19.5 units, which may come out a hair under 26.
            if (zoom == 1.0f) {
                EXPECT_GE(camera.VisibleSize().x, Camera::kVisibleWidth - 1e-3f);
                EXPECT_GE(camera.VisibleSize().y, Camera::kVisibleHeight - 1e-3f);
            }
        }
    }
}

// Runs a battle scene with no window or devices; Start() must come before Player() and Frames(),
// which use the scene it makes.
class BattleValuesTest : public ::testing::Test {
protected:
    void Start(bool fov) {
        setup.mapIdx = 0;
        setup.mode = GameMode::Survival;
        setup.hasFOV = fov;
        // Seeded before the scene is built, so that random choices made while building it repeat
        // as well.
        Random::Seed(5);
        scene = std::make_unique<BattleScene>(setup, BattleOptions{.lockstepPaths = true});
    }
    Tank& Player() { return *scene->GetWorld().UserEntity(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            scene->Frame(1.0f / 60.0f);
    }
    GameSetup setup;
    std::unique_ptr<BattleScene> scene;
};

TEST_F(BattleValuesTest, ALabelShowsTheHealthAtOnceAndTheTrailingBarCatchesUp) {
    Start(false);
    Frames(2);
    LabelValues label = LabelFor(Player());
    EXPECT_TRUE(label.shown);
    EXPECT_EQ(label.name, Player().Name());
    EXPECT_FLOAT_EQ(label.health, 1.0f);
    EXPECT_FLOAT_EQ(label.bar.g, 1.0f);  // the player's own bar is green
    EXPECT_FLOAT_EQ(label.bar.r, 0.0f);
    Player().SetHealth(Player().MaxHealth() * 0.4f);
    // One frame after the drop to 40% the health bar already shows 0.4, while the trailing bar is
    // still above 0.9.
    Frames(1);
    label = LabelFor(Player());
    EXPECT_NEAR(label.health, 0.4f, 1e-4f);
    EXPECT_GT(label.trailing, 0.9f);
    // 40 frames are about 0.67 s.
    Frames(40);  // longer than the trailing time
    EXPECT_NEAR(LabelFor(Player()).trailing, 0.4f, 1e-3f);

    for (const Tank* tank : scene->View().Tanks()) {
        if (tank != &Player()) {  // a bot's bar is in its team colour
            EXPECT_LT(LabelFor(*tank).bar.g, 0.9f);
        }
    }
}

TEST_F(BattleValuesTest, TheFieldOfViewOverlayFollowsThePlayersTank) {
    Start(true);
    Frames(30);
    const VisionField& vision = scene->View().Vision();
    ASSERT_TRUE(vision.IsShown());
    EXPECT_FLOAT_EQ(vision.Radius(), Player().FOVDist());
    EXPECT_NEAR((vision.Center() - Player().Pos()).Length(), 0.0f, 1e-3f);
    // The overlay's direction is normalised first, so only where it points is compared, to within
    // about 2.6 degrees.
    EXPECT_GT(Vector2::Dot(vision.Direction().Normalized(), Player().Heading()), 0.999f);
}

TEST_F(BattleValuesTest, WithoutTheFieldOfViewOptionNoOverlayIsShown) {
    Start(false);
    Frames(5);
    EXPECT_FALSE(scene->View().Vision().IsShown());
}

// The slide goes from 1 at the start to 0 when its 0.25 s are over. The fade takes the last 0.3 s
// of a 4.05 s life, so it begins at 3.75 s; at 3.9 s, 0.15 s of the 0.3 remain, which gives 0.5.
TEST(HudAnimationTest, FeedLinesSlideInThenFadeOut) {
    EXPECT_FLOAT_EQ(SlideOffset(0.0f, 0.25f), 1.0f);
    EXPECT_GT(SlideOffset(0.1f, 0.25f), 0.0f);
    EXPECT_FLOAT_EQ(SlideOffset(0.25f, 0.25f), 0.0f);
    EXPECT_FLOAT_EQ(FadeOpacity(1.0f, 4.05f, 0.3f), 1.0f);
    EXPECT_NEAR(FadeOpacity(3.9f, 4.05f, 0.3f), 0.5f, 1e-4f);
    EXPECT_FLOAT_EQ(FadeOpacity(4.05f, 4.05f, 0.3f), 0.0f);
}

}  // namespace
}  // namespace tanks::frontend
