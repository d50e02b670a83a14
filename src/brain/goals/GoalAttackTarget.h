#pragma once
// Engages the current target: strafes while the target can be seen and hit, moves towards
// it when both sides are blocked, hunts it when it is out of sight. It never fails: a
// failed or restarting subgoal makes it decide afresh at its next Process().
#include "brain/goals/GoalDodgeSideToSide.h"
#include "brain/goals/GoalHuntTarget.h"
#include "brain/goals/GoalMoveToPosition.h"
#include "brain/goals/GoalOnTarget.h"

namespace tanks {

class GoalAttackTarget : public GoalOnTarget {
public:
    // The dodge goal draws its side when made, so it is made on first use.
    explicit GoalAttackTarget(Tank& bot) : GoalOnTarget(&bot, GoalType::AttackTarget) {
        moveToPosition.Prepare(bot, Vector2{}, true);
        hunt.Prepare(bot);
    }
    // As the constructor leaves it (see GoalSlot).
    void Restart() { RestartComposite(); }

    void Activate() override;
    GoalStatus Process() override;
    void Terminate() override;

private:
    GoalSlot<GoalDodgeSideToSide> dodge;
    GoalSlot<GoalMoveToPosition> moveToPosition;
    GoalSlot<GoalHuntTarget> hunt;
};

}  // namespace tanks
