#include "frontend/FrameSchedule.h"

namespace tanks::frontend {
namespace {

constexpr double kShortestInterval = 1.0 / 1000.0;

}  // namespace

FrameSchedule::FrameSchedule(double interval) {
    SetInterval(interval);
}

void FrameSchedule::SetInterval(double interval) {
    interval_ = interval > kShortestInterval ? interval : kShortestInterval;
}

double FrameSchedule::WaitAfterFrame(double now) {
    if (!started_) {
        started_ = true;
        nextDue_ = now;
    }
    nextDue_ += interval_;
    if (nextDue_ <= now) {
        nextDue_ = now;  // late: begin now and keep the rhythm from here
        return 0.0;
    }
    return nextDue_ - now;
}

}  // namespace tanks::frontend
