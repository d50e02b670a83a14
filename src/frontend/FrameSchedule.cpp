/*
 * Keeps the time the next frame is due and moves it on by one interval at each call.
 */
#include "frontend/FrameSchedule.h"

namespace tanks::frontend {
namespace {

constexpr double kShortestInterval = 1.0 / 1000.0;

}  // namespace

FrameSchedule::FrameSchedule(double frameInterval) {
    SetInterval(frameInterval);
}

void FrameSchedule::SetInterval(double value) {
    // Zero, negative and NaN values also take the shortest interval, so the due time moves
    // forward.
    interval = value > kShortestInterval ? value : kShortestInterval;
}

double FrameSchedule::WaitAfterFrame(double now) {
    if (!started) {
        started = true;
        nextDue = now;
    }
    nextDue += interval;
    if (nextDue <= now) {
        nextDue = now;  // late: begin now and keep the rhythm from here
        return 0.0;
    }
    return nextDue - now;
}

}  // namespace tanks::frontend
