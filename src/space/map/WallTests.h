#pragma once
// The three wall tests of a battle, as plain scans over a list of wall segments, and the
// per-wall pieces they are made of (which the wall index runs on its candidates). Pure
// functions of their arguments: safe on the path worker thread.
#include <vector>

#include "platform/Vector2.h"
#include "space/geometry/Wall2D.h"

namespace tanks {

class WallTests {
public:
    // True when segment AB crosses a wall (touching at an end point is no crossing).
    // Line of sight and hearing.
    static bool CheckWall(const std::vector<Wall2D>& walls, Vector2 A, Vector2 B);
    // True when a circle of radius boundingRadius (> 0) moved from A to B in steps of
    // half the radius would touch a wall; A itself is never tested.
    static bool IsPathObstructed(const std::vector<Wall2D>& walls, Vector2 A, Vector2 B,
                                 float boundingRadius);
    // True when segment AB crosses the outline of the band of half-width boundingRadius
    // around any wall (a segment wholly inside one band passes).
    static bool CheckWall(const std::vector<Wall2D>& walls, Vector2 A, Vector2 B,
                          float boundingRadius);

    // The band test against one wall.
    static bool CrossesBand(const Wall2D& wall, Vector2 A, Vector2 B, float boundingRadius);
    // The steps of IsPathObstructed: touches(centre) for each position of the circle
    // after A, until one returns true.
    template <class Touches>
    static bool SweepCircle(Vector2 A, Vector2 B, float boundingRadius, Touches touches) {
        Vector2 dir = (B - A).Normalized();
        float r = boundingRadius;
        if (!(r > 0.0f) || dir.LengthSq() == 0.0f) {
            return false;  // the circle could never advance: no size, or no direction
        }
        while ((A - B).LengthSq() > r * r) {
            A += dir * (r * 0.5f);
            if (touches(A)) {
                return true;
            }
        }
        return false;
    }
};

}  // namespace tanks
