#include "brain/goals/GoalGetItem.h"

#include <memory>

#include "agent/Tank.h"
#include "entity/Telegram.h"
#include "arms/triggers/Trigger.h"
#include "brain/goals/GoalFollowPath.h"
#include "brain/goals/GoalWander.h"
#include "space/nav/PathPlanner.h"

namespace tanks {

void GoalGetItem::Activate() {
    status = GoalStatus::Active;
    giverTrigger = nullptr;
    AddSubgoal(std::make_unique<GoalWander>(Owner()));
    Owner().GetPathPlanner().RequestPathTo(itemType);
}

GoalStatus GoalGetItem::Process() {
    ActivateIfInactive();
    if (HasItemBeenStolen()) {
        Terminate();
        return status;
    }
    status = ProcessSubgoals();
    return status;
}

bool GoalGetItem::HasItemBeenStolen() const {
    return giverTrigger != nullptr && (!giverTrigger->IsActive() || giverTrigger->IsRetired());
}

bool GoalGetItem::HandleMessage(const Telegram& msg) {
    if (ForwardMessageToFrontMostSubgoal(msg)) {
        return true;
    }
    switch (msg.type) {
        case MessageType::NoPathAvailable:
            status = GoalStatus::Failed;
            return true;
        case MessageType::PathReady: {
            auto* found = static_cast<Trigger*>(msg.extraInfo);
            if (found != nullptr && found->IsRetired()) {
                status = GoalStatus::Failed;  // an answer from a match that has ended
                return true;
            }
            RemoveAllSubgoals();
            AddSubgoal(std::make_unique<GoalFollowPath>(Owner(), Owner().GetPathPlanner().GetPath(),
                                                        true));
            giverTrigger = found;
            return true;
        }
        default:
            return false;
    }
}

// Its subgoals are left running.
void GoalGetItem::Terminate() {
    status = GoalStatus::Completed;
}

}  // namespace tanks
