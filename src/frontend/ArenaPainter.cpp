/*
 * Paints the arena in two passes, floor and walls, both placed around the centre that ArenaCentre
 * reads from the scene. The floor pass clears the whole canvas, so it has to run before anything
 * else of the frame is drawn. Colours go through the lights of the PaintContext, and a null light
 * field means an unlit arena. Just one of the two passes draws the border band, chosen by whether
 * there are lights, so a caller that skips a pass may lose the border too.
 */
#include "frontend/ArenaPainter.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "frontend/Palette.h"
#include "scene/BattleView.h"
#include "space/map/MapScene.h"

namespace tanks::frontend {
namespace {

// Share of the scene's own colour in the floor; the other 0.68 stays the game's floor colour.
constexpr float kFloorTint = 0.32f;
constexpr float kWallWidth = 0.36f;    // a wall drawn from a single cross-section
constexpr float kRimWidth = 0.07f;     // the darker edge around a wall's top
constexpr float kBorderInside = 0.2f;  // how far the border reaches inside its wall line
// Added to the band's inner edge, not to the wall line: the band is 1.2 units wide and ends 1.2 -
// 0.2 = 1.0 beyond the line.
constexpr float kBorderOutside = 1.2f;
// The offset is in world units with y up, so the shadow falls to the right and down on the screen.
constexpr ShadowStyle kWallShadow{{0.12f, -0.17f}, 0.22f, 0.5f, {0.02f, 0.03f, 0.02f, 1.0f}};

// Gives `a` at t = 0 and `b` at t = 1. The alphas of both are dropped and the result is opaque.
Color Mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1.0f};
}

// The half size of the rectangle the border walls stand on.
Vector2 BorderHalf(const MapScene& scene) {
    // Without border walls the line is taken half a unit inside the grid's edge: a 20 x 12 grid
    // gives 9.5 x 5.5.
    Vector2 half = scene.gridWorldSize * 0.5f - Vector2{0.5f, 0.5f};
    if (scene.border == nullptr || scene.border->ChildCount() == 0)
        return half;
    half = Vector2::Zero();
    for (const auto& wall : scene.border->Children()) {
        // Measured from the arena's centre and without sign, so the farthest wall on an axis sets
        // both sides: walls at -10 and 9 give 10.
        const Vector2 p = wall->WorldPosition() - ArenaCentre(scene);
        half.x = std::max(half.x, std::fabs(p.x));
        half.y = std::max(half.y, std::fabs(p.y));
    }
    return half;
}

void DrawGrid(const PaintContext& ctx, const MapScene& scene, Color floor) {
    const float opacity = GridOpacity(ctx.pixelsPerUnit);
    if (opacity <= 0.0f)
        return;
    // The lower bound keeps the step above zero; with a node radius of 0 the loops below would
    // divide by zero and not advance.
    const float cell = std::max(scene.nodeRadius * 2.0f, 0.25f);
    const Vector2 centre = ArenaCentre(scene);
    const Vector2 lo = centre - scene.gridWorldSize * 0.5f;
    const Vector2 hi = centre + scene.gridWorldSize * 0.5f;
    const Color line = WithAlpha(Tint(floor, 0.09f), opacity);
    // Divided by the zoom, so a line is 1.3 pixels wide at any scale.
    const float width = 1.3f / ctx.pixelsPerUnit;
    const float y0 = std::max(lo.y, ctx.viewMin.y), y1 = std::min(hi.y, ctx.viewMax.y);
    const float x0 = std::max(lo.x, ctx.viewMin.x), x1 = std::min(hi.x, ctx.viewMax.x);
    // Starts at the first grid line inside the view, counted from the arena's edge so that the
    // lines stay fixed to the floor as the camera moves. With lo.x = -10, cell = 1 and x0 = -3.4,
    // ceil(6.6) = 7 gives x = -3.
    for (float x = lo.x + cell * std::ceil((x0 - lo.x) / cell); x <= x1; x += cell)
        ctx.canvas.Line({x, y0}, {x, y1}, width, line);
    for (float y = lo.y + cell * std::ceil((y0 - lo.y) / cell); y <= y1; y += cell)
        ctx.canvas.Line({x0, y}, {x1, y}, width, line);
}

