/*
 * Drives tweens by hand-fed time steps and checks the values and callbacks that come out. Most
 * tests add a tween to a local manager, call Update with a scaled and a real time step, and read
 * variables that the setters captured by reference. Those variables are therefore declared before
 * the update that writes to them. The later tests cover the harder cases: callbacks that change
 * the manager or finish their own sequence, zero lengths, and release of captured state.
 */
#include "platform/Tween.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace tanks {
namespace {

TEST(Tween, AFloatReachesItsEndExactlyAndCompletesOnce) {
    TweenManager manager;
    float value = -1.0f;
    int completed = 0;
    manager.Add(Tween::Float(0.0f, 10.0f, 1.0f, [&](float v) { value = v; }).OnComplete([&] {
        ++completed;
    }));
    manager.Update(0.25f, 0.25f);
    EXPECT_FLOAT_EQ(value, 2.5f);
    EXPECT_EQ(completed, 0);
    manager.Update(0.8f, 0.8f);  // overshoots the end
    // The time is now 1.05 of 1.0, yet the setter must get the end value itself, hence the
    // comparison without tolerance.
    EXPECT_EQ(value, 10.0f);
    EXPECT_EQ(completed, 1);
    manager.Update(1.0f, 1.0f);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(manager.ActiveCount(), 0u);
}

TEST(Tween, ASequenceRunsItsStepsInOrderAndCarriesLeftoverTime) {
    TweenManager manager;
    std::string trace;
    Vector2 pos;
    manager.Add(Tween::Vector({0, 0}, {2, 4}, 0.5f, [&](Vector2 p) { pos = p; })
                    .AppendCallback([&] { trace += "moved "; })
                    .AppendInterval(1.0f)
                    .AppendCallback([&] { trace += "waited "; })
                    .OnComplete([&] { trace += "done"; }));
    manager.Update(0.75f, 0.75f);  // finishes the move, 0.25 into the interval
    EXPECT_TRUE(pos.ExactlyEquals({2, 4}));
    EXPECT_EQ(trace, "moved ");
    // 0.25 + 0.7 = 0.95, still short of the one-second interval.
    manager.Update(0.7f, 0.7f);
    EXPECT_EQ(trace, "moved ");
    // 1.01 passes the end of the interval, so the callback and the completion both run in this one
    // update.
    manager.Update(0.06f, 0.06f);
    EXPECT_EQ(trace, "moved waited done");
}

TEST(Tween, ScaledTweensStopWhilePausedAndRealOnesRunOn) {
    TweenManager manager;
    float scaled = 0.0f, real = 0.0f;
    manager.Add(Tween::Float(0, 1, 1.0f, [&](float v) { scaled = v; }));
    manager.Add(Tween::Float(0, 1, 1.0f, [&](float v) { real = v; }).SetTimeMode(TimeMode::Real));
    // The first argument is scaled time and the second real time; a pause is a scaled step of 0.
    manager.Update(0.0f, 0.5f);
    EXPECT_EQ(scaled, 0.0f);
    EXPECT_FLOAT_EQ(real, 0.5f);
}

TEST(Tween, KillStopsATweenWithoutCompletingItUnlessAsked) {
    TweenManager manager;
    float a = 0, b = 0;
    int doneA = 0, doneB = 0;
    TweenId idA =
        manager.Add(Tween::Float(0, 1, 1.0f, [&](float v) { a = v; }).OnComplete([&] { ++doneA; }));
    TweenId idB =
        manager.Add(Tween::Float(0, 1, 1.0f, [&](float v) { b = v; }).OnComplete([&] { ++doneB; }));
    manager.Update(0.5f, 0.5f);
    manager.Kill(idA);
    // Killing with true jumps to the end value and runs the completion; the plain kill above
    // leaves the value at 0.5 and runs nothing.
    manager.Kill(idB, true);
    EXPECT_FALSE(manager.IsActive(idA));
    EXPECT_EQ(b, 1.0f);
    EXPECT_EQ(doneB, 1);
    manager.Update(1.0f, 1.0f);
    EXPECT_FLOAT_EQ(a, 0.5f);
    EXPECT_EQ(doneA, 0);
    EXPECT_EQ(doneB, 1);
    manager.Kill(12345);  // unknown ids are ignored
}

TEST(Tween, CallbacksMayStartAndKillTweens) {
    TweenManager manager;
    float chained = 0, victim = 0;
    // Ten seconds long, so within this test it can only stop by being killed.
    TweenId victimId = manager.Add(Tween::Float(0, 1, 10.0f, [&](float v) { victim = v; }));
    manager.Add(Tween::Delay(0.1f).OnComplete([&] {
        // This runs in the middle of the manager's Update, so the manager has to cope with tweens
        // being removed and added while it goes through them.
        manager.Kill(victimId);
        manager.Add(Tween::Float(0, 1, 0.2f, [&](float v) { chained = v; }));
    }));
    manager.Update(0.1f, 0.1f);
    EXPECT_FALSE(manager.IsActive(victimId));
    EXPECT_EQ(manager.ActiveCount(), 1u);
    // The chained tween got no time in the update that created it, so this step takes it to 0.1 of
    // 0.2, which is 0.5.
    manager.Update(0.1f, 0.1f);
    EXPECT_FLOAT_EQ(chained, 0.5f);
    float victimBefore = victim;
    manager.Update(0.1f, 0.1f);
    EXPECT_EQ(victim, victimBefore);
    EXPECT_EQ(chained, 1.0f);
}

// A sequence finished from inside one of its own callbacks runs every step and the
// completion exactly once, whether through the manager's Kill or the tween's Complete.
TEST(Tween, FinishingFromItsOwnCallbackRunsEachStepOnce) {
    struct Trace {
        int first = 0, second = 0, done = 0;
        float value = 0.0f;
    };
    // The way of finishing is passed in, so the same sequence can be ended through the manager or
    // through the tween.
    auto build = [](Trace& t, std::function<void()> finish) {
        return Tween::Delay(0.1f)
            .AppendCallback([&t, finish] {
                // Counted before finish() re-enters the sequence; if the running step were started
                // again, this would reach 2.
                ++t.first;
                finish();
            })
            .AppendFloat(0, 5, 1.0f, [&t](float v) { t.value = v; })
            .AppendCallback([&t] { ++t.second; })
            .OnComplete([&t] { ++t.done; });
    };
    auto expectFinished = [](const Trace& t, const char* how) {
        EXPECT_EQ(t.first, 1) << how;
        EXPECT_EQ(t.second, 1) << how;
        EXPECT_EQ(t.done, 1) << how;
        EXPECT_EQ(t.value, 5.0f) << how;
    };

    TweenManager manager;
    Trace viaKill;
    // Declared ahead because the callback captures it by reference; Add has filled it in by the
    // time Update runs the callback.
    TweenId id = 0;
    id = manager.Add(build(viaKill, [&] { manager.Kill(id, true); }));
    // The step passes the 0.1 delay and fires the callback. Without the early finish the float
    // would be at most 0.1 into its second, far from 5.
    manager.Update(0.2f, 0.2f);
    expectFinished(viaKill, "Kill with completion");
    EXPECT_FALSE(manager.IsActive(id));

    Trace viaComplete;
    // The callback needs the address of the finished object, so the pointer is set after the build
    // and before Advance.
    Tween* self = nullptr;
    Tween tween = build(viaComplete, [&] { self->Complete(); });
    self = &tween;
    EXPECT_TRUE(tween.Advance(0.2f));
    expectFinished(viaComplete, "Complete");
    EXPECT_TRUE(tween.IsComplete());
}

TEST(Tween, AZeroLengthTweenAppliesItsEndOnTheNextUpdate) {
    TweenManager manager;
    float v = 0;
    bool done = false;
    manager.Add(Tween::Float(3, 7, 0.0f, [&](float x) { v = x; }).OnComplete([&] { done = true; }));
    // Even a step of 0 finishes it, with the end value and not a fraction of 0 / 0.
    manager.Update(0.0f, 0.0f);
    EXPECT_EQ(v, 7.0f);
    EXPECT_TRUE(done);
}

TEST(Tween, ALongSequenceRunsEveryStepInOrder) {
    TweenManager manager;
    std::string trace;
    Tween tween = Tween::Delay(0.1f);
    for (int step = 1; step <= 7; ++step) {
        tween.AppendFloat(0, static_cast<float>(step), 0.1f,
                          [&trace](float v) { trace += std::to_string(static_cast<int>(v)); });
    }
    manager.Add(tween.AppendCallback([&] { trace += "!"; }));
    // The delay and seven steps of 0.1 each; ten frames leave room for rounding in the summed
    // time.
    EXPECT_FLOAT_EQ(tween.Duration(), 0.8f);
    for (int frame = 0; frame < 10; ++frame) {
        manager.Update(0.1f, 0.1f);
    }
    // Each frame ends a step exactly at its own number and starts the next one at 0.
    EXPECT_EQ(trace, "01020304050607!");
}

TEST(Tween, AFinishedTweenLetsGoOfItsCallbacksAndItsPlaceServesTheNext) {
    TweenManager manager;
    auto held = std::make_shared<int>(0);
    // The setter holds a second reference to the counter for as long as it exists.
    manager.Add(Tween::Float(0, 1, 0.1f, [held](float v) { *held = static_cast<int>(v); }));
    manager.Update(0.2f, 0.2f);
    EXPECT_EQ(held.use_count(), 1);  // the finished tween's setter is gone
    float next = 0.0f;
    const TweenId id = manager.Add(Tween::Float(2, 4, 1.0f, [&next](float v) { next = v; }));
    manager.Update(0.5f, 0.5f);
    // Half way from 2 to 4; a leftover of the finished tween would show here or in the count.
    EXPECT_FLOAT_EQ(next, 3.0f);
    EXPECT_TRUE(manager.IsActive(id));
    EXPECT_EQ(manager.ActiveCount(), 1u);
}

TEST(Ease, EveryEaseStartsAtZeroAndEndsAtOne) {
    // The list is written out by hand, so a new ease is not covered until it is added here.
    for (Ease e : {Ease::Linear, Ease::InQuad, Ease::OutQuad, Ease::InOutQuad, Ease::OutBack}) {
        EXPECT_NEAR(ApplyEase(e, 0.0f), 0.0f, 1e-6f);
        EXPECT_NEAR(ApplyEase(e, 1.0f), 1.0f, 1e-6f);
    }
    EXPECT_GT(ApplyEase(Ease::OutBack, 0.8f), 1.0f);  // overshoots before settling
}

}  // namespace
}  // namespace tanks
