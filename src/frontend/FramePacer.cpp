/*
 * Holds a loop to a steady rate: the schedule says how long to wait, and WaitForNextFrame sleeps
 * through most of that and spins out the rest.
 */
#include "frontend/FramePacer.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <thread>

namespace tanks::frontend {

FramePacer::FramePacer(double rate) : schedule(1.0 / rate) {}

double FramePacer::RateFor(bool vsync, int refreshRate) {
    if (!vsync)
        return kDefaultRate;
    // A refresh rate given as 0 also ends up at the default.
    return std::max(kDefaultRate, static_cast<double>(refreshRate));
}

double FramePacer::Now() {
    static const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    return static_cast<double>(SDL_GetPerformanceCounter()) / frequency;
}

void FramePacer::WaitForNextFrame() {
    const double start = Now();
    const double due = start + schedule.WaitAfterFrame(start);
    // A wait of 10 ms sleeps for 9.2; one under 0.8 only spins.
    const double sleep = due - start - kSpinTime;
    if (sleep > 0.0)
        std::this_thread::sleep_for(std::chrono::duration<double>(sleep));
    while (Now() < due) {
        // the last fraction of a millisecond: sleeping could overshoot it
    }
}

}  // namespace tanks::frontend
