#pragma once
// Runs a step at most once per period: the owner calls UpdateGame once per frame with the
// frame's time and reads IsReady after it in the same frame. A fresh regulator is ready on
// its first update; afterwards on the first frame in which at least the period has
// accumulated since the last ready frame (the overshoot is dropped, not carried over).
//
// Units: seconds of game time.
namespace tanks {

class Regulator {
public:
    // [Limit: >= 0] [Units: seconds]
    explicit Regulator(float period) : updatePeriod(period) {}

    void UpdateGame(float deltaTime);
    // True for exactly the frame in which the period ran out.
    bool IsReady() const { return isReady; }

    float UpdatePeriod() const { return updatePeriod; }
    // Seconds left until the next ready frame.
    float NextUpdateTime() const { return nextUpdateTime; }

private:
    float updatePeriod;
    float nextUpdateTime = 0.0f;
    bool isReady = false;
};

}  // namespace tanks
