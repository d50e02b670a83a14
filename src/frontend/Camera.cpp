#include "frontend/Camera.h"

#include <algorithm>
#include <cmath>

namespace tanks::frontend {

void Camera::SetZoom(float zoom) {
    zoom_ = std::clamp(zoom, kMinZoom, kMaxZoom);
}

void Camera::ZoomBySteps(float steps) {
    SetZoom(zoom_ * std::pow(kWheelStep, steps));
}

float Camera::PixelsPerUnit() const {
    const float fitWidth = static_cast<float>(std::max(viewport_.width, 1)) / kVisibleWidth;
    const float fitHeight = static_cast<float>(std::max(viewport_.height, 1)) / kVisibleHeight;
    return std::min(fitWidth, fitHeight) * zoom_;
}

Vector2 Camera::VisibleSize() const {
    const float scale = PixelsPerUnit();
    return {static_cast<float>(viewport_.width) / scale,
            static_cast<float>(viewport_.height) / scale};
}

ViewTransform Camera::Transform() const {
    const float scale = PixelsPerUnit();
    const Vector2 screenCentre{static_cast<float>(viewport_.width) * 0.5f,
                               static_cast<float>(viewport_.height) * 0.5f};
    return {{screenCentre.x - centre_.x * scale, screenCentre.y + centre_.y * scale}, scale, -1.0f};
}

}  // namespace tanks::frontend
