#pragma once
// The floating label above each tank, read from its BotInfo view-model: the name in
// small white outlined text and the health bar, with the trailing bar (a lighter shade)
// behind it. The bar's colour is the one the label holds: the team colour, pure green for
// the player's own tank.
#include <string_view>

#include "frontend/PaintContext.h"

namespace tanks {
class BattleView;
class Tank;
}  // namespace tanks

namespace tanks::frontend {

struct LabelValues {
    bool shown = false;
    Vector2 anchor;  // [Units: world units] the label's centre
    std::string_view name;
    float health = 0.0f;    // [Limit: 0 to 1] the bar's fill
    float trailing = 0.0f;  // [Limit: 0 to 1] the trailing bar's fill
    Color bar;
};

LabelValues LabelFor(const Tank& tank);
void DrawLabels(const PaintContext& ctx, const BattleView& view);

}  // namespace tanks::frontend
