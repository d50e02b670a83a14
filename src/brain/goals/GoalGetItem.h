#pragma once
// Fetches the nearest available item of a kind: wanders while the item search runs, then
// follows the path to the item. Ends when the bot arrives, or as soon as the item found is
// taken (by anyone) or gone; fails when the search finds nothing.
//
// The goal holds the item's handle, not the item, and looks it up in the trigger system
// each time it asks, so the trigger system may free the item whenever it likes. A search
// started before the next match began may answer after the items of the match that ended
// were freed: the tank reports such an answer as a failed search (see Tank), and the brain
// decides again.
#include "brain/goals/GoalComposite.h"
#include "brain/goals/GoalFollowPath.h"
#include "brain/goals/GoalWander.h"
#include "space/nav/ItemSource.h"
#include "vocabulary/Config.h"

namespace tanks {

class Trigger;

class GoalGetItem : public GoalComposite {
public:
    GoalGetItem(Tank& bot, ItemType item);
    // As the constructor leaves it (see GoalSlot).
    void Restart(ItemType item);

    void Activate() override;
    GoalStatus Process() override;
    void Terminate() override;
    bool HandleMessage(const Telegram& msg) override;

    ItemType GetItemType() const { return itemType; }
    // The item's trigger found by the search, or null before the path is known and once
    // the item is gone (not owned; valid until the trigger system next changes).
    Trigger* GiverTrigger() const;

private:
    bool HasItemBeenStolen() const;

    ItemType itemType;
    ItemHandle giverItem;  // unset until a path to an item is known
    GoalSlot<GoalWander> wander;
    GoalSlot<GoalFollowPath> followPath;
};

}  // namespace tanks
