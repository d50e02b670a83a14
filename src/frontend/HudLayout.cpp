#include "frontend/HudLayout.h"

#include <algorithm>

namespace tanks::frontend {
namespace {

constexpr float kButtonWidth = 112.0f;
constexpr float kButtonHeight = 58.0f;
constexpr float kGap = 10.0f;
constexpr float kMargin = 18.0f;
constexpr float kCorner = 44.0f;
constexpr float kPanelWidth = 420.0f;
constexpr float kPanelHeight = 250.0f;
constexpr float kPanelButtonWidth = 170.0f;
constexpr float kPanelButtonHeight = 52.0f;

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
        const float total = 4.0f * kButtonWidth * s + 3.0f * kGap * s;
        for (int i = 0; i < 4; ++i) {
            const float x =
                w * 0.5f - total * 0.5f + static_cast<float>(i) * (kButtonWidth + kGap) * s;
            Add(HudAction::Weapon, i + 1, {x, bottom}, {kButtonWidth * s, kButtonHeight * s});
        }
    }
    AddPanel(state);
}

void HudLayout::AddPanel(const HudState& state) {
    panel = state.paused || state.matchResult || state.gameResult;
    if (!panel)
        return;
    const float s = scale;
    const Vector2 centre{static_cast<float>(screen.width) * 0.5f,
                         static_cast<float>(screen.height) * 0.5f};
    panelMin = centre - Vector2{kPanelWidth, kPanelHeight} * (0.5f * s);
    panelMax = centre + Vector2{kPanelWidth, kPanelHeight} * (0.5f * s);
    const Vector2 size{kPanelButtonWidth * s, kPanelButtonHeight * s};
    const float y = panelMax.y - (kPanelButtonHeight + 28.0f) * s;
    const HudAction first = state.gameResult    ? HudAction::Restart
                            : state.matchResult ? HudAction::NextMatch
                                                : HudAction::Resume;
    Add(first, 0, {centre.x - size.x - 8.0f * s, y}, size);
    Add(HudAction::Quit, 0, {centre.x + 8.0f * s, y}, size);
}

const HudWidget* HudLayout::Hit(Vector2 pixel) const {
    // the panel's buttons lie over everything else
    for (std::size_t i = count; i-- > 0;) {
        if (widgets[i].Contains(pixel))
            return &widgets[i];
    }
    if (panel && pixel.x >= panelMin.x && pixel.x < panelMax.x && pixel.y >= panelMin.y &&
        pixel.y < panelMax.y) {
        static constexpr HudWidget kPanelBody{};
        return &kPanelBody;
    }
    return nullptr;
}

}  // namespace tanks::frontend
