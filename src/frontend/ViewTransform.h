#pragma once
// How the canvas maps the coordinates it is given to renderer pixels:
// pixel = origin + (x * scale, y * scale * ySign).
// World drawing uses a camera's transform (y up, so ySign is -1); screen drawing (the HUD,
// touch sticks) uses Pixels(), where coordinates already are pixels with y down.
#include "platform/Vector2.h"

namespace tanks::frontend {

struct ViewTransform {
    Vector2 origin;      // [Units: pixels] where (0, 0) lands
    float scale = 1.0f;  // [Units: pixels per unit]
    float ySign = 1.0f;  // -1 when y points up

    static constexpr ViewTransform Pixels() { return {}; }

    constexpr Vector2 Apply(Vector2 p) const {
        return {origin.x + p.x * scale, origin.y + p.y * scale * ySign};
    }
    constexpr Vector2 Invert(Vector2 pixel) const {
        return {(pixel.x - origin.x) / scale, (pixel.y - origin.y) / (scale * ySign)};
    }
};

}  // namespace tanks::frontend
