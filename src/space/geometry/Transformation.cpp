/*
 * Rotates vectors and moves points between local and world space, each time through a fresh
 * C2DMatrix. The two space conversions undo each other only for a unit heading.
 */
#include "space/geometry/Transformation.h"

#include "space/geometry/C2DMatrix.h"
#include "space/geometry/Vector2Extension.h"

namespace tanks {

Vector2 Transformation::Vec2DRotateAroundOrigin(Vector2 v, float ang) {
    if (ang == 0.0f)
        return v;
    C2DMatrix m;
    m.Rotate(ang);
    return m.TransformVector2Ds(v);
}

Vector2 Transformation::PointToWorldSpace(Vector2 point, Vector2 agentHeading,
                                          Vector2 agentPosition) {
    const Vector2 fwd{agentHeading.y, -agentHeading.x};
    C2DMatrix m;
    m.Rotate(fwd, Vector2Extension::Perp(fwd));
    m.Translate(agentPosition.x, agentPosition.y);
    return m.TransformVector2Ds(point);
}

Vector2 Transformation::PointToLocalSpace(Vector2 point, Vector2 agentHeading,
                                          Vector2 agentPosition) {
    // These rows are the transpose of the ones in PointToWorldSpace, which inverts the rotation;
    // the position is therefore subtracted first rather than added last. Heading (1, 0) at (2, 0)
    // takes (5, 1) to (-1, 3).
    const Vector2 fwd{agentHeading.y, agentHeading.x};
    C2DMatrix m;
    m.Rotate(fwd, Vector2Extension::Perp(fwd));
    return m.TransformVector2Ds(point - agentPosition);
}

}  // namespace tanks
