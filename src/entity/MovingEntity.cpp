/*
 * Keeps heading, side and velocity in step while an entity turns. Init and
 * RotateHeadingToFacePosition both change the heading through SetHeading, which also turns the
 * heading transform and recomputes the side.
 */
#include "entity/MovingEntity.h"

#include <algorithm>
#include <cmath>

#include "platform/SceneObject.h"
#include "space/geometry/C2DMatrix.h"
#include "space/geometry/Helper.h"
#include "space/geometry/Vector2Extension.h"

namespace tanks {

MovingEntity::MovingEntity(SceneObject& transform)
    : BaseGameEntity(transform), hTransform(&transform) {}

MovingEntity::MovingEntity(SceneObject& transform, EntityManager& entityRegistry)
    : BaseGameEntity(transform, entityRegistry), hTransform(&transform) {}

void MovingEntity::Init(Vector2 position, float radius, Vector2 velocityValue, float maxSpeedValue,
                        Vector2 headingValue, float massValue, Vector2 scale, float turnRate,
                        SceneObject* headingTransform) {
    // Chosen before SetHeading, which turns whatever transform is stored here.
    hTransform = headingTransform ? headingTransform : &Transform();
    SetHeading(headingValue);
    velocity = velocityValue;
    maxTurnRate = turnRate;
    maxSpeed = maxSpeedValue;
    mass = massValue;
    SetPos(position);
    SetScale(scale);
    SetBRadius(radius);
}

void MovingEntity::SetHeading(Vector2 h) {
    if (h == heading)
        return;
    heading = h;
    hTransform->SetWorldRotation(Helper::GetAngle(h));
    side = Vector2Extension::Perp(h);
}

bool MovingEntity::RotateHeadingToFacePosition(Vector2 target) {
    const Vector2 toTarget = (target - Pos()).Normalized();
    // Rounding can push the dot product of two unit vectors just above 1, where acos is undefined.
    const float d = std::clamp(Vector2::Dot(heading, toTarget), 0.0f, 1.0f);
    // Within about 0.8 degrees (acos 0.9999) counts as facing.
    if (d > 0.9999f)
        return true;
    // With maxTurnRate 0.2 and a target 1 radian off, this call turns 0.2 and leaves the rest to
    // later calls.
    const float angle = std::min(std::acos(d), maxTurnRate);
    C2DMatrix rotation;
    rotation.Rotate(angle * static_cast<float>(Vector2Extension::Sign(heading, toTarget)));
    SetHeading(rotation.TransformVector2Ds(heading));
    velocity = rotation.TransformVector2Ds(velocity);
    return false;
}

}  // namespace tanks
