#pragma once
// A trigger that disappears when taken and comes back after a random delay: the items.
#include "arms/triggers/Trigger.h"

namespace tanks {

class TriggerRespawning : public Trigger {
public:
    // Counts down; once the count reaches 0 an inactive trigger becomes active again (the
    // count keeps falling while the trigger is active).
    void UpdateGame(float deltaTime) override;
    // Hidden for timeBetweenRespawns x a uniform factor in [0.5, 2].
    void DeActivate();
    void SetRespawnDelay(float time) { timeBetweenRespawns = time; }

    // [Units: seconds]
    float TimeBetweenRespawns() const { return timeBetweenRespawns; }
    float TimeRemainingUntilRespawn() const { return timeRemainingUntilRespawn; }

protected:
    using Trigger::Trigger;
    // The count-down and re-activation of UpdateGame.
    void CountDown(float deltaTime);
    // The item set-up shared by the kinds: the base setup, then at pos on the grid node
    // nodeIdx with scale 1 (bounding radius 0.5) and a circle of the item radius.
    void PlaceItem(Vector2 pos, int nodeIdx);
    // Active, and its region touches the tank.
    bool CanBeTakenBy(const Tank& tank) const;

    float timeBetweenRespawns = 0.0f;
    float timeRemainingUntilRespawn = 0.0f;
};

}  // namespace tanks
