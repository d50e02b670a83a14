#include "frontend/ShapeRaster.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>

namespace tanks::frontend {
namespace {

// Where the renderer samples pixel (x, y) of a triangle: at (x + 1, y + 1), its vertices on
// whole pixels. Shapes here are moved by as much the other way, so they land where its
// triangles would, but keep their fraction of a pixel.
constexpr Vector2 kSample{1.0f, 1.0f};

// The pixels of one row, from `first` to `last` inclusive; empty when last < first.
struct Span {
    int first = 0;
    int last = -1;
};

// A colour's red, green and blue in the low bytes of three 16-bit lanes.
std::uint64_t Lanes(Uint32 pixel) {
    return (std::uint64_t{pixel & 0xff0000u} << 16) | (std::uint64_t{pixel & 0xff00u} << 8) |
           (pixel & 0xffu);
}

// The colour whose lanes are `lanes` over the pixel `under` by `alpha` (0 to 255), each
// channel divided by 255 with rounding; the pixel's alpha byte is kept.
Uint32 Over(Uint32 under, std::uint64_t lanes, Uint32 alpha) {
    constexpr std::uint64_t kLow = 0x00ff00ff00ffu, kHalf = 0x008000800080u;
    std::uint64_t mixed = lanes * alpha + Lanes(under) * (255 - alpha) + kHalf;
    mixed = ((mixed + ((mixed >> 8) & kLow)) >> 8) & kLow;
    return (under & 0xff000000u) | static_cast<Uint32>((mixed >> 16) & 0xff0000u) |
           static_cast<Uint32>((mixed >> 8) & 0xff00u) | static_cast<Uint32>(mixed & 0xffu);
}

Uint32 Packed(SDL_Color colour) {
    return 0xff000000u | (Uint32{colour.r} << 16) | (Uint32{colour.g} << 8) | colour.b;
}

Uint32* Row(SDL_Surface& target, int y) {
    return reinterpret_cast<Uint32*>(static_cast<Uint8*>(target.pixels) +
                                     static_cast<std::ptrdiff_t>(y) * target.pitch);
}

// The pixels from `from` to `to` within a row `width` long (or the rows within a surface
// `width` high), none for a number that is not one. (Rounded by hand: without
// SSE4.1 std::ceil and std::floor are calls.)
Span Clipped(float from, float to, int width) {
    if (!(from <= to))  // also when either is not a number
        return {};
    const float low = std::max(from, 0.0f);
    const float high = std::min(to, static_cast<float>(width - 1));
    if (low > high)
        return {};
    Span span{static_cast<int>(low), static_cast<int>(high)};  // both at least 0
    span.first += static_cast<float>(span.first) < low ? 1 : 0;
    return span;
}

// Fills the row's `outer` span: the pixels of `inner` (within it) in full, the others by
// `coverage(x)`, from 0 to 1.
template <typename Coverage>
void FillRow(Uint32* row, Span outer, Span inner, SDL_Color colour, Coverage coverage) {
    if (inner.last < inner.first)
        inner = {outer.last + 1, outer.last};
    const Uint32 packed = Packed(colour);
    const std::uint64_t lanes = Lanes(packed);
    const float opacity = static_cast<float>(colour.a);
    const auto rim = [&](int x) {
        const float share = std::clamp(coverage(x), 0.0f, 1.0f);
        const auto alpha = static_cast<Uint32>(share * opacity + 0.5f);
        if (alpha != 0)
            row[x] = Over(row[x], lanes, alpha);
    };
    for (int x = outer.first; x < inner.first; ++x)
        rim(x);
    if (colour.a == SDL_ALPHA_OPAQUE) {
        std::fill(row + inner.first, row + inner.last + 1, packed);
    } else {
        for (int x = inner.first; x <= inner.last; ++x)
            row[x] = Over(row[x], lanes, colour.a);
    }
    for (int x = inner.last + 1; x <= outer.last; ++x)
        rim(x);
}

struct Edge {
    Vector2 normal;  // outward, of unit length
    float offset = 0.0f;
    float top = 0.0f, bottom = 0.0f;  // the rows it may bound, with a margin

