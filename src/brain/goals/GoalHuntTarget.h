#pragma once
// Goes after a target that is out of sight: to where it was last sensed, or exploring when
// that place is unknown or already reached. Ends as soon as the target is seen again.
#include "brain/goals/GoalComposite.h"

namespace tanks {

class GoalHuntTarget : public GoalComposite {
public:
    explicit GoalHuntTarget(Tank& bot) : GoalComposite(&bot, GoalType::HuntTarget) {}

    void Activate() override;
    GoalStatus Process() override;
    void Terminate() override;
};

}  // namespace tanks
