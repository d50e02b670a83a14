#include "arms/triggers/TriggerRespawning.h"

#include "platform/Random.h"

namespace tanks {

void TriggerRespawning::UpdateGame(float deltaTime) {
    CountDown(deltaTime);
}

void TriggerRespawning::CountDown(float deltaTime) {
    timeRemainingUntilRespawn -= deltaTime;
    if (timeRemainingUntilRespawn <= 0.0f && !IsActive())
        SetActive();
}

void TriggerRespawning::DeActivate() {
    SetInactive();
    timeRemainingUntilRespawn = timeBetweenRespawns * Random::Range(0.5f, 2.0f);
}

}  // namespace tanks
