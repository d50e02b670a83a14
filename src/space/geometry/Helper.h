#pragma once
// Wall tests for circles and the conversion of a direction into a scene rotation.
#include <span>

#include "platform/Vector2.h"

namespace tanks {

class Wall2D;

class Helper {
public:
    Helper() = delete;

    // True if a circle of radius r at p overlaps a wall. Each wall is lengthened by r at
    // both ends and the circle counts when its centre lies over that lengthened segment
    // closer than r to it: the region is a rectangle, not a capsule. A zero-length wall
    // never counts.
    static bool DoWallsIntersectCircle(std::span<const Wall2D> walls, Vector2 p, float r);
    // The same test against one wall.
    static bool DoesWallIntersectCircle(const Wall2D& wall, Vector2 p, float r);
    // [Units: degrees] The rotation about z that turns the +y axis onto v:
    // atan2(v.x, v.y) * -57.29578. (1, 0) gives -90, (0, 1) gives 0, (-1, 0) gives 90.
    static float GetAngle(Vector2 v);
};

}  // namespace tanks
