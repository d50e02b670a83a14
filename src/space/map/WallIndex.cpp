/*
 * Answers line, band and circle queries against a list of walls without running the exact test on
 * every wall. Build lays a grid over the walls and stores, per cell, a bit set of the walls whose
 * padded box reaches it. A query lets Gather unite the sets of the cells near it, drops walls
 * whose box misses its own, and runs the exact test on the rest. Where Gather returns false the
 * query scans the full list instead. Bits and boxes go by position in `walls`, so the list must
 * not change after Build.
 */
#include "space/map/WallIndex.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cmath>
#include <limits>

#include "space/geometry/Geometry.h"
#include "space/geometry/Helper.h"
#include "space/map/WallTests.h"

namespace tanks {
namespace {

// The grid's longer side is cut into this many cells.
constexpr float CellsAlongLongerSide = 24.0f;
constexpr int MaxCellsPerSide = 256;
// Walls beyond this many are always scanned in full (the candidate set lives on the stack).
constexpr int MaxWords = 64;

}  // namespace

// The walls that deserve an exact test in one query, one bit each: wall i is bit i % 64 of word i
// / 64, so wall 70 is bit 6 of word 1.
class WallIndex::Candidates {
public:
    explicit Candidates(int wordCount) : count(wordCount) {
        // Only the words in use are cleared; the rest stay uninitialised and are not read. The
        // count must not exceed MaxWords, which Build checks before it sets `words`.
        std::fill_n(bits.begin(), count, std::uint64_t{0});
    }
    void Add(const std::uint64_t* cell) {
        // Uniting the sets means a wall that lies in several cells is still tested once.
        for (int w = 0; w < count; ++w) {
            bits[static_cast<std::size_t>(w)] |= cell[w];
        }
    }
    // Calls test(i) for each marked wall i in ascending order until it returns true.
    template <class Test>
    bool Any(Test test) const {
        for (int w = 0; w < count; ++w) {
            std::uint64_t word = bits[static_cast<std::size_t>(w)];
            while (word != 0) {
                const int i = w * 64 + std::countr_zero(word);
                if (test(static_cast<std::size_t>(i))) {
                    return true;
                }
                // Clears the lowest set bit. From binary 10100 the loop takes bit 2, leaves 10000,
                // then takes bit 4.
                word &= word - 1;
            }
        }
        return false;
    }

private:
    int count;
    std::array<std::uint64_t, MaxWords> bits;
};

WallIndex::WallIndex() : serial(NextSerial()) {}

WallIndex::WallIndex(std::vector<Wall2D> wallList)
    : serial(NextSerial()), walls(std::move(wallList)) {
    Build();
}

// Numbers start at 1 and are distinct even when indexes are made on several threads. Relaxed order
// is enough because nothing else is synchronised through the counter.
std::uint64_t WallIndex::NextSerial() {
    static std::atomic<std::uint64_t> last{0};
    return last.fetch_add(1, std::memory_order_relaxed) + 1;
}

void WallIndex::Build() {
    if (walls.empty()) {
        return;
    }
    // Starts inside out, so the first point sets all four sides.
    Box bounds{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
               std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
    for (const Wall2D& wall : walls) {
        for (Vector2 p : {wall.From(), wall.To()}) {
            if (!std::isfinite(p.x) || !std::isfinite(p.y)) {
                return;  // no grid: every query scans the list
            }
            bounds.minX = std::min(bounds.minX, p.x);
            bounds.minY = std::min(bounds.minY, p.y);
            bounds.maxX = std::max(bounds.maxX, p.x);
            bounds.maxY = std::max(bounds.maxY, p.y);
        }
    }
    const float extent = std::max(bounds.maxX - bounds.minX, bounds.maxY - bounds.minY);
    // Far beyond the rounding of a crossing or distance test at these coordinates.
    const float scale = std::max({std::fabs(bounds.minX), std::fabs(bounds.minY),
                                  std::fabs(bounds.maxX), std::fabs(bounds.maxY), 1.0f});
    // Grows with the largest coordinate, as float rounding does: walls reaching 20 give 0.002. The
    // floor of 1.0 in `scale` keeps it at 0.0001 or more near the origin.
    margin = scale * 1e-4f;
    // Rounded up: 64 walls need one word, 65 need two. The limit of 64 words allows 4096 walls.
    const int wordCount = (static_cast<int>(walls.size()) + 63) / 64;
    if (wordCount > MaxWords) {
        return;  // no grid: every query scans the list
    }
    words = wordCount;
    // The margin is the least size, so walls that all lie on one point do not give cells of size
    // zero.
    cellSize = std::max(extent / CellsAlongLongerSide, margin);
    origin = {bounds.minX - margin, bounds.minY - margin};
    const auto side = [&](float length) {
        // The margins push the longer side just past 24 cells. Walls spanning 0 to 48 have a
        // margin of 0.0048 and cells of 2, so 48.0096 / 2 rounds up to 25.
        const float count = std::ceil((length + 2.0f * margin) / cellSize);
        return std::clamp(static_cast<int>(count), 1, MaxCellsPerSide);
    };
    columns = side(bounds.maxX - bounds.minX);
    rows = side(bounds.maxY - bounds.minY);
    // Fitted again to the rounded counts. Taking the larger of the two sizes keeps the cells
    // square and makes them cover both sides.
    cellSize = std::max((bounds.maxX - bounds.minX + 2.0f * margin) / static_cast<float>(columns),
                        (bounds.maxY - bounds.minY + 2.0f * margin) / static_cast<float>(rows));
    perCell = 1.0f / cellSize;
    cells.assign(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows) *
                     static_cast<std::size_t>(words),
                 0);
    boxes.reserve(walls.size());
    for (std::size_t i = 0; i < walls.size(); ++i) {
        const Box box = Around(walls[i].From(), walls[i].To(), margin);
        boxes.push_back(box);
        const std::uint64_t bit = std::uint64_t{1} << (i % 64);
        const int lastRow = Row(box.maxY);
        const int lastColumn = Column(box.maxX);
        for (int row = Row(box.minY); row <= lastRow; ++row) {
            for (int column = Column(box.minX); column <= lastColumn; ++column) {
                const std::size_t cell = static_cast<std::size_t>(row * columns + column);
                // Each cell owns `words` consecutive entries. With two words per cell, wall 70 in
                // cell 5 sets bit 6 of cells[11].
                cells[cell * static_cast<std::size_t>(words) + i / 64] |= bit;
            }
        }
    }
}

// Building and querying place a point in its cell with these same two functions, so a
// wall and a query meet in a cell whenever their boxes share a point.
int WallIndex::Column(float x) const {
    // A point outside the grid falls into the nearest edge cell. Clamping before the cast also
    // keeps a huge value from overflowing the int.
    const float at = std::clamp((x - origin.x) * perCell, 0.0f, static_cast<float>(columns - 1));
    return static_cast<int>(at);
}

int WallIndex::Row(float y) const {
    const float at = std::clamp((y - origin.y) * perCell, 0.0f, static_cast<float>(rows - 1));
    return static_cast<int>(at);
}

WallIndex::Box WallIndex::Around(Vector2 a, Vector2 b, float pad) {
    return {std::min(a.x, b.x) - pad, std::min(a.y, b.y) - pad, std::max(a.x, b.x) + pad,
            std::max(a.y, b.y) + pad};
}

bool WallIndex::Overlaps(const Box& box, const Box& query) {
    return box.minX <= query.maxX && query.minX <= box.maxX && box.minY <= query.maxY &&
           query.minY <= box.maxY;
}

// Marks in `found` every wall that could lie within `pad` of the segment; extra walls do no harm,
// since callers test each one exactly. False means the grid cannot answer and the caller must scan
// the list. True with nothing marked means that no wall is near.
bool WallIndex::Gather(Vector2 a, Vector2 b, float pad, Candidates& found) const {
    if (linear || cells.empty() || !std::isfinite(a.x) || !std::isfinite(a.y) ||
        !std::isfinite(b.x) || !std::isfinite(b.y) || !std::isfinite(pad)) {
        return false;
    }
    const float reach = std::max(pad, 0.0f) + margin;
    const Box query = Around(a, b, reach);
    const float top = origin.y + cellSize * static_cast<float>(rows);
    const float right = origin.x + cellSize * static_cast<float>(columns);
    // Without this test, the clamping in Row and Column would hand a far-off query the walls of
    // the edge cells.
    if (query.maxY < origin.y || query.minY > top || query.maxX < origin.x || query.minX > right) {
        return true;  // wholly beside the walls
    }
    const int firstRow = Row(query.minY);
    const int lastRow = Row(query.maxY);
    if (firstRow == lastRow) {
        // A short query (a shot's step, a tank's circle) mostly stays in one row, or one
        // column below: the cells under its box are already few.
        MarkCells(firstRow, query.minX, query.maxX, found);
        return true;
    }
    // With a single column there is nothing to narrow, so the slope need not be worked out.
    if (Column(query.minX) == Column(query.maxX)) {
        for (int row = firstRow; row <= lastRow; ++row) {
            MarkCells(row, query.minX, query.maxX, found);
        }
        return true;
    }
    const float dy = b.y - a.y;
    const float dx = b.x - a.x;
    for (int row = firstRow; row <= lastRow; ++row) {
        // The part of AB within `reach` of the row's band of y.
        const float low = origin.y + cellSize * static_cast<float>(row) - reach;
        const float high = low + cellSize + 2.0f * reach;
        float fromX = query.minX;
        float toX = query.maxX;
        // A nearly level segment would divide by almost zero; it keeps the query's full range of x
        // in each row.
        if (std::fabs(dy) > margin) {
            // The fractions of AB at which it enters and leaves the band. From (0, 0) to (10, 10),
            // a band from 2 to 4 gives 0.2 and 0.4, so x runs from 2 to 4 before it is widened by
            // `reach`.
            float t0 = (low - a.y) / dy;
            float t1 = (high - a.y) / dy;
            // A segment running downwards meets the upper edge first.
            if (t0 > t1) {
                std::swap(t0, t1);
            }
            t0 = std::max(t0, 0.0f);
            t1 = std::min(t1, 1.0f);
            // The segment ends before it gets to this band.
            if (t0 > t1) {
                continue;
            }
            const float x0 = a.x + dx * t0;
            const float x1 = a.x + dx * t1;
            fromX = std::max(std::min(x0, x1) - reach, query.minX);
            toX = std::min(std::max(x0, x1) + reach, query.maxX);
        }
        MarkCells(row, fromX, toX, found);
    }
    return true;
}

void WallIndex::MarkCells(int row, float fromX, float toX, Candidates& found) const {
    const std::size_t stride = static_cast<std::size_t>(words);
    const int first = Column(fromX);
    const int last = Column(toX);
    // Cells of a row lie side by side, so moving one column on is a step of `stride` words.
    const std::uint64_t* cell = &cells[static_cast<std::size_t>(row * columns + first) * stride];
    for (int column = first; column <= last; ++column, cell += stride) {
        found.Add(cell);
    }
}

// ---- Queries -----------------------------------------------------------------------------

bool WallIndex::CheckWall(Vector2 a, Vector2 b) const {
    const auto crosses = [&](std::size_t i) {
        return Geometry::LineIntersection2D(a, b, walls[i].From(), walls[i].To());
    };
    Candidates found(words);
    if (!Gather(a, b, 0.0f, found)) {
        return WallTests::CheckWall(walls, a, b);
    }
    // Needs no padding, because each stored box already carries the margin.
    const Box query = Around(a, b, 0.0f);
    return found.Any([&](std::size_t i) { return Overlaps(boxes[i], query) && crosses(i); });
}

bool WallIndex::CheckWall(Vector2 a, Vector2 b, float boundingRadius) const {
    Candidates found(words);
    if (!Gather(a, b, std::fabs(boundingRadius), found)) {
        return WallTests::CheckWall(walls, a, b, boundingRadius);
    }
    // The boxes use the size of the radius whatever its sign, while the exact test gets it as
    // passed.
    const Box query = Around(a, b, std::fabs(boundingRadius));
    return found.Any([&](std::size_t i) {
        return Overlaps(boxes[i], query) && WallTests::CrossesBand(walls[i], a, b, boundingRadius);
    });
}

bool WallIndex::IntersectsCircle(Vector2 p, float r) const {
    Candidates found(words);
    // The region a wall claims reaches at most r * sqrt(2) beyond its box.
    const float pad = 2.0f * std::fabs(r);
    // The same point as both ends turns the segment search into a search around p.
    if (!Gather(p, p, pad, found)) {
        return Helper::DoWallsIntersectCircle(walls, p, r);
    }
    const Box query = Around(p, p, pad);
    return found.Any([&](std::size_t i) {
        return Overlaps(boxes[i], query) && Helper::DoesWallIntersectCircle(walls[i], p, r);
    });
}

bool WallIndex::IsPathObstructed(Vector2 a, Vector2 b, float boundingRadius) const {
    // Each centre that SweepCircle hands over gets its own grid lookup.
    return WallTests::SweepCircle(a, b, boundingRadius, [&](Vector2 centre) {
        return IntersectsCircle(centre, boundingRadius);
    });
}

bool WallIndex::FindClosestIntersection(Vector2 a, Vector2 b, float& dist, Vector2& ip) const {
    Candidates found(words);
    if (!Gather(a, b, 0.0f, found)) {
        return Geometry::FindClosestPointOfIntersectionWithWalls(a, b, dist, ip, walls);
    }
    // These values are also what the caller finds after a miss on the grid path.
    dist = std::numeric_limits<float>::max();
    ip = Vector2::Zero();
    bool hit = false;
    const Box query = Around(a, b, 0.0f);
    found.Any([&](std::size_t i) {
        float wallDist = 0.0f;
        Vector2 point;
        // The strict comparison lets the lowest index win among walls at equal distance, as
        // candidates come in ascending order.
        if (Overlaps(boxes[i], query) &&
            Geometry::LineIntersection2D(a, b, walls[i].From(), walls[i].To(), wallDist, point) &&
            wallDist < dist) {
            dist = wallDist;
            ip = point;
            hit = true;
        }
        return false;  // every candidate is looked at
    });
    return hit;
}

}  // namespace tanks
