/*
 * Counts down by frame time: with period 0.5 and frames of 0.2 s, every third frame is ready.
 */
#include "entity/Regulator.h"

namespace tanks {

void Regulator::UpdateGame(float deltaTime) {
    isReady = false;
    nextUpdateTime -= deltaTime;
    if (nextUpdateTime <= 0.0f) {
        isReady = true;
        nextUpdateTime = updatePeriod;
    }
}

}  // namespace tanks
