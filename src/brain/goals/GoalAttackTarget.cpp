#include "brain/goals/GoalAttackTarget.h"

#include <memory>

#include "agent/Tank.h"
#include "brain/TargetingSystem.h"
#include "brain/goals/GoalDodgeSideToSide.h"
#include "brain/goals/GoalHuntTarget.h"
#include "brain/goals/GoalMoveToPosition.h"

namespace tanks {

void GoalAttackTarget::Activate() {
    const TargetingSystem* found = BeginOnTarget();
    if (found == nullptr) {
        return;
    }
    const TargetingSystem& targeting = *found;
    if (targeting.IsTargetShootable() && targeting.IsTargetWithinFOV()) {
        Vector2 step;  // the step points found here are not kept
        if (Owner().CanStepLeft(step) || Owner().CanStepRight(step)) {
            AddSubgoal(std::make_unique<GoalDodgeSideToSide>(Owner()));
        } else {
            AddSubgoal(
                std::make_unique<GoalMoveToPosition>(Owner(), targeting.GetTarget()->Pos(), true));
        }
    } else {
        AddSubgoal(std::make_unique<GoalHuntTarget>(Owner()));
    }
}

GoalStatus GoalAttackTarget::Process() {
    ActivateIfInactive();
    GoalStatus result = ProcessSubgoals();
    if (result == GoalStatus::Failed) {
        result = GoalStatus::Inactive;  // decide afresh at the next Process()
    }
    status = result;
    return status;
}

void GoalAttackTarget::Terminate() {
    status = GoalStatus::Completed;
}

}  // namespace tanks
