/*
 * Checks how window settings pass through a preference store: the defaults, a round trip, and the
 * repair of values that make no sense. The stores here live in memory and start empty, so each
 * test sees only what it put in.
 */
#include "frontend/WindowSettings.h"

#include <gtest/gtest.h>

namespace tanks::frontend {
namespace {

TEST(WindowSettingsTest, AnEmptyStoreGives1280By720Windowed) {
    Preferences store;
    EXPECT_EQ(WindowSettings::Load(store), (WindowSettings{1280, 720, false}));
}

TEST(WindowSettingsTest, StoredSettingsComeBack) {
    // The keys are read directly as well as through Load, because files already saved depend on
    // their names and on fullscreen being kept as 1.
    Preferences store;
    WindowSettings{1600, 900, true}.Store(store);
    EXPECT_EQ(store.GetInt("windowWidth"), 1600);
    EXPECT_EQ(store.GetInt("windowHeight"), 900);
    EXPECT_EQ(store.GetInt("windowFullscreen"), 1);
    EXPECT_EQ(WindowSettings::Load(store), (WindowSettings{1600, 900, true}));
}

TEST(WindowSettingsTest, SillyStoredSizesAreBroughtIntoRange) {
    struct Case {
        int width, height;
        int expectedWidth, expectedHeight;
    };
    // Each side is clamped by itself, width to 640..7680 and height to 360..4320, so the shape is
    // not kept: -5 x 720 becomes 640 x 720.
    const Case cases[] = {
        {0, 0, 640, 360},           {-5, 720, 640, 720},      {100000, 99999, 7680, 4320},
        {639, 359, 640, 360},       {640, 360, 640, 360},     {7680, 4320, 7680, 4320},
        {2147483647, 1, 7680, 360}, {1920, 1080, 1920, 1080},
    };
    for (const Case& c : cases) {
        Preferences store;
        store.SetInt("windowWidth", c.width);
        store.SetInt("windowHeight", c.height);
        const WindowSettings loaded = WindowSettings::Load(store);
        EXPECT_EQ(loaded.width, c.expectedWidth) << c.width << "x" << c.height;
        EXPECT_EQ(loaded.height, c.expectedHeight) << c.width << "x" << c.height;
    }
}

// Text where a number belongs falls back to the default width, and any number but zero, such as 7,
// means fullscreen.
TEST(WindowSettingsTest, AStringOrOddNumberForFullscreenReadsSensibly) {
    Preferences store;
    store.SetString("windowWidth", "wide");
    store.SetInt("windowFullscreen", 7);
    const WindowSettings loaded = WindowSettings::Load(store);
    EXPECT_EQ(loaded.width, WindowSettings::kDefaultWidth);
    EXPECT_TRUE(loaded.fullscreen);
}

}  // namespace
}  // namespace tanks::frontend
