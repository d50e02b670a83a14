#pragma once
// The three wall tests of a battle, over a list of wall segments. Pure functions of
// their arguments: safe on the path worker thread.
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
};

}  // namespace tanks
