#pragma once
// The walls of a map with a broad phase in front of every wall query: a uniform grid of
// cells, each holding the set of walls whose bounding box reaches into it, and each
// wall's bounding box. A query gathers the walls of the cells it touches and tests
// them, in list order, with the very same per-wall test as a plain scan of the whole
// list; walls it skips could not have answered, so every answer is bit for bit the one
// of the scan (the nearest crossing included, ties going to the earlier wall).
//
// The plain scan stays available (UseLinearScan) as the reference the index is measured
// and tested against. Queries only read: safe on any thread once built.
#include <cstdint>
#include <vector>

#include "platform/Vector2.h"
#include "space/geometry/Wall2D.h"

namespace tanks {

class WallIndex {
public:
    WallIndex();
    explicit WallIndex(std::vector<Wall2D> walls);

    // The walls in their list order.
    const std::vector<Wall2D>& Walls() const { return walls; }
    // A number that no other wall index made in this run carries (a copy keeps it, with
    // the same walls), never 0: an answer remembered with it holds while it is the same.
    std::uint64_t Serial() const { return serial; }

    // True when segment AB crosses a wall (touching at an end point is no crossing).
    bool CheckWall(Vector2 a, Vector2 b) const;
    // True when segment AB crosses the outline of the band of half-width boundingRadius
    // around any wall.
    bool CheckWall(Vector2 a, Vector2 b, float boundingRadius) const;
    // True when a circle of radius boundingRadius moved from A to B in steps of half the
    // radius would touch a wall; A itself is never tested.
    bool IsPathObstructed(Vector2 a, Vector2 b, float boundingRadius) const;
    // True when the circle of radius r around p touches a wall.
    bool IntersectsCircle(Vector2 p, float r) const;
    // True if AB crosses a wall; dist and ip give the crossing nearest to A (the earlier
    // wall on equal distances). With no crossing dist = the largest float and ip = (0, 0).
    bool FindClosestIntersection(Vector2 a, Vector2 b, float& dist, Vector2& ip) const;

    // Every query scans the whole list when on: the reference for tests and benchmarks.
    void UseLinearScan(bool on) { linear = on; }
    bool UsesLinearScan() const { return linear; }

private:
    struct Box {
        float minX, minY, maxX, maxY;
    };
    // The walls a query could touch, one bit per wall in list order.
    class Candidates;

    void Build();
    // Marks the walls of every cell that a point within `pad` of segment AB lies in.
    // False when the grid cannot answer (no grid, or a coordinate that is not finite):
    // the caller then scans the whole list.
    bool Gather(Vector2 a, Vector2 b, float pad, Candidates& found) const;
    void MarkCells(int row, float fromX, float toX, Candidates& found) const;
    int Column(float x) const;
    int Row(float y) const;
    static bool Overlaps(const Box& box, const Box& query);
    static Box Around(Vector2 a, Vector2 b, float pad);

    static std::uint64_t NextSerial();

    std::uint64_t serial;
    std::vector<Wall2D> walls;
    std::vector<Box> boxes;            // each wall's box, widened by `margin`
    std::vector<std::uint64_t> cells;  // `words` bit words per cell, row by row
    int words = 0;
    int columns = 0;
    int rows = 0;
    Vector2 origin;         // the lower-left corner of the grid
    float cellSize = 1.0f;  // [Units: world units]
    float perCell = 1.0f;   // 1 / cellSize
    float margin = 0.0f;    // widening that covers the rounding of the per-wall tests
    bool linear = false;
};

}  // namespace tanks
