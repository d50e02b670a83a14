/*
 * Scans a whole list of walls for each question and returns at the first hit, so a false answer
 * means that no wall was touched and an empty list always gives false. The sight and band tests
 * work on one segment, while the sweep tests a circle at successive centres from SweepCircle.
 */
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
    return SweepCircle(A, B, boundingRadius, [&](Vector2 centre) {
        return Helper::DoWallsIntersectCircle(walls, centre, boundingRadius);
    });
}

bool WallTests::CheckWall(const std::vector<Wall2D>& walls, Vector2 A, Vector2 B,
                          float boundingRadius) {
    for (const Wall2D& wall : walls) {
        if (CrossesBand(wall, A, B, boundingRadius)) {
            return true;
        }
    }
    return false;
}

// The outline is a rectangle with flat ends. For a wall from (0, 0) to (4, 0) and radius 1 the
// long sides lie at y = 1 and y = -1, the ends at x = 0 and x = 4.
bool WallTests::CrossesBand(const Wall2D& wall, Vector2 A, Vector2 B, float boundingRadius) {
    Vector2 offset = wall.Normal() * boundingRadius;
    Vector2 from = wall.From();
    Vector2 to = wall.To();
    return Geometry::LineIntersection2D(A, B, from + offset, to + offset) ||
           Geometry::LineIntersection2D(A, B, from - offset, to - offset) ||
           Geometry::LineIntersection2D(A, B, from - offset, from + offset) ||
           Geometry::LineIntersection2D(A, B, to - offset, to + offset);
}

}  // namespace tanks
