#pragma once
// Tweens: values animated over a duration (a float, a 2D point), in sequences, with
// callbacks; driven by the TweenManager once per frame with scaled or real time as each
// tween asks.
//
//   TweenManager::Main().Add(Tween::Float(0, 1, 0.3f, [&](float a) { label.alpha = a; })
//                                .AppendInterval(2.0f)
//                                .AppendFloat(1, 0, 0.3f, setAlpha)
//                                .OnComplete([&] { label.Destroy(); }));
//
// A step that finishes always applies its end value exactly; time left over by a long
// frame carries into the next step.
//
// A tween of up to four steps keeps them in itself, and a float or 2D step keeps its
// setter as given, so a tween whose setters and callbacks fit std::function's small buffer
// (a lambda capturing a pointer or two) is built and run without allocating. The manager
// keeps finished tweens for reuse, so a steady stream of such tweens allocates nothing.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/Vector2.h"

namespace tanks {

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, OutBack };

// Eased progress for t in [0, 1].
float ApplyEase(Ease ease, float t);

// Which clock drives a tween: game time (stops while paused) or real time.
enum class TimeMode { Scaled, Real };

class Tween {
public:
    using Apply = std::function<void(float progress)>;

    // A float from `from` to `to` over `duration` seconds.
    static Tween Float(float from, float to, float duration, std::function<void(float)> setter,
                       Ease ease = Ease::Linear);
    // A 2D value from `from` to `to` over `duration` seconds.
    static Tween Vector(Vector2 from, Vector2 to, float duration,
                        std::function<void(Vector2)> setter, Ease ease = Ease::Linear);
    // Nothing for `seconds`, then completion.
    static Tween Delay(float seconds);

    // A step of `duration` seconds calling `apply` with the eased progress 0 to 1.
    Tween& Append(float duration, Apply apply, Ease ease = Ease::Linear);
    Tween& AppendFloat(float from, float to, float duration, std::function<void(float)> setter,
                       Ease ease = Ease::Linear);
    Tween& AppendVector(Vector2 from, Vector2 to, float duration,
                        std::function<void(Vector2)> setter, Ease ease = Ease::Linear);
    Tween& AppendInterval(float seconds);
    // Runs `callback` when the sequence reaches this point.
    Tween& AppendCallback(std::function<void()> callback);
    // Runs once when the whole sequence has finished (not when killed).
    Tween& OnComplete(std::function<void()> callback);
    Tween& SetTimeMode(TimeMode mode);

    TimeMode GetTimeMode() const { return timeMode; }
    // [Units: seconds] The length of the whole sequence.
    float Duration() const;
    bool IsComplete() const { return complete; }

    // Moves on by `seconds`; returns true once the sequence has finished.
    bool Advance(float seconds);
    // Jumps to the end: every remaining step applies its end value and callbacks run,
    // each once. Called from one of this tween's own callbacks, the sequence finishes as
    // soon as that callback returns.
    void Complete();

private:
    static constexpr std::size_t InlineSteps = 4;

    struct Step {
        float duration = 0.0f;
        Ease ease = Ease::Linear;
        Apply apply;                             // a progress step
        std::function<void(float)> setFloat;     // a float step from from.x to to.x
        std::function<void(Vector2)> setVector;  // a 2D step from from to to
        Vector2 from;
        Vector2 to;
        std::function<void()> callback;

        bool SetsValue() const { return apply || setFloat || setVector; }
        // The value at eased progress p (0 to 1) handed to the step's setter.
        void SetValue(float p) const;
    };

    // A new empty step at the end of the sequence.
    Step& AddStep(float duration, Ease ease);
    Step& StepAt(std::size_t index);
    const Step& StepAt(std::size_t index) const;

    std::array<Step, InlineSteps> firstSteps;
    std::vector<Step> laterSteps;  // steps beyond the first InlineSteps
    std::size_t stepCount = 0;
    std::function<void()> onComplete;
    TimeMode timeMode = TimeMode::Scaled;
    std::size_t current = 0;
    float stepElapsed = 0.0f;
    bool complete = false;
    bool advancing = false;  // inside Advance: a nested Complete from a callback waits
    bool finishNow = false;  // Complete was asked: run every remaining step now
};

using TweenId = std::uint64_t;

// Runs the live tweens. Adding or killing tweens from inside a tween's callback is safe.
class TweenManager {
public:
    // Tweens running at once without the manager's lists growing.
    static constexpr std::size_t RoomForTweens = 256;

    TweenManager();

    // The manager of the running game, updated by the frame loop.
    static TweenManager& Main();

    // Starts a tween; the id can kill it later.
    TweenId Add(Tween tween);
    // Stops a tween; with `complete` it first jumps to its end (end values, callbacks).
    // Unknown or finished ids are ignored.
    void Kill(TweenId id, bool complete = false);
    void KillAll();
    bool IsActive(TweenId id) const;
    std::size_t ActiveCount() const;

    // One frame: scaled-time tweens advance by scaledSeconds, real-time ones by
    // realSeconds; finished ones are removed.
    void Update(float scaledSeconds, float realSeconds);

private:
    struct Entry {
        TweenId id;
        std::unique_ptr<Tween> tween;
        bool killed;
    };
    // Takes a finished or killed entry's tween back for reuse.
    void Recycle(Entry& entry);

    std::vector<Entry> entries;
    std::vector<Entry> pending;
    // Tweens that have finished, emptied, ready to hold the next ones added.
    std::vector<std::unique_ptr<Tween>> spare;
    TweenId nextId = 1;
    bool updating = false;
};

}  // namespace tanks
