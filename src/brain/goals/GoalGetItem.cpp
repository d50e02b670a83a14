/*
 * Fetches an item in two stages that share one subgoal stack. Activation pushes a wander goal and
 * asks the path planner for a route to the item type; the answer comes later as a message, which
 * swaps the wander goal for one that follows the path. The handle giverItem joins the stages: the
 * theft check is off while it is unset, and once it is set each Process call looks the trigger up
 * again.
 */
#include "brain/goals/GoalGetItem.h"

#include "agent/BattleContext.h"
#include "agent/Tank.h"
#include "arms/triggers/Trigger.h"
#include "arms/triggers/TriggerSystem.h"
#include "entity/Telegram.h"
#include "space/nav/PathPlanner.h"

namespace tanks {

GoalGetItem::GoalGetItem(Tank& bot, ItemType item)
    : GoalComposite(&bot, GoalType::GetItem), itemType(item) {
    wander.Prepare(bot);
    followPath.Prepare(bot, std::vector<Vector2>{}, true);
}

void GoalGetItem::Restart(ItemType item) {
    RestartComposite();
    itemType = item;
    giverItem = ItemHandle{};
}

void GoalGetItem::Activate() {
    status = GoalStatus::Active;
    giverItem = ItemHandle{};
    AddOwnSubgoal(wander.Start(Owner()));
    Owner().GetPathPlanner().RequestPathTo(itemType);
}

GoalStatus GoalGetItem::Process() {
    ActivateIfInactive();
    // Tested before the subgoals run, so no further step is taken towards an item that is gone.
    if (HasItemBeenStolen()) {
        Terminate();
        return status;
    }
    status = ProcessSubgoals();
    return status;
}

Trigger* GoalGetItem::GiverTrigger() const {
    const TriggerSystem* triggers = Owner().Context().triggers;
    return triggers != nullptr ? triggers->Find(giverItem) : nullptr;
}

// Taken by anyone, or gone with its match.
bool GoalGetItem::HasItemBeenStolen() const {
    if (!giverItem.IsSet()) {
        return false;
    }
    const Trigger* giver = GiverTrigger();
    return giver == nullptr || !giver->IsActive();
}

bool GoalGetItem::HandleMessage(const Telegram& msg) {
    // The switch below sees only the messages that the front-most subgoal did not handle.
    if (ForwardMessageToFrontMostSubgoal(msg)) {
        return true;
    }
    switch (msg.type) {
        case MessageType::NoPathAvailable:
            status = GoalStatus::Failed;
            return true;
        case MessageType::PathReady: {
            const auto* found = static_cast<const Trigger*>(msg.extraInfo);
            RemoveAllSubgoals();
            AddOwnSubgoal(followPath.Start(Owner(), Owner().GetPathPlanner(), true));
            // Without a trigger the handle stays unset, so HasItemBeenStolen keeps answering false
            // and the path is followed regardless.
            giverItem = found != nullptr ? found->Handle() : ItemHandle{};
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
