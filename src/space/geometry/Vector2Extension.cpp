/*
 * Supplies side, length-limit, angle and rotation helpers that work on vectors by value.
 */
#include "space/geometry/Vector2Extension.h"

#include <cmath>
#include <numbers>

namespace tanks {

int Vector2Extension::Sign(Vector2 v1, Vector2 v2) {
    // Parallel vectors and zero vectors make both products equal and so give +1.
    return v1.y * v2.x > v1.x * v2.y ? -1 : 1;
}

Vector2 Vector2Extension::Truncate(Vector2 v, float max) {
    if (v.Length() > max)
        return v.Normalized() * max;
    return v;
}

float Vector2Extension::RadAngle(Vector2 v1, Vector2 v2) {
    return Vector2::SignedAngle(v1, v2) * std::numbers::pi_v<float> / 180.0f;
}

Vector2 Vector2Extension::Rotate(Vector2 v, float degrees) {
    // The trigonometric functions take radians; 90 degrees turns (1, 0) into (0, 1), up to
    // rounding.
    const float rad = degrees * std::numbers::pi_v<float> / 180.0f;
    const float s = std::sin(rad);
    const float c = std::cos(rad);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

}  // namespace tanks
