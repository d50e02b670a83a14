/*
 * Counts a trigger's remaining seconds down and, at zero, marks it for removal by its owner.
 */
#include "arms/triggers/TriggerLimitedLifetime.h"

namespace tanks {

void TriggerLimitedLifetime::Setup(float time) {
    Trigger::Setup();
    lifeTime = time;
}

void TriggerLimitedLifetime::UpdateGame(float deltaTime) {
    lifeTime -= deltaTime;
    if (lifeTime <= 0.0f)
        SetToBeRemoved(true);
}

}  // namespace tanks
