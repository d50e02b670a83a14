#pragma once
// The field-of-view overlay and the lit arena's light pools.
//
// The overlay is the view cone of the VisionField view-model: a translucent fan of its
// half-angle on each side of its direction, out to its radius, with brighter edges; it is
// drawn only while the view-model is shown (the field-of-view option). On the lit map
// the pools are soft discs of light on the dark floor around each light given, and the
// cone is drawn as a brighter light.
#include <span>

#include "frontend/PaintContext.h"

namespace tanks {
class VisionField;
}

namespace tanks::frontend {

// [Limit: <= kMaxSlices] The slices of a cone of `halfAngle` radians.
inline constexpr int kMaxSlices = 48;
int ConeSlices(float halfAngle);

void DrawVisionCone(const PaintContext& ctx, const VisionField& vision, bool lit);
void DrawLightPools(const PaintContext& ctx, std::span<const LightSource> lights);

}  // namespace tanks::frontend
