#pragma once
// Drives the bot's locomotion along a planned path. The goal keeps its own copy of the
// points, and the locomotion keeps another, so a path started by a goal that has been
// discarded is still followed safely. A restarted goal copies the new path into the room
// of the old one.
#include <vector>

#include "brain/goals/Goal.h"
#include "platform/Vector2.h"

namespace tanks {

class GoalFollowPath : public Goal {
public:
    GoalFollowPath(Tank& bot, std::vector<Vector2> path, bool changeHeading);
    // As the constructor leaves it (see GoalSlot).
    void Restart(const std::vector<Vector2>& path, bool changeHeading);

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
