/*
 * Builds a wall segment from a scene object or two points and keeps its direction and normal in
 * step with its ends. The constructors and both setters finish with CalculateNormal, since Dist
 * relies on the stored unit normal.
 */
#include "space/geometry/Wall2D.h"

#include <cmath>
#include <numbers>

#include "platform/SceneObject.h"
#include "space/geometry/C2DMatrix.h"
#include "space/geometry/Vector2Extension.h"

namespace tanks {

Wall2D::Wall2D(const SceneObject& transform) : width(transform.LocalScale().x * 0.25f) {
    const float angle = transform.WorldRotation() * std::numbers::pi_v<float> / 180.0f;
    const Vector2 position = transform.WorldPosition();
    C2DMatrix m;
    // Rotation comes before translation so the wall turns about its own centre. Scale 8 at (3, 0)
    // without rotation gives width 2, From (4, 0) and To (2, 0).
    m.Rotate(angle);
    m.Translate(position.x, position.y);
    m_vA = m.TransformVector2Ds(Vector2{width * 0.5f, 0.0f});
    m_vB = m.TransformVector2Ds(Vector2{-width * 0.5f, 0.0f});
    CalculateNormal();
}

Wall2D::Wall2D(Vector2 a, Vector2 b) : m_vA(a), m_vB(b) {
    CalculateNormal();
}

void Wall2D::CalculateNormal() {
    m_vD = (m_vB - m_vA).Normalized();
    m_vN = Vector2Extension::Perp(m_vD);
}

void Wall2D::SetFrom(Vector2 a) {
    m_vA = a;
    CalculateNormal();
}

void Wall2D::SetTo(Vector2 b) {
    m_vB = b;
    CalculateNormal();
}

float Wall2D::Dist(Vector2 target) const {
    return std::fabs(Vector2::Dot(m_vN, target - Center()));
}

}  // namespace tanks
