#pragma once
// What a `Movement` needs from the tank it drives: position, heading (the turret), speed,
// the hull's rotation and the tank's walking tests. The game's tanks are wrapped by
// `TankMovementOwner`; tests drive a movement through a small fake.
//
// Units: world units, seconds; BodyRotZ in degrees.
#include "platform/Vector2.h"

namespace tanks {

class MovementOwner {
public:
    virtual ~MovementOwner() = default;

    virtual Vector2 Pos() const = 0;
    virtual void SetPos(Vector2 pos) = 0;
    // The turret's facing, a unit vector.
    virtual Vector2 Heading() const = 0;
    virtual void SetHeading(Vector2 heading) = 0;
    // Turns the heading one step (at most the turn rate) toward a point; true when it
    // already faced it.
    virtual bool RotateHeadingToFacePosition(Vector2 target) = 0;
    virtual float MaxSpeed() const = 0;
    // The commanded speed: 0 or MaxSpeed.
    virtual void SetSpeed(float speed) = 0;
    // True while the weapon system aims at a target (it then owns the turret).
    virtual bool IsAimingTarget() const = 0;
    virtual float BodyRotZ() const = 0;
    virtual void RotateBody(float bodyRotZ) = 0;
    // A circle of the tank's radius can travel from the tank (or `from`) to the point
    // without touching a wall.
    virtual bool CanWalkTo(Vector2 pos) const = 0;
    virtual bool CanWalkBetween(Vector2 from, Vector2 to) const = 0;
};

}  // namespace tanks
