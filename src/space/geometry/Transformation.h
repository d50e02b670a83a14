#pragma once
// Conversions between an agent's local space and world space, and rotation about the
// origin. An agent's local space has its y axis along the agent's heading and its x axis
// to the heading's right. Each conversion builds its own matrix, so these are safe to call
// from any thread.
#include "platform/Vector2.h"

namespace tanks {

class Transformation {
public:
    Transformation() = delete;

    // v rotated counter-clockwise by ang radians; v itself, bit for bit, when ang is 0.
    static Vector2 Vec2DRotateAroundOrigin(Vector2 v, float ang);
    // agentPosition + point.x * (h.y, -h.x) + point.y * h, for a unit heading h.
    static Vector2 PointToWorldSpace(Vector2 point, Vector2 agentHeading, Vector2 agentPosition);
    // The inverse of PointToWorldSpace: with d = point - agentPosition, (d.(h.y, -h.x), d.h).
    static Vector2 PointToLocalSpace(Vector2 point, Vector2 agentHeading, Vector2 agentPosition);
};

}  // namespace tanks
