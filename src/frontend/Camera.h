#pragma once
// Maps the world (x right, y up, world units) to the screen (renderer pixels, y down).
//
// At zoom 1 the view shows at least kVisibleWidth x kVisibleHeight world units: the scale
// is the smaller of the two that fit them, so at 16:9 the view is 26.7 x 15 units, wider
// screens see more to the sides and taller screens (a phone held upright) more above and
// below. Zoom 2 shows half as much in each direction. The centre of the view lands on the
// centre of the screen.
#include "frontend/PixelSize.h"
#include "frontend/ViewTransform.h"
#include "platform/Vector2.h"

namespace tanks::frontend {

class Camera {
public:
    static constexpr float kVisibleWidth = 26.0f;   // [Units: world units]
    static constexpr float kVisibleHeight = 15.0f;  // [Units: world units]
    static constexpr float kMinZoom = 0.6f;
    static constexpr float kMaxZoom = 2.0f;
    // Zoom factor of one wheel step.
    static constexpr float kWheelStep = 1.1f;

    // [Units: renderer pixels]
    void SetViewport(PixelSize value) { viewport = value; }
    PixelSize Viewport() const { return viewport; }

    // [Units: world units]
    void SetCentre(Vector2 value) { centre = value; }
    Vector2 Centre() const { return centre; }

    // [Limit: kMinZoom..kMaxZoom]
    void SetZoom(float value);
    float Zoom() const { return zoom; }
    // Zooms in by `steps` wheel steps (negative: out), within the limits.
    void ZoomBySteps(float steps);

    // [Units: pixels per world unit]
    float PixelsPerUnit() const;
    // [Units: world units] The width and height of the visible area.
    Vector2 VisibleSize() const;

    Vector2 WorldToScreen(Vector2 world) const { return Transform().Apply(world); }
    Vector2 ScreenToWorld(Vector2 pixel) const { return Transform().Invert(pixel); }
    // The transform the canvas draws world shapes with.
    ViewTransform Transform() const;

private:
    PixelSize viewport{1280, 720};
    Vector2 centre;
    float zoom = 1.0f;
};

}  // namespace tanks::frontend