    // How far (x, y) lies inside the edge's line.
    float Depth(float x, float y) const { return offset - normal.x * x - normal.y * y; }
};

// The pixels of row `y` lying at least `depth` inside every edge.
Span SpanOf(std::span<const Edge> edges, float y, float depth, int width) {
    float low = -std::numeric_limits<float>::infinity();
    float high = std::numeric_limits<float>::infinity();
    for (const Edge& e : edges) {
        // offset - normal.x * x - normal.y * y >= depth, for x
        const float room = e.offset - e.normal.y * y - depth;
        if (e.normal.x > 1e-6f) {
            high = std::min(high, room / e.normal.x);
        } else if (e.normal.x < -1e-6f) {
            low = std::max(low, room / e.normal.x);
        } else if (room < 0.0f) {
            return {};
        }
    }
    return Clipped(low, high, width);
}

}  // namespace

bool ShapeRaster::FillConvex(SDL_Surface& target, std::span<const Vector2> corners,
                             SDL_Color colour, float feather) {
    const std::size_t n = corners.size();
    if (n > static_cast<std::size_t>(kMaxCorners))
        return false;
    if (n < 3 || colour.a == 0)
        return true;
    float area2 = 0.0f;
    for (std::size_t i = 0; i < n; ++i) {
        const Vector2 a = corners[i], b = corners[(i + 1) % n];
        area2 += a.x * b.y - b.x * a.y;
    }
    const float outward = area2 >= 0.0f ? 1.0f : -1.0f;
    const float half = std::max(feather, 0.0f) * 0.5f;
    // [Units: pixels] How far from an edge, up or down, a row may still be bounded by it:
    // more than the soft edge reaches past a corner.
    const float reach = 2.0f * half + 2.0f;
    std::array<Edge, kMaxCorners> store;
    std::size_t count = 0;
    float top = corners[0].y - kSample.y, bottom = top;
    for (std::size_t i = 0; i < n; ++i) {
        const Vector2 a = corners[i] - kSample;
        const Vector2 d = (corners[(i + 1) % n] - corners[i]).Normalized();
        top = std::min(top, a.y);
        bottom = std::max(bottom, a.y);
        if (d == Vector2::Zero())
            continue;  // two corners in one place
        const Vector2 normal = Vector2{d.y, -d.x} * outward;
        const float b = corners[(i + 1) % n].y - kSample.y;
        store[count++] = {normal, Vector2::Dot(normal, a), std::min(a.y, b) - reach,
                          std::max(a.y, b) + reach};
    }
    // The rows on the surface; none when the shape lies far off it or is not a number.
    const Span rows = Clipped(top - half, bottom + half, target.h);
    std::array<Edge, kMaxCorners> near;
    for (int y = rows.first; y <= rows.last; ++y) {
        const auto fy = static_cast<float>(y);
        // Within a pixel or so of its outline only the edges beside the row count: the
        // others lie further inside or outside, the shape being convex.
        std::size_t nearCount = 0;
        for (std::size_t i = 0; i < count; ++i) {
            if (store[i].top <= fy && fy <= store[i].bottom)
                near[nearCount++] = store[i];
        }
        const std::span<const Edge> edges(near.data(), nearCount);
        const Span outer = SpanOf(edges, fy, -half, target.w);
        if (outer.last < outer.first)
            continue;
        const Span inner = half > 0.0f ? SpanOf(edges, fy, half, target.w) : outer;
        FillRow(Row(target, y), outer, inner, colour, [&](int x) {
            float depth = std::numeric_limits<float>::infinity();
            for (const Edge& e : edges)
                depth = std::min(depth, e.Depth(static_cast<float>(x), fy));
            return 0.5f + depth / (2.0f * half);
        });
    }
    return true;
}

void ShapeRaster::FillCircle(SDL_Surface& target, Vector2 centre, float radius, SDL_Color colour,
                             float feather) {
    if (radius <= 0.0f || colour.a == 0)
        return;
    centre = centre - kSample;
    const float half = std::max(feather, 0.0f) * 0.5f;
    const float outerRadius = radius + half, innerRadius = std::max(radius - half, 0.0f);
    const Span rows = Clipped(centre.y - outerRadius, centre.y + outerRadius, target.h);
    for (int y = rows.first; y <= rows.last; ++y) {
        const float dy = static_cast<float>(y) - centre.y;
        const float outerReach = std::sqrt(std::max(outerRadius * outerRadius - dy * dy, 0.0f));
        const Span outer = Clipped(centre.x - outerReach, centre.x + outerReach, target.w);
        if (outer.last < outer.first)
            continue;
        Span inner = outer;
        if (half > 0.0f) {
            const float room = innerRadius * innerRadius - dy * dy;
            inner = room > 0.0f
                        ? Clipped(centre.x - std::sqrt(room), centre.x + std::sqrt(room), target.w)
                        : Span{};
        }
        FillRow(Row(target, y), outer, inner, colour, [&](int x) {
            const float dx = static_cast<float>(x) - centre.x;
            return 0.5f + (radius - std::sqrt(dx * dx + dy * dy)) / (2.0f * half);
        });
    }
}

}  // namespace tanks::frontend
