/*
 * Runs timed sequences of steps that push eased values into setters and fire callbacks. The Append
 * calls build a Tween; Advance then spends the given seconds on its steps in order and calls
 * onComplete at the end. TweenManager owns the tweens added to it, and Update advances them by
 * scaled or real time, recycles the finished and killed ones, then takes in those added meanwhile.
 * Callbacks may call back into both classes, which is what the advancing, finishNow, updating and
 * killed flags are for.
 */
#include "platform/Tween.h"

#include <algorithm>
#include <limits>

namespace tanks {

float ApplyEase(Ease ease, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return t * (2.0f - t);
        case Ease::InOutQuad:
            // Both halves give 0.5 at t = 0.5, so the curve has no jump there.
            return t < 0.5f ? 2.0f * t * t : -1.0f + (4.0f - 2.0f * t) * t;
        case Ease::OutBack: {
            constexpr float c1 = 1.70158f;
            constexpr float c3 = c1 + 1.0f;
            float u = t - 1.0f;
            // Overshoots before it settles: t = 0.5 gives about 1.09, so a setter can receive
            // values past the end.
            return 1.0f + c3 * u * u * u + c1 * u * u;
        }
    }
    return t;
}

// ---- Tween -----------------------------------------------------------------------------

Tween Tween::Float(float from, float to, float duration, std::function<void(float)> setter,
                   Ease ease) {
    Tween tween;
    tween.AppendFloat(from, to, duration, std::move(setter), ease);
    return tween;
}

Tween Tween::Vector(Vector2 from, Vector2 to, float duration, std::function<void(Vector2)> setter,
                    Ease ease) {
    Tween tween;
    tween.AppendVector(from, to, duration, std::move(setter), ease);
    return tween;
}

Tween Tween::Delay(float seconds) {
    Tween tween;
    tween.AppendInterval(seconds);
    return tween;
}

// The returned reference holds only until the next step is added, since laterSteps may reallocate;
// the Append methods fill it in at once. A negative duration becomes 0.
Tween::Step& Tween::AddStep(float duration, Ease ease) {
    Step step;
    step.duration = std::max(duration, 0.0f);
    step.ease = ease;
    if (stepCount < InlineSteps) {
        firstSteps[stepCount] = std::move(step);
    } else {
        laterSteps.push_back(std::move(step));
    }
    ++stepCount;
    return StepAt(stepCount - 1);
}

Tween::Step& Tween::StepAt(std::size_t index) {
    // Step number InlineSteps is entry 0 of laterSteps.
    return index < InlineSteps ? firstSteps[index] : laterSteps[index - InlineSteps];
}

const Tween::Step& Tween::StepAt(std::size_t index) const {
    return index < InlineSteps ? firstSteps[index] : laterSteps[index - InlineSteps];
}

// p is the eased progress and can pass 1. A float tween keeps its two ends in the x of from and
// to.
void Tween::Step::SetValue(float p) const {
    if (apply) {
        apply(p);
    } else if (setFloat) {
        setFloat(from.x + (to.x - from.x) * p);
    } else if (setVector) {
        setVector(from + (to - from) * p);
    }
}

Tween& Tween::Append(float duration, Apply apply, Ease ease) {
    AddStep(duration, ease).apply = std::move(apply);
    return *this;
}

Tween& Tween::AppendFloat(float from, float to, float duration, std::function<void(float)> setter,
                          Ease ease) {
    Step& step = AddStep(duration, ease);
    step.setFloat = std::move(setter);
    step.from = Vector2(from, 0.0f);
    step.to = Vector2(to, 0.0f);
    return *this;
}

Tween& Tween::AppendVector(Vector2 from, Vector2 to, float duration,
                           std::function<void(Vector2)> setter, Ease ease) {
    Step& step = AddStep(duration, ease);
    step.setVector = std::move(setter);
    step.from = from;
    step.to = to;
    return *this;
}

Tween& Tween::AppendInterval(float seconds) {
    // With neither setter nor callback, the step only uses up time.
    AddStep(seconds, Ease::Linear);
    return *this;
}

Tween& Tween::AppendCallback(std::function<void()> callback) {
    // Has no length, so Advance runs it on reaching it and spends no time.
    AddStep(0.0f, Ease::Linear).callback = std::move(callback);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    onComplete = std::move(callback);
    return *this;
}

Tween& Tween::SetTimeMode(TimeMode mode) {
    timeMode = mode;
    return *this;
}

float Tween::Duration() const {
    float total = 0.0f;
    for (std::size_t i = 0; i < stepCount; ++i)
        total += StepAt(i).duration;
    return total;
}

