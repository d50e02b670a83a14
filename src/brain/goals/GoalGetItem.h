#pragma once
// Fetches the nearest available item of a kind: wanders while the item search runs, then
// follows the path to the item. Ends when the bot arrives, or as soon as the item found is
// taken (by anyone); fails when the search finds nothing.
//
// A search started before the next match began may still answer with an item of the
// match that has ended. Such items are retired, not freed (see Trigger.h), so the answer
// is safe to look at; the goal treats it as a failed search and the brain decides again.
#include "brain/goals/GoalComposite.h"
#include "vocabulary/Config.h"

namespace tanks {

class Trigger;

class GoalGetItem : public GoalComposite {
public:
    GoalGetItem(Tank& bot, ItemType item)
        : GoalComposite(&bot, GoalType::GetItem), itemType(item) {}

    void Activate() override;
    GoalStatus Process() override;
    void Terminate() override;
    bool HandleMessage(const Telegram& msg) override;

    ItemType GetItemType() const { return itemType; }
    // The item's trigger found by the search, or null before the path is known (not owned).
    Trigger* GiverTrigger() const { return giverTrigger; }

private:
    bool HasItemBeenStolen() const;

    ItemType itemType;
    Trigger* giverTrigger = nullptr;
};

}  // namespace tanks
