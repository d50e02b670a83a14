/*
 * Turns a screen size and the spectating state into a list of rectangles, then finds the one under
 * a point. Build restarts the list and refills the same array, so a pointer from Hit describes its
 * widget only until the next Build.
 */
#include "frontend/HudLayout.h"

#include <algorithm>

namespace tanks::frontend {
namespace {

constexpr float kButtonWidth = 112.0f;
constexpr float kButtonHeight = 58.0f;
constexpr float kGap = 10.0f;
constexpr float kMargin = 18.0f;
constexpr float kCorner = 44.0f;

}  // namespace

void HudLayout::Add(HudAction action, int weapon, Vector2 min, Vector2 size) {
    if (count < kCapacity)
        widgets[count++] = {action, weapon, min, min + size};
}

void HudLayout::Build(PixelSize screenSize, const HudState& state) {
    screen = screenSize;
    count = 0;
    const float w = static_cast<float>(std::max(screenSize.width, 1));
    const float h = static_cast<float>(std::max(screenSize.height, 1));
    // Height sets the scale until the window is narrow: 1280x720 gives min(1, 1.4) = 1, while
    // 720x1280 gives min(1.78, 0.79) = 0.79.
    scale = std::clamp(std::min(h / 720.0f, w / 1280.0f * 1.4f), 0.5f, 4.0f);
    const float s = scale;
    Add(HudAction::Pause, 0, {w - (kMargin + kCorner) * s, kMargin * s},
        {kCorner * s, kCorner * s});
    const float bottom = h - (kMargin + kButtonHeight) * s;
    if (state.spectating) {
        const float bw = kButtonWidth * 1.2f * s, gapToName = 150.0f * s;
        Add(HudAction::PrevTank, 0, {w * 0.5f - gapToName - bw, bottom}, {bw, kButtonHeight * s});
        Add(HudAction::NextTank, 0, {w * 0.5f + gapToName, bottom}, {bw, kButtonHeight * s});
    } else {
        // Four buttons and three gaps: 478 pixels at scale 1, so on a 1280 wide screen the first
        // starts at 401 and the next at 523.
        const float total = 4.0f * kButtonWidth * s + 3.0f * kGap * s;
        for (int i = 0; i < 4; ++i) {
            const float x =
                w * 0.5f - total * 0.5f + static_cast<float>(i) * (kButtonWidth + kGap) * s;
            Add(HudAction::Weapon, i + 1, {x, bottom}, {kButtonWidth * s, kButtonHeight * s});
        }
    }
}

const HudWidget* HudLayout::Hit(Vector2 pixel) const {
    // Goes backwards so that the widget added last wins where two overlap.
    for (std::size_t i = count; i-- > 0;) {
        if (widgets[i].Contains(pixel))
            return &widgets[i];
    }
    return nullptr;
}

}  // namespace tanks::frontend
