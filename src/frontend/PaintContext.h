#pragma once
// What every world painter of a frame shares: the canvas (already in world units), the
// part of the world on screen, the lights of a lit arena and the frame's real time.
#include "frontend/Canvas.h"
#include "frontend/LightField.h"
#include "platform/Vector2.h"

namespace tanks::frontend {

struct PaintContext {
    Canvas& canvas;
    Vector2 viewMin;  // [Units: world units] the lower left corner on screen
    Vector2 viewMax;  // [Units: world units] the upper right corner on screen
    float pixelsPerUnit = 48.0f;
    const LightField* lights = nullptr;  // null: the arena is evenly lit
    float realTime = 0.0f;               // [Units: seconds] for idle animations

    // Something `radius` around `p` may show on screen.
    bool Visible(Vector2 p, float radius) const {
        return p.x + radius >= viewMin.x && p.x - radius <= viewMax.x &&
               p.y + radius >= viewMin.y && p.y - radius <= viewMax.y;
    }
    // `c` as lit at `p`.
    Color Lit(Color c, Vector2 p) const { return lights != nullptr ? lights->Shade(c, p) : c; }
};

}  // namespace tanks::frontend
