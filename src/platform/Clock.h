#pragma once
// Game time. The front end (or the simulator, with a fixed step) calls Tick once per
// frame with the real seconds the frame took; nothing here reads the wall clock, so a
// simulated battle repeats exactly.
//
// - Time(): scaled seconds since the battle scene was loaded (ResetSceneTime); it stops
//   while paused (time scale 0) and runs faster when sped up.
// - DeltaTime(): this frame's scaled seconds; 0 while paused.
// - RealTime(): real seconds since the clock started, never scaled.
// - SmoothDeltaTime(): a smoothed DeltaTime, for effects that must not jitter.
#include <cstdint>

namespace tanks {

class Clock {
public:
    // The clock of the running game.
    static Clock& Main();

    // Advances by one frame of `realSeconds` (negative counts as 0). A frame longer
    // than MaximumDeltaTime counts as MaximumDeltaTime of game time, so a stall does not
    // throw the battle forward.
    void Tick(float realSeconds);
    // Time() restarts at 0 (a battle scene was loaded); real time runs on.
    void ResetSceneTime();
    // Back to a fresh clock: times 0, scale 1 (tests).
    void Reset();

    float Time() const { return static_cast<float>(sceneTime); }
    float DeltaTime() const { return deltaTime; }
    float UnscaledDeltaTime() const { return unscaledDeltaTime; }
    float SmoothDeltaTime() const { return smoothDeltaTime; }
    float RealTime() const { return static_cast<float>(realTime); }
    std::int64_t FrameCount() const { return frameCount; }

    // [Limit: >= 0] 0 pauses, 1 is normal speed.
    float TimeScale() const { return timeScale; }
    void SetTimeScale(float scale) { timeScale = scale < 0.0f ? 0.0f : scale; }

    // Frames per second the front end aims for; the clock only keeps the number.
    int TargetFrameRate() const { return targetFrameRate; }
    void SetTargetFrameRate(int fps) { targetFrameRate = fps; }

    // [Units: real seconds] The longest frame counted in full.
    float MaximumDeltaTime() const { return maximumDeltaTime; }
    void SetMaximumDeltaTime(float seconds) { maximumDeltaTime = seconds; }

private:
    double sceneTime = 0.0;
    double realTime = 0.0;
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    float smoothDeltaTime = 0.0f;
    float timeScale = 1.0f;
    float maximumDeltaTime = 1.0f / 3.0f;
    int targetFrameRate = 60;
    std::int64_t frameCount = 0;
};

}  // namespace tanks
