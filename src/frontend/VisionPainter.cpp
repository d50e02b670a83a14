/*
 * Draws the view cone as a fan of triangles around the tank, with rim segments and two edge lines
 * on top, or as one disc when it closes into a full circle. Light pools are a separate pass of one
 * glow per visible light. Both work in the coordinates of the context's canvas.
 */
#include "frontend/VisionPainter.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "frontend/Palette.h"
#include "ui/VisionField.h"

namespace tanks::frontend {
namespace {

constexpr Color kConeLight{1.0f, 0.97f, 0.86f, 1.0f};

Vector2 Turned(Vector2 v, float radians) {
    const float c = std::cos(radians), s = std::sin(radians);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

}  // namespace

int ConeSlices(float halfAngle) {
    // A slice covers about 0.08 radians until the cap is reached: a half-angle of 0.5 gives 12.5,
    // rounded up to 13, while a full circle would need 79 and gets 48.
    return std::clamp(static_cast<int>(std::ceil(halfAngle * 2.0f / 0.08f)), 2, kMaxSlices);
}

void DrawVisionCone(const PaintContext& ctx, const VisionField& vision, bool lit) {
    if (!vision.IsShown() || vision.Radius() <= 0.0f)
        return;
    const Vector2 centre = vision.Center();
    // A zero direction cannot be normalised, so the cone then points to +y.
    const Vector2 dir = vision.Direction().LengthSq() > 0.0f ? vision.Direction().Normalized()
                                                             : Vector2{0.0f, 1.0f};
    const float half = std::clamp(vision.Vision(), 0.01f, 3.14159f);
    const float radius = vision.Radius();
    const Color fill = WithAlpha(kConeLight, lit ? 0.2f : 0.07f);
    constexpr float kRimWidth = 0.04f, kEdgeWidth = 0.035f, kEdgeAlpha = 0.3f;
    const Color rim = WithAlpha(kConeLight, 0.25f);
    const Vector2 back = centre + Turned(dir, -half) * radius;
    // The clamp above returns this same constant for anything wider, so the comparison catches
    // every full circle.
    if (half >= 3.14159f) {
        // All round: a disc, and its two edges one line behind the tank, as bright as two.
        ctx.canvas.RimmedDisc(centre, radius, fill, kRimWidth, rim);
        // Two layers of alpha 0.3 let 0.7 * 0.7 = 0.49 through, so one line needs 0.51 to match
        // them.
        const float twice = 1.0f - (1.0f - kEdgeAlpha) * (1.0f - kEdgeAlpha);
        ctx.canvas.LongLine(centre, back, kEdgeWidth, WithAlpha(kConeLight, twice));
        return;
    }
    const int slices = ConeSlices(half);
    const float step = 2.0f * half / static_cast<float>(slices);
    // Each slice starts at the exact point where the last one ended, so neighbouring triangles
    // leave no gap.
    Vector2 prev = back;
    for (int i = 1; i <= slices; ++i) {
        const Vector2 next = centre + Turned(dir, -half + step * static_cast<float>(i)) * radius;
        ctx.canvas.Polygon(std::array<Vector2, 3>{centre, prev, next}, fill);
        ctx.canvas.Line(prev, next, kRimWidth, rim);
        prev = next;
    }
    const Color edge = WithAlpha(kConeLight, kEdgeAlpha);
    ctx.canvas.LongLine(centre, back, kEdgeWidth, edge);
    ctx.canvas.LongLine(centre, centre + Turned(dir, half) * radius, kEdgeWidth, edge);
}

void DrawLightPools(const PaintContext& ctx, std::span<const LightSource> lights) {
    for (const LightSource& light : lights) {
        if (!ctx.Visible(light.position, light.range))
            continue;
        ctx.canvas.Glow(light.position, light.range, WithAlpha(light.colour, 0.3f));
    }
}

}  // namespace tanks::frontend
