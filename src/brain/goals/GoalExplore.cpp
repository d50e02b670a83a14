#include "brain/goals/GoalExplore.h"

#include "agent/BattleContext.h"
#include "agent/Tank.h"
#include "entity/Telegram.h"
#include "space/map/ArenaMap.h"
#include "space/map/Node.h"
#include "space/nav/PathPlanner.h"

namespace tanks {

GoalExplore::GoalExplore(Tank& bot) : GoalComposite(&bot, GoalType::Explore) {
    wander.Prepare(bot);
    followPath.Prepare(bot, std::vector<Vector2>{}, true);
}

void GoalExplore::Restart() {
    RestartComposite();
    currentDestination = Vector2{};
    isDestinationSet = false;
}

void GoalExplore::Activate() {
    status = GoalStatus::Active;
    RemoveAllSubgoals();
    if (!isDestinationSet) {
        ChooseDestination();
    }
    AddOwnSubgoal(wander.Start(Owner()));
    Owner().GetPathPlanner().RequestPathTo(currentDestination);
}

void GoalExplore::ChooseDestination() {
    ArenaMap& map = *Owner().Context().map;
    Node* node = map.GetRandomMovableNode(Owner().Pos());
    if (node == nullptr) {
        // Off the grid, or walls all around: any walkable node of the map will do.
        node = map.GetRandomMovableNode();
    }
    currentDestination = node->worldPosition.XY();
    isDestinationSet = true;
}

GoalStatus GoalExplore::Process() {
    ActivateIfInactive();
    status = ProcessSubgoals();
    return status;
}

// Leaves the subgoals running: the locomotion goes on until the next goal commands it.
void GoalExplore::Terminate() {}

bool GoalExplore::HandleMessage(const Telegram& msg) {
    if (ForwardMessageToFrontMostSubgoal(msg)) {
        return true;
    }
    switch (msg.type) {
        case MessageType::NoPathAvailable:
            status = GoalStatus::Failed;  // the wander goal stays on the stack
            return true;
        case MessageType::PathReady:
            RemoveAllSubgoals();
            AddOwnSubgoal(followPath.Start(Owner(), Owner().GetPathPlanner(), true));
            return true;
        default:
            return false;
    }
}

}  // namespace tanks
