#pragma once
// Keeps the frame rate steady and the processor idle between frames.
//
// Without vsync the game would draw as fast as it can (hundreds of frames a second under
// a virtual display), so the pacer caps it at 60 frames a second. With vsync it still
// caps at the display's refresh rate (at least 60), which costs nothing when vsync works
// and saves the processor when a driver claims vsync but does not wait. Each wait sleeps
// for most of the gap and spins only for the last fraction of a millisecond.
#include "frontend/FrameSchedule.h"

namespace tanks::frontend {

class FramePacer {
public:
    static constexpr double kDefaultRate = 60.0;
    // [Units: seconds] The last part of a wait spent spinning, not sleeping.
    static constexpr double kSpinTime = 0.0008;

    // [Units: frames per second]
    explicit FramePacer(double rate = kDefaultRate);

    // The cap for a renderer with or without vsync on a display of `refreshRate` Hz.
    static double RateFor(bool vsync, int refreshRate);
    void SetRate(double rate) { schedule.SetInterval(1.0 / rate); }
    double Rate() const { return 1.0 / schedule.Interval(); }

    // After a frame is presented: waits until the next one is due.
    void WaitForNextFrame();
    // After a pause (minimised, loading): the next frame is not counted as late.
    void Restart() { schedule.Restart(); }

    // [Units: seconds] Time from a steady clock (SDL's performance counter).
    static double Now();

private:
    FrameSchedule schedule;
};

}  // namespace tanks::frontend
