#pragma once
// The game's tanks as seen by their Movement: forwards each call to the tank.
#include "space/locomotion/MovementOwner.h"

namespace tanks {

class Tank;

class TankMovementOwner : public MovementOwner {
public:
    explicit TankMovementOwner(Tank& ownerTank) : tank(ownerTank) {}

    Vector2 Pos() const override;
    void SetPos(Vector2 pos) override;
    Vector2 Heading() const override;
    void SetHeading(Vector2 heading) override;
    bool RotateHeadingToFacePosition(Vector2 target) override;
    float MaxSpeed() const override;
    void SetSpeed(float speed) override;
    bool IsAimingTarget() const override;
    float BodyRotZ() const override;
    void RotateBody(float bodyRotZ) override;
    bool CanWalkTo(Vector2 pos) const override;
    bool CanWalkBetween(Vector2 from, Vector2 to) const override;

private:
    Tank& tank;
};

}  // namespace tanks
