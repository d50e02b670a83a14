#pragma once
// Draws the touch sticks in screen pixels: a translucent ring with a knob that follows
// the finger, brighter while held.
#include "frontend/Canvas.h"
#include "frontend/TouchSticks.h"

namespace tanks::frontend {

// The canvas must be in pixels (ViewTransform::Pixels()).
void DrawTouchSticks(Canvas& canvas, const TouchSticks& sticks);

}  // namespace tanks::frontend
