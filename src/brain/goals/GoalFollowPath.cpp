/*
 * Hands a list of points to the bot's locomotion and watches for arrival at the last one. The path
 * is set by construction or Restart(), passed on by Activate(), and given up by Terminate(), which
 * halts the bot.
 */
#include "brain/goals/GoalFollowPath.h"

#include <utility>

#include "agent/Tank.h"
#include "space/locomotion/Movement.h"
#include "space/nav/PathPlanner.h"

namespace tanks {

GoalFollowPath::GoalFollowPath(Tank& bot, std::vector<Vector2> path, bool changeHeading)
    : Goal(&bot, GoalType::FollowPath),
      movePath(std::move(path)),
      isChangingHeading(changeHeading) {
    // The moved-in vector brings its own storage, so the room is made afterwards.
    movePath.reserve(PathRoom);
}

GoalFollowPath::GoalFollowPath(Tank& bot, const PathPlanner& planner, bool changeHeading)
    : Goal(&bot, GoalType::FollowPath), isChangingHeading(changeHeading) {
    movePath.reserve(PathRoom);
    planner.CopyPath(movePath);
}

void GoalFollowPath::Restart(const std::vector<Vector2>& path, bool changeHeading) {
    status = GoalStatus::Inactive;
    // Copies into the existing storage, allocating only when the new path exceeds its capacity.
    movePath.assign(path.begin(), path.end());
    isChangingHeading = changeHeading;
}

void GoalFollowPath::Restart(const PathPlanner& planner, bool changeHeading) {
    status = GoalStatus::Inactive;
    planner.CopyPath(movePath);
    isChangingHeading = changeHeading;
}

void GoalFollowPath::Activate() {
    // The locomotion copies the points, so it may go on after this goal is discarded.
    status = Owner().GetMovement().GoPath(movePath, isChangingHeading) ? GoalStatus::Active
                                                                       : GoalStatus::Failed;
}

GoalStatus GoalFollowPath::Process() {
    ActivateIfInactive();
    // An empty path has no last point and never completes here. The test also runs after a failed
    // activation, so a bot already at the end completes even if GoPath() returned false.
    if (!movePath.empty() && Owner().IsAtPosition(movePath.back())) {
        status = GoalStatus::Completed;
    }
    return status;
}

void GoalFollowPath::Terminate() {
    // The locomotion follows its own copy of the points, so it has to be told to stop.
    Owner().GetMovement().Stop();
    status = GoalStatus::Completed;
}

}  // namespace tanks
