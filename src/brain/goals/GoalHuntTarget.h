#pragma once
// Goes after a target that is out of sight: to where it was last sensed, or exploring when
// that place is unknown or already reached. Ends as soon as the target is seen again.
#include "brain/goals/GoalExplore.h"
#include "brain/goals/GoalMoveToPosition.h"
#include "brain/goals/GoalOnTarget.h"

namespace tanks {

class GoalHuntTarget : public GoalOnTarget {
public:
    explicit GoalHuntTarget(Tank& bot) : GoalOnTarget(&bot, GoalType::HuntTarget) {
        explore.Prepare(bot);
        moveToPosition.Prepare(bot, Vector2{}, true);
    }
    // As the constructor leaves it (see GoalSlot).
    void Restart() { RestartComposite(); }

    void Activate() override;
    GoalStatus Process() override;
    void Terminate() override;

private:
    GoalSlot<GoalExplore> explore;
    GoalSlot<GoalMoveToPosition> moveToPosition;
};

}  // namespace tanks
