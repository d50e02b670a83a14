/*
 * Derives the world-to-screen mapping afresh from viewport, centre and zoom on each call, so the
 * setters can be used in any order.
 */
#include "frontend/Camera.h"

#include <algorithm>
#include <cmath>

namespace tanks::frontend {

void Camera::SetZoom(float value) {
    zoom = std::clamp(value, kMinZoom, kMaxZoom);
}

void Camera::ZoomBySteps(float steps) {
    SetZoom(zoom * std::pow(kWheelStep, steps));
}

float Camera::PixelsPerUnit() const {
    // At least one pixel, so the scale stays above zero and VisibleSize can divide by it.
    const float fitWidth = static_cast<float>(std::max(viewport.width, 1)) / kVisibleWidth;
    const float fitHeight = static_cast<float>(std::max(viewport.height, 1)) / kVisibleHeight;
    return std::min(fitWidth, fitHeight) * zoom;
}

Vector2 Camera::VisibleSize() const {
    const float scale = PixelsPerUnit();
    return {static_cast<float>(viewport.width) / scale,
            static_cast<float>(viewport.height) / scale};
}

ViewTransform Camera::Transform() const {
    const float scale = PixelsPerUnit();
    const Vector2 screenCentre{static_cast<float>(viewport.width) * 0.5f,
                               static_cast<float>(viewport.height) * 0.5f};
    // The origin is the pixel of world (0, 0): at 1280 x 720, scale 48 and centre (2, 1) it is
    // (544, 408).
    return {{screenCentre.x - centre.x * scale, screenCentre.y + centre.y * scale}, scale, -1.0f};
}

}  // namespace tanks::frontend
