/*
 * Keeps the editor's view as a world centre, the pixel it lands on and a scale of fitted times
 * zoom, from which Transform builds the conversion. World y runs up and pixel y down, hence the
 * opposite signs for y.
 */
#include "frontend/editor/EditorView.h"

#include <algorithm>
#include <cmath>

namespace tanks::frontend {

void EditorView::Fit(Vector2 worldCentre, Vector2 worldSize, PixelSize viewport, float panelWidth) {
    const float width = std::max(static_cast<float>(viewport.width) - panelWidth, 64.0f);
    const float height = static_cast<float>(std::max(viewport.height, 64));
    constexpr float kMargin = 1.06f;
    // The tighter axis decides, so both fit; worldSize must be above zero on each.
    fitted = std::min(width / (worldSize.x * kMargin), height / (worldSize.y * kMargin));
    zoom = 1.0f;
    centre = worldCentre;
    screenCentre = {width * 0.5f, height * 0.5f};
}

void EditorView::PanPixels(Vector2 pixels) {
    const float scale = PixelsPerUnit();
    centre = centre + Vector2{-pixels.x / scale, pixels.y / scale};
}

void EditorView::ZoomAt(Vector2 pixel, float steps) {
    const Vector2 before = ScreenToWorld(pixel);
    zoom = std::clamp(zoom * std::pow(kWheelStep, steps), kMinZoom, kMaxZoom);
    const Vector2 after = ScreenToWorld(pixel);
    // Zooming shifts the world point under the pointer; moving the centre by the difference puts
    // it back, also when the clamp cut the zoom short.
    centre = centre + (before - after);
}

ViewTransform EditorView::Transform() const {
    const float scale = PixelsPerUnit();
    return {{screenCentre.x - centre.x * scale, screenCentre.y + centre.y * scale}, scale, -1.0f};
}

}  // namespace tanks::frontend
