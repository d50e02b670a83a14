#pragma once
// The window's size and fullscreen mode as kept between runs in the preferences store
// (keys "windowWidth", "windowHeight", "windowFullscreen"). Stored values that make no
// sense (a hand-edited file, a monitor since unplugged) are brought into sane ranges.
#include "platform/Preferences.h"

namespace tanks::frontend {

struct WindowSettings {
    // [Units: window coordinates] [Limit: kMinWidth..kMaxWidth, kMinHeight..kMaxHeight]
    static constexpr int kDefaultWidth = 1280;
    static constexpr int kDefaultHeight = 720;
    static constexpr int kMinWidth = 640;
    static constexpr int kMinHeight = 360;
    static constexpr int kMaxWidth = 7680;
    static constexpr int kMaxHeight = 4320;

    int width = kDefaultWidth;
    int height = kDefaultHeight;
    bool fullscreen = false;

    constexpr bool operator==(const WindowSettings&) const = default;

    // The same settings with the size inside the limits.
    WindowSettings Clamped() const;

    // What the store holds (defaults for missing keys), clamped.
    static WindowSettings Load(const Preferences& store);
    // Writes the three keys (the caller flushes the store).
    void Store(Preferences& store) const;
};

}  // namespace tanks::frontend
