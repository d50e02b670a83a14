#pragma once
// Keeps the bot wandering near where it is until its parent removes the goal; used while
// a path search runs so that the bot looks busy.
#include "brain/goals/Goal.h"

namespace tanks {

class GoalWander : public Goal {
public:
    explicit GoalWander(Tank& bot) : Goal(&bot, GoalType::Wander) {}
    // As the constructor leaves it (see GoalSlot).
    void Restart() { status = GoalStatus::Inactive; }

    void Activate() override;
    GoalStatus Process() override;
    void Terminate() override;
};

}  // namespace tanks
