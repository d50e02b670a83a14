/*
 * Answers a path request in two stages: a wander goal fills the stack until the planner's message
 * arrives, then a path-following goal replaces it. Process turns a failure of the subgoals into
 * the Inactive status, which makes its next call activate the goal again.
 */
#include "brain/goals/GoalMoveToPosition.h"

#include "agent/Tank.h"
#include "entity/Telegram.h"
#include "space/nav/PathPlanner.h"

namespace tanks {

GoalMoveToPosition::GoalMoveToPosition(Tank& bot, Vector2 pos, bool changeHeading)
    : GoalComposite(&bot, GoalType::MoveToPosition),
      destination(pos),
      isChangingHeading(changeHeading) {
    wander.Prepare(bot);
    followPath.Prepare(bot, std::vector<Vector2>{}, changeHeading);
}

void GoalMoveToPosition::Restart(Vector2 pos, bool changeHeading) {
    RestartComposite();
    destination = pos;
    isChangingHeading = changeHeading;
}

void GoalMoveToPosition::Activate() {
    status = GoalStatus::Active;
    // Activation can follow a failed attempt, so what that attempt left on the stack is cleared
    // before the new wander goal goes in.
    RemoveAllSubgoals();
    AddOwnSubgoal(wander.Start(Owner()));
    Owner().GetPathPlanner().RequestPathTo(destination);
}

GoalStatus GoalMoveToPosition::Process() {
    ActivateIfInactive();
    GoalStatus result = ProcessSubgoals();
    if (result == GoalStatus::Failed) {
        result = GoalStatus::Inactive;  // start over: a new wander, a new request
    }
    status = result;
    return status;
}

void GoalMoveToPosition::Terminate() {
    RemoveAllSubgoals();
}

bool GoalMoveToPosition::HandleMessage(const Telegram& msg) {
    if (ForwardMessageToFrontMostSubgoal(msg)) {
        return true;
    }
    switch (msg.type) {
        case MessageType::NoPathAvailable:
            RemoveAllSubgoals();
            status = GoalStatus::Failed;
            return true;
        case MessageType::PathReady:
            // The wander goal has to leave the stack before the path goal takes its place.
            RemoveAllSubgoals();
            AddOwnSubgoal(followPath.Start(Owner(), Owner().GetPathPlanner(), isChangingHeading));
            return true;
        default:
            return false;
    }
}

}  // namespace tanks
