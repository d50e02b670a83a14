#pragma once
// Small helpers on 2D vectors.
#include "platform/Vector2.h"

namespace tanks {

class Vector2Extension {
public:
    Vector2Extension() = delete;

    // The vector turned 90 degrees counter-clockwise: (-v.y, v.x).
    static Vector2 Perp(Vector2 v) { return {-v.y, v.x}; }
    // -1 when v2 lies clockwise of v1 (v1.y*v2.x > v1.x*v2.y), else +1.
    static int Sign(Vector2 v1, Vector2 v2);
    // v scaled down to length max when it is longer, else v.
    static Vector2 Truncate(Vector2 v, float max);
    // [Units: radians] The signed angle from v1 to v2, counter-clockwise positive.
    static float RadAngle(Vector2 v1, Vector2 v2);
    // v rotated counter-clockwise by the given degrees.
    static Vector2 Rotate(Vector2 v, float degrees);
};

}  // namespace tanks
