#pragma once
// Side steps of 2.5 bounding radii across the bot's heading while it sees its target; the
// heading (the turret) is left to the weapon system. The side is drawn at creation and
// flips when the step is blocked.
#include "brain/goals/Goal.h"
#include "platform/Vector2.h"

namespace tanks {

class GoalDodgeSideToSide : public Goal {
public:
    explicit GoalDodgeSideToSide(Tank& bot);
    // As the constructor leaves it, the side drawn afresh (see GoalSlot).
    void Restart();

    void Activate() override;
    GoalStatus Process() override;
    void Terminate() override;

    Vector2 StrafeTarget() const { return strafeTarget; }
    bool IsClockwise() const { return isClockwise; }

private:
    Vector2 strafeTarget;
    bool isClockwise;
};

}  // namespace tanks
