#include "frontend/GeometryBatch.h"

#include <algorithm>
#include <cmath>

namespace tanks::frontend {
namespace {

constexpr std::size_t kReservedVertices = 16384;
// SDL takes int vertex counts; flush long before reaching them.
constexpr std::size_t kFlushVertices = 1u << 20;
constexpr std::size_t kReservedRuns = 1024;
// The software renderer blends an untextured triangle several times faster per pixel than
// a textured one, but pays more for each triangle: the blended inside of a shape at least
// this big is sent untextured, and so is its edge when that is wider than a soft shadow's
// least. [Units: square pixels; pixels]
constexpr float kUntexturedArea = 48.0f;
constexpr float kUntexturedFeather = 2.0f;

constexpr SDL_Color Transparent(SDL_Color c) {
    return {c.r, c.g, c.b, 0};
}

// Twice the signed area: its sign gives the winding.
float SignedArea2(std::span<const Vector2> points) {
    float sum = 0.0f;
    for (std::size_t i = 0, n = points.size(); i < n; ++i) {
        const Vector2 a = points[i], b = points[(i + 1) % n];
        sum += a.x * b.y - b.x * a.y;
    }
    return sum;
}

// The software renderer cuts the corners of a triangle to whole pixels. Slides the point
// `t` along the line through `start` running `along` (a unit vector) by up to `reach`, to
// where the cut moves it least off the line: rows of corners across a band then join its
// pieces without a kink.
float LeastCut(Vector2 start, Vector2 along, float t, float reach) {
    const auto offLine = [&](float at) {
        const Vector2 p = start + along * at;
        const Vector2 cut{std::floor(p.x), std::floor(p.y)};
        const Vector2 d = cut - start;
        return std::abs(d.x * along.y - d.y * along.x);
    };
    float best = t, least = offLine(t);
    for (int axis = 0; axis < 2; ++axis) {
        const float from = axis == 0 ? start.x : start.y, step = axis == 0 ? along.x : along.y;
        if (std::abs(step) < 1e-3f)
            continue;
        // where this coordinate is a whole number, within reach
        const float low = from + step * (t - reach), high = from + step * (t + reach);
        for (float n = std::ceil(std::min(low, high)); n <= std::max(low, high); n += 1.0f) {
            const float at = (n - from) / step;
            const float off = offLine(at);
            if (off < least) {
                least = off;
                best = at;
            }
        }
    }
    return best;
}

}  // namespace

GeometryBatch::GeometryBatch(SDL_Renderer& target) : renderer(target) {
    vertices.reserve(kReservedVertices);
    indices.reserve(kReservedVertices * 3);
    runs.reserve(kReservedRuns);
    normals.reserve(1024);
}

void GeometryBatch::SetTexture(SDL_Texture* value) {
    if (value == texture)
        return;
    Flush();
    texture = value;
}

void GeometryBatch::StartRun(SDL_Texture* runTexture, bool opaque) {
    if (!runs.empty() && runs.back().texture == runTexture && runs.back().opaque == opaque)
        return;
    const Run run{runTexture, opaque, indices.size(), static_cast<int>(vertices.size()), -1};
    if (!runs.empty() && runs.back().firstIndex == indices.size()) {
        runs.back() = run;  // an empty run: reuse it
        return;
    }
    runs.push_back(run);
}

void GeometryBatch::SetSolidTexture(SDL_Texture* atlas, Vector2 whiteTexel) {
    solidTexture = atlas;
    whiteUv = whiteTexel;
}

int GeometryBatch::AddVertex(Vector2 p, SDL_Color colour) {
    vertices.push_back({{p.x, p.y}, colour, {whiteUv.x, whiteUv.y}});
    return static_cast<int>(vertices.size()) - 1;
}

int GeometryBatch::AddVertex(Vector2 p, SDL_Color colour, Vector2 uv) {
    vertices.push_back({{p.x, p.y}, colour, {uv.x, uv.y}});
    return static_cast<int>(vertices.size()) - 1;
}

// Zig-zags across the polygon from its first corner to the far side, rather than fanning
// out from one corner into long slivers that each span most of the shape.
void GeometryBatch::AddInterior(int base, int corners, int stride) {
    int left = 0, right = corners - 1;
    for (bool fromLeft = true; right - left > 1; fromLeft = !fromLeft) {
        if (fromLeft) {
            AddTriangle(base + stride * left, base + stride * (left + 1), base + stride * right);
            ++left;
        } else {
            AddTriangle(base + stride * left, base + stride * (right - 1), base + stride * right);
            --right;
        }
    }
}

void GeometryBatch::AddTriangle(int a, int b, int c) {
    if (runs.empty())
        StartRun(texture, false);
    Run& run = runs.back();
    run.lowestVertex = std::min({run.lowestVertex, a, b, c});
    run.highestVertex = std::max({run.highestVertex, a, b, c});
    indices.push_back(a);
    indices.push_back(b);
    indices.push_back(c);
}

// For each vertex the direction that moves both of its edges outward by one unit.
void GeometryBatch::ComputeEdgeNormals(std::span<const Vector2> points) {
    const std::size_t n = points.size();
    const float outward = SignedArea2(points) >= 0.0f ? 1.0f : -1.0f;
    normals.clear();
    for (std::size_t i = 0; i < n; ++i) {
        const Vector2 d = (points[(i + 1) % n] - points[i]).Normalized();
        normals.push_back(Vector2{d.y, -d.x} * outward);  // of the edge i -> i+1
    }
    const Vector2 last = normals.back();
    for (std::size_t i = n; i-- > 0;) {
        const Vector2 before = i == 0 ? last : normals[i - 1];
        const Vector2 mid = (before + normals[i]) * 0.5f;
        const float lengthSq = std::max(mid.LengthSq(), 0.01f);  // caps very sharp corners
        normals[i] = mid / lengthSq;
    }
}

void GeometryBatch::FillConvex(std::span<const Vector2> points, SDL_Color colour, float feather,
                               int plainEdge) {
    const std::size_t n = points.size();
    if (n < 3 || colour.a == 0)
        return;
    SetTexture(solidTexture);
    const bool opaque = colour.a == SDL_ALPHA_OPAQUE;
    const bool big = std::abs(SignedArea2(points)) * 0.5f >= kUntexturedArea;
    SDL_Texture* const inside = opaque || big ? nullptr : solidTexture;
    const int base = static_cast<int>(vertices.size());
    if (feather <= 0.0f) {
        for (Vector2 p : points)
            AddVertex(p, colour);
        StartRun(inside, opaque);
        AddInterior(base, static_cast<int>(n), 1);
        return;
    }
    ComputeEdgeNormals(points);
    const float half = feather * 0.5f;
    for (std::size_t i = 0; i < n; ++i) {
        AddVertex(points[i] - normals[i] * half, colour);               // inner: 2i
        AddVertex(points[i] + normals[i] * half, Transparent(colour));  // outer: 2i + 1
    }
    StartRun(inside, opaque);
    AddInterior(base, static_cast<int>(n), 2);
    StartRun(big && feather > kUntexturedFeather ? nullptr : solidTexture, false);
    for (int i = 0; i < static_cast<int>(n); ++i) {
        if (i == plainEdge)
            continue;
        const int j = (i + 1) % static_cast<int>(n);
        const int in0 = base + 2 * i, in1 = base + 2 * j;
        AddTriangle(in0, in1, in1 + 1);
        AddTriangle(in0, in1 + 1, in0 + 1);
    }
    if (vertices.size() > kFlushVertices)
        Flush();
}

void GeometryBatch::FillRing(Vector2 centre, float innerRadius, float outerRadius, int segments,
                             SDL_Color colour, float feather) {
    if (outerRadius <= innerRadius || segments < 3 || colour.a == 0)
        return;
    SetTexture(solidTexture);
    StartRun(solidTexture, false);
    const float half = std::min(feather * 0.5f, (outerRadius - innerRadius) * 0.5f);
    // Four loops from the inside out: clear, solid, solid, clear.
    const float radii[4] = {std::max(innerRadius - half, 0.0f), innerRadius + half,
                            outerRadius - half, outerRadius + half};
    const SDL_Color colours[4] = {Transparent(colour), colour, colour, Transparent(colour)};
    const int base = static_cast<int>(vertices.size());
    const float step = 6.2831853f / static_cast<float>(segments);
    for (int s = 0; s < segments; ++s) {
        const Vector2 dir{std::cos(step * static_cast<float>(s)),
                          std::sin(step * static_cast<float>(s))};
        for (int loop = 0; loop < 4; ++loop)
            AddVertex(centre + dir * radii[loop], colours[loop]);
    }
    for (int s = 0; s < segments; ++s) {
        const int a = base + 4 * s, b = base + 4 * ((s + 1) % segments);
        for (int loop = 0; loop < 3; ++loop) {
            AddTriangle(a + loop, b + loop, b + loop + 1);
            AddTriangle(a + loop, b + loop + 1, a + loop + 1);
        }
    }
    if (vertices.size() > kFlushVertices)
        Flush();
}

void GeometryBatch::FillBand(Vector2 from, Vector2 to, float width, float piece, SDL_Color colour,
                             float feather) {
    const float length = (to - from).Length();
    if (length <= feather || width <= 0.0f || colour.a == 0)
        return;
    SetTexture(solidTexture);
    StartRun(solidTexture, false);
    const Vector2 along = (to - from) / length, side{-along.y, along.x};
    const float half = feather * 0.5f;
    // Four lines along the band, from one side across: clear, solid, solid, clear; and
    // rows across it, clear at each end, solid between, a piece apart.
    const float inner = std::max(width * 0.5f - half, 0.0f), outer = width * 0.5f + half;
    const float across[4] = {-outer, -inner, inner, outer};
    const float solidLength = length - feather;
    const int pieces = std::max(1, static_cast<int>(std::ceil(solidLength / piece)));
    const float spacing = solidLength / static_cast<float>(pieces);
    const int rows = pieces + 3;
    const int base = static_cast<int>(vertices.size());
    for (int row = 0; row < rows; ++row) {
        const bool end = row == 0 || row == rows - 1;
        const bool inside = row > 1 && row < rows - 2;  // not a corner of the band
        const float t = row == 0          ? -half
                        : row == rows - 1 ? length + half
                                          : half + spacing * static_cast<float>(row - 1);
        for (int k = 0; k < 4; ++k) {
            const Vector2 start = from + side * across[k];
            const float at = inside ? LeastCut(start, along, t, spacing * 0.25f) : t;
            const bool solid = !end && (k == 1 || k == 2);
            AddVertex(start + along * at, solid ? colour : Transparent(colour));
        }
    }
    for (int row = 0; row + 1 < rows; ++row) {
        for (int k = 0; k < 3; ++k) {
            const int a = base + 4 * row + k, b = a + 4;
            AddTriangle(a, b, b + 1);
            AddTriangle(a, b + 1, a + 1);
        }
    }
    if (vertices.size() > kFlushVertices)
        Flush();
}

void GeometryBatch::FillGlow(Vector2 centre, float radius, int segments, SDL_Color colour) {
    if (radius <= 0.0f || segments < 3 || colour.a == 0)
        return;
    SetTexture(solidTexture);
    StartRun(solidTexture, false);
    // Two loops: full colour at the centre, half way at half the radius, clear at the rim,
    // so the light falls off smoothly rather than linearly.
    SDL_Color mid = colour;
    mid.a = static_cast<Uint8>(colour.a * 2 / 5);
    const int centreVertex = AddVertex(centre, colour);
    const int base = static_cast<int>(vertices.size());
    const float step = 6.2831853f / static_cast<float>(segments);
    for (int s = 0; s < segments; ++s) {
        const Vector2 dir{std::cos(step * static_cast<float>(s)),
                          std::sin(step * static_cast<float>(s))};
        AddVertex(centre + dir * (radius * 0.45f), mid);
        AddVertex(centre + dir * radius, Transparent(colour));
    }
    for (int s = 0; s < segments; ++s) {
        const int a = base + 2 * s, b = base + 2 * ((s + 1) % segments);
        AddTriangle(centreVertex, a, b);
        AddTriangle(a, b, b + 1);
        AddTriangle(a, b + 1, a + 1);
    }
    if (vertices.size() > kFlushVertices)
        Flush();
}

void GeometryBatch::TexturedQuad(Vector2 min, Vector2 max, Vector2 uvMin, Vector2 uvMax,
                                 SDL_Color colour) {
    StartRun(texture, false);
    const int a = AddVertex(min, colour, uvMin);
    const int b = AddVertex({max.x, min.y}, colour, {uvMax.x, uvMin.y});
    const int c = AddVertex(max, colour, uvMax);
    const int d = AddVertex({min.x, max.y}, colour, {uvMin.x, uvMax.y});
    AddTriangle(a, b, c);
    AddTriangle(a, c, d);
}

void GeometryBatch::Flush() {
    if (indices.empty()) {
        vertices.clear();
        runs.clear();
        return;
    }
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    SDL_GetRenderDrawBlendMode(&renderer, &blend);
    for (std::size_t r = 0; r < runs.size(); ++r) {
        const Run& run = runs[r];
        const std::size_t end = r + 1 < runs.size() ? runs[r + 1].firstIndex : indices.size();
        if (end == run.firstIndex)
            continue;
        // Each call is given only the vertices its run uses: the renderer reads all it gets.
        for (std::size_t i = run.firstIndex; i < end; ++i)
            indices[i] -= run.lowestVertex;
        SDL_SetRenderDrawBlendMode(&renderer, run.opaque ? SDL_BLENDMODE_NONE : blend);
        SDL_RenderGeometry(&renderer, run.texture, vertices.data() + run.lowestVertex,
                           run.highestVertex - run.lowestVertex + 1,
                           indices.data() + run.firstIndex, static_cast<int>(end - run.firstIndex));
        ++submissions;
    }
    SDL_SetRenderDrawBlendMode(&renderer, blend);
    vertices.clear();
    indices.clear();
    runs.clear();
}

}  // namespace tanks::frontend
