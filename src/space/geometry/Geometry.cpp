/*
 * Answers crossing, distance, circle and view-cone questions from the arguments alone. The wall
 * search runs the crossing test on each wall and keeps the nearest hit, while DistToLine and the
 * plain circle test both rest on DistToLineSq. The graded circle test does its own projection, and
 * the closest-point query works in a frame placed at A and facing B.
 */
#include "space/geometry/Geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "space/geometry/Transformation.h"
#include "space/geometry/Wall2D.h"

namespace tanks {

bool Geometry::LineIntersection2D(Vector2 a, Vector2 b, Vector2 c, Vector2 d, float& dist,
                                  Vector2& point) {
    // den is the cross product of AB and CD, 0 when they are parallel or one has no length. s is
    // the fraction along CD and r the fraction along AB. For A (0, 0), B (4, 0), C (1, -1), D (1,
    // 1): den = 8, s = 0.5, r = 0.25, so dist = 1 and point = (1, 0).
    const float den = (b.x - a.x) * (d.y - c.y) - (b.y - a.y) * (d.x - c.x);
    dist = 0.0f;
    if (den == 0.0f)
        return false;
    const float s = ((b.x - a.x) * (a.y - c.y) - (b.y - a.y) * (a.x - c.x)) / den;
    const float r = ((a.y - c.y) * (d.x - c.x) - (a.x - c.x) * (d.y - c.y)) / den;
    if (!(s > 0.0f && s < 1.0f && r > 0.0f && r < 1.0f))
        return false;
    dist = r * Vector2::Distance(a, b);
    point = a + (b - a) * r;
    return true;
}

bool Geometry::LineIntersection2D(Vector2 a, Vector2 b, Vector2 c, Vector2 d) {
    float dist = 0.0f;
    Vector2 point;
    return LineIntersection2D(a, b, c, d, dist, point);
}

bool Geometry::DistToLineSq(Vector2 a, Vector2 b, Vector2 p, float& distSq) {
    // da and db add up to the squared length of AB, so da / lengthSq is the foot's fraction along
    // it. For A (0, 0), B (4, 0), p (1, 2): da = 4, db = 12, the foot is (1, 0) and distSq = 4.
    const float da = Vector2::Dot(p - a, b - a);
    const float db = Vector2::Dot(p - b, a - b);
    const float lengthSq = da + db;
    if (lengthSq == 0.0f) {
        // No line to project on: the distance is undefined.
        distSq = std::numeric_limits<float>::quiet_NaN();
    } else {
        const Vector2 foot = a + (b - a) * da / lengthSq;
        distSq = Vector2::DistanceSq(p, foot);
    }
    // Also true for a zero-length segment, so callers depend on the NaN failing their own distance
    // comparison.
    return da >= 0.0f && db >= 0.0f;
}

bool Geometry::DistToLine(Vector2 a, Vector2 b, Vector2 p, float& dist) {
    float distSq = 0.0f;
    const bool onSegment = DistToLineSq(a, b, p, distSq);
    dist = std::sqrt(distSq);
    return onSegment;
}

bool Geometry::FindClosestPointOfIntersectionWithWalls(Vector2 a, Vector2 b, float& dist,
                                                       Vector2& ip, std::span<const Wall2D> walls) {
    dist = std::numeric_limits<float>::max();
    ip = Vector2::Zero();
    bool found = false;
    for (const Wall2D& wall : walls) {
        float wallDist = 0.0f;
        Vector2 point;
        if (LineIntersection2D(a, b, wall.From(), wall.To(), wallDist, point) && wallDist < dist) {
            dist = wallDist;
            ip = point;
            found = true;
        }
    }
    return found;
}

bool Geometry::IsBeyondReach(Vector2 a, Vector2 b, Vector2 p, float radius) {
    // The rounding of a foot point or a distance is a few units in the last place of the
    // coordinates; this slack is a thousand times more.
    const float slack = 1e-3f * (1.0f + std::fabs(p.x) + std::fabs(p.y));
    const float reach = std::fabs(radius) + slack;
    return p.x + reach < std::min(a.x, b.x) || p.x - reach > std::max(a.x, b.x) ||
           p.y + reach < std::min(a.y, b.y) || p.y - reach > std::max(a.y, b.y);
}

bool Geometry::LineSegmentCircleIntersection(Vector2 a, Vector2 b, Vector2 p, float radius) {
    float distSq = 0.0f;
    return DistToLineSq(a, b, p, distSq) && distSq < radius * radius;
}

bool Geometry::LineSegmentCircleIntersection(Vector2 a, Vector2 b, Vector2 p, float radius,
                                             int& priority) {
    priority = 0;
    const Vector2 mid = (a + b) * 0.5f;
    const Vector2 n = (b - a).Normalized();
    // Signed distance from p to the line, taken along the line's normal; the midpoint merely
    // serves as a point on the line.
    const float d = Vector2::Dot(p - mid, Vector2{-n.y, n.x});
    const float radiusSq = radius * radius;
    const bool endInside =
        Vector2::DistanceSq(p, a) < radiusSq || Vector2::DistanceSq(p, b) < radiusSq;
    if (!endInside && std::fabs(d) > radius)
        return false;
    // With A (0, 0), B (10, 0) and radius 2, p (5, 1) gives -24 and priority 2. p (11, 0) gives
    // 11, but B is within the radius, so it gets priority 1.
    if (Vector2::Dot(p - a, p - b) < 0.0f) {
        priority = 2;
        return true;
    }
    if (endInside) {
        priority = 1;
        return true;
    }
    return false;
}

bool Geometry::GetLineSegmentCircleClosestIntersectionPoint(Vector2 a, Vector2 b, Vector2 pos,
                                                            float radius,
                                                            Vector2& intersectionPoint) {
    intersectionPoint = Vector2::Zero();
    const Vector2 h = (b - a).Normalized();
    // l.y is how far the centre lies along AB from A, and l.x is its sideways offset.
    const Vector2 l = Transformation::PointToLocalSpace(pos, h, a);
    if (l.y + radius < 0.0f)
        return false;
    const float behind = l.y - radius;
    if ((b - a).LengthSq() < behind * behind)
        return false;
    if (std::fabs(l.x) >= radius)
        return false;
    // s is half the chord the circle cuts from the line; the check above keeps the root's argument
    // positive. From A (0, 0) towards B (10, 0) with radius 5, centre (6, 3) gives s = 4 and t =
    // 2. Centre (2, 3) gives t = -2, behind A, so the exit at t = 6 is taken.
    const float s = std::sqrt(radius * radius - l.x * l.x);
    float t = l.y - s;
    if (t <= 0.0f)
        t = l.y + s;
    intersectionPoint = a + h * t;
    return true;
}

bool Geometry::IsSecondInFOVOfFirst(Vector2 posFirst, Vector2 facingFirst, Vector2 posSecond,
                                    float fov) {
    const Vector2 toSecond = (posSecond - posFirst).Normalized();
    // Rounding can push the product of two unit vectors just past -1; a full circle must
    // still hold every direction.
    const float cosine = std::clamp(Vector2::Dot(toSecond, facingFirst), -1.0f, 1.0f);
    // A larger cosine means a smaller angle, so no arc cosine is needed. This holds for fov from 0
    // to 2*pi; beyond that the cosine of the half angle rises again and the cone narrows.
    return cosine >= std::cos(fov * 0.5f);
}

}  // namespace tanks
