/*
 * Turns stored preferences into window settings and back, with missing entries falling back to
 * defaults and the size held within limits on reading, while writing saves the fields exactly as
 * they stand.
 */
#include "frontend/WindowSettings.h"

#include <algorithm>

namespace tanks::frontend {
namespace {

constexpr const char* kWidthKey = "windowWidth";
constexpr const char* kHeightKey = "windowHeight";
constexpr const char* kFullscreenKey = "windowFullscreen";

}  // namespace

WindowSettings WindowSettings::Clamped() const {
    WindowSettings clamped = *this;
    clamped.width = std::clamp(width, kMinWidth, kMaxWidth);
    clamped.height = std::clamp(height, kMinHeight, kMaxHeight);
    return clamped;
}

WindowSettings WindowSettings::Load(const Preferences& store) {
    WindowSettings settings;
    settings.width = store.GetInt(kWidthKey, kDefaultWidth);
    settings.height = store.GetInt(kHeightKey, kDefaultHeight);
    settings.fullscreen = store.GetInt(kFullscreenKey, 0) != 0;
    // A stored width of 100 comes out as 640 and a height of 9000 as 4320.
    return settings.Clamped();
}

void WindowSettings::Store(Preferences& store) const {
    store.SetInt(kWidthKey, width);
    store.SetInt(kHeightKey, height);
    store.SetInt(kFullscreenKey, fullscreen ? 1 : 0);
}

}  // namespace tanks::frontend
