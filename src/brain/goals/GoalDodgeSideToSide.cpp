/*
 * Moves the bot sideways one step at a time for as long as the target is in its field of view.
 * Each activation orders one step, and Process() drops back to Inactive on arrival so that the
 * next call orders another.
 */
#include "brain/goals/GoalDodgeSideToSide.h"

#include "agent/Tank.h"
#include "brain/TargetingSystem.h"
#include "platform/Random.h"
#include "space/locomotion/Movement.h"

namespace tanks {

GoalDodgeSideToSide::GoalDodgeSideToSide(Tank& bot)
    : Goal(&bot, GoalType::DodgeSideToSide), isClockwise(Random::Value() < 0.5f) {}

void GoalDodgeSideToSide::Restart() {
    status = GoalStatus::Inactive;
    strafeTarget = Vector2{};
    // Draws once, as the constructor does, so a restarted goal uses up the same random numbers as
    // a new one.
    isClockwise = Random::Value() < 0.5f;
}

void GoalDodgeSideToSide::Activate() {
    status = GoalStatus::Active;
    // The chosen call also fills strafeTarget, which the movement and the arrival test in
    // Process() rely on.
    const bool canStep =
        isClockwise ? Owner().CanStepRight(strafeTarget) : Owner().CanStepLeft(strafeTarget);
    if (canStep) {
        Owner().GetMovement().MoveWithoutChangingHeadingTo(strafeTarget);
    } else {
        status = GoalStatus::Inactive;
        isClockwise = !isClockwise;  // the next activation tries the other side
    }
}

GoalStatus GoalDodgeSideToSide::Process() {
    ActivateIfInactive();
    if (status == GoalStatus::Completed) {
        return status;
    }
    // Tested after activation, so a step may already be under way when the goal completes;
    // Terminate() stops it.
    if (!Owner().GetTargetingSystem().IsTargetWithinFOV()) {
        status = GoalStatus::Completed;
        return status;
    }
    if (Owner().IsNearPosition(strafeTarget)) {
        status = GoalStatus::Inactive;  // step again to the same side
    }
    return status;
}

void GoalDodgeSideToSide::Terminate() {
    Owner().GetMovement().Stop();
}

}  // namespace tanks
