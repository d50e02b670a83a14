#pragma once
// One wall segment of the map, from `From` to `To`, with its unit direction and its unit
// normal (the direction turned 90 degrees counter-clockwise). Line-of-sight, walking and
// projectile tests read the map's ordered list of walls.
#include "platform/Vector2.h"

namespace tanks {

class SceneObject;

class Wall2D {
public:
    Wall2D() = default;
    // From a wall object of the scene: a segment along the object's own x axis, centred on
    // its position, a quarter of its horizontal scale long, from its +x end to its -x end.
    explicit Wall2D(const SceneObject& transform);
    // From two points; Width stays 0.
    Wall2D(Vector2 a, Vector2 b);

    // Restores Direction = normalised(To - From) and Normal = Perp(Direction).
    void CalculateNormal();

    Vector2 From() const { return m_vA; }
    void SetFrom(Vector2 a);
    Vector2 To() const { return m_vB; }
    void SetTo(Vector2 b);
    Vector2 Normal() const { return m_vN; }
    Vector2 Direction() const { return m_vD; }
    Vector2 Center() const { return (m_vA + m_vB) * 0.5f; }
    // [Units: world units] The length the scene object stands for; 0 for a wall made from points.
    float Width() const { return width; }

    // Distance from target to the wall's infinite line.
    float Dist(Vector2 target) const;

private:
    float width = 0.0f;
    Vector2 m_vA;
    Vector2 m_vB;
    Vector2 m_vN;
    Vector2 m_vD;
};

}  // namespace tanks
