/*
 * Clears the subgoals before testing for a target, so a goal that completes at once keeps nothing
 * from an earlier activation.
 */
#include "brain/goals/GoalOnTarget.h"

#include "agent/Tank.h"
#include "brain/TargetingSystem.h"

namespace tanks {

const TargetingSystem* GoalOnTarget::BeginOnTarget() {
    status = GoalStatus::Active;
    RemoveAllSubgoals();
    const TargetingSystem& targeting = Owner().GetTargetingSystem();
    if (!targeting.IsTargetPresent()) {
        status = GoalStatus::Completed;
        return nullptr;
    }
    return &targeting;
}

}  // namespace tanks
