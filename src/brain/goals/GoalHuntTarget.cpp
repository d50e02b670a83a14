/*
 * Chooses a single subgoal at activation from the last recorded position, then checks on each
 * Process call whether the target has come into view.
 */
#include "brain/goals/GoalHuntTarget.h"

#include "agent/Tank.h"
#include "brain/TargetingSystem.h"

namespace tanks {

void GoalHuntTarget::Activate() {
    const TargetingSystem* found = BeginOnTarget();
    if (found == nullptr) {
        return;
    }
    const TargetingSystem& targeting = *found;
    const Vector2 lastSeen = targeting.GetLastRecordedPosition();
    // A record's position stays zero until the opponent was sensed at a known place.
    if (lastSeen == Vector2{} || Owner().IsNearPosition(lastSeen)) {
        AddOwnSubgoal(explore.Start(Owner()));
    } else {
        AddOwnSubgoal(moveToPosition.Start(Owner(), lastSeen, true));
    }
}

GoalStatus GoalHuntTarget::Process() {
    ActivateIfInactive();
    status = ProcessSubgoals();
    // Checked after the subgoals, so that seeing the target overrides whatever status they
    // returned, a failure included.
    if (Owner().GetTargetingSystem().IsTargetWithinFOV()) {
        status = GoalStatus::Completed;
    }
    return status;
}

void GoalHuntTarget::Terminate() {
    status = GoalStatus::Completed;
}

}  // namespace tanks
