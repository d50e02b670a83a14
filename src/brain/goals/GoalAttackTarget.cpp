/*
 * Chooses one way to engage the target at each activation and runs it as a subgoal. A failed or
 * Inactive result leaves this goal Inactive, so the next Process() chooses again.
 */
#include "brain/goals/GoalAttackTarget.h"

#include "agent/Tank.h"
#include "brain/TargetingSystem.h"

namespace tanks {

void GoalAttackTarget::Activate() {
    const TargetingSystem* found = BeginOnTarget();
    if (found == nullptr) {
        return;
    }
    const TargetingSystem& targeting = *found;
    if (targeting.IsTargetShootable() && targeting.IsTargetWithinFOV()) {
        Vector2 step;  // the step points found here are not kept
        // Only asks whether either side is free; the dodge goal draws its own side and finds its
        // own step point.
        if (Owner().CanStepLeft(step) || Owner().CanStepRight(step)) {
            AddOwnSubgoal(dodge.Start(Owner()));
        } else {
            AddOwnSubgoal(moveToPosition.Start(Owner(), targeting.GetTarget()->Pos(), true));
        }
    } else {
        AddOwnSubgoal(hunt.Start(Owner()));
    }
}

GoalStatus GoalAttackTarget::Process() {
    ActivateIfInactive();
    // A dodge that reaches its step point returns Inactive, so the choice is also made anew after
    // a completed side step.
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
