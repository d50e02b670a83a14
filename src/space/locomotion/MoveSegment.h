#pragma once
// One piece of a tank's route: a straight run (2 points) or a quadratic curve round a
// corner (3 points: start, control point, end).
//
// `Update` advances the distance travelled by frame time x speed; the position is then
// taken at t = moved / total, where `total` is the straight length for a run and the
// control polygon's length for a curve (longer than the curve, so a tank slows a little
// on corners). Units: world units and seconds.
//
// The points are kept in the segment itself, so a route is rebuilt without allocating.
#include <array>
#include <cstddef>
#include <span>

#include "platform/Vector2.h"

namespace tanks {

class MoveSegment {
public:
    // The most points a segment holds: a curve's start, control point and end.
    static constexpr std::size_t MaxPoints = 3;

    MoveSegment() = default;

    // Appends a point; a point beyond the third is ignored.
    void AddPoint(Vector2 p) {
        if (count < MaxPoints) {
            points[count++] = p;
        }
    }
    // Works out `total` (and the fixed heading of a straight run).
    void Calculate();
    // Advances the segment; does nothing unless it holds 2 or 3 points.
    void Update(float deltaTime, float speed);
    // Back to the start: nothing travelled, not done.
    void Reset();

    std::span<const Vector2> Points() const { return {points.data(), count}; }
    float Moved() const { return moved; }
    float Total() const { return total; }
    Vector2 Pos() const { return pos; }
    Vector2 Heading() const { return heading; }
    bool IsDone() const { return isDone; }
    // True for a curve.
    bool DirectionChanged() const { return count == 3; }

private:
    std::array<Vector2, MaxPoints> points{};
    std::size_t count = 0;
    float moved = 0.0f;
    float total = 0.0f;
    Vector2 pos;
    Vector2 heading;
    bool isDone = false;
};

}  // namespace tanks