// A quad moved inward by `inset` on the sides that are outer edges of its shape.
std::array<Vector2, 4> Inset(std::array<Vector2, 4> q, float inset, bool first, bool last) {
    // q = A_i, B_i, B_i+1, A_i+1
    auto along = [inset](Vector2 from, Vector2 to) {
        // The ends of a short side would pass each other, so they stop at its middle: with an
        // inset of 0.07, a side 0.1 long moves each end by 0.05.
        const Vector2 d = to - from;
        const float len = d.Length();
        return len > 2.0f * inset ? d * (inset / len) : d * 0.5f;
    };
    // The steps are measured on the untouched corners, since a corner already moved would change
    // the direction and length of the next step.
    const std::array<Vector2, 4> original = q;
    q[0] = q[0] + along(original[0], original[1]);
    q[1] = q[1] + along(original[1], original[0]);
    q[3] = q[3] + along(original[3], original[2]);
    q[2] = q[2] + along(original[2], original[3]);
    // Only the strip's two end edges get a rim across the wall. At the joints between quads the
    // tops meet, so a long wall shows no dark bars.
    if (first) {
        q[0] = q[0] + along(original[0], original[3]);
        q[1] = q[1] + along(original[1], original[2]);
    }
    if (last) {
        q[3] = q[3] + along(original[3], original[0]);
        q[2] = q[2] + along(original[2], original[1]);
    }
    return q;
}

// Tests a circle around the quad's bounding box. The extra 0.3 is more than the length of the wall
// shadow's offset (about 0.21), so a wall just off the screen can still cast into it.
bool QuadVisible(const PaintContext& ctx, const std::array<Vector2, 4>& q) {
    Vector2 lo = q[0], hi = q[0];
    for (const Vector2& p : q) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return ctx.Visible((lo + hi) * 0.5f, (hi - lo).Length() * 0.5f + 0.3f);
}

// The vertices come in pairs, one pair for each cross-section of the wall, and two neighbouring
// pairs make a quad. The shadow pass draws just the outer shape, as the top lies inside it.
void DrawSurface(const PaintContext& ctx, const ShapeMesh& mesh, bool shadowPass) {
    const std::size_t count = mesh.vertices.size() / 2;
    if (count == 1) {
        const Vector2 a = mesh.vertices[0], b = mesh.vertices[1];
        if (!ctx.Visible((a + b) * 0.5f, (b - a).Length() * 0.5f + kWallWidth))
            return;
        // Half a wall width, by which both ends are lengthened so that the wall also covers the
        // area around its end points.
        const Vector2 dir = (b - a).Normalized() * (kWallWidth * 0.5f);
        const Color edge = ctx.Lit(kWallEdgeColour, (a + b) * 0.5f);
        ctx.canvas.Line(a - dir, b + dir, kWallWidth, edge);
        if (!shadowPass) {
            // Ends 0.4 * 0.18 = 0.072 short of the edge colour, which matches the 0.07 rim left
            // along the sides.
            ctx.canvas.Line(a - dir * 0.6f, b + dir * 0.6f, kWallWidth - 2.0f * kRimWidth,
                            ctx.Lit(kWallColour, (a + b) * 0.5f));
        }
        return;
    }
    // Written as i + 1 < count because count is unsigned: count - 1 would wrap around for an empty
    // mesh.
    for (std::size_t i = 0; i + 1 < count; ++i) {
        // The second pair is taken in reverse, so the corners run around the quad (0, 1, 3, 2 for
        // the first one) instead of crossing it.
        const std::array<Vector2, 4> q{mesh.vertices[2 * i], mesh.vertices[2 * i + 1],
                                       mesh.vertices[2 * i + 3], mesh.vertices[2 * i + 2]};
        if (!QuadVisible(ctx, q))
            continue;
        // One light sample serves both polygons, so the rim and the top of a quad keep the same
        // brightness relative to each other.
        const Vector2 mid = (q[0] + q[2]) * 0.5f;
        ctx.canvas.Polygon(q, ctx.Lit(kWallEdgeColour, mid));
        if (!shadowPass) {
            const auto top = Inset(q, kRimWidth, i == 0, i + 2 == count);
            ctx.canvas.Polygon(top, ctx.Lit(kWallColour, mid));
        }
    }
}

