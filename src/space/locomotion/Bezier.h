#pragma once
// Bezier curve formulas used by the movement's corner curves. t runs from 0 to 1.
//
// The formulas work on any point type with +, - and scaling by a float: the game uses
// Vector2 (the map plane; the scene's z is always 0).
#include <cstddef>
#include <vector>

#include "platform/Vector2.h"

namespace tanks {

class Bezier {
public:
    // p0 + t * (p1 - p0).
    template <typename P>
    static P CalculateLinearBezierPoint(float t, const P& p0, const P& p1) {
        return p0 + (p1 - p0) * t;
    }

    // linear(t, linear(t, p0, p1), linear(t, p1, p2)).
    template <typename P>
    static P CalculateQuadraticBezierPoint2(float t, const P& p0, const P& p1, const P& p2) {
        return CalculateLinearBezierPoint(t, CalculateLinearBezierPoint(t, p0, p1),
                                          CalculateLinearBezierPoint(t, p1, p2));
    }

    // The quadratic point, with dir = the tangent direction (not normalised) at t.
    template <typename P>
    static P CalculateQuadraticBezierWithDirection(float t, const P& p0, const P& p1, const P& p2,
                                                   P& dir) {
        P a = CalculateLinearBezierPoint(t, p0, p1);
        P b = CalculateLinearBezierPoint(t, p1, p2);
        dir = b - a;
        return CalculateLinearBezierPoint(t, a, b);
    }

    // linear(t, quadratic(t, p0, p1, p2), quadratic(t, p1, p2, p3)).
    template <typename P>
    static P CalculateCubicBezierPoint2(float t, const P& p0, const P& p1, const P& p2,
                                        const P& p3) {
        return CalculateLinearBezierPoint(t, CalculateQuadraticBezierPoint2(t, p0, p1, p2),
                                          CalculateQuadraticBezierPoint2(t, p1, p2, p3));
    }

    // The curve of any degree through its control points [Limit: at least 2 points].
    template <typename P>
    static P CalculateGeneralBezier(float t, const std::vector<P>& points) {
        return General(t, points.data(), points.size());
    }

private:
    // Not inlined: g++ -O2 otherwise follows the recursion past the end of a short point
    // list it cannot prove unreachable and fails the build with an array-bounds warning.
    template <typename P>
    [[gnu::noinline]] static P General(float t, const P* points, std::size_t count) {
        if (count <= 2) {
            return CalculateLinearBezierPoint(t, points[0], points[count - 1]);
        }
        return CalculateLinearBezierPoint(t, General(t, points, count - 1),
                                          General(t, points + 1, count - 1));
    }
};

}  // namespace tanks
