/*
 * Turns the real length of each frame into clamped, scaled and smoothed game time.
 */
#include "platform/Clock.h"

namespace tanks {
namespace {

// Weight of the newest frame in the smoothed frame time.
constexpr float kSmoothing = 0.2f;

}  // namespace

Clock& Clock::Main() {
    static Clock clock;
    return clock;
}

void Clock::Tick(float realSeconds) {
    // A value that is not a number fails this comparison and counts as 0 too.
    float real = realSeconds > 0.0f ? realSeconds : 0.0f;
    realTime += real;
    unscaledDeltaTime = real < maximumDeltaTime ? real : maximumDeltaTime;
    deltaTime = unscaledDeltaTime * timeScale;
    sceneTime += deltaTime;
    // The first frame has no history and is taken whole; later, a step from 0.1 to 0.2 gives 0.12.
    smoothDeltaTime =
        frameCount == 0 ? deltaTime : smoothDeltaTime + (deltaTime - smoothDeltaTime) * kSmoothing;
    ++frameCount;
}

void Clock::ResetSceneTime() {
    sceneTime = 0.0;
}

void Clock::Reset() {
    *this = Clock();
}

}  // namespace tanks
