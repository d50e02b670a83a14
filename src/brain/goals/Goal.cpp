/*
 * Gives goals their default behaviour, which declines messages and refuses subgoals, and the
 * guarded status changes derived goals build on.
 */
#include "brain/goals/Goal.h"

#include <array>
#include <stdexcept>

namespace tanks {

std::string_view GoalTypeName(GoalType type) {
    // Indexed by the enumeration's value, so the order here must match GoalType.
    static constexpr std::array<std::string_view, 11> names = {
        "Wander",     "TraverseEdge", "SeekToPosition", "DodgeSideToSide",
        "Think",      "FollowPath",   "MoveToPosition", "AttackTarget",
        "HuntTarget", "Explore",      "GetItem"};
    const auto index = static_cast<std::size_t>(type);
    // A negative type wraps to a huge index and also yields "Unknown".
    return index < names.size() ? names[index] : std::string_view("Unknown");
}

bool Goal::HandleMessage(const Telegram&) {
    return false;
}

void Goal::AddSubgoal(std::unique_ptr<Goal>) {
    throw std::logic_error("Cannot add goals to atomic goals");
}

void Goal::ActivateIfInactive() {
    if (status == GoalStatus::Inactive) {
        Activate();
    }
}

void Goal::ReactivateIfFailed() {
    if (status == GoalStatus::Failed) {
        // Only the status changes; the next ActivateIfInactive() does the activating.
        status = GoalStatus::Inactive;
    }
}

}  // namespace tanks
