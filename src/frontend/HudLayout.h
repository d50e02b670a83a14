#pragma once
// Where the battle's on-screen controls are, in renderer pixels, for a screen size and
// what is on show: the weapon buttons 1 to 4 at the bottom centre, the pause button in
// the top right corner and the previous and next tank buttons while spectating (the pause
// and result panels are the menus', drawn with Dear ImGui). The painter draws them here and the
// session hit-tests the pointer against the same rectangles, so a click lands on what is drawn.
#include <array>
#include <cstddef>

#include "frontend/PixelSize.h"
#include "platform/Vector2.h"

namespace tanks::frontend {

enum class HudAction { None, Weapon, Pause, PrevTank, NextTank };

struct HudWidget {
    HudAction action = HudAction::None;
    int weapon = 0;  // the weapon kind value of a Weapon button (1 to 4)
    Vector2 min;     // [Units: renderer pixels] top left
    Vector2 max;     // [Units: renderer pixels] bottom right
    bool Contains(Vector2 p) const {
        return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y;
    }
    Vector2 Centre() const { return (min + max) * 0.5f; }
};

struct HudState {
    bool spectating = false;  // the followed tank is gone: previous / next buttons
};

class HudLayout {
public:
    static constexpr std::size_t kCapacity = 12;

    void Build(PixelSize screenSize, const HudState& state);
    // [Units: pixels per 720p pixel] Sizes follow the screen height.
    float Scale() const { return scale; }
    PixelSize Screen() const { return screen; }

    std::size_t Count() const { return count; }
    const HudWidget& Widget(std::size_t i) const { return widgets[i]; }
    // The widget under `pixel`, or null.
    const HudWidget* Hit(Vector2 pixel) const;

private:
    void Add(HudAction action, int weapon, Vector2 min, Vector2 size);

    PixelSize screen{1280, 720};
    float scale = 1.0f;
    std::array<HudWidget, kCapacity> widgets{};
    std::size_t count = 0;
};

}  // namespace tanks::frontend
