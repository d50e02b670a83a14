#include "brain/goals/GoalComposite.h"

#include "brain/goals/GoalGetItem.h"

namespace tanks {

// Subgoals still on the stack when the composite goes away are simply discarded: the
// owner of the brain is being destroyed with them.
GoalComposite::~GoalComposite() = default;

GoalComposite::GoalComposite(Tank* bot, GoalType goalType) : Goal(bot, goalType) {
    subGoals.reserve(StackRoom);
}

void GoalComposite::AddSubgoal(std::unique_ptr<Goal> goal) {
    subGoals.emplace_back(std::move(goal));
}

void GoalComposite::AddOwnSubgoal(Goal& goal) {
    subGoals.emplace_back(goal);
}

void GoalComposite::RestartComposite() {
    status = GoalStatus::Inactive;
    subGoals.clear();
}

bool GoalComposite::HandleMessage(const Telegram& msg) {
    return ForwardMessageToFrontMostSubgoal(msg);
}

void GoalComposite::RemoveAllSubgoals() {
    while (!subGoals.empty()) {
        PopFront();
    }
}

bool GoalComposite::ForwardMessageToFrontMostSubgoal(const Telegram& msg) {
    return !subGoals.empty() && subGoals.back()->HandleMessage(msg);
}

GoalStatus GoalComposite::ProcessSubgoals() {
    if (!subGoals.empty() && (subGoals.back()->IsComplete() || subGoals.back()->HasFailed())) {
        PopFront();
    }
    if (subGoals.empty()) {
        return GoalStatus::Completed;
    }
    const GoalStatus result = subGoals.back()->Process();
    if (result != GoalStatus::Completed) {
        return result;
    }
    PopFront();
    return subGoals.empty() ? GoalStatus::Completed : GoalStatus::Active;
}

bool GoalComposite::IsNotPresent(GoalType goalType) const {
    return subGoals.empty() || subGoals.back()->GetGoalType() != goalType;
}

bool GoalComposite::IsPresentGetItem(ItemType itemType) const {
    if (subGoals.empty() || subGoals.back()->GetGoalType() != GoalType::GetItem) {
        return false;
    }
    return static_cast<const GoalGetItem&>(*subGoals.back()).GetItemType() == itemType;
}

void GoalComposite::PopFront() {
    // Taken off the stack before Terminate(), so a terminating goal never sees itself listed.
    Subgoal goal = std::move(subGoals.back());
    subGoals.pop_back();
    goal->Terminate();
}

}  // namespace tanks
