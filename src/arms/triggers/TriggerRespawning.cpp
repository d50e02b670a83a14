/*
 * Supplies the hide and return cycle of items: DeActivate hides one and draws a new delay, and
 * CountDown shows it again when that has run out.
 */
#include "arms/triggers/TriggerRespawning.h"

#include "agent/Tank.h"
#include "platform/Random.h"
#include "vocabulary/Config.h"

namespace tanks {

void TriggerRespawning::UpdateGame(float deltaTime) {
    CountDown(deltaTime);
}

void TriggerRespawning::CountDown(float deltaTime) {
    timeRemainingUntilRespawn -= deltaTime;
    if (timeRemainingUntilRespawn <= 0.0f && !IsActive())
        SetActive();
}

void TriggerRespawning::PlaceItem(Vector2 pos, int nodeIdx) {
    Trigger::Setup();
    SetPos(pos);
    SetScale(1.0f);
    // Set after the base setup, which resets the node to -1.
    SetGraphNodeIndex(nodeIdx);
    AddCircularTriggerRegion(Pos(), Config::ItemRadius);
}

bool TriggerRespawning::CanBeTakenBy(const Tank& tank) const {
    return IsActive() && IsTouchingTrigger(tank.Pos(), tank.BRadius());
}

void TriggerRespawning::DeActivate() {
    SetInactive();
    // With a base delay of 50 s the item returns after 25 to 100 s.
    timeRemainingUntilRespawn = timeBetweenRespawns * Random::Range(0.5f, 2.0f);
}

}  // namespace tanks
