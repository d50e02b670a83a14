#pragma once
// Moves the bot to a position: wanders while the path search runs, then follows the path.
// A path that cannot be started makes the goal start over; a search without a result
// fails it.
#include "brain/goals/GoalComposite.h"
#include "brain/goals/GoalFollowPath.h"
#include "brain/goals/GoalWander.h"
#include "platform/Vector2.h"

namespace tanks {

class GoalMoveToPosition : public GoalComposite {
public:
    GoalMoveToPosition(Tank& bot, Vector2 pos, bool changeHeading);
    // As the constructor leaves it (see GoalSlot).
    void Restart(Vector2 pos, bool changeHeading);

    void Activate() override;
    GoalStatus Process() override;
    void Terminate() override;
    bool HandleMessage(const Telegram& msg) override;

    Vector2 Destination() const { return destination; }

private:
    Vector2 destination;
    bool isChangingHeading;
    GoalSlot<GoalWander> wander;
    GoalSlot<GoalFollowPath> followPath;
};

}  // namespace tanks
