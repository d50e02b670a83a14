#pragma once
// The common start of the goals that deal with the bot's current target (attack, hunt):
// they decide afresh on every activation and complete at once without a target.
#include "brain/goals/GoalComposite.h"

namespace tanks {

class TargetingSystem;

class GoalOnTarget : public GoalComposite {
public:
    using GoalComposite::GoalComposite;

protected:
    // Status Active and an empty stack; then the bot's targeting system, or null (and the
    // status Completed) when no target is present.
    const TargetingSystem* BeginOnTarget();
};

}  // namespace tanks
