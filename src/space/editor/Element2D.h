#pragma once
// One cross-section of a wall shape: two marker points across the shape's body. A chain
// of elements outlines the shape: the A markers along one side, the B markers along the
// other.
#include "platform/Vector2.h"

namespace tanks {

class SceneObject;

class Element2D {
public:
    // The element's own node and its two markers (not owned; all in one scene tree).
    Element2D(SceneObject* self, SceneObject* pointA, SceneObject* pointB);

    // World positions of the markers and of the element.
    Vector2 PointA() const;
    Vector2 PointB() const;
    Vector2 Pos() const;
    // normalised((d.y, -d.x)) with d = PointA - PointB.
    Vector2 Normal() const;

    SceneObject* self;
    SceneObject* pointA;
    SceneObject* pointB;
};

}  // namespace tanks
