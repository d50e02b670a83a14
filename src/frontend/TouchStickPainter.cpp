/*
 * Draws each stick as a base disc, a ring and a shadowed knob, all sized from the layout's radius,
 * so the sticks scale with the layout.
 */
#include "frontend/TouchStickPainter.h"

namespace tanks::frontend {

void DrawTouchSticks(Canvas& canvas, const TouchSticks& sticks) {
    const float r = sticks.GetLayout().radius;
    for (TouchSticks::Stick stick : {TouchSticks::Stick::Move, TouchSticks::Stick::Aim}) {
        const bool held = sticks.IsHeld(stick);
        const Vector2 centre = sticks.Centre(stick);
        const Vector2 knob = sticks.KnobPosition(stick);
        canvas.Circle(centre, r * 1.08f, {1.0f, 1.0f, 1.0f, held ? 0.09f : 0.05f});
        canvas.Ring(centre, r * 1.02f, r * 1.12f, {1.0f, 1.0f, 1.0f, held ? 0.42f : 0.26f});
        canvas.BeginShadow({{0.0f, r * 0.05f}, r * 0.12f, 0.35f});
        // The shadow's shape is opaque, unlike the knob drawn over it. At full push the knob's
        // edge reaches 1.42 radii from the stick's centre.
        canvas.Circle(knob, r * 0.42f, {1.0f, 1.0f, 1.0f, 1.0f});
        canvas.EndShadow();
        canvas.Circle(knob, r * 0.42f, {1.0f, 1.0f, 1.0f, held ? 0.62f : 0.38f});
        canvas.Ring(knob, r * 0.34f, r * 0.42f, {1.0f, 1.0f, 1.0f, held ? 0.35f : 0.2f});
    }
}

}  // namespace tanks::frontend
