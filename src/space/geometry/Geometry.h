#pragma once
// Stateless 2D geometry shared by line-of-sight, walking, projectile and aiming tests:
// segment crossings, distances to a segment's line, the nearest wall crossed by a segment,
// circle-against-segment tests and the field-of-view test. All functions are pure and safe
// on any thread.
#include <span>

#include "platform/Vector2.h"

namespace tanks {

class Wall2D;

class Geometry {
public:
    Geometry() = delete;

    // True if segment AB crosses segment CD strictly inside both: segments that only touch
    // at an end point, parallel segments (overlapping or not) and zero-length segments do
    // not cross. On a crossing, dist = distance from A to it and point = the crossing;
    // otherwise dist = 0 and point is left as it was.
    static bool LineIntersection2D(Vector2 a, Vector2 b, Vector2 c, Vector2 d, float& dist,
                                   Vector2& point);
    static bool LineIntersection2D(Vector2 a, Vector2 b, Vector2 c, Vector2 d);

    // dist = distance from p to the infinite line AB; true when the foot of the
    // perpendicular lies on the segment, ends included. A zero-length segment gives a NaN
    // distance (every comparison with it fails).
    static bool DistToLine(Vector2 a, Vector2 b, Vector2 p, float& dist);
    // The same with the squared distance.
    static bool DistToLineSq(Vector2 a, Vector2 b, Vector2 p, float& distSq);

    // True if AB crosses any wall; dist and ip give the crossing nearest to A (the earlier
    // wall on equal distances). With no crossing dist = the largest float and ip = (0, 0).
    static bool FindClosestPointOfIntersectionWithWalls(Vector2 a, Vector2 b, float& dist,
                                                        Vector2& ip, std::span<const Wall2D> walls);

    // True when p lies so far outside the bounding box of AB, along x or along y, that no
    // point of the segment is within radius of it, with room to spare for rounding: then
    // DistToLine cannot find p on AB closer than radius. A quick reject in front of it.
    static bool IsBeyondReach(Vector2 a, Vector2 b, Vector2 p, float radius);
    // True when the foot of p lies on AB and p is closer than radius to the line.
    static bool LineSegmentCircleIntersection(Vector2 a, Vector2 b, Vector2 p, float radius);
    // Graded circle test. Once the circle reaches the line (or holds an end point):
    // priority 2 when p sees AB under an obtuse angle ((p - a).(p - b) < 0, p inside the
    // circle on AB as diameter), else priority 1 when an end point lies inside the circle;
    // otherwise false with priority 0.
    static bool LineSegmentCircleIntersection(Vector2 a, Vector2 b, Vector2 p, float radius,
                                              int& priority);
    // The first point where AB, travelled from A, enters the circle (or leaves it when A
    // is already inside); false, with (0, 0), when AB misses the circle.
    static bool GetLineSegmentCircleClosestIntersectionPoint(Vector2 a, Vector2 b, Vector2 pos,
                                                             float radius,
                                                             Vector2& intersectionPoint);

    // True when posSecond lies within the cone of full angle fov (radians) around the
    // unit facing of the first. With fov = 2*pi every position is inside, the observer's
    // own included.
    static bool IsSecondInFOVOfFirst(Vector2 posFirst, Vector2 facingFirst, Vector2 posSecond,
                                     float fov);
};

}  // namespace tanks
