/*
 * Lets movement code drive a tank through the MovementOwner interface without knowing the Tank
 * class. Nothing is cached here: queries read the tank's state at the moment of the call and
 * setters act on it at once, so the tank must outlive this adapter.
 */
#include "agent/TankMovementOwner.h"

#include "agent/Tank.h"
#include "arms/weapons/WeaponSystem.h"
#include "space/locomotion/Movement.h"

namespace tanks {

Vector2 TankMovementOwner::Pos() const {
    return tank.Pos();
}
void TankMovementOwner::SetPos(Vector2 pos) {
    tank.SetPos(pos);
}
Vector2 TankMovementOwner::Heading() const {
    return tank.Heading();
}
void TankMovementOwner::SetHeading(Vector2 heading) {
    tank.SetHeading(heading);
}
bool TankMovementOwner::RotateHeadingToFacePosition(Vector2 target) {
    return tank.RotateHeadingToFacePosition(target);
}
float TankMovementOwner::MaxSpeed() const {
    return tank.MaxSpeed();
}
void TankMovementOwner::SetSpeed(float speed) {
    tank.SetSpeed(speed);
}
// Aiming state is kept by the weapon system, so this query goes one step past the tank.
bool TankMovementOwner::IsAimingTarget() const {
    return tank.GetWeaponSystem().IsAimingTarget();
}
float TankMovementOwner::BodyRotZ() const {
    return tank.BodyRotZ();
}
void TankMovementOwner::RotateBody(float bodyRotZ) {
    tank.RotateBody(bodyRotZ);
}
bool TankMovementOwner::CanWalkTo(Vector2 pos) const {
    return tank.CanWalkTo(pos);
}
bool TankMovementOwner::CanWalkBetween(Vector2 from, Vector2 to) const {
    return tank.CanWalkBetween(from, to);
}

}  // namespace tanks
