#pragma once
// When each frame should begin, for a steady frame rate.
//
// Frames are due one interval apart. Asked after a frame, the schedule says how long to
// wait until the next one is due. A frame that ran late starts the next at once and the
// schedule carries on from there, so a slow frame never causes a burst of quick ones.
// The first call sets the rhythm going: the next frame is due one interval after it.
namespace tanks::frontend {

class FrameSchedule {
public:
    // [Units: seconds] [Limit: > 0]
    explicit FrameSchedule(double frameInterval);

    double Interval() const { return interval; }
    void SetInterval(double value);

    // [Units: seconds] The wait before the next frame, given the time now; >= 0.
    double WaitAfterFrame(double now);
    // Forget the schedule: the next frame is due one interval after the next call.
    void Restart() { started = false; }

private:
    double interval;
    double nextDue = 0.0;
    bool started = false;
};

}  // namespace tanks::frontend
