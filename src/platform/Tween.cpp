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
            return t < 0.5f ? 2.0f * t * t : -1.0f + (4.0f - 2.0f * t) * t;
        case Ease::OutBack: {
            constexpr float c1 = 1.70158f;
            constexpr float c3 = c1 + 1.0f;
            float u = t - 1.0f;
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

Tween::Step& Tween::AddStep(float duration, Ease ease) {
    Step step;
    step.duration = std::max(duration, 0.0f);
    step.ease = ease;
    if (stepCount_ < InlineSteps) {
        firstSteps_[stepCount_] = std::move(step);
    } else {
        laterSteps_.push_back(std::move(step));
    }
    ++stepCount_;
    return StepAt(stepCount_ - 1);
}

Tween::Step& Tween::StepAt(std::size_t index) {
    return index < InlineSteps ? firstSteps_[index] : laterSteps_[index - InlineSteps];
}

const Tween::Step& Tween::StepAt(std::size_t index) const {
    return index < InlineSteps ? firstSteps_[index] : laterSteps_[index - InlineSteps];
}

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
    AddStep(seconds, Ease::Linear);
    return *this;
}

Tween& Tween::AppendCallback(std::function<void()> callback) {
    AddStep(0.0f, Ease::Linear).callback = std::move(callback);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    onComplete_ = std::move(callback);
    return *this;
}

Tween& Tween::SetTimeMode(TimeMode mode) {
    timeMode_ = mode;
    return *this;
}

float Tween::Duration() const {
    float total = 0.0f;
    for (std::size_t i = 0; i < stepCount_; ++i)
        total += StepAt(i).duration;
    return total;
}

bool Tween::Advance(float seconds) {
    if (complete_)
        return true;
    if (advancing_)
        return false;  // called again from one of this tween's callbacks
    advancing_ = true;
    float left = std::max(seconds, 0.0f);
    while (current_ < stepCount_) {
        if (finishNow_)
            left = std::numeric_limits<float>::infinity();
        Step& step = StepAt(current_);
        float remaining = step.duration - stepElapsed_;
        if (left < remaining) {
            stepElapsed_ += left;
            if (step.SetsValue())
                step.SetValue(ApplyEase(step.ease, stepElapsed_ / step.duration));
            if (!finishNow_) {
                advancing_ = false;
                return false;
            }
            continue;  // the setter asked to finish: the step's end comes next
        }
        left -= remaining;
        if (step.SetsValue())
            step.SetValue(1.0f);
        if (step.callback)
            step.callback();
        ++current_;
        stepElapsed_ = 0.0f;
    }
    complete_ = true;
    advancing_ = false;
    if (onComplete_)
        onComplete_();
    return true;
}

void Tween::Complete() {
    finishNow_ = true;
    if (!advancing_)  // else the running Advance finishes once the callback returns
        Advance(0.0f);
}

// ---- TweenManager ------------------------------------------------------------------------

TweenManager::TweenManager() {
    entries_.reserve(RoomForTweens);
    pending_.reserve(RoomForTweens);
    spare_.reserve(RoomForTweens);
}

TweenManager& TweenManager::Main() {
    static TweenManager manager;
    return manager;
}

TweenId TweenManager::Add(Tween tween) {
    TweenId id = nextId_++;
    std::unique_ptr<Tween> held;
    if (spare_.empty()) {
        held = std::make_unique<Tween>(std::move(tween));
    } else {
        held = std::move(spare_.back());
        spare_.pop_back();
        *held = std::move(tween);
    }
    Entry entry{id, std::move(held), false};
    (updating_ ? pending_ : entries_).push_back(std::move(entry));
    return id;
}

void TweenManager::Kill(TweenId id, bool complete) {
    for (auto* list : {&entries_, &pending_}) {
        for (Entry& entry : *list) {
            if (entry.id != id || entry.killed)
                continue;
            entry.killed = true;
            if (complete)
                entry.tween->Complete();
            return;
        }
    }
}

void TweenManager::KillAll() {
    for (Entry& entry : entries_)
        entry.killed = true;
    for (Entry& entry : pending_)
        entry.killed = true;
}

bool TweenManager::IsActive(TweenId id) const {
    for (const auto* list : {&entries_, &pending_}) {
        for (const Entry& entry : *list) {
            if (entry.id == id)
                return !entry.killed && !entry.tween->IsComplete();
        }
    }
    return false;
}

std::size_t TweenManager::ActiveCount() const {
    auto live = [](const Entry& e) { return !e.killed && !e.tween->IsComplete(); };
    return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(), live) +
                                    std::count_if(pending_.begin(), pending_.end(), live));
}

void TweenManager::Update(float scaledSeconds, float realSeconds) {
    updating_ = true;
    // Index loop: callbacks may Kill entries (a flag) but never resize entries_.
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        Entry& entry = entries_[i];
        if (entry.killed)
            continue;
        bool real = entry.tween->GetTimeMode() == TimeMode::Real;
        entry.tween->Advance(real ? realSeconds : scaledSeconds);
    }
    updating_ = false;
    for (Entry& entry : entries_) {
        if (entry.killed || entry.tween->IsComplete())
            Recycle(entry);
    }
    std::erase_if(entries_, [](const Entry& e) { return e.tween == nullptr; });
    for (Entry& entry : pending_)
        entries_.push_back(std::move(entry));
    pending_.clear();
}

void TweenManager::Recycle(Entry& entry) {
    *entry.tween = Tween();  // lets go of the setters and callbacks now
    spare_.push_back(std::move(entry.tween));
}

}  // namespace tanks
