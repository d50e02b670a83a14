#pragma once
// Drives the bot to a random walkable spot near it. The destination is chosen on the
// first activation only. Terminating the goal leaves its subgoals running, so the
// locomotion carries on until the next goal commands it.
//
// When the map has no walkable node in the window around the bot (it stands off the grid,
// or the window is all walls) the goal takes a random walkable node anywhere on the map
// instead (a map always has one), so the bot still gets somewhere.
#include "brain/goals/GoalComposite.h"
#include "brain/goals/GoalFollowPath.h"
#include "brain/goals/GoalWander.h"
#include "platform/Vector2.h"

namespace tanks {

class GoalExplore : public GoalComposite {
public:
    explicit GoalExplore(Tank& bot);
    // As the constructor leaves it: no destination yet (see GoalSlot).
    void Restart();

    void Activate() override;
    GoalStatus Process() override;
    void Terminate() override;
    bool HandleMessage(const Telegram& msg) override;

    Vector2 CurrentDestination() const { return currentDestination; }
    bool IsDestinationSet() const { return isDestinationSet; }

private:
    void ChooseDestination();

    Vector2 currentDestination;
    bool isDestinationSet = false;
    GoalSlot<GoalWander> wander;
    GoalSlot<GoalFollowPath> followPath;
};

}  // namespace tanks
