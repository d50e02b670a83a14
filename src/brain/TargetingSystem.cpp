/*
 * Chooses one opponent for a tank out of those its sensory memory recently sensed, and answers
 * questions about it. UpdateGame makes the choice; the queries then pass the stored pointer to the
 * sensory memory, so their answers follow new sensing even while the target stays the same.
 */
#include "brain/TargetingSystem.h"

#include <limits>

#include "agent/Tank.h"
#include "brain/SensoryMemory.h"

namespace tanks {

TargetingSystem::TargetingSystem(Tank& pOwner) : owner(pOwner) {}

void TargetingSystem::UpdateGame() {
    // Clearing first means that a refresh with nobody sensed ends without a target.
    ClearTarget();
    float closestSq = std::numeric_limits<float>::max();
    owner.GetSensoryMemory().GetListOfRecentlySensedOpponents(sensedOpponents);
    for (Tank* bot : sensedOpponents) {
        if (!bot->IsAlive() || bot == &owner) {
            continue;
        }
        // The opponent's true position, not where it was last sensed.
        const float distSq = Vector2::DistanceSq(owner.Pos(), bot->Pos());
        // The strict comparison keeps the earlier record when two opponents are equally far away.
        if (distSq < closestSq) {
            closestSq = distSq;
            currentTarget = bot;
        }
    }
}

bool TargetingSystem::IsTargetPresent() const {
    // A dead target is not cleared here, so GetTarget can still return it until the next refresh.
    return currentTarget != nullptr && currentTarget->IsAlive();
}

bool TargetingSystem::IsTargetWithinFOV() const {
    return IsTargetPresent() && owner.GetSensoryMemory().IsOpponentWithinFOV(currentTarget);
}

bool TargetingSystem::IsTargetShootable() const {
    return IsTargetPresent() && owner.GetSensoryMemory().IsOpponentShootable(currentTarget);
}

Vector2 TargetingSystem::GetLastRecordedPosition() const {
    // Without a target the null pointer finds no record, and the answer is the memory's default
    // position.
    return owner.GetSensoryMemory().GetLastRecordedPositionOfOpponent(currentTarget);
}

float TargetingSystem::GetTimeTargetHasBeenVisible() const {
    return owner.GetSensoryMemory().GetTimeOpponentHasBeenVisible(currentTarget);
}

float TargetingSystem::GetTimeTargetHasBeenOutOfView() const {
    return owner.GetSensoryMemory().GetTimeOpponentHasBeenOutOfView(currentTarget);
}

}  // namespace tanks
