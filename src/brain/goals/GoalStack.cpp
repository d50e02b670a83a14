#include "brain/goals/GoalStack.h"

#include "brain/goals/GoalComposite.h"

namespace tanks {

std::string DescribeGoalStack(const Goal& root) {
    std::string text(GoalTypeName(root.GetGoalType()));
    const auto* composite = dynamic_cast<const GoalComposite*>(&root);
    if (composite == nullptr) {
        return text;
    }
    // Every subgoal of the stack, the front-most first, each with its own subtree.
    const auto& stack = composite->SubGoals();
    if (stack.empty()) {
        return text;
    }
    text += " > ";
    for (auto it = stack.rbegin(); it != stack.rend(); ++it) {
        if (it != stack.rbegin()) {
            text += " | ";
        }
        text += DescribeGoalStack(**it);
    }
    return text;
}

}  // namespace tanks
