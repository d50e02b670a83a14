/*
 * Draws names and health bars above the tanks in two stages: a tank's BotInfo is first read into
 * plain values, then those values become shapes and text in world units. Nothing is kept between
 * frames, so a label shows whatever the view-model holds at the time of the call.
 */
#include "frontend/LabelPainter.h"

#include <algorithm>

#include "agent/BotInfo.h"
#include "agent/Tank.h"
#include "frontend/Palette.h"
#include "frontend/TankModelPainter.h"
#include "platform/SceneObject.h"
#include "scene/BattleView.h"

namespace tanks::frontend {
namespace {

constexpr float kBarWidth = 0.92f;
constexpr float kBarHeight = 0.1f;
constexpr float kNameHeight = 0.28f;

float Fill(const SceneObject* bar, float maxWidth) {
    // A missing bar or a maximum width of zero counts as empty, which also avoids a division by
    // zero. A scale of 1.5 against a maximum of 2 fills 0.75.
    if (bar == nullptr || maxWidth <= 0.0f)
        return 0.0f;
    return std::clamp(bar->LocalScale().x / maxWidth, 0.0f, 1.0f);
}

}  // namespace

LabelValues LabelFor(const Tank& tank) {
    const BotInfo& info = tank.GetBotInfo();
    LabelValues values;
    values.shown = IsTankShown(tank) && info.Label().ActiveInHierarchy();
    values.anchor = info.Label().WorldPosition();
    if (info.NameText() != nullptr)
        values.name = info.NameText()->Text();
    values.health = Fill(info.HpRect(), info.MaxWidth());
    values.trailing = Fill(info.ExtraRect(), info.MaxWidth());
    values.bar = info.HpRect() != nullptr ? info.HpRect()->GetColor() : Color{};
    return values;
}

void DrawLabels(const PaintContext& ctx, const BattleView& view) {
    Canvas& canvas = ctx.canvas;
    TextStyle style;
    style.height = kNameHeight;
    style.align = TextAlign::Centre;
    style.baseline = TextBaseline::Bottom;
    style.outline = true;
    for (const Tank* tank : view.Tanks()) {
        const LabelValues label = LabelFor(*tank);
        if (!label.shown || !ctx.Visible(label.anchor, 1.0f))
            continue;
        // The lower left corner of the bar: both fills start here and grow to the right, so losing
        // health shortens them from the right.
        const Vector2 min{label.anchor.x - kBarWidth * 0.5f, label.anchor.y - kBarHeight * 0.5f};
        canvas.RoundedRect(label.anchor, {kBarWidth + 0.06f, kBarHeight + 0.06f}, 0.045f, 0.0f,
                           {0.03f, 0.04f, 0.03f, 0.75f});
        // Never shorter than the health bar, which is drawn over it. With health 0.5 and trailing
        // 0.8, the lighter shade shows between 0.5 and 0.8.
        const float trailing = std::max(label.trailing, label.health);
        if (trailing > 0.0f)
            canvas.Rect(min, min + Vector2{kBarWidth * trailing, kBarHeight},
                        WithAlpha(Tint(label.bar, 0.6f), 0.9f));
        if (label.health > 0.0f)
            canvas.Rect(min, min + Vector2{kBarWidth * label.health, kBarHeight},
                        WithAlpha(label.bar, 1.0f));
        canvas.Text({label.anchor.x, min.y + kBarHeight + 0.07f}, label.name, style);
    }
}

}  // namespace tanks::frontend
