#pragma once
// Drives the bot's locomotion along a planned path. The goal keeps its own copy of the
// points, and the locomotion keeps another, so a path started by a goal that has been
// discarded is still followed safely. A restarted goal copies the new path into the room
// of the old one, or takes it from the planner straight into that room.
#include <cstddef>
#include <vector>

#include "brain/goals/Goal.h"
#include "platform/Vector2.h"

namespace tanks {

class PathPlanner;

class GoalFollowPath : public Goal {
public:
    // Points the goal has room for from the start; a longer path grows it.
    static constexpr std::size_t PathRoom = 64;

    GoalFollowPath(Tank& bot, std::vector<Vector2> path, bool changeHeading);
    // The planner's last path, copied under its lock.
    GoalFollowPath(Tank& bot, const PathPlanner& planner, bool changeHeading);
    // As the constructors leave it (see GoalSlot), reusing the room of the old path.
    void Restart(const std::vector<Vector2>& path, bool changeHeading);
    void Restart(const PathPlanner& planner, bool changeHeading);

    void Activate() override;
    // Completed once the bot is at the path's last point.
    GoalStatus Process() override;
    void Terminate() override;

    const std::vector<Vector2>& MovePath() const { return movePath; }
    bool IsChangingHeading() const { return isChangingHeading; }

private:
    std::vector<Vector2> movePath;
    bool isChangingHeading;
};

}  // namespace tanks
