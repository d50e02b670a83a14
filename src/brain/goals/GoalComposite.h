#pragma once
// A goal that reaches its aim through a stack of subgoals, of which only the front-most
// (the top of the stack) runs. The composite owns its subgoals: a subgoal leaves the stack
// through Terminate() and is then destroyed.
#include <memory>
#include <vector>

#include "brain/goals/Goal.h"
#include "vocabulary/Config.h"

namespace tanks {

class GoalComposite : public Goal {
public:
    using Goal::Goal;
    ~GoalComposite() override;

    // Pushes the goal on top: it becomes the front-most subgoal at once.
    void AddSubgoal(std::unique_ptr<Goal> goal) override;
    // The front-most subgoal sees the message first; the composite itself consumes nothing.
    bool HandleMessage(const Telegram& msg) override;
    // Pops and terminates every subgoal, front-most first.
    void RemoveAllSubgoals();

    // The stack, bottom first (the front-most subgoal is the last entry).
    const std::vector<std::unique_ptr<Goal>>& SubGoals() const { return subGoals; }
    // The front-most subgoal, or null.
    Goal* FrontMost() const { return subGoals.empty() ? nullptr : subGoals.back().get(); }

protected:
    bool ForwardMessageToFrontMostSubgoal(const Telegram& msg);
    // Removes at most one finished subgoal, then processes the front-most one.
    GoalStatus ProcessSubgoals();
    // True when the stack is empty or the front-most subgoal is of another type.
    bool IsNotPresent(GoalType goalType) const;
    // True when the front-most subgoal fetches items of that type.
    bool IsPresentGetItem(ItemType itemType) const;

private:
    void PopFront();

    std::vector<std::unique_ptr<Goal>> subGoals;
};

}  // namespace tanks
