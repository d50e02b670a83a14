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
    float real = realSeconds > 0.0f ? realSeconds : 0.0f;
    realTime_ += real;
    unscaledDeltaTime_ = real < maximumDeltaTime_ ? real : maximumDeltaTime_;
    deltaTime_ = unscaledDeltaTime_ * timeScale_;
    sceneTime_ += deltaTime_;
    smoothDeltaTime_ = frameCount_ == 0
                           ? deltaTime_
                           : smoothDeltaTime_ + (deltaTime_ - smoothDeltaTime_) * kSmoothing;
    ++frameCount_;
}

void Clock::ResetSceneTime() {
    sceneTime_ = 0.0;
}

void Clock::Reset() {
    *this = Clock();
}

}  // namespace tanks