// The band along the arena's edge. On a lit arena it is drawn in the ambient light under
// the light pools, so it is lit by them as the floor is.
void DrawBorder(const PaintContext& ctx, const MapScene& scene) {
    const Vector2 c = ArenaCentre(scene);
    const Vector2 inner = BorderHalf(scene) - Vector2{kBorderInside, kBorderInside};
    const Vector2 outer = inner + Vector2{kBorderOutside, kBorderOutside};
    const Color edge =
        ctx.lights != nullptr ? ctx.lights->Shade(kWallEdgeColour, {1e6f, 1e6f}) : kWallEdgeColour;
    Canvas& canvas = ctx.canvas;
    // The top and bottom strips take the corners and the side strips fit between them, so nothing
    // is painted twice. With walls at 10 x 6, inner is 9.8 x 5.8 and outer 11 x 7.
    canvas.Rect(c + Vector2{-outer.x, inner.y}, c + outer, edge);
    canvas.Rect(c - outer, c + Vector2{outer.x, -inner.y}, edge);
    canvas.Rect(c + Vector2{-outer.x, -inner.y}, c + Vector2{-inner.x, inner.y}, edge);
    canvas.Rect(c + Vector2{inner.x, -inner.y}, c + Vector2{outer.x, inner.y}, edge);
}

}  // namespace

// A scene without a floor counts as centred on the world's origin. The floor's edges, the grid and
// the border are all placed from this point.
Vector2 ArenaCentre(const MapScene& scene) {
    return scene.floor != nullptr ? scene.floor->WorldPosition() : Vector2::Zero();
}

namespace {

// The floor as lit where no light reaches (the ambient alone).
Color LitFloorColour(const PaintContext& ctx, const MapScene& scene) {
    const Color floor = FloorColourFor(scene.floorColor);
    return ctx.lights != nullptr ? ctx.lights->Shade(floor, {1e6f, 1e6f}) : floor;
}

}  // namespace

Color BeyondArenaColour(const PaintContext& ctx, const MapScene& scene) {
    return Shade(LitFloorColour(ctx, scene), 0.55f);
}

Color FloorColourFor(Color sceneFloor) {
    return Mix(kFloorColour, sceneFloor, kFloorTint);
}

float GridOpacity(float pixelsPerUnit) {
    // Zero up to 22 pixels per unit, then rising to 0.55 at 62; at 42 it is 0.5 * 0.55 = 0.275.
    return std::clamp((pixelsPerUnit - 22.0f) / 40.0f, 0.0f, 1.0f) * 0.55f;
}

void DrawFloor(const PaintContext& ctx, const BattleView& view) {
    DrawFloor(ctx, view.Scene());
}

void DrawFloor(const PaintContext& ctx, const MapScene& scene) {
    const Color floor = LitFloorColour(ctx, scene);
    // The floor fills the screen by the clear (cheap); beyond the arena's edge it is darker.
    ctx.canvas.Clear(floor);
    const Vector2 c = ArenaCentre(scene), half = scene.gridWorldSize * 0.5f;
    const Vector2 lo = c - half, hi = c + half;
    const Color outside = BeyondArenaColour(ctx, scene);
    Canvas& canvas = ctx.canvas;
    // The left and right strips span the view's full height, and the lower and upper ones fill
    // just the arena's width between them, so the corners are covered once.
    if (ctx.viewMin.x < lo.x)
        canvas.Rect(ctx.viewMin, {lo.x, ctx.viewMax.y}, outside);
    if (ctx.viewMax.x > hi.x)
        canvas.Rect({hi.x, ctx.viewMin.y}, ctx.viewMax, outside);
    if (ctx.viewMin.y < lo.y)
        canvas.Rect({lo.x, ctx.viewMin.y}, {hi.x, lo.y}, outside);
    if (ctx.viewMax.y > hi.y)
        canvas.Rect({lo.x, hi.y}, {hi.x, ctx.viewMax.y}, outside);
    DrawGrid(ctx, scene, floor);
    if (ctx.lights != nullptr)
        DrawBorder(ctx, scene);
}

void DrawWalls(const PaintContext& ctx, const BattleView& view) {
    DrawWalls(ctx, view.Scene());
}

void DrawWalls(const PaintContext& ctx, const MapScene& scene) {
    // The shadows of all walls go down before any wall is drawn, so no wall's shadow falls on the
    // top of its neighbour.
    for (bool shadow : {true, false}) {
        if (shadow)
            ctx.canvas.BeginShadow(kWallShadow);
        for (const ShapeMesh& mesh : scene.surfaces)
            DrawSurface(ctx, mesh, shadow);
        if (shadow)
            ctx.canvas.EndShadow();
    }
    if (ctx.lights == nullptr)
        DrawBorder(ctx, scene);
}

}  // namespace tanks::frontend
