/*
 * Tests circles against walls through Geometry::DistToLineSq and turns a direction into a rotation
 * in degrees.
 */
#include "space/geometry/Helper.h"

#include <cmath>

#include "space/geometry/Geometry.h"
#include "space/geometry/Wall2D.h"

namespace tanks {

bool Helper::DoWallsIntersectCircle(std::span<const Wall2D> walls, Vector2 p, float r) {
    for (const Wall2D& wall : walls) {
        if (DoesWallIntersectCircle(wall, p, r))
            return true;
    }
    return false;
}

bool Helper::DoesWallIntersectCircle(const Wall2D& wall, Vector2 p, float r) {
    // A wall from (0, 0) to (4, 0) with r = 1 is tested from x = -1 to 5, so a circle at (4.5,
    // 0.5) counts.
    const Vector2 start = wall.To() + wall.Direction() * r;
    const Vector2 end = wall.From() - wall.Direction() * r;
    float distSq = 0.0f;
    return Geometry::DistToLineSq(start, end, p, distSq) && distSq < r * r;
}

float Helper::GetAngle(Vector2 v) {
    return std::atan2(v.x, v.y) * -57.29578f;
}

}  // namespace tanks
