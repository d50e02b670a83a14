#include "space/map/WallTests.h"

#include "space/geometry/Geometry.h"
#include "space/geometry/Helper.h"

namespace tanks {

bool WallTests::CheckWall(const std::vector<Wall2D>& walls, Vector2 A, Vector2 B) {
    for (const Wall2D& wall : walls) {
        if (Geometry::LineIntersection2D(A, B, wall.From(), wall.To())) {
            return true;
        }
    }
    return false;
}

bool WallTests::IsPathObstructed(const std::vector<Wall2D>& walls, Vector2 A, Vector2 B,
                                 float boundingRadius) {
    Vector2 dir = (B - A).Normalized();
    float r = boundingRadius;
    if (!(r > 0.0f) || dir.LengthSq() == 0.0f) {
        return false;  // the circle could never advance: no size, or no direction
    }
    while ((A - B).LengthSq() > r * r) {
        A += dir * (r * 0.5f);
        if (Helper::DoWallsIntersectCircle(walls, A, r)) {
            return true;
        }
    }
    return false;
}

bool WallTests::CheckWall(const std::vector<Wall2D>& walls, Vector2 A, Vector2 B,
                          float boundingRadius) {
    for (const Wall2D& wall : walls) {
        Vector2 offset = wall.Normal() * boundingRadius;
        Vector2 from = wall.From();
        Vector2 to = wall.To();
        if (Geometry::LineIntersection2D(A, B, from + offset, to + offset) ||
            Geometry::LineIntersection2D(A, B, from - offset, to - offset) ||
            Geometry::LineIntersection2D(A, B, from - offset, from + offset) ||
            Geometry::LineIntersection2D(A, B, to - offset, to + offset)) {
            return true;
        }
    }
    return false;
}

}  // namespace tanks