bool Tween::Advance(float seconds) {
    if (complete)
        return true;
    if (advancing)
        return false;  // called again from one of this tween's callbacks
    advancing = true;
    float left = std::max(seconds, 0.0f);
    // Time left over from one step flows into the next: with steps of 0.5 and 1 second,
    // Advance(0.8) ends the first and puts the second at 0.3.
    while (current < stepCount) {
        // Looked at on each round because a callback may call Complete midway. Infinite time then
        // ends the remaining steps one by one, still setting their final values and running their
        // callbacks.
        if (finishNow)
            left = std::numeric_limits<float>::infinity();
        Step& step = StepAt(current);
        float remaining = step.duration - stepElapsed;
        // Strictly less, so a step whose time is exactly used up ends now, and zero-length steps
        // run even with no time left. It also keeps the division below from meeting a zero
        // duration.
        if (left < remaining) {
            stepElapsed += left;
            if (step.SetsValue())
                step.SetValue(ApplyEase(step.ease, stepElapsed / step.duration));
            if (!finishNow) {
                advancing = false;
                return false;
            }
            continue;  // the setter asked to finish: the step's end comes next
        }
        left -= remaining;
        // Sets progress 1 outright, as frame times would seldom land exactly on the end.
        if (step.SetsValue())
            step.SetValue(1.0f);
        if (step.callback)
            step.callback();
        ++current;
        stepElapsed = 0.0f;
    }
    // Both flags change before onComplete runs, so a call to Advance or Complete from there
    // returns at once and runs nothing twice.
    complete = true;
    advancing = false;
    if (onComplete)
        onComplete();
    return true;
}

void Tween::Complete() {
    // Stays set, so a running Advance sees it on its next round. On a finished tween the call
    // below does nothing.
    finishNow = true;
    if (!advancing)  // else the running Advance finishes once the callback returns
        Advance(0.0f);
}

// ---- TweenManager ------------------------------------------------------------------------

TweenManager::TweenManager() {
    // Room up front, so the lists do not reallocate until one needs more than RoomForTweens
    // entries.
    entries.reserve(RoomForTweens);
    pending.reserve(RoomForTweens);
    spare.reserve(RoomForTweens);
}

TweenManager& TweenManager::Main() {
    static TweenManager manager;
    return manager;
}

TweenId TweenManager::Add(Tween tween) {
    // Each tween gets a new number even when its Tween object is a reused one, so an old id does
    // not reach the newcomer.
    TweenId id = nextId++;
    std::unique_ptr<Tween> held;
    if (spare.empty()) {
        held = std::make_unique<Tween>(std::move(tween));
    } else {
        held = std::move(spare.back());
        spare.pop_back();
        *held = std::move(tween);
    }
    // While Update loops, new entries wait in pending, because growing entries would break the
    // reference it holds. They first advance in the next Update.
    Entry entry{id, std::move(held), false};
    (updating ? pending : entries).push_back(std::move(entry));
    return id;
}

void TweenManager::Kill(TweenId id, bool complete) {
    for (auto* list : {&entries, &pending}) {
        for (Entry& entry : *list) {
            if (entry.id != id || entry.killed)
                continue;
            // Flagged before Complete, so a callback that kills the same id again finds nothing to
            // do.
            entry.killed = true;
            if (complete)
                entry.tween->Complete();
            // Must leave at once: callbacks run by Complete may Add tweens and move the list's
            // storage, after which neither entry nor the loop may be used.
            return;
        }
    }
}

// Only sets flags, so no final values are set and no onComplete runs. The tweens are let go in a
// later Update.
void TweenManager::KillAll() {
    for (Entry& entry : entries)
        entry.killed = true;
    for (Entry& entry : pending)
        entry.killed = true;
}

bool TweenManager::IsActive(TweenId id) const {
    for (const auto* list : {&entries, &pending}) {
        for (const Entry& entry : *list) {
            if (entry.id == id)
                return !entry.killed && !entry.tween->IsComplete();
        }
    }
    return false;
}

std::size_t TweenManager::ActiveCount() const {
    auto live = [](const Entry& e) { return !e.killed && !e.tween->IsComplete(); };
    return static_cast<std::size_t>(std::count_if(entries.begin(), entries.end(), live) +
                                    std::count_if(pending.begin(), pending.end(), live));
}

void TweenManager::Update(float scaledSeconds, float realSeconds) {
    updating = true;
    // Index loop: callbacks may Kill entries (a flag) but never resize entries.
    for (std::size_t i = 0; i < entries.size(); ++i) {
        Entry& entry = entries[i];
        if (entry.killed)
            continue;
        bool real = entry.tween->GetTimeMode() == TimeMode::Real;
        entry.tween->Advance(real ? realSeconds : scaledSeconds);
    }
    updating = false;
    for (Entry& entry : entries) {
        if (entry.killed || entry.tween->IsComplete())
            Recycle(entry);
    }
    // Recycled entries hold a null tween and must go before anyone walks the list again, as Kill
    // and IsActive use the pointer unchecked.
    std::erase_if(entries, [](const Entry& e) { return e.tween == nullptr; });
    for (Entry& entry : pending)
        entries.push_back(std::move(entry));
    pending.clear();
}

// Leaves entry.tween null, so the caller has to drop the entry. The emptied Tween goes to spare,
// where Add picks it up and saves an allocation.
void TweenManager::Recycle(Entry& entry) {
    *entry.tween = Tween();  // lets go of the setters and callbacks now
    spare.push_back(std::move(entry.tween));
}

}  // namespace tanks
