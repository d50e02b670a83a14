#pragma once
// Draws the battle's heads-up display in screen pixels from the battle view:
//
//   top left       the followed tank's health (bar and number), weapon name and rounds
//   bottom centre  the weapon buttons 1 to 4 with their rounds, the current one marked,
//                  the hovered one lit; while spectating the previous / next buttons
//   top right      the pause button, the kill feed below it (newest on top, each line
//                  sliding in and fading), the stat pop-ups sliding in from the edge
#include "frontend/Canvas.h"
#include "frontend/HudLayout.h"

namespace tanks {
class BattleView;
class HudFeed;
}  // namespace tanks

namespace tanks::frontend {

struct HudFrame {
    const BattleView& view;
    const HudLayout& layout;
    const HudFeed& feed;
    const HudWidget* hovered = nullptr;
};

// The horizontal slide of a feed line or pop-up of `age` seconds: 1 just before it comes
// in (fully off to the right), 0 once in place.
float SlideOffset(float age, float slideTime);
// The opacity of an element of `age` seconds that fades over its last `fadeTime` seconds.
float FadeOpacity(float age, float lifeTime, float fadeTime);

void DrawHud(Canvas& canvas, const HudFrame& frame);

}  // namespace tanks::frontend
