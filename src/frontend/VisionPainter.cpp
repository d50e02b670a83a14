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
    return std::clamp(static_cast<int>(std::ceil(halfAngle * 2.0f / 0.08f)), 2, kMaxSlices);
}

void DrawVisionCone(const PaintContext& ctx, const VisionField& vision, bool lit) {
    if (!vision.IsShown() || vision.Radius() <= 0.0f)
        return;
    const Vector2 centre = vision.Center();
    const Vector2 dir = vision.Direction().LengthSq() > 0.0f ? vision.Direction().Normalized()
                                                             : Vector2{0.0f, 1.0f};
    const float half = std::clamp(vision.Vision(), 0.01f, 3.14159f);
    const float radius = vision.Radius();
    const int slices = ConeSlices(half);
    const float step = 2.0f * half / static_cast<float>(slices);
    const Color fill = WithAlpha(kConeLight, lit ? 0.2f : 0.07f);
    Vector2 prev = centre + Turned(dir, -half) * radius;
    for (int i = 1; i <= slices; ++i) {
        const Vector2 next = centre + Turned(dir, -half + step * static_cast<float>(i)) * radius;
        ctx.canvas.Polygon(std::array<Vector2, 3>{centre, prev, next}, fill);
        ctx.canvas.Line(prev, next, 0.04f, WithAlpha(kConeLight, 0.25f));
        prev = next;
    }
    const Color edge = WithAlpha(kConeLight, 0.3f);
    ctx.canvas.Line(centre, centre + Turned(dir, -half) * radius, 0.035f, edge);
    ctx.canvas.Line(centre, centre + Turned(dir, half) * radius, 0.035f, edge);
}

void DrawLightPools(const PaintContext& ctx, std::span<const LightSource> lights) {
    for (const LightSource& light : lights) {
        if (!ctx.Visible(light.position, light.range))
            continue;
        ctx.canvas.Glow(light.position, light.range, WithAlpha(light.colour, 0.3f));
    }
}

}  // namespace tanks::frontend
