/*
 * Reads marker positions afresh from the scene nodes on every call, so the nodes must outlive the
 * element.
 */
#include "space/editor/Element2D.h"

#include "platform/SceneObject.h"

namespace tanks {

Element2D::Element2D(SceneObject* selfObject, SceneObject* a, SceneObject* b)
    : self(selfObject), pointA(a), pointB(b) {}

Vector2 Element2D::PointA() const {
    return pointA->WorldPosition();
}

Vector2 Element2D::PointB() const {
    return pointB->WorldPosition();
}

Vector2 Element2D::Pos() const {
    return self->WorldPosition();
}

Vector2 Element2D::Normal() const {
    Vector2 d = PointA() - PointB();
    // A quarter turn clockwise: A (0, 2) and B (0, 0) give (1, 0).
    return Vector2(d.y, -d.x).Normalized();
}

}  // namespace tanks
