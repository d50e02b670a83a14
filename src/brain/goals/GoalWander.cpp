/*
 * Switches the tank's wandering on at activation and off at termination; in between, Process
 * leaves the status as it is.
 */
#include "brain/goals/GoalWander.h"

#include "agent/Tank.h"
#include "space/locomotion/Movement.h"

namespace tanks {

void GoalWander::Activate() {
    status = GoalStatus::Active;
    Owner().GetMovement().WanderOn();
}

GoalStatus GoalWander::Process() {
    ActivateIfInactive();
    return status;
}

void GoalWander::Terminate() {
    Owner().GetMovement().WanderOff();
}

}  // namespace tanks
