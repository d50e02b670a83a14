/*
 * Checks the camera's arithmetic: mapping pixels to the map and back, how much of the map a screen
 * shows, and the limits of the zoom. Each test sets up its own camera, so the tests share only the
 * constant tables of screens and zooms and can run in any order. The last two set no viewport and
 * rely on the camera's starting state.
 */
#include "frontend/Camera.h"

#include <gtest/gtest.h>

namespace tanks::frontend {
namespace {

constexpr PixelSize kScreens[] = {{1280, 720},  {1920, 1080}, {800, 600},
                                  {2560, 1080}, {3840, 2160}, {720, 1280}};
constexpr float kZooms[] = {0.6f, 1.0f, 1.37f, 2.0f};

TEST(CameraTest, ScreenToWorldToScreenRoundTripsOnEveryScreenAndZoom) {
    // Some points lie outside the smaller screens, such as 3000,2000 on 800x600: the mapping must
    // hold there too, without clamping.
    const Vector2 pixels[] = {{0, 0}, {13.5f, 700}, {640, 360}, {1279, 1}, {3000, 2000}};
    for (PixelSize screen : kScreens) {
        for (float zoom : kZooms) {
            Camera camera;
            camera.SetViewport(screen);
            camera.SetZoom(zoom);
            camera.SetCentre({-3.25f, 4.5f});
            for (Vector2 p : pixels) {
                const Vector2 back = camera.WorldToScreen(camera.ScreenToWorld(p));
                EXPECT_NEAR(back.x, p.x, 1e-3f) << screen.width << "x" << screen.height;
                EXPECT_NEAR(back.y, p.y, 1e-3f) << screen.width << "x" << screen.height;
            }
        }
    }
}

TEST(CameraTest, TheCentreLandsOnTheMiddleOfTheScreen) {
    for (PixelSize screen : kScreens) {
        Camera camera;
        camera.SetViewport(screen);
        camera.SetCentre({7.0f, -2.0f});
        const Vector2 middle = camera.WorldToScreen({7.0f, -2.0f});
        EXPECT_FLOAT_EQ(middle.x, screen.width * 0.5f);
        EXPECT_FLOAT_EQ(middle.y, screen.height * 0.5f);
    }
}

TEST(CameraTest, AtLeast26By15UnitsShowAtZoomOne) {
    struct Case {
        PixelSize screen;
        float width, height;
    };
    // The scale is the smaller of width / 26 and height / 15. For 2560x1080 that is 72 pixels a
    // unit, from the height, so 35.556 x 15 units show; for 720x1280 the width decides, giving 26
    // x 46.222.
    const Case cases[] = {
        {{1280, 720}, 26.667f, 15.0f},  {{1920, 1080}, 26.667f, 15.0f},
        {{3840, 2160}, 26.667f, 15.0f}, {{2560, 1080}, 35.556f, 15.0f},
        {{800, 600}, 26.0f, 19.5f},     {{720, 1280}, 26.0f, 46.222f},
    };
    for (const Case& c : cases) {
        Camera camera;
        camera.SetViewport(c.screen);
        EXPECT_NEAR(camera.VisibleSize().x, c.width, 1e-2f) << c.screen.width;
        EXPECT_NEAR(camera.VisibleSize().y, c.height, 1e-2f) << c.screen.width;
    }
}

TEST(CameraTest, WorldUpIsScreenUpAndRightIsRight) {
    Camera camera;
    const Vector2 origin = camera.WorldToScreen({0, 0});
    EXPECT_LT(camera.WorldToScreen({0, 1}).y, origin.y);
    EXPECT_GT(camera.WorldToScreen({1, 0}).x, origin.x);
    EXPECT_FLOAT_EQ(camera.WorldToScreen({1, 0}).x - origin.x, 48.0f);  // 720 / 15
}

TEST(CameraTest, ZoomStaysWithinItsLimitsAndWheelStepsMultiply) {
    Camera camera;
    camera.ZoomBySteps(1.0f);
    EXPECT_FLOAT_EQ(camera.Zoom(), Camera::kWheelStep);
    EXPECT_NEAR(camera.VisibleSize().y, 15.0f / Camera::kWheelStep, 1e-4f);
    // Far more steps than the range holds, so the zoom must stop exactly at its limit.
    camera.ZoomBySteps(100.0f);
    EXPECT_FLOAT_EQ(camera.Zoom(), Camera::kMaxZoom);
    camera.ZoomBySteps(-100.0f);
    EXPECT_FLOAT_EQ(camera.Zoom(), Camera::kMinZoom);
    // A zoom of zero would leave no pixels per unit to divide by, so it is raised to the minimum.
    camera.SetZoom(0.0f);
    EXPECT_FLOAT_EQ(camera.Zoom(), Camera::kMinZoom);
}

}  // namespace
}  // namespace tanks::frontend
