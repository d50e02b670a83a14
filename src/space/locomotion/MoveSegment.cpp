/*
 * Moves a position along a straight run or a corner curve by distance travelled. Calculate must
 * follow the last AddPoint: until then total is 0, and Update would finish at once.
 */
#include "space/locomotion/MoveSegment.h"

#include "space/locomotion/Bezier.h"

namespace tanks {

void MoveSegment::Calculate() {
    if (count == 3) {
        total = Vector2::Distance(points[1], points[0]) + Vector2::Distance(points[2], points[1]);
    } else if (count == 2) {
        total = Vector2::Distance(points[1], points[0]);
        // Set once here, because Update changes the heading only on a curve.
        heading = (points[1] - points[0]).Normalized();
    }
}

void MoveSegment::Update(float deltaTime, float speed) {
    if (count != 2 && count != 3) {
        return;
    }
    moved += deltaTime * speed;
    // A segment of length 0 is done at once, at its end point.
    float t = total > 0.0f ? moved / total : 1.0f;
    if (t >= 1.0f) {
        isDone = true;
        t = 1.0f;
    }
    if (count == 2) {
        pos = Bezier::CalculateLinearBezierPoint(t, points[0], points[1]);
        return;
    }
    Vector2 dir;
    // For (0, 0), (4, 0), (4, 4) total is 8; at moved = 4, t = 0.5, pos is (3, 1) and dir is (2,
    // 2).
    pos = Bezier::CalculateQuadraticBezierWithDirection(t, points[0], points[1], points[2], dir);
    heading = dir.Normalized();
}

// Points, total, pos and heading stay, so pos shows the old place until the next Update.
void MoveSegment::Reset() {
    moved = 0.0f;
    isDone = false;
}

}  // namespace tanks
