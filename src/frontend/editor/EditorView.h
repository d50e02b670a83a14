#pragma once
// Where the map editor looks: a centre and a scale, fitted to show the whole arena beside
// the panel at first, panned by dragging or the arrow keys and zoomed by the wheel about
// the pointer.
#include "frontend/PixelSize.h"
#include "frontend/ViewTransform.h"
#include "platform/Vector2.h"

namespace tanks::frontend {

class EditorView {
public:
    static constexpr float kWheelStep = 1.15f;
    static constexpr float kMinZoom = 0.5f;  // of the fitted scale
    static constexpr float kMaxZoom = 8.0f;

    // Shows `worldSize` centred on `centre` in the part of `viewport` left of `panelWidth`.
    // [Units: world units; renderer pixels]
    void Fit(Vector2 worldCentre, Vector2 worldSize, PixelSize viewport, float panelWidth);
    // Moves the view by a drag of `pixels` (the map follows the pointer).
    void PanPixels(Vector2 pixels);
    // Zooms by `steps` wheel steps, keeping the world point under `pixel` in place.
    void ZoomAt(Vector2 pixel, float steps);
    void CentreOn(Vector2 world) { centre = world; }

    float PixelsPerUnit() const { return fitted * zoom; }
    Vector2 ScreenToWorld(Vector2 pixel) const { return Transform().Invert(pixel); }
    ViewTransform Transform() const;

private:
    Vector2 centre;
    Vector2 screenCentre{640.0f, 360.0f};  // [Units: renderer pixels] where `centre` lands
    float fitted = 24.0f;                  // [Units: pixels per world unit] at zoom 1
    float zoom = 1.0f;
};

}  // namespace tanks::frontend
